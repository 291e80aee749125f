/*
 * Keeps a room's time as a starting point on the monotonic clock and works the elapsed time out by
 * subtraction when it is asked for. A single-shot timer wakes at the next whole second, brings the
 * label up to date and sets itself again.
 */
#include "screens/RoomClock.h"

#include "core/Clock.h"

#include <QLabel>

#include <algorithm>

namespace tuckery {
namespace {

std::int64_t now_ms() { return Clock::now().monotonic_ms(); }

}  // namespace

RoomClock::RoomClock(QLabel* label, QWidget* screen, std::function<bool()> passing)
    : QObject(screen), label_(label), screen_(screen), passing_(std::move(passing))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may read a second late
    connect(&timer_, &QTimer::timeout, this, &RoomClock::step);
}

QString RoomClock::format(std::int64_t ms)
{
    // Negative time reads as zero, and 3725000 ms gives 62:05.
    const std::int64_t seconds = std::max<std::int64_t>(0, ms) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void RoomClock::set_shown(bool shown)
{
    shown_ = shown;
    label_->setVisible(shown);
    follow();
}

bool RoomClock::_running() const { return passing_() && screen_->isVisible(); }

void RoomClock::take_time()
{
    // The starting point stays put during a pause, so set_time must move it before time passes
    // again, or the pause is counted in.
    if (passing_()) {
        elapsed_ms_ = now_ms() - started_at_;
    }
}

void RoomClock::refresh()
{
    if (!_running()) {
        return;
    }
    take_time();
    _show_time(elapsed_ms_);
}

void RoomClock::set_time(std::int64_t elapsed)
{
    elapsed_ms_ = elapsed;
    started_at_ = now_ms() - elapsed;
    _show_time(elapsed);
    // follow leaves an active timer alone, so the old wake-up has to go first.
    timer_.stop();
    follow();
}

// The label is set only when its text would change.
void RoomClock::_show_time(std::int64_t ms)
{
    const std::int64_t seconds = std::max<std::int64_t>(0, ms) / 1000;
    if (seconds != shown_seconds_) {
        shown_seconds_ = seconds;
        label_->setText(format(ms));
    }
}

void RoomClock::follow()
{
    if (!(shown_ && _running())) {
        timer_.stop();
        return;
    }
    if (!timer_.isActive()) {
        // At 3400 ms the timer is set for 600 ms and wakes at 4000.
        const std::int64_t into_second = std::max<std::int64_t>(0, now_ms() - started_at_) % 1000;
        timer_.start(static_cast<int>(1000 - into_second));
    }
}

void RoomClock::step()
{
    refresh();
    timer_.stop();  // set again for the next whole second
    follow();
}

}  // namespace tuckery
