/*
 * Presents the board to assistive technology as a square table whose cells are accessible objects
 * of their own. cellAt() makes a cell when it is first asked for and keeps its id in cells_;
 * child(), childAt(), focusChild() and focus_moved() all go through it. The board's owner reports
 * changes through focus_moved() and board_changed(), and the latter compares fresh cell names with
 * the copy in names_ to find what to announce. Events leave through announce(), which serves both
 * Qt and one optional listener shared by all boards.
 */
#include "ui/BoardAccessible.h"

#include "core/Board.h"
#include "ui/AccessibleFactory.h"
#include "ui/BoardCellAccessible.h"
#include "ui/BoardWidget.h"

#include <QAccessibleEvent>

#include <array>

namespace tuckery {
namespace {

// The hue of each region colour, in the order of the palette's region colours.
constexpr std::array<const char*, 8> ROOM_COLOURS = {
    QT_TRANSLATE_NOOP("BoardAccessible", "orange"), QT_TRANSLATE_NOOP("BoardAccessible", "green"),
    QT_TRANSLATE_NOOP("BoardAccessible", "yellow"), QT_TRANSLATE_NOOP("BoardAccessible", "lavender"),
    QT_TRANSLATE_NOOP("BoardAccessible", "blue"),   QT_TRANSLATE_NOOP("BoardAccessible", "pink"),
    QT_TRANSLATE_NOOP("BoardAccessible", "tan"),    QT_TRANSLATE_NOOP("BoardAccessible", "sage")};

BoardAccessible::Listener& listener()
{
    // A local static is made on first use, so the callback exists however early it is set or asked
    // for.
    static BoardAccessible::Listener callback;
    return callback;
}

}  // namespace

BoardAccessible::BoardAccessible(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table)
{
    // The first snapshot: board_changed() measures the next change against this side and these
    // names.
    side_ = rowCount();
    names_ = names();
}

BoardAccessible::~BoardAccessible() { forget_cells(); }

void BoardAccessible::install() { install_accessible<BoardWidget, BoardAccessible>(); }

BoardAccessible* BoardAccessible::of(BoardWidget* board)
{
    // Gives null until install() has run, since Qt's standard widget interface fails the cast.
    return dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board));
}

bool BoardAccessible::listened() { return QAccessible::isActive() || bool(listener()); }

void BoardAccessible::set_listener(Listener callback) { listener() = std::move(callback); }

void BoardAccessible::announce(QAccessibleEvent& event)
{
    QAccessible::updateAccessibility(&event);
    if (listener()) {
        // Callers in this file build the event on the stack, so a listener must not keep the
        // reference after it returns.
        listener()(event);
    }
}

QString BoardAccessible::state_word(const Board& board, Cell cell)
{
    const int value = board.cell(cell);
    // The order matters: a rat or a cross placed in the cell is named before the board's own marks
    // are looked at. A fixed rat in conflict reads "clue, clash".
    if (value == Board::RAT) {
        const QString rat = board.is_fixed(cell) ? tr("clue") : tr("rat");
        return board.is_conflict(cell) ? tr("%1, clash").arg(rat) : rat;
    }
    if (value == Board::X) {
        return tr("cross");
    }
    // The board's own crosses: a sighted player sees the cell ruled out.
    return board.is_auto_x(cell) ? tr("ruled out") : tr("empty");
}

QString BoardAccessible::room_colour(int region)
{
    // In C++ the remainder keeps the sign, so 8 is added to keep the index in 0 to 7: region -1
    // gives 7, "sage", and region 9 gives 1, "green".
    return tr(ROOM_COLOURS[std::size_t(((region % 8) + 8) % 8)]);
}

QString BoardAccessible::cell_name(const Board& board, Cell cell)
{
    int region = 0;
    if (cell.row >= 0 && std::size_t(cell.row) < board.regions().size()) {
        const auto& line = board.regions()[std::size_t(cell.row)];
        // A cell outside the region grid counts as region 0 instead of reading past a row's end.
        region = cell.col >= 0 && std::size_t(cell.col) < line.size() ? line[std::size_t(cell.col)] : 0;
    }
    return tr("Row %1, column %2, %3 room, %4")
        .arg(cell.row + 1)
        .arg(cell.col + 1)
        .arg(room_colour(region), state_word(board, cell));
}

void BoardAccessible::focus_moved(Cell cell)
{
    if (QAccessibleInterface* focused = cellAt(cell.row, cell.col)) {
        QAccessibleEvent event(focused, QAccessible::Focus);
        announce(event);
    }
}

void BoardAccessible::board_changed()
{
    const int side = rowCount();
    if (side != side_) {
        // Another room of another size: every cell is new.
        forget_cells();
        // Side and names are renewed before the event goes out, so a listener that calls back
        // finds the new table. The old cells had to go because their keys depend on the side: key
        // 6 is row 1, column 1 on a side of 5, but row 1, column 0 on a side of 6.
        side_ = side;
        names_ = names();
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        announce(event);
        return;
    }
    const QStringList now = names();
    for (int i = 0; i < now.size() && i < names_.size(); ++i) {
        // A new room of the same size also ends up here. Names include the room colour, so
        // recoloured cells are announced along with changed marks.
        if (now[i] != names_[i]) {
            if (QAccessibleInterface* changed = child(i)) {
                QAccessibleEvent event(changed, QAccessible::NameChanged);
                announce(event);
            }
        }
    }
    names_ = now;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    if (!own.isEmpty()) {
        return own;  // what the owner named it
    }
    if (t == QAccessible::Name) {
        return tr("Board");
    }
    if (t == QAccessible::Description) {
        return tr("Arrow keys move, Space marks a cross, Enter checks a guest in or out, "
                  "Delete clears, Ctrl+Z undoes");
    }
    return own;
}

int BoardAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* BoardAccessible::child(int index) const
{
    const int n = columnCount();
    // The check on n comes before the division, as a board without a room has no columns. On a
    // side of 6, index 8 is row 1, column 2.
    if (n <= 0 || index < 0 || index >= childCount()) {
        return nullptr;
    }
    return cellAt(index / n, index % n);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const BoardCellAccessible*>(child);
    // Turns away cells of another table, and cells whose position lies outside the present side.
    if (!cell || cell->table() != this || cell->rowIndex() >= rowCount() || cell->columnIndex() >= columnCount()) {
        return -1;
    }
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    const QPoint local = board_widget()->mapFromGlobal(QPoint(x, y));
    const Cell cell = board()._pos_to_cell({double(local.x()), double(local.y())});
    return cell.is_none() ? nullptr : cellAt(cell.row, cell.col);
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    if (!board_widget()->hasFocus()) {
        return nullptr;
    }
    const Cell cell = board_widget()->focus_cell();
    return cellAt(cell.row, cell.col);
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        // The cast must come before the pointer turns into void*, because the table part lies at
        // its own address within the object.
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    const int n = rowCount();
    if (row < 0 || column < 0 || row >= n || column >= n) {
        return nullptr;
    }
    const int key = row * n + column;
    if (const auto found = cells_.constFind(key); found != cells_.constEnd()) {
        return QAccessible::accessibleInterface(*found);
    }
    auto* cell = new BoardCellAccessible(board_widget(), {row, column});
    // Registering hands the cell to Qt's cache, and cells_ keeps only the id. The cell then lives
    // until forget_cells() deletes it by that id.
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QString BoardAccessible::columnDescription(int column) const { return tr("Column %1").arg(column + 1); }

QString BoardAccessible::rowDescription(int row) const { return tr("Row %1").arg(row + 1); }

// Boards are square, so one side serves for both counts.
int BoardAccessible::columnCount() const { return rowCount(); }

// A board without a room has no cells to read.
int BoardAccessible::rowCount() const { return board().has_room() ? board().n() : 0; }

BoardWidget* BoardAccessible::board_widget() const { return static_cast<BoardWidget*>(widget()); }

const Board& BoardAccessible::board() const { return board_widget()->board(); }

// Lists the names row by row, the order child() counts in, so an index into this list is also a
// child index.
QStringList BoardAccessible::names() const
{
    QStringList all;
    const int n = rowCount();
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            all.append(cell_name(board(), {row, col}));
        }
    }
    return all;
}

void BoardAccessible::forget_cells()
{
    // The ids are deleted before the list is cleared, since they are the only handle kept here on
    // the registered cells.
    for (const QAccessible::Id id : std::as_const(cells_)) {
        QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
}

}  // namespace tuckery
