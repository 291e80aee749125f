#pragma once
// The board as a screen reader meets it: a table of n × n cells. It announces a move of the
// focus cell and every cell whose state a change altered.

#include "core/Rules.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class QAccessibleEvent;

namespace tuckery {

class Board;
class BoardWidget;

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
    Q_DECLARE_TR_FUNCTIONS(BoardAccessible)

public:
    explicit BoardAccessible(BoardWidget* board);
    ~BoardAccessible() override;

    // Makes every BoardWidget report itself through this class; later calls do nothing.
    static void install();
    // The interface of a board, made on first use.
    static BoardAccessible* of(BoardWidget* board);
    // Whether anyone listens, so a board need not work out what to announce when none does.
    static bool listened();
    // Sees every announcement as it goes out, besides the platform (nullptr: none).
    using Listener = std::function<void(QAccessibleEvent&)>;
    static void set_listener(Listener listener);

    // "rat", "clue", "cross", "ruled out" or "empty" for what the cell holds now; a rat that
    // breaks a rule adds ", clash".
    static QString state_word(const Board& board, Cell cell);
    // The colour word a room goes by, for its region label: "orange", "green", ...
    static QString room_colour(int region);
    // What a screen reader reads for a cell: its row and column from 1, its room colour, its state.
    static QString cell_name(const Board& board, Cell cell);

    // Announcements the widget asks for: the focus cell moved; the board changed.
    void focus_moved(Cell cell);
    void board_changed();

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface: a board has no caption, summary or selection.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    BoardWidget* board_widget() const;
    const Board& board() const;
    static void announce(QAccessibleEvent& event);
    QStringList names() const;
    void forget_cells();

    // Cell interfaces are made on first use and kept, so a screen reader sees one per cell.
    mutable QHash<int, QAccessible::Id> cells_;
    int side_ = 0;          // the n the cells were made for
    QStringList names_;     // each cell's name at the last change, row by row
};

}  // namespace tuckery
