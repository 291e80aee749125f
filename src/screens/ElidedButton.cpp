/*
 * Keeps the full label apart from the text on the button and shortens it again whenever the label,
 * the size or the font changes. The accessible name holds the full label throughout; the tooltip
 * does so only while the text is cut.
 */
#include "screens/ElidedButton.h"

#include "ui/UI.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace tuckery {

ElidedButton::ElidedButton(const QString& text, const Look& look, QWidget* parent)
    : KitButton(text, look, parent), full_text_(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

ElidedButton* ElidedButton::make(const QString& text, bool primary, int min_height, int font_size,
                                 const QMargins& margins)
{
    Look look = UI::button_look(primary);
    // Null margins, all four zero, mean that the look keeps its own.
    if (!margins.isNull()) {
        look.box.margins = margins;
    }
    auto* button = new ElidedButton(text, look);
    button->setMinimumHeight(min_height);
    button->setFont(UI::heading_font());
    UI::set_font_size(button, font_size);
    return button;
}

void ElidedButton::set_full_text(const QString& text)
{
    if (text == full_text_) {
        return;
    }
    full_text_ = text;
    setAccessibleName(text);
    _elide();
}

QSize ElidedButton::sizeHint() const
{
    const QMargins& m = look().box.margins;
    const int height = QFontMetrics(font()).height() + m.top() + m.bottom();
    // The width asks only for the margins, so a long label never widens a layout. With a font
    // height of 20 and margins of 8 above and below, the 36 is raised to a minimum height of 46.
    return QSize(m.left() + m.right(), height).expandedTo(minimumSize());
}

QSize ElidedButton::minimumSizeHint() const { return sizeHint(); }

void ElidedButton::resizeEvent(QResizeEvent* event)
{
    KitButton::resizeEvent(event);
    _elide();
}

void ElidedButton::changeEvent(QEvent* event)
{
    KitButton::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        _elide();
    }
}

void ElidedButton::_elide()
{
    const QMargins& m = look().box.margins;
    // Held at zero for a button narrower than its margins.
    const int room = std::max(0, width() - m.left() - m.right());
    const QString shown = QFontMetrics(font()).elidedText(full_text_, Qt::ElideRight, room);
    if (shown != text()) {
        setText(shown);
    }
    setToolTip(shown == full_text_ ? QString() : full_text_);
}

}  // namespace tuckery
