/*
 * Paints a rounded square in a region's colour with a guest's portrait and a border that shows
 * whether the region is taken. The setters store what they are given, renew the accessible name
 * and ask for a repaint; the painting scales the portrait when first needed and keeps the result.
 */
#include "screens/LegendChip.h"

#include "core/Palette.h"
#include "ui/BoardAccessible.h"
#include "ui/UI.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tuckery {
namespace {

constexpr Color LIGHT_BORDER = {1.0, 1.0, 1.0, 0.55};

}  // namespace

LegendChip::LegendChip(QWidget* parent) : QWidget(parent) { setFixedSize(SIZE, SIZE); }

void LegendChip::set_region(int label, const QImage& portrait, const QString& guest_name)
{
    region_ = label;
    portrait_ = portrait;
    // Drops the scaled copy, or the next paint would still show the previous guest. The taken
    // state is kept.
    drawn_ = {};
    guest_name_ = guest_name;
    setToolTip(guest_name);
    _name();
    update();
}

void LegendChip::set_taken(bool taken)
{
    // An unchanged state causes neither a repaint nor a new accessible name.
    if (taken_ == taken) {
        return;
    }
    taken_ = taken;
    _name();
    update();
}

// What the eye reads from the chip, in words; a new name is told to screen readers as it is set.
void LegendChip::_name()
{
    const QString colour = BoardAccessible::room_colour(region_);
    setAccessibleName(taken_ ? tr("%1, %2 room, taken").arg(guest_name_, colour) : tr("%1, %2 room").arg(guest_name_, colour));
}

void LegendChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect());
    QPainterPath shape;
    shape.addRoundedRect(box, RADIUS, RADIUS);
    painter.fillPath(shape, UI::qcolor(Palette::region_color(region_)));

    if (!portrait_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        // Scaled again after set_region emptied the copy, or when the chip moves to a screen with
        // another pixel ratio.
        if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio) {
            // The heads are far larger than a chip: scale once, with filtering, per pixel ratio.
            const int pixels = int(std::lround(PORTRAIT * ratio));
            drawn_ = portrait_.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            drawn_.setDevicePixelRatio(ratio);
        }
        const QSizeF drawn_size = drawn_.deviceIndependentSize();
        // Centred by its real size, as a portrait that is not square fills only one side of the
        // PORTRAIT square.
        const QPointF corner(box.center().x() - drawn_size.width() / 2, box.center().y() - drawn_size.height() / 2);
        painter.drawImage(corner, drawn_);
    }

    const int width = taken_ ? TAKEN_BORDER : BORDER;
    // A pen paints half its width on each side of its path. A border of 2, for example, is moved
    // in by 1 so none of it is clipped, and the radius shrinks by the same 1 to follow the fill's
    // corners.
    const double inset = width / 2.0;
    painter.setPen(QPen(UI::qcolor(taken_ ? UI::ring_gold() : LIGHT_BORDER), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), RADIUS - inset, RADIUS - inset);
}

}  // namespace tuckery
