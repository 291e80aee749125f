#pragma once
// Paints a BoxStyle's fill and border into a rectangle; BoxShadow draws the shadow beneath.

#include <QColor>
#include <QRectF>

class QPainter;

namespace tuckery {

struct BoxStyle;

class BoxPainter {
public:
    BoxPainter() = delete;

    // fill replaces the style's own (a button's hovered or pressed colour).
    static void paint(QPainter& painter, const QRectF& rect, const BoxStyle& style, const QColor& fill);
};

}  // namespace tuckery
