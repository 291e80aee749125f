#include "ui/KitButton.h"

#include "ui/BoxPainter.h"
#include "ui/Resources.h"
#include "ui/BoxShadow.h"
#include "ui/KeyboardFocus.h"
#include "ui/PressCancel.h"
#include "ui/SoundEffects.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

namespace tuckery {

KitButton::KitButton(const QString& text, const Look& look, QWidget* parent) : QPushButton(text, parent), look_(look)
{
    setAttribute(Qt::WA_Hover);  // repaint on enter and leave
    setCursor(Qt::PointingHandCursor);
    BoxShadow::apply(this, look.box);
    KeyboardFocus::watch();
    PressCancel::watch();
    SoundEffects::tap_on_click(this);
}

QColor KitButton::current_fill() const
{
    if (isDown()) {
        return look_.pressed;
    }
    if (underMouse()) {
        return look_.hovered;
    }
    return hasFocus() ? look_.focused : look_.box.fill;
}

void KitButton::set_picture(std::string_view path)
{
    picture_ = path;
    drawn_picture_ = {};
    update();
}

QSize KitButton::sizeHint() const
{
    const QMargins& m = look_.box.margins;
    const QFontMetrics metrics(font());
    const int text_width = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int text_height = text().isEmpty() ? 0 : metrics.height();
    return QSize(text_width + m.left() + m.right(), text_height + m.top() + m.bottom()).expandedTo(minimumSize());
}

QSize KitButton::minimumSizeHint() const { return sizeHint(); }

void KitButton::keyPressEvent(QKeyEvent* event)
{
    if (!KeyboardFocus::presses_button(*event)) {
        QPushButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {  // a held key presses once
        click();
    }
}

void KitButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BoxPainter::paint(painter, QRectF(rect()), look_.box, current_fill());
    const QRect inner = rect().marginsRemoved(look_.box.margins);
    if (!picture_.empty()) {
        const qreal ratio = devicePixelRatioF();
        if (drawn_picture_.deviceIndependentSize().toSize() != inner.size() || drawn_picture_.devicePixelRatio() != ratio) {
            drawn_picture_ = Resources::picture(picture_, inner.size(), ratio);
        }
        painter.drawImage(inner.topLeft(), drawn_picture_);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(look_.text);
        painter.drawText(inner, Qt::AlignCenter | Qt::TextDontClip, text());
    }
    // Only keyboard focus is drawn: a button a finger or the mouse pressed looks as before.
    if (KeyboardFocus::shows_on(this)) {
        KeyboardFocus::paint_ring(painter, QRectF(rect()), look_.box.radius);
    }
}

}  // namespace tuckery
