#pragma once
// A widget's listeners on the running save service, let go when the widget goes. The service
// normally outlives every screen; they are only unhooked while that same service still runs.

#include "core/Signal.h"
#include "save/SaveGame.h"

#include <utility>
#include <vector>

namespace tuckery {

class SaveListener {
public:
    SaveListener() = default;
    ~SaveListener();
    SaveListener(const SaveListener&) = delete;
    SaveListener& operator=(const SaveListener&) = delete;

    // The service that was running when this listener was made; null in tools without one.
    SaveGame* save() const { return save_; }

    // Runs slot after every emit of that signal of the service; nothing without a service.
    void on(Signal SaveGame::*signal, Signal::Slot slot);

private:
    SaveGame* save_ = SaveGame::instance();
    std::vector<std::pair<Signal SaveGame::*, Signal::Id>> links_;
};

}  // namespace tuckery
