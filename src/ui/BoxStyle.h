#pragma once
// A flat rounded box as the kit draws it: fill, corners, border, inner margins and a shadow
// straight below. Buttons, panels and profile frames are all drawn from one of these.

#include "core/Palette.h"

#include <QColor>
#include <QMargins>

namespace tuckery {

struct BoxStyle {
    QColor fill = Qt::transparent;
    int radius = 0;  // the same on all corners; never more than half the box's shorter side
    int border_width = 0;
    QColor border = Qt::transparent;
    QMargins margins;
    QColor shadow = Qt::transparent;
    int shadow_size = 0;
    int shadow_offset = 0;  // downward

    bool has_shadow() const { return shadow.alpha() > 0 && shadow_size > 0; }

    static QColor qcolor(const Color& color) { return QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)); }
    static Color color_of(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }
    // The kit's shadow colour, dark brown, at the given alpha.
    static QColor shadow_of(double alpha) { return qcolor(Color{0.29, 0.20, 0.14, alpha}); }
};

}  // namespace tuckery
