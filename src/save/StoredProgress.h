#pragma once
// How whole the player's earned progress is in a stored save document, judged before the load
// repairs anything: rooms, guests and their notes, events, the daily record, gifts, saved
// boards, name, id and looks. Settings are not earned; their repairs are the load's own.

#include "core/Json.h"

namespace tuckery {

class StoredProgress {
public:
    StoredProgress() = delete;

    // From whole to worst.
    enum class Standing {
        whole,
        unknown_ids,  // kept as stored, but an id (look, guest, wallpaper) names nothing known
        incomplete,   // a member the game always writes is missing: the load fills in a default
        damaged,      // a value is of the wrong kind: the load replaces or drops it
    };

    static Standing of(const json& stored);
};

}  // namespace tuckery
