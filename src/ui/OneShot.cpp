/*
 * Runs an action after a delay on a Qt timer or, while held, keeps it in a shared list until
 * fire_all runs it or hold(false) drops it.
 */
#include "ui/OneShot.h"

#include <QTimer>

#include <utility>

namespace tuckery {
namespace {

struct Kept {
    QPointer<QObject> context;
    std::function<void()> action;
};

bool held = false;
std::vector<Kept>& kept()
{
    static std::vector<Kept> waits;
    return waits;
}

}  // namespace

void OneShot::after(QObject* context, int ms, std::function<void()> action)
{
    if (held) {
        kept().push_back({context, std::move(action)});
        return;
    }
    QTimer::singleShot(ms, context, std::move(action));
}

void OneShot::hold(bool value)
{
    held = value;
    if (!held) {
        kept().clear();
    }
}

int OneShot::pending() { return static_cast<int>(kept().size()); }

void OneShot::fire_all()
{
    std::vector<Kept> due;
    // Emptying the shared list first lets an action call after while held: its new wait stays for
    // the next fire_all.
    due.swap(kept());
    for (Kept& wait : due) {
        if (wait.context) {
            wait.action();
        }
    }
}

}  // namespace tuckery
