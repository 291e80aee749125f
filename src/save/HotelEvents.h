#pragma once
// The hotel events' definitions, read from "data/events.json" at first use and kept for the
// whole run.

#include "core/Json.h"

#include <string_view>

namespace tuckery {

class HotelEvents {
public:
    static constexpr std::string_view PATH = "data/events.json";

    // The definitions in rotation order (an array of objects). Empty while the file is
    // missing, malformed or holds no events, and then looked for again on the next call.
    static const json& all();

    // Forgets the kept definitions (tests that swap the resource store).
    static void reset_cache();
};

}  // namespace tuckery
