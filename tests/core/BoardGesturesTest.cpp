/*
 * Drives a Board with pointer events, frames and a manual clock, and checks what becomes of its
 * cells, pending tap, press and animations. Two clocks are at work: a pending tap ends by the
 * clock, while a hold adds up the seconds given to frame_step. The fixture's frame moves both, and
 * tests that need to tell them apart move one alone. A table of gestures runs in hold mode and in
 * double-tap mode; separate tests cover exact time limits, settings changes, layout and the
 * portraits given to regions.
 */
#include "core/Board.h"

#include "core/BoardEvents.h"
#include "core/Clock.h"
#include "core/SampleRooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace tuckery {
namespace {

using testing::BoardEvents;
using testing::sample_room;

// On the 640 × 640 board every test uses, cells are 78 wide from (8, 8).
constexpr double BOARD_SIZE = 640;
// Lies in the margin of 8 before the first cell, so it is on the board but in no cell.
constexpr PointF OFF_GRID = {3, 3};
constexpr Cell OPEN{0, 0};        // empty, crossed by no rat
constexpr Cell NEIGHBOUR{0, 1};   // empty, next to OPEN
constexpr Cell AUTO_X{2, 0};      // empty, in the row of the clue at (2, 7)
constexpr Cell CLUE{2, 7};
constexpr Cell QUIET{0, 3};       // empty, crossed by no rat, and no hint's cell

// The default equals the board's own hold time, so tests that call this without an argument run at
// 0.35 seconds.
BoardSettings hold_mode(double seconds = 0.35)
{
    BoardSettings settings;
    settings.double_tap_place = false;
    settings.hold_seconds = seconds;
    return settings;
}

BoardSettings double_tap_mode()
{
    BoardSettings settings;
    settings.double_tap_place = true;
    return settings;
}

// A board with the sample room loaded and laid out. The settings go in before the room, and the
// redraw counter and events.take() come last, so that redraws and events from the setup do not
// count in a test.
class BoardGestures : public ::testing::Test {
protected:
    explicit BoardGestures(const BoardSettings& settings = hold_mode())
    {
        board.apply_settings(settings);
        board.set_level(sample_room());
        board._update_layout(BOARD_SIZE, BOARD_SIZE);
        board.redraw_requested.connect([this] { ++redraws; });
        events.take();
    }

    // Asks the board for the rectangle, so taps follow the current layout. In the 640 layout, cell
    // (0, 0) runs from 8 to 86 and its centre is (47, 47).
    PointF centre(Cell cell) const
    {
        const RectF rect = board._cell_rect(cell.row, cell.col);
        return {rect.x + rect.w / 2, rect.y + rect.h / 2};
    }
    // Returns whether the board took the event, as release and right_click do.
    bool press(Cell cell) { return board.pointer_event({PointerEvent::Kind::PrimaryPress, centre(cell)}); }
    bool release(Cell cell) { return board.pointer_event({PointerEvent::Kind::PrimaryRelease, centre(cell)}); }
    void tap(Cell cell)
    {
        press(cell);
        release(cell);
    }
    bool right_click(Cell cell) { return board.pointer_event({PointerEvent::Kind::SecondaryPress, centre(cell)}); }
    // One frame of the given length, the clock moving with it.
    void frame(double seconds)
    {
        // The clock moves before the step, so the board sees the new time when it checks a pending
        // tap. The cast drops fractions of a millisecond.
        clock.advance_ms(static_cast<std::int64_t>(seconds * 1000));
        board.frame_step(seconds);
    }

    // The order of these members matters: the manual clock is installed before the board is built
    // and stays until the board is gone, and events needs a board to connect to.
    ManualClock clock;
    ScopedClock scoped_clock{clock};
    Board board;
    BoardEvents events{board};
    int redraws = 0;
};

// --- the gesture table, step by step, in both modes ---------------------------------------------

struct Step {
    // Frame moves the clock and steps the board, whereas Later moves the clock alone, so no frame
    // gets the chance to carry out a pending tap.
    enum class Op { Press, Release, Slide, ReleaseOffGrid, RightClick, Frame, Later };
    Op op;
    Cell cell{};
    double amount = 0;  // seconds for a frame, milliseconds for the clock alone
};

// These functions only describe a step, so the tables can be built without a board. Inside a
// fixture test, the same names find the members, which act at once.
Step press(Cell c) { return {Step::Op::Press, c}; }
Step release(Cell c) { return {Step::Op::Release, c}; }
Step slide(Cell c) { return {Step::Op::Slide, c}; }
Step release_off_grid() { return {Step::Op::ReleaseOffGrid}; }
Step right_click(Cell c) { return {Step::Op::RightClick, c}; }
Step frame(double seconds) { return {Step::Op::Frame, {}, seconds}; }
Step later(double ms) { return {Step::Op::Later, {}, ms}; }

// The gap goes between taps and not after the last one: two taps give press, release, later,
// press, release. No frame runs in the gap, so the second tap itself meets whatever the first has
// left pending.
std::vector<Step> taps(Cell c, int count, double gap_ms = 100)
{
    std::vector<Step> steps;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            steps.push_back(later(gap_ms));
        }
        steps.push_back(press(c));
        steps.push_back(release(c));
    }
    return steps;
}

// Takes the first list by value, so shared sequences such as HOLD_040 can be extended without
// being changed.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The defaults describe a board at rest, so a row names just what differs from that. Rows that
// write {} for pending or pressed get a default Cell, and so rely on it being equal to
// Cell::none().
struct GestureCase {
    const char* name;
    bool double_tap;
    std::vector<Step> steps;
    std::vector<std::pair<Cell, int>> cells;  // expected values afterwards
    Cell pending = Cell::none();
    Cell pressed = Cell::none();
    bool fired = false;
    int pulses = 0;
};

// Runs one row of the table. The mode is chosen in the constructor because the base fixture
// applies the settings before it loads the room.
class BoardGestureTable : public BoardGestures, public ::testing::WithParamInterface<GestureCase> {
protected:
    BoardGestureTable() : BoardGestures(GetParam().double_tap ? double_tap_mode() : hold_mode()) {}

    void run(const Step& step)
    {
        switch (step.op) {
        case Step::Op::Press: BoardGestures::press(step.cell); break;
        case Step::Op::Release: BoardGestures::release(step.cell); break;
        case Step::Op::Slide: board.pointer_event({PointerEvent::Kind::Motion, centre(step.cell)}); break;
        case Step::Op::ReleaseOffGrid: board.pointer_event({PointerEvent::Kind::PrimaryRelease, OFF_GRID}); break;
        case Step::Op::RightClick: BoardGestures::right_click(step.cell); break;
        case Step::Op::Frame: BoardGestures::frame(step.amount); break;
        case Step::Op::Later: clock.advance_ms(static_cast<std::int64_t>(step.amount)); break;
        }
    }
};

TEST_P(BoardGestureTable, LeavesTheBoardAsThePlayerExpects)
{
    const GestureCase& c = GetParam();
    for (const Step& step : c.steps) {
        run(step);
    }
    for (const auto& [cell, value] : c.cells) {
        EXPECT_EQ(board.cell(cell), value) << "cell (" << cell.row << ", " << cell.col << ")";
    }
    EXPECT_EQ(board.pending_tap_cell(), c.pending);
    EXPECT_EQ(board.press_cell(), c.pressed);
    EXPECT_EQ(board.hold_fired(), c.fired);
    const auto log = events.take();
    // Pulses are counted over the whole sequence, while the cells and the press are compared as
    // they stand at the end.
    EXPECT_EQ(std::count(log.begin(), log.end(), "haptic"), c.pulses);
}

// At a hold time of 0.35 the first three frames add up to 0.3 and the fourth passes the limit.
// Neither list ends with a release, so the cell is still pressed afterwards.
const std::vector<Step> HOLD_040 = {press(OPEN), frame(0.1), frame(0.1), frame(0.1), frame(0.1)};
const std::vector<Step> HOLD_135 = {press(OPEN), frame(0.5), frame(0.5), frame(0.35)};

// Placing a rat pulses and taking one out does not: TapClearsARat and HoldOnARatTakesItOut expect
// the single pulse of the right click that put the rat there. An automatic cross is not stored as
// a cell value, so AUTO_X reads EMPTY before and after a tap. Rows that stop without a release
// expect the press, and a hold that has fired, to be still in place.
INSTANTIATE_TEST_SUITE_P(
    HoldMode, BoardGestureTable,
    ::testing::Values(
        GestureCase{"TapMarksACrossAtOnce", false, taps(OPEN, 1), {{OPEN, X}}},
        GestureCase{"SecondTapClearsTheCross", false, taps(OPEN, 2), {{OPEN, EMPTY}}},
        GestureCase{"TapClearsARat", false, {right_click(OPEN), press(OPEN), release(OPEN)}, {{OPEN, EMPTY}}, {}, {}, false, 1},
        GestureCase{"TapOnAnAutomaticCrossDoesNothing", false, taps(AUTO_X, 1), {{AUTO_X, EMPTY}}},
        GestureCase{"HoldPlacesARatWhileStillPressed", false, HOLD_040, {{OPEN, RAT}}, {}, OPEN, true, 1},
        GestureCase{"ReleaseAfterTheHoldKeepsTheRat", false, HOLD_040 + std::vector{release(OPEN)}, {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"OneLongFramePlacesTheRatToo", false, {press(OPEN), frame(0.6)}, {{OPEN, RAT}}, {}, OPEN, true, 1},
        GestureCase{"HoldOnARatTakesItOut", false, std::vector{right_click(OPEN)} + HOLD_040, {{OPEN, EMPTY}}, {}, OPEN, true, 1},
        GestureCase{"ShortHoldIsATap", false, {press(OPEN), frame(0.3), release(OPEN)}, {{OPEN, X}}},
        GestureCase{"SlideOntoANeighbourDoesNothing", false, {press(OPEN), slide(NEIGHBOUR), frame(0.5), release(NEIGHBOUR)},
                    {{OPEN, EMPTY}, {NEIGHBOUR, EMPTY}}},
        GestureCase{"ReleaseOffTheGridDoesNothing", false, {press(OPEN), release_off_grid()}, {{OPEN, EMPTY}}},
        GestureCase{"RightClickPlacesARat", false, {right_click(OPEN)}, {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"SecondRightClickRemovesIt", false, {right_click(OPEN), right_click(OPEN)}, {{OPEN, EMPTY}}, {}, {}, false, 1},
        GestureCase{"ClueIgnoresTaps", false, taps(CLUE, 1), {{CLUE, RAT}}},
        GestureCase{"ClueIgnoresHolds", false, {press(CLUE), frame(0.5), release(CLUE)}, {{CLUE, RAT}}},
        GestureCase{"ClueIgnoresRightClicks", false, {right_click(CLUE)}, {{CLUE, RAT}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A lone tap changes nothing until its window ends: it still waits after 200 ms and is a cross
// after 221. A second tap 220 ms later still makes a pair. At 300 ms with no frame between, the
// second tap first carries out the old one as a cross and then waits itself, hence X together with
// a pending OPEN. Four quick taps are two pairs, one placing the rat and one removing it, with one
// pulse.
INSTANTIATE_TEST_SUITE_P(
    DoubleTapMode, BoardGestureTable,
    ::testing::Values(
        GestureCase{"FirstTapWaitsAsPending", true, taps(OPEN, 1), {{OPEN, EMPTY}}, OPEN},
        GestureCase{"PendingTapStaysWithinTheWindow", true, taps(OPEN, 1) + std::vector{frame(0.2)}, {{OPEN, EMPTY}}, OPEN},
        GestureCase{"PendingTapBecomesACrossAfterTheWindow", true, taps(OPEN, 1) + std::vector{frame(0.221)}, {{OPEN, X}}},
        GestureCase{"TwoQuickTapsCheckAGuestIn", true, taps(OPEN, 2), {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"FourQuickTapsCheckTheGuestOutAgain", true, taps(OPEN, 4), {{OPEN, EMPTY}}, {}, {}, false, 1},
        GestureCase{"SecondTapAtTheWindowsEdgeStillCounts", true, taps(OPEN, 2, 220), {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"LateSecondTapCrossesAndWaitsAgain", true, taps(OPEN, 2, 300), {{OPEN, X}}, OPEN},
        GestureCase{"TapOnAnotherCellCarriesOutThePendingOne", true, taps(OPEN, 1) + std::vector{later(50)} + taps(NEIGHBOUR, 1),
                    {{OPEN, X}, {NEIGHBOUR, EMPTY}}, NEIGHBOUR},
        GestureCase{"HoldPlacesNothing", true, HOLD_135, {{OPEN, EMPTY}}, {}, OPEN},
        GestureCase{"ReleaseAfterAHoldIsATap", true, HOLD_135 + std::vector{release(OPEN)}, {{OPEN, EMPTY}}, OPEN},
        GestureCase{"SlideOntoANeighbourDoesNothing", true, {press(OPEN), slide(NEIGHBOUR), release(NEIGHBOUR), frame(0.3)},
                    {{OPEN, EMPTY}, {NEIGHBOUR, EMPTY}}},
        GestureCase{"ReleaseOffTheGridDoesNothing", true, {press(OPEN), release_off_grid(), frame(0.3)}, {{OPEN, EMPTY}}},
        GestureCase{"TapOnAnAutomaticCrossComesToNothing", true, taps(AUTO_X, 1) + std::vector{frame(0.3)}, {{AUTO_X, EMPTY}}},
        GestureCase{"RightClickPlacesARat", true, {right_click(OPEN)}, {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"SecondRightClickRemovesIt", true, {right_click(OPEN), right_click(OPEN)}, {{OPEN, EMPTY}}, {}, {}, false, 1},
        GestureCase{"RightClickDropsAPendingTapOnItsCell", true, taps(OPEN, 1) + std::vector{right_click(OPEN), frame(0.3)},
                    {{OPEN, RAT}}, {}, {}, false, 1},
        GestureCase{"RightClickLeavesAPendingTapElsewhere", true, taps(OPEN, 1) + std::vector{right_click({7, 7})},
                    {{OPEN, EMPTY}, {{7, 7}, RAT}}, OPEN, {}, false, 1},
        GestureCase{"ClueIgnoresDoubleTaps", true, taps(CLUE, 2) + std::vector{frame(0.3)}, {{CLUE, RAT}}},
        GestureCase{"TapOnAClueKeepsAnotherPending", true, taps(OPEN, 1) + taps(CLUE, 1), {{OPEN, EMPTY}}, OPEN},
        GestureCase{"ClueIgnoresRightClicks", true, {right_click(CLUE)}, {{CLUE, RAT}}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- pointer events -----------------------------------------------------------------------------------

TEST_F(BoardGestures, PressesOffTheGridAreLeftToOthersButEveryReleaseIsTaken)
{
    EXPECT_FALSE(board.pointer_event({PointerEvent::Kind::PrimaryPress, OFF_GRID}));
    EXPECT_FALSE(board.pointer_event({PointerEvent::Kind::SecondaryPress, OFF_GRID}));
    // A release is taken even with no press in progress and outside the grid, unlike the presses
    // above.
    EXPECT_TRUE(board.pointer_event({PointerEvent::Kind::PrimaryRelease, OFF_GRID}));
    EXPECT_TRUE(press(OPEN));
    EXPECT_TRUE(right_click(OPEN));
    EXPECT_FALSE(board.pointer_event({PointerEvent::Kind::SecondaryRelease, centre(OPEN)}));
}

TEST_F(BoardGestures, PressReleaseAndCancelledPressAskForARedraw)
{
    // The counts run on through the test: the press gives 1, leaving the cell cancels the press
    // and gives 2, and the release gives 3 although nothing is pressed any more.
    press(OPEN);
    EXPECT_EQ(redraws, 1);
    board.pointer_event({PointerEvent::Kind::Motion, centre(OPEN)});
    EXPECT_EQ(redraws, 1);  // still on the pressed cell
    board.pointer_event({PointerEvent::Kind::Motion, OFF_GRID});
    EXPECT_EQ(redraws, 2);
    EXPECT_TRUE(board.press_cell().is_none());
    board.pointer_event({PointerEvent::Kind::PrimaryRelease, OFF_GRID});
    EXPECT_EQ(redraws, 3);
}

TEST_F(BoardGestures, ModelOperationsDropAPendingTap)
{
    board.apply_settings(double_tap_mode());
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"undo", [this] { board.undo(); }},
        {"restart", [this] { board.restart(); }},
        {"hint", [this] { board.hint(); }},
        {"set_level", [this] { board.set_level(sample_room()); }},
    };
    for (const auto& [name, operation] : operations) {
        // Without a change in the history, undo would leave the pending tap alone, as
        // AnUndoWithNothingToUndoLeavesAPendingTap shows.
        board._set_cell({7, 7}, X);  // something to undo
        tap(QUIET);
        ASSERT_EQ(board.pending_tap_cell(), QUIET);
        operation();
        EXPECT_TRUE(board.pending_tap_cell().is_none()) << name;
        // Running past the window shows that the tap is really dropped; a tap that was merely
        // hidden would turn into a cross here.
        frame(0.3);
        EXPECT_EQ(board.cell(QUIET), EMPTY) << name;
    }
}

TEST_F(BoardGestures, NewRoomLeavesAPressInProgress)
{
    // The press outlives the change of room, in contrast to a pending tap, which set_level drops.
    press(OPEN);
    board.set_level(sample_room());
    EXPECT_EQ(board.press_cell(), OPEN);
}

TEST_F(BoardGestures, APendingTapIsCarriedOutAtExactlyTheWindowsEnd)
{
    board.apply_settings(double_tap_mode());
    tap(OPEN);
    // One millisecond before the end the tap still waits, and the next one carries it out, so the
    // limit itself belongs to the end. Frames of length 0 leave the clock as the sole cause.
    clock.advance_ms(Board::DOUBLE_TAP_MS - 1);
    board.frame_step(0.0);
    EXPECT_EQ(board.pending_tap_cell(), OPEN);
    EXPECT_EQ(board.cell(OPEN), EMPTY);
    clock.advance_ms(1);
    board.frame_step(0.0);
    EXPECT_TRUE(board.pending_tap_cell().is_none());
    EXPECT_EQ(board.cell(OPEN), X);
}

TEST_F(BoardGestures, AHoldFiresAtExactlyTheHoldTime)
{
    // Quarters and halves add up exactly, so the last frame lands on the hold time itself.
    board.apply_settings(hold_mode(0.5));
    press(OPEN);
    board.frame_step(0.25);
    board.frame_step(0.125);
    board.frame_step(0.0625);
    board.frame_step(0.03125);
    // The four frames add up to 0.46875; the next 0.03125 makes exactly 0.5, which must be enough
    // to fire.
    EXPECT_FALSE(board.hold_fired());
    EXPECT_EQ(board.cell(OPEN), EMPTY);
    board.frame_step(0.03125);
    EXPECT_TRUE(board.hold_fired());
    EXPECT_EQ(board.cell(OPEN), RAT);
}

TEST_F(BoardGestures, AnUndoWithNothingToUndoLeavesAPendingTap)
{
    board.apply_settings(double_tap_mode());
    ASSERT_TRUE(board.history().empty());
    tap(OPEN);
    board.undo();
    EXPECT_EQ(board.pending_tap_cell(), OPEN);
    // After 250 ms the tap becomes its cross as usual, so the empty undo has not disturbed its
    // timing either.
    frame(0.25);
    EXPECT_EQ(board.cell(OPEN), X);
}

TEST_F(BoardGestures, UndoRestartAndHintLeaveAPressInProgress)
{
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"undo", [this] { board.undo(); }},
        {"restart", [this] { board.restart(); }},
        {"hint", [this] { board.hint(); }},
    };
    for (const auto& [name, operation] : operations) {
        // A fresh room for each round, so that QUIET is empty again after the rat of the round
        // before.
        board.set_level(sample_room());
        board._set_cell({7, 7}, X);  // something to undo
        press(QUIET);
        frame(0.125);
        operation();
        EXPECT_EQ(board.press_cell(), QUIET) << name;
        // An exact comparison works because 0.125 has an exact binary form and is the only frame
        // so far.
        EXPECT_EQ(board.press_elapsed(), 0.125) << name;
        // The two frames make 0.375, past the hold time of 0.35. Had the operation restarted the
        // count, 0.25 would not be enough to fire.
        frame(0.25);
        EXPECT_TRUE(board.hold_fired()) << name;
        EXPECT_EQ(board.cell(QUIET), RAT) << name;
        // set_level does not end a press, so it is released here before the next round starts its
        // own.
        release(QUIET);
    }
}

TEST_F(BoardGestures, ThePendingTapKeepsToTheClockAndTheHoldToFrameTime)
{
    board.apply_settings(double_tap_mode());
    tap(OPEN);
    board.frame_step(1.0);  // a long frame, but no time on the clock
    EXPECT_EQ(board.pending_tap_cell(), OPEN);
    clock.advance_ms(Board::DOUBLE_TAP_MS);
    board.frame_step(0.0);
    EXPECT_EQ(board.cell(OPEN), X);

    // Back in hold mode the roles are reversed: ten seconds on the clock add nothing to the press,
    // and a single frame of 0.35 fires it.
    board.apply_settings(hold_mode());
    press(NEIGHBOUR);
    clock.advance_ms(10000);  // time on the clock, but no frames
    board.frame_step(0.0);
    EXPECT_FALSE(board.hold_fired());
    board.frame_step(0.35);
    EXPECT_TRUE(board.hold_fired());
    EXPECT_EQ(board.cell(NEIGHBOUR), RAT);
}

// --- the settings handler ----------------------------------------------------------------------------

TEST_F(BoardGestures, SwitchingToHoldModeCarriesOutAPendingTapAtOnce)
{
    board.apply_settings(double_tap_mode());
    tap(OPEN);
    // No time passes between the tap and the switch, so the cross comes from apply_settings itself
    // and not from the window running out.
    board.apply_settings(hold_mode());
    EXPECT_EQ(board.cell(OPEN), X);
    EXPECT_TRUE(board.pending_tap_cell().is_none());
}

TEST_F(BoardGestures, EverySettingsChangeInDoubleTapModeCancelsThePress)
{
    press(OPEN);
    frame(0.1);
    board.apply_settings(double_tap_mode());
    EXPECT_TRUE(board.press_cell().is_none());
    EXPECT_FALSE(board.hold_fired());

    press(OPEN);
    // The mode stays the same and only the patterns change, yet the press is cancelled all the
    // same.
    BoardSettings patterns_off = double_tap_mode();
    patterns_off.patterns = false;
    board.apply_settings(patterns_off);
    EXPECT_TRUE(board.press_cell().is_none());
}

TEST_F(BoardGestures, NewHoldTimeTakesEffectAtOnce)
{
    const int before = redraws;
    board.apply_settings(hold_mode(0.5));
    EXPECT_GT(redraws, before);
    press(OPEN);
    // 0.45 is past the old limit of 0.35, so an empty cell shows that the new one applies; 0.06
    // more makes 0.51 and fires.
    frame(0.45);
    EXPECT_EQ(board.cell(OPEN), EMPTY);
    frame(0.06);
    EXPECT_EQ(board.cell(OPEN), RAT);
}

// --- frames: the hold ring and the placement pop ---------------------------------------------------------

TEST_F(BoardGestures, HoldRingGrowsWithThePressAndGoesWhenItFires)
{
    // A negative progress stands for no ring, which keeps it apart from a ring that is just
    // starting at 0.
    EXPECT_LT(board.hold_progress(), 0.0);
    press(CLUE);
    // Half of the 0.35 hold time gives a progress of 0.5. The 0.2 added below makes 0.375, so the
    // hold fires even on a clue, though it changes no cell there.
    frame(0.175);
    EXPECT_NEAR(board.hold_progress(), 0.5, 1e-9);
    EXPECT_TRUE(board.wants_frames());
    const int before = redraws;
    frame(0.2);
    EXPECT_TRUE(board.hold_fired());
    EXPECT_LT(board.hold_progress(), 0.0);
    // The clue keeps its rat, so only the frame itself can take the ring off the picture.
    EXPECT_GT(redraws, before);
    // The button is still down, but a hold that has fired has nothing left to time.
    EXPECT_FALSE(board.wants_frames());
    EXPECT_EQ(board.cell(CLUE), RAT);
}

TEST_F(BoardGestures, DoubleTapModeCountsNoPressTimeAndDrawsNoRing)
{
    board.apply_settings(double_tap_mode());
    press(OPEN);
    frame(0.2);
    // The press is held without being timed, so neither a ring nor further frames are needed until
    // a release starts the pending tap.
    EXPECT_EQ(board.press_elapsed(), 0.0);
    EXPECT_LT(board.hold_progress(), 0.0);
    EXPECT_FALSE(board.wants_frames());
    release(OPEN);
    EXPECT_TRUE(board.wants_frames());  // the pending tap
}

TEST_F(BoardGestures, PlacementPopSwellsAndSettlesOnTheNewRat)
{
    right_click(OPEN);
    EXPECT_EQ(board.pop_factor(OPEN), 1.0);
    EXPECT_TRUE(board.wants_frames());
    // The factor starts at 1, reaches 1.16 after 0.13 seconds and is back at 1 by 0.33. pop_time
    // counts down and must stop at exactly 0 even though the last frame overshoots.
    frame(0.13);
    EXPECT_NEAR(board.pop_factor(OPEN), 1.16, 1e-9);
    EXPECT_EQ(board.pop_factor(NEIGHBOUR), 1.0);
    frame(0.2);
    EXPECT_EQ(board.pop_time(), 0.0);
    EXPECT_EQ(board.pop_factor(OPEN), 1.0);
    EXPECT_FALSE(board.wants_frames());
}

TEST_F(BoardGestures, ReducedMotionShowsANewRatAtFullSizeAtOnce)
{
    BoardSettings calm = hold_mode();
    calm.reduce_motion = true;
    board.apply_settings(calm);
    right_click(OPEN);
    // The pop never starts, so the board asks for no frames on its account.
    EXPECT_EQ(board.pop_time(), 0.0);
    EXPECT_EQ(board.pop_factor(OPEN), 1.0);
    EXPECT_FALSE(board.wants_frames());
}

TEST_F(BoardGestures, HintStartsThePopToo)
{
    ASSERT_TRUE(board.hint());
    EXPECT_EQ(board.last_placed(), (Cell{0, 0}));
    // No frame has run since the hint, so the whole pop time is still left.
    EXPECT_DOUBLE_EQ(board.pop_time(), Board::POP_SECONDS);
}

// --- layout and pointer mapping --------------------------------------------------------------------------

TEST_F(BoardGestures, SquareBoardOfEightHasCellsOf78FromTheCorner)
{
    // A margin of 8 on both sides leaves 640 - 16 = 624, and 624 / 8 = 78.
    EXPECT_DOUBLE_EQ(board.cell_size(), 78.0);
    EXPECT_DOUBLE_EQ(board.board_origin().x, 8.0);
    EXPECT_DOUBLE_EQ(board.board_origin().y, 8.0);
    const RectF rect = board._cell_rect(3, 4);
    // The column sets x and the row sets y: cell (3, 4) starts at (320, 242). Swapping the two
    // would give the wrong corner here, which a cell on the diagonal would not reveal.
    EXPECT_DOUBLE_EQ(rect.x, 8.0 + 4 * 78);
    EXPECT_DOUBLE_EQ(rect.y, 8.0 + 3 * 78);
    EXPECT_DOUBLE_EQ(rect.w, 78.0);
    EXPECT_EQ(board._pos_to_cell(centre({3, 4})), (Cell{3, 4}));
}

TEST_F(BoardGestures, WideBoardCentresASquareGrid)
{
    board._update_layout(800, 640);
    // The shorter side decides the size: 640 - 16 = 624. The grid is then centred, with (800 -
    // 624) / 2 = 88 to its left and (640 - 624) / 2 = 8 above.
    EXPECT_DOUBLE_EQ(board.board_side(), 624.0);
    EXPECT_DOUBLE_EQ(board.board_origin().x, 88.0);
    EXPECT_DOUBLE_EQ(board.board_origin().y, 8.0);
}

struct MappingCase {
    PointF pos;
    Cell cell;
};

TEST_F(BoardGestures, PositionsMapOntoFullCellSquaresAndNothingOutsideTheGrid)
{
    // A cell includes its left and top edges but not its right and bottom ones: 85.9 is still in
    // cell 0, while 86 = 8 + 78 begins cell 1. The grid ends at 8 + 8 * 78 = 632, which is already
    // outside. 1e300 does not fit an int, so the range has to be checked before any conversion.
    const std::vector<MappingCase> cases = {
        {{8, 8}, {0, 0}},          {{7.9, 40}, Cell::none()},  {{40, 7.9}, Cell::none()},
        {{85.9, 85.9}, {0, 0}},    {{86, 86}, {1, 1}},         {{631.9, 631.9}, {7, 7}},
        {{632, 300}, Cell::none()}, {{300, 632}, Cell::none()}, {{1e300, 1e300}, Cell::none()},
    };
    for (const MappingCase& c : cases) {
        EXPECT_EQ(board._pos_to_cell(c.pos), c.cell) << c.pos.x << ", " << c.pos.y;
    }
}

TEST_F(BoardGestures, SmallBoardStillActsOnTheTappedCell)
{
    // tap asks the board for the cell's new rectangle, so this checks that drawing and pointer
    // mapping use the same layout.
    board._update_layout(320, 320);
    tap({6, 2});
    EXPECT_EQ(board.cell({6, 2}), X);
}

TEST_F(BoardGestures, BoardTooSmallToDrawMapsNothing)
{
    board._update_layout(12, 12);
    // With no size left for a cell, the mapping has to give no cell rather than divide by 0.
    EXPECT_EQ(board.cell_size(), 0.0);
    EXPECT_FALSE(press(OPEN));
}

TEST(BoardWithoutRoom, DrawsNothingAndTakesNoPress)
{
    Board board;
    board._update_layout(BOARD_SIZE, BOARD_SIZE);
    EXPECT_FALSE(board.has_room());
    EXPECT_EQ(board.cell_size(), 0.0);
    // The middle of the board would be inside the grid if a room were loaded, so the refusal comes
    // from the missing room.
    EXPECT_FALSE(board.pointer_event({PointerEvent::Kind::PrimaryPress, {320, 320}}));
    EXPECT_FALSE(board.pointer_event({PointerEvent::Kind::SecondaryPress, {320, 320}}));
    // Restarting with no room must be harmless and leave a board without rats.
    board.restart();
    EXPECT_EQ(Rules::count_rats(board.cells()), 0);
}

TEST(BoardWithoutRoom, KeepsItsOwnDefaultsWithoutASaveService)
{
    const Board board;
    EXPECT_FALSE(board.settings().double_tap_place);
    EXPECT_DOUBLE_EQ(board.settings().hold_seconds, 0.35);
    EXPECT_TRUE(board.settings().patterns);
    EXPECT_FALSE(board.settings().reduce_motion);
}

// --- region portraits ----------------------------------------------------------------------------------

std::vector<std::string> catalogue_ids(int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) {
        ids.push_back("guest-" + std::to_string(i));
    }
    return ids;
}

TEST(BoardPortraits, EveryRegionGetsItsOwnGuestTheSameOnEveryLoad)
{
    Board board;
    // The source is set before set_level, since the portraits are handed out when a room is
    // loaded. With 25 ids for 8 regions, no guest has to appear twice.
    board.portrait_ids = [] { return catalogue_ids(25); };
    board.set_level(sample_room("room-01"));
    // A copy, as the loads below replace the board's own list.
    const auto first = board.region_rats();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 8u);

    // Another room is loaded in between, so the result has to depend on the room's id and not on
    // how many rooms came before.
    board.set_level(sample_room("room-02"));
    board.set_level(sample_room("room-01"));
    EXPECT_EQ(board.region_rats(), first);
}

// The guests a room shows must not move when a compiler or library changes.
TEST(BoardPortraits, ShuffleSeededByTheRoomIdIsPinned)
{
    Board board;
    board.portrait_ids = [] { return catalogue_ids(25); };
    board.set_level(sample_room("room-01"));
    // The list belongs to the id room-01 and to these 25 guests in this order; a change to either
    // calls for new expected values.
    EXPECT_EQ(board.region_rats(), (std::vector<std::string>{"guest-14", "guest-4", "guest-19", "guest-18", "guest-0",
                                                             "guest-24", "guest-9", "guest-15"}));
}

TEST(BoardPortraits, FewerGuestsThanRegionsAreUsedInTurn)
{
    Board board;
    board.portrait_ids = [] { return catalogue_ids(3); };
    board.set_level(sample_room());
    const auto rats = board.region_rats();
    ASSERT_EQ(rats.size(), 8u);
    // With three guests, regions 3 to 7 start over: region 5 shows the same guest as region 2,
    // since 5 % 3 = 2.
    for (std::size_t r = 3; r < rats.size(); ++r) {
        EXPECT_EQ(rats[r], rats[r % 3]);
    }
}

TEST(BoardPortraits, NoCatalogueMeansNoPortraits)
{
    // Covers both ways to have no guests. Calling an unset std::function throws, and an empty list
    // gives nothing to take turns with, so the board has to handle each case before it assigns
    // portraits.
    Board board;
    board.set_level(sample_room());
    EXPECT_TRUE(board.region_rats().empty());
    board.portrait_ids = [] { return std::vector<std::string>{}; };
    board.set_level(sample_room());
    EXPECT_TRUE(board.region_rats().empty());
}

}  // namespace
}  // namespace tuckery
