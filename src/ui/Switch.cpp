/*
 * Paints a checkable button as a track and knob, and leaves the checked state and mouse clicks to
 * QAbstractButton. Keys that press a button go through click(), the same route as a tap, so both
 * emit clicked() and sound the connected tap.
 */
#include "ui/Switch.h"

#include "core/Palette.h"
#include "ui/BoxStyle.h"
#include "ui/KeyboardFocus.h"
#include "ui/PressCancel.h"
#include "ui/SoundEffects.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace tuckery {

Switch::Switch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::watch();
    PressCancel::watch();
    // Makes Qt repaint when the pointer enters or leaves, which the lighter hover colour in
    // paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SoundEffects::tap_on_click(this);
}

// The track plus the ring's room on all sides: 46 + 6 by 26 + 6, so 52 × 32.
QSize Switch::sizeHint() const { return {TRACK_W + 2 * RING, TRACK_H + 2 * RING}; }

void Switch::keyPressEvent(QKeyEvent* event)
{
    if (!KeyboardFocus::presses_button(*event)) {
        QAbstractButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {  // a held key flips once
        click();
    }
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(RING, (height() - TRACK_H) / 2.0, TRACK_W, TRACK_H);
    const qreal radius = TRACK_H / 2.0;

    if (KeyboardFocus::shows_on(this)) {  // keyboard focus only: a tap leaves no ring
        painter.setPen(QPen(BoxStyle::qcolor(Palette::INK), 2.0));
        painter.setBrush(Qt::NoBrush);
        // The ring's line runs 2 pixels outside the track and its pen adds 1 more, which uses up
        // RING exactly.
        const QRectF ring = track.adjusted(-2, -2, 2, 2);
        painter.drawRoundedRect(ring, ring.height() / 2.0, ring.height() / 2.0);
    }

    Color fill = isChecked() ? Palette::ORANGE : Palette::PAPER_DARK;
    if (isDown()) {
        fill = fill.darkened(0.07);
    } else if (underMouse()) {
        fill = fill.lightened(0.05);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(BoxStyle::qcolor(fill));
    painter.drawRoundedRect(track, radius, radius);

    const qreal knob = TRACK_H - 6;
    // The knob is 20 across with a gap of 3 around it. The track spans x 3 to 49, so the knob
    // starts at 6 when off and at 26 when on.
    const qreal x = isChecked() ? track.right() - 3 - knob : track.left() + 3;
    const QRectF knob_rect(x, track.top() + 3, knob, knob);
    painter.setBrush(BoxStyle::shadow_of(0.18));
    painter.drawEllipse(knob_rect.translated(0, 1));
    painter.setBrush(BoxStyle::qcolor(Palette::WHITE));
    painter.drawEllipse(knob_rect);
}

}  // namespace tuckery
