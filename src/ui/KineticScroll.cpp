/*
 * Turns the end of a drag into a glide that slows down exponentially. While DragScroll reports a
 * drag, each scroll bar change is recorded with its time; on release the recent samples give a
 * speed, and the frame clock then calls _step until the glide ends. A nonzero frames_ means a
 * glide is on, with both the clock subscription and the application event filter in place, and
 * stop() undoes them together.
 */
#include "ui/KineticScroll.h"

#include "core/Clock.h"
#include "ui/DragScroll.h"
#include "ui/FrameClock.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tuckery {

KineticScroll* KineticScroll::of(QAbstractScrollArea* area)
{
    // Looks at direct children only, so the scroller of another list nested inside this one is not
    // taken for its own.
    if (auto* existing = area->findChild<KineticScroll*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new KineticScroll(area);
}

KineticScroll::KineticScroll(QAbstractScrollArea* area) : QObject(area), area_(area)
{
    DragScroll* drag = DragScroll::of(area);
    // A running glide ends first, then the starting offset is recorded, so the first movement has
    // something to be measured against.
    connect(drag, &DragScroll::drag_started, this, [this] {
        stop();
        dragging_ = true;
        samples_.clear();
        _record(area_->verticalScrollBar()->value());
    });
    connect(drag, &DragScroll::drag_finished, this, [this] {
        dragging_ = false;
        _release();
    });
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (dragging_) {
            _record(value);
        }
    });
}

KineticScroll::~KineticScroll()
{
    // The subscribed callback captures this, so it must not outlive the object. Unlike stop(),
    // this emits no glide_finished.
    if (frames_ != 0) {
        FrameClock::instance().unsubscribe(frames_);
        qApp->removeEventFilter(this);
    }
}

void KineticScroll::_record(int value)
{
    const std::int64_t now = Clock::now().monotonic_ms();
    samples_.emplace_back(now, value);
    // Two samples are kept however old they are; _release makes the strict cut by age.
    while (samples_.size() > 2 && samples_.front().first < now - SAMPLE_MS) {
        samples_.pop_front();
    }
}

void KineticScroll::_release()
{
    const std::int64_t now = Clock::now().monotonic_ms();
    while (!samples_.empty() && samples_.front().first < now - SAMPLE_MS) {
        samples_.pop_front();
    }
    // A finger that stood still before letting go leaves no recent samples, and no glide.
    if (samples_.size() < 2 || !area_ || now <= samples_.front().first) {
        samples_.clear();
        return;
    }
    const double moved = samples_.back().second - samples_.front().second;
    // Divides by the time up to the release, not up to the last sample, so a pause before letting
    // go lowers the speed. Samples (1000 ms, 200) and (1080 ms, 280) released at 1100 ms give 80
    // units in 100 ms, or 800 per second.
    const double speed = moved * 1000.0 / static_cast<double>(now - samples_.front().first);
    samples_.clear();
    if (std::abs(speed) < MIN_SPEED) {
        return;
    }
    speed_ = std::clamp(speed, -MAX_SPEED, MAX_SPEED);
    // Kept as a double because the scroll bar holds whole units, and a slow glide would lose its
    // fractions at each frame.
    position_ = area_->verticalScrollBar()->value();
    frames_ = FrameClock::instance().subscribe([this](double elapsed) { _step(elapsed); });
    // Only while gliding: a press anywhere on the list catches it.
    qApp->installEventFilter(this);
}

void KineticScroll::_step(double elapsed_seconds)
{
    if (!area_) {
        stop();
        return;
    }
    // The exact distance of an exponentially slowing glide over the frame, whatever its length.
    const double fall = std::exp(-std::max(0.0, elapsed_seconds) / DECAY_SECONDS);
    // At 1000 units per second, a frame of 0.35 s has a fall of 0.368: the list moves about 221
    // units and the speed drops to 368. Two frames of half that length end at the same place.
    position_ += speed_ * DECAY_SECONDS * (1.0 - fall);
    speed_ *= fall;
    QScrollBar* bar = area_->verticalScrollBar();
    // Tested before clamping, so a glide that reaches or passes an end stops there instead of
    // pushing against it.
    const bool at_end = position_ <= bar->minimum() || position_ >= bar->maximum();
    bar->setValue(static_cast<int>(std::lround(std::clamp(position_, double(bar->minimum()), double(bar->maximum())))));
    if (at_end || std::abs(speed_) < MIN_SPEED) {
        stop();
    }
}

void KineticScroll::stop()
{
    // Makes stop() harmless at rest and keeps glide_finished to one signal per glide.
    if (frames_ == 0) {
        return;
    }
    FrameClock::instance().unsubscribe(frames_);
    // Cleared before the signal, so a slot that asks gliding() gets false.
    frames_ = 0;
    qApp->removeEventFilter(this);
    speed_ = 0.0;
    Q_EMIT glide_finished();
}

bool KineticScroll::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter sees events for all objects of the application, and the widget check is what
    // makes the cast below valid.
    if ((type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) && area_ && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == area_ || area_->isAncestorOf(widget)) {
            stop();
        }
    }
    return false;
}

}  // namespace tuckery
