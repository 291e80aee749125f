/*
 * Connects slots to the save service's signals through member pointers and keeps the ids, so the
 * destructor can disconnect exactly those.
 */
#include "ui/SaveListener.h"

namespace tuckery {

SaveListener::~SaveListener()
{
    if (!save_ || SaveGame::instance() != save_) {
        return;
    }
    for (const auto& [signal, id] : links_) {
        (save_->*signal).disconnect(id);
    }
}

void SaveListener::on(Signal SaveGame::*signal, Signal::Slot slot)
{
    if (save_) {
        links_.emplace_back(signal, (save_->*signal).connect(std::move(slot)));
    }
}

}  // namespace tuckery
