#include "ui/BoxPainter.h"

#include "ui/BoxStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace tuckery {

void BoxPainter::paint(QPainter& painter, const QRectF& rect, const BoxStyle& style, const QColor& fill)
{
    // A radius past half the shorter side would fold the corners; it stops at a pill.
    const qreal radius = std::min<qreal>(style.radius, std::min(rect.width(), rect.height()) / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (style.border_width > 0 && style.border.alpha() > 0) {
        // Border and fill as two shapes, so a transparent fill leaves the inside clear.
        QPainterPath outer;
        outer.addRoundedRect(rect, radius, radius);
        const qreal w = style.border_width;
        const qreal inner_radius = std::max<qreal>(0, radius - w);
        QPainterPath inner;
        inner.addRoundedRect(rect.adjusted(w, w, -w, -w), inner_radius, inner_radius);
        painter.fillPath(inner, fill);
        painter.fillPath(outer.subtracted(inner), style.border);
    } else {
        QPainterPath box;
        box.addRoundedRect(rect, radius, radius);
        painter.fillPath(box, fill);
    }
    painter.restore();
}

}  // namespace tuckery
