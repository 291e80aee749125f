/*
 * Checks what a screen reader gets from the board, both when it asks and when it is told.
 * Questions go through Qt's accessible interfaces, where the board is a table whose cells have a
 * name, a state and actions. Events reach a listener set by the fixture, which stores the kind and
 * the cell of each in heard_; the tabbing test uses HeardEvents instead, since it needs the spoken
 * name. Moves are made by key, by cell action or on the board model directly, and the tests that
 * compare events clear heard_ just before the step they examine.
 */
#include "ui/BoardAccessible.h"

#include "core/Clock.h"
#include "core/ResourceStore.h"
#include "support/HeardEvents.h"
#include "support/TempDir.h"
#include "ui/BoardWidget.h"

#include "BoardRoom.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace tuckery {
namespace {

using tuckery::testing::A;
using tuckery::testing::AUTO_CROSSED;
using tuckery::testing::centre;
using tuckery::testing::CLUE;
using tuckery::testing::HeardEvents;
using tuckery::testing::TempDir;
using tuckery::testing::test_room;

constexpr int X = CellState::X;
constexpr int RAT = CellState::RAT;

// What a screen reader was told: the kind of event and, for a cell, which one.
struct Heard {
    QAccessible::Event type;
    Cell cell;
    // Lets the matchers compare whole events, kind and cell together.
    bool operator==(const Heard&) const = default;
};

// Found by the test framework through the namespace of Heard, so failures show the cell and not
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "event " << int(heard.type) << " on (" << heard.cell.row << ", " << heard.cell.col << ")";
}

class BoardAccessibleTest : public ::testing::Test {
protected:
    BoardAccessibleTest()
    {
        // Set before the widget is built, so events from the setup below can already be in heard_
        // when a test starts.
        BoardAccessible::set_listener([this](QAccessibleEvent& event) {
            Cell cell;
            // An event that is not about a cell, such as a reset of the table, keeps the default
            // cell.
            if (QAccessibleInterface* iface = event.accessibleInterface()) {
                if (QAccessibleTableCellInterface* c = iface->tableCellInterface()) {
                    cell = {c->rowIndex(), c->columnIndex()};
                }
            }
            heard_.push_back({event.type(), cell});
        });
        board_widget_ = std::make_unique<BoardWidget>();
        board_widget_->resize(640, 640);
        board().set_level(test_room());
        board_widget_->show();
        board_widget_->activateWindow();
        // Keys sent by the tests act on the focus cell, so the board takes the focus first.
        board_widget_->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        board_widget_->grab();  // lays the grid out, as the first paint does
    }
    ~BoardAccessibleTest() override
    {
        // The listener captures this fixture, so it has to go before the fixture does; the click
        // below is then not recorded either.
        BoardAccessible::set_listener(nullptr);
        QTest::mouseClick(board_widget_.get(), Qt::LeftButton, {}, {2, 2});  // no focus ring for the next test
    }

    Board& board() { return board_widget_->board(); }
    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(board_widget_.get()); }
    QAccessibleTableInterface* table() { return accessible()->tableInterface(); }
    QString name_of(Cell cell) { return table()->cellAt(cell.row, cell.col)->text(QAccessible::Name); }
    void key(Qt::Key k) { QTest::keyClick(board_widget_.get(), k); }

    // The order of these members matters: the clock and the folder come before the scoped objects
    // built from them. The widget is last and so destroyed first, while clock and store are still
    // in place.
    ManualClock clock_;
    ScopedClock scoped_clock_{clock_};
    TempDir store_dir_;
    ScopedResourceStore store_{store_dir_.path()};
    std::vector<Heard> heard_;
    std::unique_ptr<BoardWidget> board_widget_;
};

TEST_F(BoardAccessibleTest, TheBoardIsATableOfItsCells)
{
    QAccessibleInterface* board = accessible();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 8);
    EXPECT_EQ(table()->columnCount(), 8);
    EXPECT_EQ(board->childCount(), 64);

    QAccessibleInterface* cell = table()->cellAt(2, 5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 5);
    EXPECT_EQ(cell->parent(), board);
    // Children are numbered row by row, so row 2, column 5 of an 8-wide board is 2 * 8 + 5 = 21.
    EXPECT_EQ(board->indexOfChild(cell), 2 * 8 + 5);
    EXPECT_EQ(board->child(2 * 8 + 5), cell);  // one interface per cell, every time it is asked for
    EXPECT_EQ(table()->cellAt(8, 0), nullptr);
}

TEST_F(BoardAccessibleTest, AnOwnerNameIsKept)
{
    board_widget_->setAccessibleName("Tutorial board");
    EXPECT_EQ(accessible()->text(QAccessible::Name), "Tutorial board");
}

TEST_F(BoardAccessibleTest, ACellReadsItsRowColumnRoomAndState)
{
    struct Case {
        Cell cell;
        int set = -1;  // a move made first; -1: none
        const char* name;
    };
    // Names count from 1 and cells from 0, so {2, 6} reads as row 3, column 7. The moves pile up
    // on one board, which makes the order matter: the clue is read once before the rat at (6, 6)
    // is placed and again after it, when it clashes.
    const std::vector<Case> cases = {
        {A, -1, "Row 1, column 2, orange room, empty"},
        {{2, 6}, X, "Row 3, column 7, lavender room, cross"},
        {{4, 0}, RAT, "Row 5, column 1, blue room, rat"},
        {CLUE, -1, "Row 8, column 8, sage room, clue"},
        {AUTO_CROSSED, -1, "Row 8, column 1, tan room, ruled out"},
        {{5, 5}, RAT, "Row 6, column 6, pink room, rat, clash"},
        {{6, 6}, RAT, "Row 7, column 7, sage room, rat, clash"},
        {CLUE, -1, "Row 8, column 8, sage room, clue, clash"},  // the rat beside it clashes with it
    };
    board()._set_cell({5, 6}, RAT);  // the pink room's first rat, right beside (5, 5)
    for (const Case& c : cases) {
        if (c.set >= 0) {
            board()._set_cell(c.cell, c.set);
        }
        EXPECT_EQ(name_of(c.cell), c.name);
    }
}

TEST_F(BoardAccessibleTest, ACellsTextFollowsAMove)
{
    EXPECT_EQ(name_of(A), "Row 1, column 2, orange room, empty");
    board_widget_->set_focus_cell(A);
    key(Qt::Key_Space);
    EXPECT_EQ(name_of(A), "Row 1, column 2, orange room, cross");
    // Return puts a rat straight over the cross; the cell need not be emptied first.
    key(Qt::Key_Return);
    EXPECT_EQ(name_of(A), "Row 1, column 2, orange room, rat");
    // The value carries the state alone, without row, column or room.
    EXPECT_EQ(table()->cellAt(A.row, A.col)->text(QAccessible::Value), "rat");
}

TEST_F(BoardAccessibleTest, TabbingOntoTheBoardNamesTheFocusCellLast)
{
    board_widget_->set_focus_cell({2, 3});
    board_widget_->clearFocus();
    // Created after the focus was cleared, so what it hears starts with the board being tabbed
    // onto.
    HeardEvents heard;
    board_widget_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();  // the cell is told once the board has taken the keys
    EXPECT_EQ(heard.last_focus(), "Row 3, column 4, yellow room, empty");
}

TEST_F(BoardAccessibleTest, MovingTheFocusCellAnnouncesTheNewCell)
{
    accessible();  // a screen reader has looked at the board
    heard_.clear();

    // The focus cell starts at (0, 0) and goes to (0, 1), (1, 1) and back to (0, 1). The fourth
    // key has nowhere to go, so four keys give three events.
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Up);  // at the edge: no move, nothing to say

    EXPECT_EQ(heard_, (std::vector<Heard>{{QAccessible::Focus, {0, 1}}, {QAccessible::Focus, {1, 1}},
                                          {QAccessible::Focus, {0, 1}}}));
    EXPECT_EQ(accessible()->focusChild(), table()->cellAt(0, 1));
    EXPECT_TRUE(table()->cellAt(0, 1)->state().focused);
    // The state has to leave the old cell as well, or a reader would find two focused cells.
    EXPECT_FALSE(table()->cellAt(0, 0)->state().focused);
}

TEST_F(BoardAccessibleTest, AChangeAnnouncesEveryCellWhoseStateItAltered)
{
    // Placed before heard_ is cleared, so that its own announcements do not count.
    board()._set_cell({5, 6}, RAT);
    accessible();
    board_widget_->set_focus_cell({5, 5});
    heard_.clear();
    key(Qt::Key_Return);  // a clash: the new rat and the one beside it both change

    const Heard rat{QAccessible::NameChanged, {5, 5}};
    const Heard beside{QAccessible::NameChanged, {5, 6}};
    // A superset, because a rat also changes the cells it rules out, and those are announced too.
    EXPECT_THAT(heard_, ::testing::IsSupersetOf({rat, beside}));
    heard_.clear();
    // Undo ends the clash, so both cells change once more and must be announced again.
    board().undo();
    EXPECT_THAT(heard_, ::testing::IsSupersetOf({rat, beside}));
}

TEST_F(BoardAccessibleTest, TheCellsARatRulesOutAreAnnouncedAndNoOthers)
{
    accessible();
    heard_.clear();
    board()._set_cell({3, 3}, RAT);  // rules out its row, column, room and neighbours

    // The rat's own cell, then one cell for each reason: (0, 3) shares its column, (3, 6) its row,
    // (4, 4) touches it at a corner. (2, 0) does none of these, so it is ruled out through the
    // room.
    for (const Cell cell : {Cell{3, 3}, Cell{0, 3}, Cell{3, 6}, Cell{2, 0}, Cell{4, 4}}) {
        EXPECT_THAT(heard_, ::testing::Contains(Heard{QAccessible::NameChanged, cell})) << cell.row << ", " << cell.col;
    }
    EXPECT_THAT(heard_, ::testing::Not(::testing::Contains(Heard{QAccessible::NameChanged, {0, 0}})));
    EXPECT_EQ(name_of({0, 3}), "Row 1, column 4, orange room, ruled out");
}

TEST_F(BoardAccessibleTest, ARoomOfAnotherSizeResetsTheTable)
{
    // Keeps the id and not the pointer, which must not be used once the cell is gone; an id can
    // still be looked up and then gives null.
    const QAccessible::Id old_cell = QAccessible::uniqueId(table()->cellAt(7, 7));
    heard_.clear();
    json small = test_room("room-small");
    small["n"] = 4;
    // The regions must match the new size of 4: four rooms of 2 by 2. The clues are emptied
    // because the old one at (7, 7) would lie outside.
    small["regions"] = Grid{{0, 0, 1, 1}, {0, 0, 1, 1}, {2, 2, 3, 3}, {2, 2, 3, 3}};
    small["clues"] = json::array();
    board().set_level(small);

    // A reset is one event for the whole table, not one for each cell that came or went.
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].type, QAccessible::TableModelChanged);
    EXPECT_EQ(table()->rowCount(), 4);
    EXPECT_EQ(accessible()->childCount(), 16);
    EXPECT_EQ(QAccessible::accessibleInterface(old_cell), nullptr);  // the cells of the old room are gone
    EXPECT_EQ(table()->cellAt(7, 7), nullptr);
}

TEST_F(BoardAccessibleTest, ACellsActionsMarkItAndCheckAGuestIn)
{
    QAccessibleActionInterface* actions = table()->cellAt(A.row, A.col)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(),
                                                   QAccessibleActionInterface::toggleAction()}));

    // Press leaves a cross and toggle then a rat, the same results as Space and Return.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(board().cell(A), X);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(board().cell(A), RAT);
    // Acting on a cell also moves the focus cell there, so the keys carry on from the same place.
    EXPECT_EQ(board_widget_->focus_cell(), A);

    // A clue cannot be changed, so it offers no actions and says that it is read-only.
    EXPECT_TRUE(table()->cellAt(CLUE.row, CLUE.col)->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(table()->cellAt(CLUE.row, CLUE.col)->state().readOnly);
}

TEST_F(BoardAccessibleTest, APointOnTheScreenFindsItsCell)
{
    // childAt and rect work in screen coordinates, while centre gives a point within the widget.
    const QPoint global = board_widget_->mapToGlobal(centre({4, 6}));
    QAccessibleInterface* cell = accessible()->childAt(global.x(), global.y());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell, table()->cellAt(4, 6));
    EXPECT_TRUE(cell->rect().contains(global));
}

TEST_F(BoardAccessibleTest, ABoardWithoutARoomHasNoCells)
{
    // No level is set, yet the table interface must still exist and answer with zero rows, and
    // with null for a cell.
    BoardWidget empty;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&empty);
    ASSERT_NE(iface->tableInterface(), nullptr);
    EXPECT_EQ(iface->tableInterface()->rowCount(), 0);
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_EQ(iface->tableInterface()->cellAt(0, 0), nullptr);
}

}  // namespace
}  // namespace tuckery
