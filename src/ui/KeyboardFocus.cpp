/*
 * Filters the application's events to remember whether the latest input was a key or a pointer,
 * and draws the focus ring for widgets that ask. watch() must have run with an application in
 * place; until then visible() stays false. Each change of the flag repaints the focused widget,
 * which asks shows_on() again while painting.
 */
#include "ui/KeyboardFocus.h"

#include "core/Palette.h"
#include "ui/BoxStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace tuckery {
namespace {

constexpr qreal RING_WIDTH = 2.5;
constexpr qreal HALO_WIDTH = 1.5;

// Owned by the application object; gone with it, so a later application starts afresh.
QPointer<KeyboardFocus>& instance()
{
    // The QPointer turns null when the application deletes the tracker, which is what lets watch()
    // make another.
    static QPointer<KeyboardFocus> tracker;
    return tracker;
}

bool is_modifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

}  // namespace

KeyboardFocus::KeyboardFocus(QObject* parent) : QObject(parent) {}

void KeyboardFocus::watch()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application nothing is created, so a call made too early does not stop a later
    // one from working.
    if (!app || instance()) {
        return;
    }
    instance() = new KeyboardFocus(app);
    app->installEventFilter(instance());
}

bool KeyboardFocus::visible() { return instance() && instance()->visible_; }

bool KeyboardFocus::shows_on(const QWidget* widget) { return widget && widget->hasFocus() && visible(); }

void KeyboardFocus::paint_ring(QPainter& painter, const QRectF& rect, qreal radius)
{
    // Fills the area between two rounded rectangles instead of stroking a line, because a pen
    // would straddle the edge and paint half its width outside rect.
    const auto band = [&](qreal inset, qreal width, const QColor& colour) {
        const QRectF outer = rect.adjusted(inset, inset, -inset, -inset);
        const QRectF inner = outer.adjusted(width, width, -width, -width);
        // The corner shrinks with the inset so the bands stay concentric, and is capped at half
        // the shorter side. With radius 12, the light band at inset 2.5 gets an outer corner of
        // 9.5 and an inner one of 8.
        const qreal r = std::min<qreal>(std::max<qreal>(0, radius - inset), std::min(outer.width(), outer.height()) / 2);
        const qreal ri = std::max<qreal>(0, r - width);
        QPainterPath path;
        path.addRoundedRect(outer, r, r);
        QPainterPath hole;
        hole.addRoundedRect(inner, ri, ri);
        painter.fillPath(path.subtracted(hole), colour);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    band(0, RING_WIDTH, BoxStyle::qcolor(Palette::INK));
    // Starts where the dark band ends, so together they cover the outer 4 units of rect.
    band(RING_WIDTH, HALO_WIDTH, BoxStyle::qcolor(Palette::WHITE));
    painter.restore();
}

bool KeyboardFocus::presses_button(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool KeyboardFocus::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Holding Shift or Ctrl for a click is no sign of keyboard play.
        if (!is_modifier(static_cast<QKeyEvent*>(event)->key())) {
            // Reached again for each repeat of a held key; _set_visible drops the calls that
            // change nothing.
            _set_visible(true);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        _set_visible(false);
        break;
    default:
        break;
    }
    return false;  // only watches: every event goes on as it came
}

void KeyboardFocus::_set_visible(bool visible)
{
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    // The focused widget draws its ring, or stops drawing it, at once.
    if (QWidget* focused = QApplication::focusWidget()) {
        // Without this the ring would appear or vanish only at the widget's next repaint for some
        // other reason.
        focused->update();
    }
}

}  // namespace tuckery
