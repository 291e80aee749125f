#pragma once
// How a profile frame is drawn, as plain values; the UI kit turns it into a rounded panel.

#include "core/Palette.h"

namespace tuckery {

struct FrameStyle {
    Color background = Palette::TRANSPARENT;
    int corner_radius = 6;  // the same on all four corners
    int border_width = 0;   // the same on all four sides
    Color border_color = Palette::TRANSPARENT;
    Color shadow_color = Palette::TRANSPARENT;
    int shadow_size = 0;
    int shadow_offset_x = 0;
    int shadow_offset_y = 2;
    int content_margin = 2;  // on all four sides, so the head sits inside the border

    constexpr bool operator==(const FrameStyle&) const = default;
};

}  // namespace tuckery
