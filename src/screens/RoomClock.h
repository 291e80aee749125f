#pragma once
// The game screen's clock: the time the room has taken and the "mm:ss" label in the top bar.
// The label only changes at whole seconds, so the clock wakes then and not at every frame; it
// wakes only while a shown clock runs, and the time is otherwise taken when it is needed.

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

class QLabel;

namespace tuckery {

class RoomClock final : public QObject {
    Q_OBJECT

public:
    // Shows the time in label. The room's time passes while passing() says so (a started room,
    // neither paused nor won); the clock runs while it passes and screen shows.
    RoomClock(QLabel* label, QWidget* screen, std::function<bool()> passing);

    // "%02d:%02d" of whole minutes and seconds; minutes are not capped.
    static QString format(std::int64_t ms);

    // The room's time as last taken.
    std::int64_t elapsed_ms() const { return elapsed_ms_; }

    // Shows or hides the label (the settings); a hidden clock never wakes.
    void set_shown(bool shown);
    // The time reads elapsed from now on; a running clock's next step moves with it.
    void set_time(std::int64_t elapsed);
    // The time now, while it passes; a paused, hidden or won room keeps its last time.
    void take_time();
    // Takes the time and brings the label up to date, while the clock runs.
    void refresh();
    // Starts or stops the wake-up after a change of passing() or of the screen's showing.
    void follow();

    // The step: brings the label up to date. The timer runs it at each whole second of the
    // room's time; tests run it after moving their clock.
    void step();
    const QTimer& timer() const { return timer_; }

private:
    bool _running() const;
    void _show_time(std::int64_t ms);

    QLabel* label_;
    QWidget* screen_;
    std::function<bool()> passing_;
    QTimer timer_;
    bool shown_ = true;
    std::int64_t started_at_ = 0;
    std::int64_t elapsed_ms_ = 0;
    std::int64_t shown_seconds_ = 0;  // what the label reads, in whole seconds
};

}  // namespace tuckery
