/*
 * Paints a push button from its Look and works out its size from the same margins, font and text
 * flags, so the measured text fits the painted text. Colours are chosen anew at each paint from
 * the button's state, while the scaled picture is cached between paints. Return and Enter are
 * handled here; other keys go to QPushButton.
 */
#include "ui/KitButton.h"

#include "ui/BoxPainter.h"
#include "ui/Resources.h"
#include "ui/BoxShadow.h"
#include "ui/KeyboardFocus.h"
#include "ui/PressCancel.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tuckery {

KitButton::KitButton(const QString& text, const Look& look, QWidget* parent) : QPushButton(text, parent), look_(look)
{
    setAttribute(Qt::WA_Hover);  // repaint on enter and leave
    setCursor(Qt::PointingHandCursor);
    BoxShadow::apply(this, look.box);
    // Each button may ask for this, since only the first call with an application installs the
    // tracker.
    KeyboardFocus::watch();
    PressCancel::watch();
    SoundEffects::tap_on_click(this);
}

QColor KitButton::current_fill() const
{
    // The disabled look wins over every other state. Without one, a disabled button goes on to the
    // ordinary colours below.
    if (!isEnabled() && disabled_look_) {
        return disabled_look_->fill;
    }
    // Also guards the optional: look_.clear is read below only when this is true.
    const bool clear = look_.clear && UI::clear_text();
    // The order ranks the states: a button held down with the mouse is also under it and may have
    // focus, and must show as pressed.
    if (isDown()) {
        return clear ? look_.clear->pressed : look_.pressed;
    }
    if (underMouse()) {
        return clear ? look_.clear->hovered : look_.hovered;
    }
    if (hasFocus()) {
        return clear ? look_.clear->focused : look_.focused;
    }
    return clear ? look_.clear->fill : look_.box.fill;
}

QColor KitButton::current_text() const
{
    if (!isEnabled() && disabled_look_) {
        return disabled_look_->text;
    }
    return look_.clear && UI::clear_text() ? look_.clear->text : look_.text;
}

void KitButton::set_picture(std::string_view path)
{
    picture_ = path;
    // paintEvent compares only size and pixel ratio, so without this a new picture of the same
    // size would never replace the old one.
    drawn_picture_ = {};
    update();
}

void KitButton::set_disabled_look(const DisabledLook& look)
{
    disabled_look_ = look;
    update();
}

void KitButton::set_word_wrap(bool wrap)
{
    wrap_ = wrap;
    // A wrapping button may be narrower than its text on one line, and must be free to grow as
    // tall as its lines.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(wrap ? QSizePolicy::Preferred : QSizePolicy::Minimum);
    policy.setVerticalPolicy(wrap ? QSizePolicy::Minimum : QSizePolicy::Fixed);
    policy.setHeightForWidth(wrap);
    setSizePolicy(policy);
    updateGeometry();
}

// Shared by measuring and drawing; if the two used different flags, lines could break in other
// places than the height was reckoned for.
int KitButton::_text_flags() const { return Qt::AlignCenter | Qt::TextDontClip | (wrap_ ? Qt::TextWordWrap : 0); }

int KitButton::heightForWidth(int width) const
{
    if (!wrap_) {
        return QPushButton::heightForWidth(width);
    }
    const QMargins& m = look_.box.margins;
    // The width is kept at 1 or more for a button narrower than its margins, and the height is
    // left practically unbounded so it does not limit the lines.
    const QRect inner(0, 0, std::max(1, width - m.left() - m.right()), QWIDGETSIZE_MAX);
    const int text_height = text().isEmpty() ? 0 : QFontMetrics(font()).boundingRect(inner, _text_flags(), text()).height();
    // Two lines of 20 with margins of 8 above and below ask for 56, or for the minimum height if
    // that is greater.
    return std::max(minimumHeight(), text_height + m.top() + m.bottom());
}

QSize KitButton::sizeHint() const
{
    const QMargins& m = look_.box.margins;
    const QFontMetrics metrics(font());
    const int text_width = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
    const int text_height = text().isEmpty() ? 0 : metrics.height();
    // Measures the text on one line, even when wrapping is on. A picture adds nothing, so a button
    // with only a picture gets its size from the margins and the minimum size.
    return QSize(text_width + m.left() + m.right(), text_height + m.top() + m.bottom()).expandedTo(minimumSize());
}

QSize KitButton::minimumSizeHint() const
{
    if (!wrap_) {
        return sizeHint();
    }
    // As narrow as its longest word: the rest goes onto more lines.
    const QMargins& m = look_.box.margins;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    // The height is that of a single line; what the wrapped lines need comes from heightForWidth
    // once the width is known.
    return QSize(widest + m.left() + m.right(), sizeHint().height());
}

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
        // Scales the picture again only when the inner area or the screen's pixel ratio changed,
        // or after set_picture emptied the cache. Sizes are compared in layout units because the
        // image itself holds device pixels.
        if (drawn_picture_.deviceIndependentSize().toSize() != inner.size() || drawn_picture_.devicePixelRatio() != ratio) {
            drawn_picture_ = Resources::picture(picture_, inner.size(), ratio);
        }
        painter.drawImage(inner.topLeft(), drawn_picture_);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(current_text());
        painter.drawText(inner, _text_flags(), text());
    }
    // Only keyboard focus is drawn: a button a finger or the mouse pressed looks as before.
    if (KeyboardFocus::shows_on(this)) {
        // Painted last so that neither the fill nor the picture covers it.
        KeyboardFocus::paint_ring(painter, QRectF(rect()), look_.box.radius);
    }
}

}  // namespace tuckery
