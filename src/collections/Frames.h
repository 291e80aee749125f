#pragma once
// The thirteen profile frames: who may wear them and how they are drawn.

#include "collections/FrameStyle.h"
#include "collections/ProgressView.h"
#include "core/Json.h"

#include <string>
#include <string_view>

namespace tuckery {

class Frames {
public:
    static constexpr std::string_view PLAIN_ID = "plain";
    // Frames with this prefix are won only as hotel-event gifts.
    static constexpr std::string_view EVENT_PREFIX = "event_";

    // Frame definitions {id, name, rooms, streak, border, width, shadow, shadow_size} in the
    // profile's order; colours as "#rrggbb" text, or "transparent".
    static json all();
    static json by_id(std::string_view id);

    static bool is_event_frame(std::string_view id);
    static bool is_unlocked(std::string_view id, const ProgressView& progress);

    // The "plain" frame's style for an unknown id.
    static FrameStyle style_for(std::string_view id, int size);
};

}  // namespace tuckery
