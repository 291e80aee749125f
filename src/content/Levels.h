#pragma once
// The campaign catalogue: the rooms of the level file, in room-number order.

#include "core/Json.h"

#include <string_view>

namespace tuckery {

class Levels {
public:
    static constexpr std::string_view PATH = "data/levels.json";

    // The file's top-level array as parsed, read afresh on every call; empty (with one
    // warning) when the file is missing, unreadable or not a JSON array.
    static json load_all();
};

}  // namespace tuckery
