#pragma once
// The guest catalogue, read once from "data/guests.json" and kept for the whole run.

#include "core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace tuckery {

class Guests {
public:
    static constexpr std::string_view PATH = "data/guests.json";

    // The catalogue in file order (an array); shared, read-only. Empty while the file is
    // missing or malformed, and then looked for again on the next call.
    static const json& all();
    static json by_id(std::string_view id);
    static std::vector<std::string> ids();
    static json for_room(int room_number);
    static std::string portrait(std::string_view id, std::string_view size = "thumbs");

    // Forgets the cached catalogue (tests that swap the resource store).
    static void reset_cache();
};

}  // namespace tuckery
