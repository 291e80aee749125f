#pragma once
// One-shot waits (the win overlay's pause). They run on a Qt timer in the game; a test can hold
// them back and fire them at the moment it chooses, so no test sleeps.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace tuckery {

class OneShot {
public:
    OneShot() = delete;

    // Runs action after ms on the UI thread, unless context is gone by then.
    static void after(QObject* context, int ms, std::function<void()> action);

    // Tests: while held, waits are kept instead of timed; fire_all runs the kept ones in order.
    static void hold(bool held);
    static int pending();
    static void fire_all();
};

}  // namespace tuckery
