/*
 * Answers a screen reader's questions about one board cell and carries out its actions. Name,
 * value, place and state are read from the live board at each call, and actions go through the
 * widget's key_action, as its own keys do. The widget pointer clears itself when the widget dies
 * and the row and column never change, so a cell can outlast both widget and room; isValid()
 * therefore comes before each read of the board.
 */
#include "ui/BoardCellAccessible.h"

#include "ui/BoardAccessible.h"
#include "ui/BoardWidget.h"

#include <QWidget>
#include <QWindow>

namespace tuckery {

BoardCellAccessible::BoardCellAccessible(BoardWidget* board, Cell cell) : board_(board), cell_(cell) {}

bool BoardCellAccessible::isValid() const
{
    if (!board_ || !board_->board().has_room()) {
        return false;
    }
    // A smaller room leaves old cells outside: row 7 is valid for n = 8 but not for n = 6.
    const int n = board_->board().n();
    return cell_.row < n && cell_.col < n;
}

QWindow* BoardCellAccessible::window() const
{
    return board_ && board_->window() ? board_->window()->windowHandle() : nullptr;
}

QString BoardCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid()) {
        return {};
    }
    if (t == QAccessible::Name) {
        return BoardAccessible::cell_name(board_->board(), cell_);
    }
    if (t == QAccessible::Value) {
        return BoardAccessible::state_word(board_->board(), cell_);
    }
    return {};
}

QRect BoardCellAccessible::rect() const
{
    if (!isValid()) {
        return {};
    }
    const RectF square = board_->board()._cell_rect(cell_.row, cell_.col);
    // Rounds outwards to whole pixels: x 10.4 with width 30.2 becomes 10 to 41, so 31 wide.
    const QRect local = QRectF(square.x, square.y, square.w, square.h).toAlignedRect();
    return QRect(board_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = board_->hasFocus() && board_->focus_cell() == cell_;
    // A fixed clue takes no move.
    state.readOnly = board_->board().is_fixed(cell_);
    return state;
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base has its own address within the object, so the cast must precede the conversion to
    // void*.
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return nullptr;
}

QAccessibleInterface* BoardCellAccessible::table() const
{
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
}

QStringList BoardCellAccessible::actionNames() const
{
    if (!isValid() || board_->board().is_fixed(cell_)) {
        return {};
    }
    return {pressAction(), toggleAction()};
}

void BoardCellAccessible::doAction(const QString& name)
{
    if (!isValid()) {
        return;
    }
    if (name == pressAction()) {
        // Moves the board's focus cell here first, even on a fixed clue.
        board_->key_action(BoardWidget::KeyAction::Mark, cell_);
    } else if (name == toggleAction()) {
        board_->key_action(BoardWidget::KeyAction::Place, cell_);
    }
}

QStringList BoardCellAccessible::keyBindingsForAction(const QString& name) const
{
    // Must agree with BoardWidget::keyPressEvent, where Space marks and Return places.
    if (name == pressAction()) {
        return {QStringLiteral("Space")};
    }
    if (name == toggleAction()) {
        return {QStringLiteral("Return")};
    }
    return {};
}

}  // namespace tuckery
