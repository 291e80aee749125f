#pragma once
// Kinetic scrolling for a list that scrolls by dragging (DragScroll): a drag that lets go while
// still moving keeps the list gliding and slowing down, and a press anywhere on the list catches
// it. It follows the frame clock only while gliding, so a list at rest costs nothing.

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <utility>

class QAbstractScrollArea;
class QEvent;

namespace tuckery {

class KineticScroll : public QObject {
    Q_OBJECT

public:
    // How far back from the release the drag's speed is measured.
    static constexpr std::int64_t SAMPLE_MS = 100;
    // Speeds in layout units per second: slower releases do not glide, faster ones are capped.
    static constexpr double MIN_SPEED = 60.0;
    static constexpr double MAX_SPEED = 5000.0;
    // The glide's speed falls by e every this many seconds.
    static constexpr double DECAY_SECONDS = 0.35;

    // The kinetic scroll of area's vertical drags, made on first request; it lives as long as area.
    static KineticScroll* of(QAbstractScrollArea* area);
    ~KineticScroll() override;

    bool gliding() const { return frames_ != 0; }
    // The glide's speed now, units per second, positive towards the end of the list.
    double speed() const { return speed_; }
    void stop();

Q_SIGNALS:
    // A glide came to rest: slowed down, reached an end, or was caught by a press.
    void glide_finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KineticScroll(QAbstractScrollArea* area);

    void _record(int value);
    void _release();
    void _step(double elapsed_seconds);

    QPointer<QAbstractScrollArea> area_;
    bool dragging_ = false;
    std::deque<std::pair<std::int64_t, int>> samples_;  // (monotonic ms, scroll offset)
    double speed_ = 0.0;
    double position_ = 0.0;
    int frames_ = 0;
};

}  // namespace tuckery
