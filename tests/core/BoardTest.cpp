/*
 * Drives a Board through loading, moves, hints, undo and saved snapshots, and checks both the
 * resulting grid and the exact order of the events it announces. The fixture joins the board to an
 * event log that load() and place_solution() empty at chosen moments, so an expected list covers
 * just what happened after the last take(). Derived fixtures add the rule cases and a played
 * snapshot that has been through JSON text and real numbers. The coordinates depend on the sample
 * room, whose clues are at (2, 7) and (5, 6).
 */
#include "core/Board.h"

#include "core/BoardEvents.h"
#include "core/SampleRooms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tuckery {
namespace {

using testing::BoardEvents;
using testing::rats_in_columns;
using testing::sample_room;
using testing::sample_room_without_clues;
using testing::SAMPLE_CLUES;
using testing::SAMPLE_SOLUTION;
using Events = std::vector<std::string>;

// In row order, the order in which rats() finds them, so a solved board compares equal without
// sorting.
const std::vector<Cell> SOLUTION_CELLS = rats_in_columns(SAMPLE_SOLUTION);

class BoardModel : public ::testing::Test {
protected:
    // Loading announces a change of its own; it is taken here so that a test's event list starts
    // with its first move.
    void load(const json& room = sample_room())
    {
        board.set_level(room);
        events.take();
    }

    // Scans row by row, so the result is sorted by row, then column, and expected lists must be
    // written in that order. A board of side 0 gives an empty list.
    std::vector<Cell> rats() const
    {
        std::vector<Cell> found;
        for (int r = 0; r < board.n(); ++r) {
            for (int c = 0; c < board.n(); ++c) {
                if (board.cell({r, c}) == RAT) {
                    found.push_back({r, c});
                }
            }
        }
        return found;
    }

    // Places every solution rat that is not already there; returns what the last move announced.
    Events place_solution()
    {
        for (const Cell& cell : SOLUTION_CELLS) {
            if (board.cell(cell) != RAT) {
                // Emptying the log before each move leaves just the last move's events for the
                // return. When no rat is missing this never runs, and the caller gets whatever was
                // pending.
                events.take();
                board._set_cell(cell, RAT);
            }
        }
        return events.take();
    }

    // Must stay above events, whose initialiser takes the board: members are built in this order
    // and destroyed in reverse.
    Board board;
    BoardEvents events{board};
};

// Every integer in a JSON value turned into a real, as the save file gives numbers back.
json with_reals(const json& value)
{
    // Booleans are not numbers to the JSON library, so flags pass unchanged, as do texts and
    // nulls. For example [[0, true]] becomes [[0.0, true]].
    if (value.is_number_integer()) {
        return static_cast<double>(value.get<long long>());
    }
    json copy = value;
    if (value.is_structured()) {
        for (auto& item : copy.items()) {
            item.value() = with_reals(item.value());
        }
    }
    return copy;
}

TEST_F(BoardModel, NewRoomHoldsExactlyItsFixedCluesAndAnnouncesOneChange)
{
    board.set_level(sample_room());

    EXPECT_EQ(rats(), SAMPLE_CLUES);
    EXPECT_EQ(board.fixed(), (std::set<std::pair<int, int>>{{2, 7}, {5, 6}}));
    EXPECT_TRUE(board.history().empty());
    EXPECT_TRUE(board.conflict_cells().empty());
    EXPECT_TRUE(board.is_auto_x({2, 0}));  // the clue's row
    EXPECT_EQ(board.level_id(), "room-test");
    EXPECT_EQ(events.take(), (Events{"changed"}));
}

TEST_F(BoardModel, CluesOutsideTheGridOrMalformedAreIgnored)
{
    json room = sample_room();
    // One usable clue is left: [1.0, 4.0] is a pair of whole-valued reals and counts as (1, 4).
    // The list of three is refused rather than cut to (0, 0), and the text "2" is not turned into
    // a number.
    room["clues"] = json::parse(R"([[8, 0], [-1, 2], [3], "x", [0, 0, 1], ["2", 7], [1.0, 4.0]])");
    board.set_level(room);
    EXPECT_EQ(rats(), (std::vector<Cell>{{1, 4}}));
    EXPECT_EQ(board.fixed().size(), 1u);
    // Pairs off the grid are still the room's clues; what is no pair of numbers is none.
    EXPECT_EQ(board.clues(), (std::vector<Cell>{{8, 0}, {-1, 2}, {1, 4}}));
}

TEST_F(BoardModel, RoomWrittenWithRealsPlaysLikeOneWithWholeNumbers)
{
    board.set_level(with_reals(sample_room()));
    EXPECT_EQ(board.n(), 8);
    EXPECT_EQ(rats(), SAMPLE_CLUES);
    EXPECT_EQ(board.regions(), testing::SAMPLE_REGIONS);
    EXPECT_EQ(place_solution(), (Events{"haptic", "changed", "solved"}));
}

TEST_F(BoardModel, RoomWithoutKeysGivesAnEmptyBoardOfEight)
{
    board.set_level(json::object());
    EXPECT_EQ(board.n(), 8);
    EXPECT_EQ(board.level_id(), "");
    EXPECT_FALSE(board.has_room());
    EXPECT_EQ(board.cells().size(), 8u);
    EXPECT_FALSE(board.hint());
}

TEST_F(BoardModel, ImpossibleSidesAreCutToWhatTheBoardCanHold)
{
    json room = sample_room();
    // 1e12 does not fit a 32-bit int, and converting such a real to int is undefined in C++, so
    // the limit has to come before the conversion.
    room["n"] = 1e12;
    board.set_level(room);
    EXPECT_EQ(board.n(), Board::MAX_SIDE);

    room["n"] = -3;
    board.set_level(room);
    EXPECT_EQ(board.n(), 0);
    // With the side cut to 0 there are no rows, and restart, undo and hint must cope without a
    // cell to touch.
    board.restart();
    board.undo();
    EXPECT_FALSE(board.hint());
    EXPECT_TRUE(board.cells().empty());
}

TEST_F(BoardModel, PlacingEverySolutionRatSolvesTheRoom)
{
    load();
    EXPECT_EQ(place_solution(), (Events{"haptic", "changed", "solved"}));
    EXPECT_EQ(rats(), SOLUTION_CELLS);
    EXPECT_TRUE(board.conflict_cells().empty());
}

TEST_F(BoardModel, HapticPulseComesWithTheRatStoredAndBeforeTheChangeIsAnnounced)
{
    load();
    int seen = -1;
    bool changed_before = false;
    // The handler runs inside _set_cell and samples the board in the middle of the move: the rat
    // can already be read, while the log, emptied by load(), still has no "changed".
    board.haptic = [&] {
        seen = board.cell({0, 0});
        changed_before = !events.log.empty();
    };
    board._set_cell({0, 0}, RAT);
    EXPECT_EQ(seen, RAT);
    EXPECT_FALSE(changed_before);
    EXPECT_EQ(board.last_placed(), (Cell{0, 0}));
    EXPECT_DOUBLE_EQ(board.pop_time(), Board::POP_SECONDS);
}

TEST_F(BoardModel, CrossesAndClearingGiveNoPulse)
{
    load();
    board._set_cell({0, 0}, X);
    board._set_cell({0, 0}, EMPTY);
    EXPECT_EQ(events.take(), (Events{"changed", "changed"}));
}

struct MistakeCase {
    // Becomes the suffix of the test's name, so gtest needs it unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    Cell placed;
    bool mistake;
};

class BoardMistakes : public BoardModel, public ::testing::WithParamInterface<MistakeCase> {};

// The clue at (5, 6) is the rat the placed one meets.
TEST_P(BoardMistakes, RatThatBreaksARuleIsAMistakeAnnouncedAfterTheChange)
{
    load();
    board._set_cell(GetParam().placed, RAT);
    const Events expected = GetParam().mistake ? Events{"haptic", "changed", "mistake"} : Events{"haptic", "changed"};
    EXPECT_EQ(events.take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardMistakes,
                         ::testing::Values(MistakeCase{"DiagonalNeighbour", {4, 5}, true},
                                           MistakeCase{"SideNeighbour", {6, 6}, true},
                                           MistakeCase{"SameRow", {5, 0}, true},
                                           MistakeCase{"SameColumn", {0, 6}, true},
                                           MistakeCase{"SameRegionFarAway", {7, 7}, true},
                                           MistakeCase{"NoRuleBroken", {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardModel, AConflictElsewhereIsNoMistakeOfTheNewRat)
{
    load();
    board._set_cell({0, 6}, RAT);  // in the column of the clue at (5, 6)
    ASSERT_FALSE(board.conflict_cells().empty());
    events.take();
    board._set_cell({3, 0}, RAT);  // meets no other rat
    // A mistake depends on whether the rat just placed is in conflict, not on whether the board
    // has conflicts; (0, 6) and (5, 6) stay in conflict throughout.
    EXPECT_FALSE(board.is_conflict({3, 0}));
    EXPECT_FALSE(board.conflict_cells().empty());
    EXPECT_EQ(events.take(), (Events{"haptic", "changed"}));
}

TEST_F(BoardModel, NRatsApartInRowsAndColumnsDoNotSolveARoomWhenTwoShareARegion)
{
    // The eight solution rats share no row or column and do not touch, so a check of those rules
    // alone would pass. After the edit region 0 holds two rats and the region that lost (1, 4)
    // holds none, so regions must count as well.
    json room = sample_room_without_clues();
    room["regions"][1][4] = 0;  // the solution's (1, 4) joins the region of (0, 0)
    load(room);
    for (const Cell& cell : SOLUTION_CELLS) {
        board._set_cell(cell, RAT);
    }
    const Events seen = events.take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "solved"), 0);
    EXPECT_EQ(rats().size(), 8u);
}

TEST_F(BoardModel, MovesNeverChangeAFixedClue)
{
    load();
    board._set_cell({2, 7}, EMPTY);
    EXPECT_EQ(board.cell({2, 7}), RAT);
    EXPECT_TRUE(board.history().empty());
    EXPECT_TRUE(events.take().empty());
}

TEST_F(BoardModel, AutomaticCrossesLiveBesideTheCellsNotInThem)
{
    load(sample_room_without_clues());
    board._set_cell({0, 0}, RAT);

    // The rat crosses its row, its column, the cells it touches, its region and its own cell. (2,
    // 1) is in neither line and does not touch (0, 0), which leaves the region as its reason.
    for (const Cell crossed : {Cell{0, 5}, Cell{6, 0}, Cell{1, 1}, Cell{2, 1}, Cell{0, 0}}) {
        EXPECT_TRUE(board.is_auto_x(crossed)) << crossed.row << "," << crossed.col;
    }
    // On the rat's diagonal but not next to it: a diagonal counts only between touching cells.
    EXPECT_FALSE(board.is_auto_x({3, 3}));
    EXPECT_FALSE(board.is_auto_x({2, 2}));  // region 4, two rows down
    EXPECT_EQ(board.cell({0, 5}), EMPTY);

    const json snap = board.snapshot();
    EXPECT_EQ(snap["cells"][0][5], EMPTY);
    EXPECT_EQ(snap["auto_x"][0][5], true);
    EXPECT_EQ(snap["auto_x"][3][3], false);
}

TEST_F(BoardModel, UndoTakesBackTheLastMoveOnly)
{
    load();
    board._set_cell({0, 0}, RAT);
    board._set_cell({7, 0}, X);
    events.take();

    board.undo();
    EXPECT_EQ(board.cell({7, 0}), EMPTY);
    EXPECT_EQ(board.cell({0, 0}), RAT);
    board.undo();
    EXPECT_EQ(rats(), SAMPLE_CLUES);
    EXPECT_EQ(events.take(), (Events{"changed", "changed"}));
    // Undo leaves the pop alone; only what the player placed is taken back.
    EXPECT_EQ(board.last_placed(), (Cell{0, 0}));

    // Both moves are used up, and undo on an empty history changes and announces nothing.
    board.undo();
    EXPECT_TRUE(events.take().empty());
}

TEST_F(BoardModel, AnyChangeThatLeavesTheGridSolvedIsAnnouncedAsSolvedAgain)
{
    load();
    place_solution();
    // (0, 7) is off the solution, so the cross leaves every rat in place. Solved is judged from
    // the grid after a change, not from the step into it, so the undo below announces it again
    // too.
    board._set_cell({0, 7}, X);
    EXPECT_EQ(events.take(), (Events{"changed", "solved"}));
    board.undo();
    EXPECT_EQ(events.take(), (Events{"changed", "solved"}));
}

TEST_F(BoardModel, RestartKeepsOnlyTheCluesAndCanBeUndone)
{
    load();
    board._set_cell({0, 0}, RAT);
    board._set_cell({7, 0}, X);
    const Grid played = board.cells();
    events.take();

    // The played grid goes into the history as one entry, so a single undo brings back the rat and
    // the cross together.
    board.restart();
    EXPECT_EQ(rats(), SAMPLE_CLUES);
    EXPECT_EQ(board.cell({7, 0}), EMPTY);
    EXPECT_EQ(events.take(), (Events{"changed"}));

    board.undo();
    EXPECT_EQ(board.cells(), played);
}

TEST_F(BoardModel, RestartOfAnUntouchedRoomIsStillOneUndoableChange)
{
    load();
    // Unlike a hint step that changes nothing, restart records and announces even when the grid
    // stays the same.
    board.restart();
    EXPECT_EQ(board.history().size(), 1u);
    EXPECT_EQ(events.take(), (Events{"changed"}));
}

TEST_F(BoardModel, HintsSolveAFreshRoomOneRatAtATime)
{
    load();
    int hints = 0;
    while (board.hint()) {
        ++hints;
        // Ends the loop if hint() keeps returning true. The expected number is 6: eight rows less
        // two clues.
        ASSERT_LE(hints, 8);
        EXPECT_EQ(static_cast<int>(rats().size()), static_cast<int>(SAMPLE_CLUES.size()) + hints);
        EXPECT_EQ(board.history().size(), static_cast<std::size_t>(hints));
    }
    EXPECT_EQ(hints, 8 - static_cast<int>(SAMPLE_CLUES.size()));
    EXPECT_EQ(rats(), SOLUTION_CELLS);
    const Events announced = events.take();
    EXPECT_EQ(announced.back(), "solved");
    EXPECT_EQ(std::count(announced.begin(), announced.end(), "haptic"), 0);
    EXPECT_FALSE(board.hint());
}

TEST_F(BoardModel, HintReplacesACrossAndClearsPlacedRatsInItsWayButNeverAClue)
{
    json room = sample_room_without_clues();
    room["clues"] = json::parse("[[0, 1]]");  // off the solution, beside the first hint's cell
    load(room);
    board._set_cell({0, 0}, X);
    board._set_cell({3, 0}, RAT);  // same column as the hint's cell
    board._set_cell({7, 7}, RAT);  // wrong, but in nobody's way
    events.take();
    const std::size_t before = board.history().size();

    // The hint goes to (0, 0), where row 0 lacks its solution rat. The cross there is overwritten,
    // and the rat at (3, 0) goes because it shares column 0. The clue at (0, 1) touches the new
    // rat but stays, as fixed cells do. All of this is one change and one history entry.
    ASSERT_TRUE(board.hint());
    EXPECT_EQ(board.cell({0, 0}), RAT);
    EXPECT_EQ(board.cell({3, 0}), EMPTY);
    EXPECT_EQ(board.cell({0, 1}), RAT);
    EXPECT_EQ(board.cell({7, 7}), RAT);
    EXPECT_EQ(board.history().size(), before + 1);
    EXPECT_EQ(board.last_placed(), (Cell{0, 0}));
    EXPECT_EQ(events.take(), (Events{"changed"}));
}

TEST_F(BoardModel, HintRunsOutWhenEveryRowsSolutionCellHoldsARat)
{
    load();
    place_solution();
    // An extra rat in row 0, whose solution cell (0, 0) is already filled. Hints look for solution
    // cells without a rat, so the extra one is neither moved nor cleared.
    board._set_cell({0, 2}, RAT);
    events.take();
    EXPECT_FALSE(board.hint());
    EXPECT_EQ(board.cell({0, 2}), RAT);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(BoardModel, HintNeedsASolutionOfNEntries)
{
    json room = sample_room();
    // Three entries for a side of 8: the whole solution is refused, although rows 0 to 2 do have
    // an entry.
    room["solution"] = json::parse("[0, 4, 7]");
    load(room);
    EXPECT_FALSE(board.hint());
    room.erase("solution");
    load(room);
    EXPECT_FALSE(board.hint());
    EXPECT_TRUE(events.take().empty());
}

TEST_F(BoardModel, AHintStepCrossesAndPlacesAsOneChangeThatOneUndoTakesBack)
{
    load();
    board._set_cell({0, 0}, X);
    events.take();
    const Grid before = board.cells();
    const std::size_t history = board.history().size();

    // (0, 0) keeps the cross it has.
    ASSERT_TRUE(board.hint_step({{1, 4}}, {{1, 0}, {0, 0}, {0, 2}}));
    EXPECT_EQ(board.cell({1, 4}), RAT);
    EXPECT_EQ(board.cell({1, 0}), X);
    EXPECT_EQ(board.cell({0, 2}), X);
    EXPECT_EQ(board.history().size(), history + 1);
    EXPECT_EQ(board.last_placed(), (Cell{1, 4}));
    EXPECT_EQ(events.take(), (Events{"changed"}));

    board.undo();
    EXPECT_EQ(board.cells(), before);
}

TEST_F(BoardModel, AHintStepNeverMarksAClueOrAGuestAndOneThatChangesNothingRecordsNothing)
{
    load();
    board._set_cell({0, 0}, RAT);
    events.take();
    const std::size_t history = board.history().size();
    // Nothing here can take effect: the rat goes on a clue that already has one, and the crosses
    // fall on the other clue, on a placed rat and off the grid. The false return, unchanged
    // history and empty log belong together.
    EXPECT_FALSE(board.hint_step({SAMPLE_CLUES[0]}, {SAMPLE_CLUES[1], {0, 0}, {-1, 3}, {8, 0}}));
    EXPECT_EQ(board.cell(SAMPLE_CLUES[1]), RAT);
    EXPECT_EQ(board.cell({0, 0}), RAT);
    EXPECT_EQ(board.history().size(), history);
    EXPECT_TRUE(events.take().empty());
}

TEST_F(BoardModel, AHintStepThatCompletesTheRoomIsSolvedWithoutPulseOrMistake)
{
    load();
    // Writing i + 1 < size() avoids subtracting from an unsigned size. Moves on the clue rows have
    // no effect, so afterwards just the last row lacks its rat.
    for (std::size_t i = 0; i + 1 < SOLUTION_CELLS.size(); ++i) {
        board._set_cell(SOLUTION_CELLS[i], RAT);
    }
    events.take();
    ASSERT_TRUE(board.hint_step({SOLUTION_CELLS.back()}, {}));
    EXPECT_EQ(events.take(), (Events{"changed", "solved"}));
}

TEST_F(BoardModel, HistoryKeepsTheLatestTwoHundredGrids)
{
    load(sample_room_without_clues());
    // Cross and clear alternate, so each of the 201 moves changes the cell and stores the grid
    // before it; the limit of 200 then drops exactly one.
    for (int move = 0; move < 201; ++move) {
        board._set_cell({0, 0}, move % 2 == 0 ? X : EMPTY);
    }
    ASSERT_EQ(board.history().size(), 200u);
    // The oldest grid, the fresh room, was dropped: the first kept one holds the first cross.
    EXPECT_EQ(board.history().front()[0][0], X);

    events.take();
    for (int step = 0; step < 200; ++step) {
        board.undo();
    }
    EXPECT_EQ(events.take().size(), 200u);
    board.undo();
    EXPECT_TRUE(events.take().empty());
}

// --- snapshots ---------------------------------------------------------------------------------

class BoardSnapshot : public BoardModel {
protected:
    // A room with a few moves and their history, and its snapshot as the save file returns it.
    json played_snapshot()
    {
        // Three moves give three history grids, which the damage cases index. The last rat touches
        // the clue at (5, 6), so the saved state contains a conflict.
        load();
        board._set_cell({0, 0}, RAT);
        board._set_cell({7, 0}, X);
        board._set_cell({4, 5}, RAT);
        return with_reals(json::parse(Json::dump(board.snapshot())));
    }
};

TEST_F(BoardSnapshot, SavedPlayComesBackAfterAnotherRoom)
{
    const json snap = played_snapshot();
    const Grid cells = board.cells();
    const std::vector<Grid> history = board.history();
    const auto conflicts = board.conflict_cells();

    // The grid would fit this room too; the refusal rests on the level id alone.
    board.set_level(sample_room("room-other"));
    EXPECT_FALSE(board.restore_state(snap));
    load(sample_room());

    EXPECT_TRUE(board.restore_state(snap));
    EXPECT_EQ(board.cells(), cells);
    EXPECT_EQ(board.history(), history);
    EXPECT_EQ(board.conflict_cells(), conflicts);
    EXPECT_EQ(events.take(), (Events{"changed"}));

    board.undo();
    EXPECT_EQ(board.cell({4, 5}), EMPTY);
}

TEST_F(BoardSnapshot, SnapshotIsACopyThatLaterMovesLeaveAlone)
{
    const json before = played_snapshot();
    const json snap = board.snapshot();
    // A snapshot sharing storage with the board would now show this rat and one more history grid.
    board._set_cell({7, 7}, RAT);
    EXPECT_EQ(snap["cells"][7][7], EMPTY);
    EXPECT_EQ(snap["history"].size(), before["history"].size());
}

TEST_F(BoardSnapshot, RestoringASolvedGridAnnouncesOnlyTheChange)
{
    load();
    place_solution();
    const json snap = board.snapshot();
    load();
    // A move that leaves this grid would add "solved". Restoring does not, so reopening a finished
    // room does not announce the win again.
    EXPECT_TRUE(board.restore_state(snap));
    EXPECT_EQ(events.take(), (Events{"changed"}));
}

TEST_F(BoardSnapshot, RestoreTakesTheSavedCrossesPutsCluesBackAndForgetsGestures)
{
    json snap = played_snapshot();
    snap["cells"][2][7] = 0.0;  // a clue cleared by a damaged file
    // With all flags off, the saved layer no longer matches the rats. (0, 5) staying uncrossed
    // beside the rat at (0, 0) shows that restoring takes the flags as saved instead of working
    // them out again.
    for (auto& row : snap["auto_x"]) {
        for (auto& flag : row) {
            flag = false;
        }
    }
    snap["n"] = 5;  // not compared
    load();
    // The press is given as a position, so the layout has to be set first. Press and tap leave
    // gesture state that belongs to the old grid and must be gone after the restore.
    board._update_layout(640, 640);
    board.pointer_event({PointerEvent::Kind::PrimaryPress, {47, 47}});
    board._handle_tap({6, 6});

    ASSERT_TRUE(board.restore_state(snap));
    EXPECT_EQ(board.cell({2, 7}), RAT);
    EXPECT_FALSE(board.is_auto_x({0, 5}));
    EXPECT_TRUE(board.press_cell().is_none());
    EXPECT_TRUE(board.pending_tap_cell().is_none());
    EXPECT_TRUE(board.last_placed().is_none());
    EXPECT_EQ(board.pop_time(), 0.0);
    EXPECT_EQ(board.conflict_cells(), (std::vector<Cell>{{4, 5}, {5, 6}}));
}

// A save from a damaged file, or from before the room's clues changed, may hold grids
// without a clue's rat; no undo may bring such a grid back.
TEST_F(BoardSnapshot, UndoAfterARestoreNeverTakesAClueAway)
{
    json snap = played_snapshot();
    for (json& grid : snap["history"]) {
        grid[2][7] = 0.0;
        grid[5][6] = 1.0;
    }
    load();
    ASSERT_TRUE(board.restore_state(snap));
    // Each undo uses up one history grid, so the loop ends, and the clues are checked on every
    // grid it brings back, not just the newest.
    while (!board.history().empty()) {
        board.undo();
        EXPECT_EQ(board.cell({2, 7}), RAT);
        EXPECT_EQ(board.cell({5, 6}), RAT);
    }
}

TEST_F(BoardSnapshot, LongerHistoryThanTheBoardKeepsLosesItsOldestGrids)
{
    json snap = played_snapshot();
    json oldest = snap["history"][0];
    oldest[7][7] = 1;
    json& history = snap["history"];
    // 250 copies in front of the 3 played grids make 253. The limit keeps the last 200, so 53
    // copies go and the played grids survive at the end.
    history.insert(history.begin(), 250, oldest);
    const json newest = history.back();

    ASSERT_TRUE(board.restore_state(snap));
    EXPECT_EQ(board.history().size(), 200u);
    // The board holds integers and the snapshot reals; the JSON library compares numbers by value,
    // so 1 equals 1.0.
    EXPECT_EQ(json(board.history().back()), newest);
}

struct DamageCase {
    const char* name;
    void (*damage)(json& snapshot);
};

class BoardDamagedSnapshot : public BoardSnapshot, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(BoardDamagedSnapshot, IsRefusedAndLeavesTheBoardAsItWas)
{
    json snap = played_snapshot();
    GetParam().damage(snap);
    // Moves the board away from the saved grid, so that even a partly applied restore would show
    // in the comparison below.
    board._set_cell({7, 7}, RAT);
    const json before = board.snapshot();
    events.take();

    EXPECT_FALSE(board.restore_state(snap));
    EXPECT_EQ(board.snapshot(), before);
    EXPECT_TRUE(events.take().empty());
}

// The damage is done to a snapshot that would otherwise be accepted, so a refusal can be traced to
// it. Several cases reach into the second history grid, so checking just the first would not do.
// Flags must be booleans: 1 in auto_x is refused, though cells are numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardDamagedSnapshot,
    ::testing::Values(
        DamageCase{"Empty", [](json& s) { s = json::object(); }},
        DamageCase{"NotAnObject", [](json& s) { s = json::array({s}); }},
        DamageCase{"AnotherRoom", [](json& s) { s["level_id"] = "room-02"; }},
        DamageCase{"NoLevelId", [](json& s) { s.erase("level_id"); }},
        DamageCase{"CellsMissing", [](json& s) { s.erase("cells"); }},
        DamageCase{"CellsNotAnArray", [](json& s) { s["cells"] = "grid"; }},
        DamageCase{"CellsOfSevenRows", [](json& s) { s["cells"].erase(7); }},
        DamageCase{"CellsRowTooShort", [](json& s) { s["cells"][3].erase(0); }},
        DamageCase{"CellsRowTooLong", [](json& s) { s["cells"][3].push_back(0); }},
        DamageCase{"CellsRowNotAnArray", [](json& s) { s["cells"][3] = 0; }},
        DamageCase{"CellValueText", [](json& s) { s["cells"][0][1] = "2"; }},
        DamageCase{"CellValueNull", [](json& s) { s["cells"][0][1] = nullptr; }},
        DamageCase{"CellValueNoState", [](json& s) { s["cells"][0][1] = 5; }},
        DamageCase{"CellValueNegative", [](json& s) { s["cells"][0][1] = -1; }},
        DamageCase{"AutoXMissing", [](json& s) { s.erase("auto_x"); }},
        DamageCase{"AutoXOfNineRows", [](json& s) { s["auto_x"].push_back(s["auto_x"][0]); }},
        DamageCase{"AutoXRowTooShort", [](json& s) { s["auto_x"][0].erase(0); }},
        DamageCase{"AutoXValueNumber", [](json& s) { s["auto_x"][0][0] = 1; }},
        DamageCase{"HistoryMissing", [](json& s) { s.erase("history"); }},
        DamageCase{"HistoryNotAnArray", [](json& s) { s["history"] = json::object(); }},
        DamageCase{"HistoryEntryNotAGrid", [](json& s) { s["history"][0] = 3; }},
        DamageCase{"HistoryEntryOfSevenRows", [](json& s) { s["history"][1].erase(0); }},
        DamageCase{"HistoryEntryRowTooShort", [](json& s) { s["history"][1][2].erase(0); }},
        DamageCase{"HistoryEntryValueText", [](json& s) { s["history"][1][2][2] = "x"; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
