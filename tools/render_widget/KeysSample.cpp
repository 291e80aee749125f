// Samples played from the keyboard: what a player who uses the keys sees of the focus.

#include "Samples.h"

#include "ui/BoardWidget.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <initializer_list>

namespace tuckery::render {
namespace {

void press(QWidget* target, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

// Focus on the board (the widget itself, or the first board inside it, as on a screen), then
// keys move the focus cell down and right, so its ring shows on a tile beside the guests.
void board_keys(QWidget* widget)
{
    QWidget* board = dynamic_cast<BoardWidget*>(widget);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (!board && dynamic_cast<BoardWidget*>(child) && child->isVisible()) {
            board = child;
        }
    }
    if (!board) {
        return;
    }
    board->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
        press(board, key);
    }
}

// Tab from the first button of the page to the next: that one shows the focus ring.
void kit_keys(QWidget* page)
{
    const QList<KitButton*> buttons = page->findChildren<KitButton*>();
    if (buttons.isEmpty()) {
        return;
    }
    buttons.first()->setFocus(Qt::OtherFocusReason);
    press(buttons.first(), Qt::Key_Tab);
}

}  // namespace tuckery::render
