#pragma once
// One timer at the display's rate that calls whoever animates. It runs only while somebody
// subscribes, so a screen where nothing moves costs no CPU.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace tuckery {

class FrameClock : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(double elapsed_seconds)>;
    using Id = int;

    static FrameClock& instance();

    Id subscribe(Callback callback);
    void unsubscribe(Id id);
    bool is_subscribed(Id id) const;
    bool running() const { return timer_.isActive(); }

    // One frame for every subscriber; the timer calls it, tests call it with chosen times.
    void tick(double elapsed_seconds);

private:
    FrameClock();
    void on_timeout();

    QTimer timer_;
    QElapsedTimer since_last_;
    std::vector<std::pair<Id, Callback>> subscribers_;
    Id last_id_ = 0;
};

}  // namespace tuckery
