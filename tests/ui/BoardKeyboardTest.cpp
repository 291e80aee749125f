/*
 * Sends key and mouse events to a board widget in a shown window and reads back cell states, the
 * move history, the focus cell and rendered pixels. Test bodies call build() first, since it
 * creates the save, the parent widget and the board that the helpers then reach through
 * board_widget_. Keys go straight to the board; those it ignores travel up to the parent, which
 * records them. Tables drive the tests for keys, focus moves and pointer gestures, while single
 * tests cover undo, shortcuts, vibration and the focus ring.
 */
#include "ui/BoardWidget.h"

#include "core/Clock.h"
#include "core/Palette.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/FrameClock.h"
#include "ui/UI.h"
#include "ui/Vibration.h"

#include "BoardRoom.h"
#include "Pixels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tuckery {
namespace {

using tuckery::testing::A;
using tuckery::testing::AUTO_CROSSED;
using tuckery::testing::B;
using tuckery::testing::centre;
using tuckery::testing::CLUE;
using tuckery::testing::near;
using tuckery::testing::TempDir;
using tuckery::testing::test_room;

constexpr int EMPTY = CellState::EMPTY;
constexpr int X = CellState::X;
constexpr int RAT = CellState::RAT;

// Holds the board as a screen does, and sees the keys the board lets go on up.
class Holder : public QWidget {
public:
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
};

// The board in a shown, active window with keyboard focus, on a save in the given mode.
class BoardKeyboardTest : public ::testing::Test {
protected:
    // The next test starts as a pointer player would: no focus ring anywhere.
    ~BoardKeyboardTest() override
    {
        if (holder_) {
            QTest::mouseClick(holder_.get(), Qt::LeftButton, {}, {2, 2});
        }
    }

    // The save and its setting come before the widget, which reads the mode when it is built. The
    // holder owns the board as its Qt child, so board_widget_ is a plain pointer that stays valid
    // as long as holder_ does. The function returns void because ASSERT_TRUE needs that.
    void build(bool double_tap = false)
    {
        save_ = std::make_unique<SaveGame>(data_.path());
        save_->set_setting("double_tap_place", double_tap);
        holder_ = std::make_unique<Holder>();
        holder_->resize(640, 640);
        board_widget_ = new BoardWidget(holder_.get());
        board_widget_->resize(640, 640);
        board().set_level(test_room());
        holder_->show();
        holder_->activateWindow();
        board_widget_->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        draw();  // lays the grid out, as the first paint does
        ASSERT_TRUE(board_widget_->hasFocus());
    }

    Board& board() { return board_widget_->board(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(board_widget_, k, mods); }
    void keys(const std::vector<Qt::Key>& all)
    {
        for (const Qt::Key k : all) {
            key(k);
        }
    }
    void focus_on(Cell cell) { board_widget_->set_focus_cell(cell); }
    QImage draw() { return tuckery::testing::render(*board_widget_); }
    // A point inside the ring's dark band, on the left edge of the cell's square.
    static QPoint ring_point(Cell cell) { return {8 + 78 * cell.col + 1, centre(cell).y()}; }
    // For cell (0, 1) the probe is x = 8 + 78 + 1 = 87 and y = 8 + 39 = 47, one unit inside the
    // cell's left edge. Each call renders the board anew, so it shows the state at that moment.
    bool ring_drawn_on(Cell cell) { return near(draw().pixelColor(ring_point(cell)), Palette::INK); }

    // Members go in reverse order of declaration: the window with its board first, then the save,
    // the resource store and the clock they may still use. scoped_clock_ and store_ also need the
    // member above them built first.
    ManualClock clock_;
    ScopedClock scoped_clock_{clock_};
    TempDir store_dir_;  // no art: rats are drawn as vectors
    ScopedResourceStore store_{store_dir_.path()};
    TempDir data_;
    std::unique_ptr<SaveGame> save_;
    std::unique_ptr<Holder> holder_;
    BoardWidget* board_widget_ = nullptr;
};

// --- what each key does to each kind of cell, in both modes ---------------------------------

enum class Start { Empty, AutoCrossed, Cross, Rat, Clue };

// expected is what Board::cell() reads after one key. An automatic cross is not a stored mark:
// such a cell reads EMPTY, which is why leaving it alone is written as EMPTY in the table.
struct KeyCase {
    std::string name;
    Start start;
    Qt::Key key;
    int expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class KeyTableTest : public BoardKeyboardTest, public ::testing::WithParamInterface<std::tuple<KeyCase, bool>> {
protected:
    // The cell the case starts from, set up through the board's own moves.
    Cell prepare(Start start)
    {
        switch (start) {
        case Start::Empty: return A;
        case Start::AutoCrossed: return AUTO_CROSSED;
        case Start::Cross: board()._set_cell(A, X); return A;
        case Start::Rat: board()._set_cell(A, RAT); return A;
        case Start::Clue: return CLUE;
        }
        return A;
    }
};

TEST_P(KeyTableTest, LeavesTheFocusCellAsTheKeySays)
{
    const auto& [c, double_tap] = GetParam();
    build(double_tap);
    const Cell cell = prepare(c.start);
    const int before = board().cell(cell);
    // Read after prepare(), so moves made to set the cell up do not count towards the difference
    // checked below.
    const std::size_t history = board().history().size();
    focus_on(cell);

    key(c.key);

    EXPECT_EQ(board().cell(cell), c.expected);
    // A key acts at once: nothing waits for a second key as a tap waits for a second tap.
    EXPECT_TRUE(board().pending_tap_cell().is_none());
    // A key that changes nothing is no move.
    EXPECT_EQ(board().history().size(), history + (c.expected != before ? 1 : 0));
}

// The 16 cases run in both modes, 32 tests in all. Space passes over an automatic cross, while
// Enter places a rat there too. For Space on AUTO_CROSSED the state before and the expected one
// are both EMPTY, so the history must not grow; on an empty cell EMPTY turns to X and it grows by
// one.
const std::vector<KeyCase> KEYS = {
    {"space marks an empty cell", Start::Empty, Qt::Key_Space, X},
    {"space leaves an automatically crossed cell", Start::AutoCrossed, Qt::Key_Space, EMPTY},
    {"space clears a cross", Start::Cross, Qt::Key_Space, EMPTY},
    {"space clears a rat", Start::Rat, Qt::Key_Space, EMPTY},
    {"space leaves a clue", Start::Clue, Qt::Key_Space, RAT},
    {"enter checks a guest in on an empty cell", Start::Empty, Qt::Key_Return, RAT},
    {"enter checks a guest in on an automatically crossed cell", Start::AutoCrossed, Qt::Key_Return, RAT},
    {"enter checks a guest in over a cross", Start::Cross, Qt::Key_Return, RAT},
    {"enter checks a guest out", Start::Rat, Qt::Key_Return, EMPTY},
    {"enter leaves a clue", Start::Clue, Qt::Key_Return, RAT},
    {"keypad enter checks a guest in", Start::Empty, Qt::Key_Enter, RAT},
    {"backspace leaves an empty cell", Start::Empty, Qt::Key_Backspace, EMPTY},
    {"backspace clears a cross", Start::Cross, Qt::Key_Backspace, EMPTY},
    {"delete clears a rat", Start::Rat, Qt::Key_Delete, EMPTY},
    {"delete leaves a clue", Start::Clue, Qt::Key_Delete, RAT},
    {"backspace leaves a clue", Start::Clue, Qt::Key_Backspace, RAT},
};

std::string key_case_name(const ::testing::TestParamInfo<std::tuple<KeyCase, bool>>& info)
{
    // Test names have to be unique, and Combine() pairs each case with both modes, so the mode
    // goes into the name. Characters other than letters and digits become underscores, as in
    // space_clears_a_cross_in_hold_mode.
    std::string name = std::get<0>(info.param).name + (std::get<1>(info.param) ? " in double tap mode" : " in hold mode");
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyTableTest, ::testing::Combine(::testing::ValuesIn(KEYS), ::testing::Bool()),
                         key_case_name);

TEST_F(BoardKeyboardTest, EnterPulsesAndStartsThePopAsARightClickDoes)
{
    std::vector<int> pulses;
    Vibration::set_test_motor([&](int ms) { pulses.push_back(ms); });
    // A scope guard: the deleter takes the motor out when the test ends, even after a failed
    // check. The address of pulses only serves as a non-null pointer, since unique_ptr skips the
    // deleter for null. Declared after pulses, it runs before the vector the motor writes to is
    // destroyed.
    const std::unique_ptr<void, void (*)(void*)> motor_back(&pulses, [](void*) { Vibration::set_test_motor({}); });
    build();
    save_->set_setting("haptics", true);
    focus_on(B);

    key(Qt::Key_Return);

    EXPECT_EQ(pulses, std::vector<int>{UI::HAPTIC_WEAK_MS});
    EXPECT_EQ(board().last_placed(), B);
    EXPECT_DOUBLE_EQ(board().pop_time(), Board::POP_SECONDS);
    EXPECT_TRUE(FrameClock::instance().running());  // the pop is counted down frame by frame
    FrameClock::instance().tick(1.0);
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(BoardKeyboardTest, ARatThatBreaksARuleIsAMistakeAsFromThePointer)
{
    build();
    int mistakes = 0;
    board().mistake.connect([&] { ++mistakes; });
    focus_on({6, 6});  // beside the clue

    key(Qt::Key_Return);

    EXPECT_EQ(mistakes, 1);
}

TEST_F(BoardKeyboardTest, AHeldActionKeyActsOnce)
{
    build();
    focus_on(A);
    // The events are built by hand because keyClick() has no auto-repeat flag, the last argument
    // of the second one. If the repeat acted, the second Space would clear the cross and the cell
    // would read EMPTY.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QString(" "), true);

    QApplication::sendEvent(board_widget_, &first);
    QApplication::sendEvent(board_widget_, &repeat);

    EXPECT_EQ(board().cell(A), X);
}

// --- the focus cell -------------------------------------------------------------------------------

struct MoveCase {
    std::string name;
    std::vector<Qt::Key> keys;
    Cell expected;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class FocusMoveTest : public BoardKeyboardTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, MovesTheFocusCellAndStopsAtTheEdges)
{
    build();
    keys(GetParam().keys);
    EXPECT_EQ(board_widget_->focus_cell(), GetParam().expected);
}

// Cells are given as {row, column}: one right and two downs end on {2, 1}. Nine rights and twelve
// downs overshoot the eight columns and rows, so they show that the focus neither wraps nor leaves
// the board. The parentheses in vector(9, key) ask for nine copies.
const std::vector<MoveCase> MOVES = {
    {"it starts on the top left cell", {}, {0, 0}},
    {"left and up stop at the top left corner", {Qt::Key_Left, Qt::Key_Up}, {0, 0}},
    {"right and down move one cell each", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, {2, 1}},
    {"right stops at the last column", std::vector<Qt::Key>(9, Qt::Key_Right), {0, 7}},
    {"down stops at the last row", std::vector<Qt::Key>(12, Qt::Key_Down), {7, 0}},
    {"back left after the right edge", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Arrows, FocusMoveTest, ::testing::ValuesIn(MOVES));

TEST_F(BoardKeyboardTest, TheKeysGoOnFromTheLastCellTouched)
{
    build();
    QTest::mouseClick(board_widget_, Qt::RightButton, {}, centre({3, 4}));
    key(Qt::Key_Right);
    EXPECT_EQ(board_widget_->focus_cell(), (Cell{3, 5}));

    QTest::mouseClick(board_widget_, Qt::LeftButton, {}, centre({6, 2}));  // hold mode: a cross at once
    key(Qt::Key_Space);
    EXPECT_EQ(board().cell({6, 2}), EMPTY);
}

TEST_F(BoardKeyboardTest, AnotherRoomStartsTheFocusOnTheTopLeftAgain)
{
    build();
    keys({Qt::Key_Down, Qt::Key_Right});
    board().set_level(test_room("room-other"));
    EXPECT_EQ(board_widget_->focus_cell(), (Cell{0, 0}));
}

TEST_F(BoardKeyboardTest, CtrlZUndoesTheLastMove)
{
    build();
    focus_on(A);
    key(Qt::Key_Return);
    // Three downs and three rights lead from (0, 1) to (3, 4). Focus moves are not history
    // entries: the cross and the rat are two moves, so two undos empty the history.
    keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
    key(Qt::Key_Space);  // a cross on (3, 4), which the rat leaves free
    ASSERT_EQ(board().cell({3, 4}), X);

    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().cell({3, 4}), EMPTY);
    EXPECT_EQ(board().cell(A), RAT);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().cell(A), EMPTY);
    EXPECT_TRUE(board().history().empty());
}

TEST_F(BoardKeyboardTest, OtherKeysGoOnUpToTheScreen)
{
    build();
    keys({Qt::Key_Escape, Qt::Key_H});
    key(Qt::Key_Right, Qt::ShiftModifier);  // no move: a selection is nothing on a board
    // QTest sends a press of the Shift key itself before the arrow, and that reaches the holder as
    // well; it is dropped here so that the list holds the keys under test.
    std::erase(holder_->keys, int(Qt::Key_Shift));
    EXPECT_EQ(holder_->keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_H, Qt::Key_Right}));
    EXPECT_EQ(board_widget_->focus_cell(), (Cell{0, 0}));
}

TEST_F(BoardKeyboardTest, ItsKeysWinOverAScreensShortcutsWhileOthersStillReachThem)
{
    build();
    std::vector<std::string> fired;
    // Qt first offers a key to the focused widget as a shortcut override, and the shortcut fires
    // only if the widget declines it. The board takes Space and Ctrl+Z, so H alone is recorded.
    // The lambda may copy the pointer because string literals live as long as the program.
    for (const char* keys : {"Ctrl+Z", "Space", "H"}) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(keys)), holder_.get());
        QObject::connect(shortcut, &QShortcut::activated, [&fired, keys] { fired.push_back(keys); });
    }
    focus_on(A);

    key(Qt::Key_Space);
    EXPECT_EQ(board().cell(A), X);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(board().cell(A), EMPTY);
    key(Qt::Key_H);

    EXPECT_EQ(fired, std::vector<std::string>{"H"});
}

// --- the ring -------------------------------------------------------------------------------

TEST_F(BoardKeyboardTest, TheRingShowsOnlyOnceAKeyWasUsedAndGoesOnTheNextPress)
{
    build();
    QTest::mouseClick(board_widget_, Qt::LeftButton, {}, centre(B));  // play begins with the pointer
    focus_on({2, 3});
    EXPECT_FALSE(board_widget_->focus_ring_shown());
    EXPECT_FALSE(ring_drawn_on({2, 3}));

    key(Qt::Key_Down);
    EXPECT_TRUE(board_widget_->focus_ring_shown());
    EXPECT_TRUE(ring_drawn_on({3, 3}));
    EXPECT_TRUE(near(draw().pixelColor(ring_point({3, 3}) + QPoint(2, 0)), Palette::WHITE));  // its light edge
    EXPECT_FALSE(ring_drawn_on({2, 3}));

    QTest::mousePress(board_widget_, Qt::LeftButton, {}, centre({5, 5}));
    EXPECT_FALSE(board_widget_->focus_ring_shown());
    EXPECT_FALSE(ring_drawn_on({5, 5}));
    QTest::mouseRelease(board_widget_, Qt::LeftButton, {}, centre({5, 5}));
}

TEST_F(BoardKeyboardTest, TheRingGoesWhenTheBoardLosesFocus)
{
    build();
    auto* other = new QWidget(holder_.get());
    other->setFocusPolicy(Qt::StrongFocus);
    other->show();
    key(Qt::Key_Right);
    ASSERT_TRUE(ring_drawn_on({0, 1}));

    other->setFocus(Qt::TabFocusReason);

    EXPECT_FALSE(board_widget_->focus_ring_shown());
    EXPECT_FALSE(ring_drawn_on({0, 1}));
}

// --- the pointer after the keys ----------------------------------------------------------------

struct PointerCase {
    std::string name;
    bool double_tap;
    std::function<void(BoardWidget*)> gesture;
    int expected;
};

void PrintTo(const PointerCase& c, std::ostream* out) { *out << c.name; }

class PointerAfterKeysTest : public BoardKeyboardTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerAfterKeysTest, PlaysAsItDidBeforeAnyKey)
{
    build(GetParam().double_tap);
    // The keys put a cross on (0, 1), place a rat on (1, 1) and clear it again. (3, 4) stays
    // untouched, so its state below comes from the gesture alone.
    keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_Backspace});

    GetParam().gesture(board_widget_);

    EXPECT_EQ(board().cell({3, 4}), GetParam().expected);
}

void tap_at(BoardWidget* w, Cell cell) { QTest::mouseClick(w, Qt::LeftButton, {}, centre(cell)); }

const std::vector<PointerCase> POINTER = {
    {"hold mode tap marks a cross", false, [](BoardWidget* w) { tap_at(w, {3, 4}); }, X},
    {"hold mode hold checks a guest in", false,
     [](BoardWidget* w) {
         QTest::mousePress(w, Qt::LeftButton, {}, centre({3, 4}));
         // Longer than the default hold of 0.35 s, so the rat is placed during the press and the
         // release adds no tap.
         FrameClock::instance().tick(0.6);
         QTest::mouseRelease(w, Qt::LeftButton, {}, centre({3, 4}));
     },
     RAT},
    {"double tap mode two quick taps check a guest in", true,
     [](BoardWidget* w) {
         // The manual clock does not move between the two taps, so they count as quick however
         // slowly the test runs.
         tap_at(w, {3, 4});
         tap_at(w, {3, 4});
     },
     RAT},
    {"right click checks a guest in", true,
     [](BoardWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, centre({3, 4})); }, RAT},
};

INSTANTIATE_TEST_SUITE_P(EveryMode, PointerAfterKeysTest, ::testing::ValuesIn(POINTER));

}  // namespace
}  // namespace tuckery
