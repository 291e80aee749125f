/*
 * Drives every animation from one timer and passes each subscriber the time that really went by.
 * The first subscribe starts the timer and the stopwatch, and the unsubscribe that empties the
 * list stops the timer. The id from subscribe is the only handle for ending a subscription.
 */
#include "ui/FrameClock.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace tuckery {

FrameClock& FrameClock::instance()
{
    static FrameClock* clock = new FrameClock();  // lives as long as the app
    return *clock;
}

FrameClock::FrameClock()
{
    double rate = 60.0;
    // A missing screen, or one reporting under 30 Hz, leaves the rate at 60, so the division below
    // never meets zero.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->refreshRate() >= 30.0) {
        rate = screen->refreshRate();
    }
    timer_.setTimerType(Qt::PreciseTimer);
    // Whole milliseconds: 60 Hz gives 16.67, so 17; 144 Hz gives 6.94, so 7.
    timer_.setInterval(static_cast<int>(std::lround(1000.0 / rate)));
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { on_timeout(); });
}

FrameClock::Id FrameClock::subscribe(Callback callback)
{
    // Ids count up from 1, so a caller can keep 0 for "not subscribed", as KineticScroll does.
    subscribers_.emplace_back(++last_id_, std::move(callback));
    if (!timer_.isActive()) {
        // Restarted here so the first frame does not count the idle time before it.
        since_last_.start();
        timer_.start();
    }
    return last_id_;
}

void FrameClock::unsubscribe(Id id)
{
    std::erase_if(subscribers_, [id](const auto& entry) { return entry.first == id; });
    if (subscribers_.empty()) {
        timer_.stop();
    }
}

bool FrameClock::is_subscribed(Id id) const
{
    return std::any_of(subscribers_.begin(), subscribers_.end(), [id](const auto& entry) { return entry.first == id; });
}

void FrameClock::tick(double elapsed_seconds)
{
    // A subscriber may unsubscribe itself (or another) from inside its frame.
    const auto current = subscribers_;
    for (const auto& [id, callback] : current) {
        // Asks the live list, since the copy still holds callbacks removed earlier in this frame.
        // One added during the frame waits for the next.
        if (is_subscribed(id)) {
            callback(elapsed_seconds);
        }
    }
}

void FrameClock::on_timeout()
{
    const double elapsed = static_cast<double>(since_last_.restart()) / 1000.0;
    tick(elapsed);
}

}  // namespace tuckery
