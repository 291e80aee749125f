/*
 * Checks the engine that explains the next hint, first on small boards drawn as text and then on
 * the rooms the game ships. The small cases compare each part of a step: its kind, the units it
 * argues from, the tiles it fills and the tiles it rests on. The larger tests turn a room's JSON
 * into a Puzzle and apply hint after hint to its cells, with the known solution as the judge of
 * each one. KindCount gathers which kinds of reasoning the rooms needed and prints the totals,
 * which are a report and not a check.
 */
#include "content/Deduction.h"

#include "RoomChecks.h"
#include "content/FreePlay.h"
#include "core/Random.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace tuckery {
namespace {

using Kind = DeductionStep::Kind;

using Broken = DeductionStep::Broken;
using UK = Unit::Kind;

// A board drawn in text: regions as digits, cells as '.' (empty), 'x' (crossed) and 'R' (a guest).
Grid regions_of(const std::vector<std::string>& rows)
{
    Grid grid;
    for (const std::string& row : rows) {
        std::vector<int>& line = grid.emplace_back();
        for (const char c : row) {
            // Only single digits work as labels: "00001" becomes {0, 0, 0, 0, 1}. Rows of unequal
            // length pass through unchanged, which the broken-input cases rely on.
            line.push_back(c - '0');
        }
    }
    return grid;
}

Grid cells_of(const std::vector<std::string>& rows)
{
    Grid grid;
    for (const std::string& row : rows) {
        std::vector<int>& line = grid.emplace_back();
        for (const char c : row) {
            // A character other than 'R' and 'x' counts as empty, so a mistyped tile does not fail
            // here.
            line.push_back(c == 'R' ? RAT : c == 'x' ? X : EMPTY);
        }
    }
    return grid;
}

// The tutorial room's layout and solution.
const std::vector<std::string> TUTORIAL = {"00001", "22011", "42211", "44233", "44333"};
// Indexed by row, with the guest's column as the value: row 0 has its guest in column 2, row 1 in
// column 4.
const std::vector<int> TUTORIAL_SOLUTION = {2, 4, 1, 3, 0};
// Two small rooms of one solution each, found apart from the engine and checked by hand.
const std::vector<std::string> ROOM_A = {"11002", "11022", "31222", "31222", "34442"};
const std::vector<int> ROOM_A_SOLUTION = {3, 1, 4, 0, 2};
const std::vector<std::string> ROOM_B = {"10000", "11110", "12233", "12433", "44433"};
const std::vector<std::string> ROOM_C = {"11200", "12203", "12223", "44223", "44333"};
// Both rooms have their guests on the same tiles; only the regions around them differ.
const std::vector<int> ROOMS_B_C_SOLUTION = {3, 0, 2, 4, 1};

// One board and the step expected on it. The board is kept as text and becomes grids when the test
// runs.
struct StepCase {
    const char* name;
    std::vector<std::string> regions;
    std::vector<std::string> cells;
    std::vector<int> solution;
    DeductionStep expected;
};

// Builds an expected step with its reasons first, then what it fills and what it rests on. A step
// that argues from one set of units alone leaves out within and broken.
DeductionStep step(Kind kind, std::vector<Unit> units, std::vector<Cell> places, std::vector<Cell> crosses,
                   std::vector<Cell> rests_on, std::vector<Unit> within = {}, Broken broken = Broken::Nothing)
{
    // Follows the field order of DeductionStep, not the order of the parameters. The three lists
    // of cells share one type, so swapping two of them would still compile.
    return {kind, std::move(places), std::move(crosses), std::move(rests_on), std::move(units), std::move(within),
            broken};
}

// GoogleTest finds this by argument type and prints the case by name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class DeductionStepOf : public ::testing::TestWithParam<StepCase> {};

TEST_P(DeductionStepOf, IsTheSimplestOneWithItsRestingTiles)
{
    const StepCase& c = GetParam();
    // The solution goes in beside the board because a guest or cross that contradicts it has to be
    // reported before any reasoning starts.
    const DeductionStep got = Deduction::next_step(cells_of(c.cells), regions_of(c.regions), c.solution);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.units, c.expected.units);
    EXPECT_EQ(got.within, c.expected.within);
    EXPECT_EQ(got.places, c.expected.places);
    EXPECT_EQ(got.crosses, c.expected.crosses);
    // Lists are compared element by element, so the order of the tiles counts as well as which
    // tiles they are; the expected lists run row by row.
    EXPECT_EQ(got.rests_on, c.expected.rests_on);
    EXPECT_EQ(got.broken, c.expected.broken);
}

// In the first case the guest on (2, 1) shuts four of room 4's five tiles: (2, 0) by row, (3, 1)
// and (4, 1) by column, and (3, 0) by touching. That leaves (4, 0), and rests_on names all five
// tiles. For a wrong guest rests_on holds the guest itself, and broken tells whether it shares a
// unit, touches another guest or merely differs from the solution.
INSTANTIATE_TEST_SUITE_P(
    SmallBoards, DeductionStepOf,
    ::testing::Values(
        // The tutorial's clue leaves room 4 only (4, 0).
        StepCase{"ARoomWithOneFreeTileLeftTakesItsGuest", TUTORIAL, {".....", ".....", ".R...", ".....", "....."},
                 TUTORIAL_SOLUTION,
                 step(Kind::LastFreeTile, {{UK::Room, 4}}, {{4, 0}}, {}, {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}})},
        StepCase{"AColumnWithOneFreeTileLeftTakesItsGuest", TUTORIAL, {".....", ".....", ".R...", ".....", "R...."},
                 TUTORIAL_SOLUTION,
                 step(Kind::LastFreeTile, {{UK::Column, 2}}, {{0, 2}}, {}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}})},
        StepCase{"ARowWithOneFreeTileLeftTakesItsGuest", ROOM_A, {"x...x", "x.xxx", ".xxx.", ".xxx.", "xx..x"},
                 ROOM_A_SOLUTION,
                 step(Kind::LastFreeTile, {{UK::Row, 1}}, {{1, 1}}, {}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}})},
        // Room 4 lies in row 4 alone, so row 4's guest is room 4's.
        StepCase{"ARoomThatFitsInOneRowClearsTheRestOfThatRow", ROOM_A, {".....", ".....", ".....", ".....", "....."},
                 ROOM_A_SOLUTION,
                 step(Kind::Confinement, {{UK::Room, 4}}, {}, {{4, 0}, {4, 4}}, {{4, 1}, {4, 2}, {4, 3}},
                      {{UK::Row, 4}})},
        // Rooms 0 and 1 have free tiles in rows 0 and 1 only.
        StepCase{"TwoRoomsThatFitInTwoRowsClearTheRestOfThoseRows", ROOM_A,
                 {"x....", "x..x.", ".xxx.", ".xxx.", "xx..x"}, ROOM_A_SOLUTION,
                 step(Kind::Confinement, {{UK::Room, 0}, {UK::Room, 1}}, {}, {{0, 4}, {1, 4}},
                      {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}}, {{UK::Row, 0}, {UK::Row, 1}})},
        // Column 0 keeps (2, 0) and (3, 0); a guest on (2, 1) or (3, 1) would touch both.
        StepCase{"ATileWhoseGuestWouldLeaveAColumnNoFreeTileIsCrossed", ROOM_A,
                 {"x....", "x..x.", "..xx.", "..xx.", "xx..x"}, ROOM_A_SOLUTION,
                 step(Kind::Blocking, {{UK::Column, 0}}, {}, {{2, 1}, {3, 1}}, {{2, 0}, {2, 1}, {3, 0}, {3, 1}})},
        // A guest on (3, 3) forces (0, 2) as column 2's last tile, which leaves column 4 empty.
        StepCase{"ARowWhoseOtherTileLeadsToADeadEndTakesItsGuest", ROOM_B,
                 {".....", ".xx..", "x..xx", "xxx..", "...xx"}, ROOMS_B_C_SOLUTION,
                 step(Kind::Trial, {{UK::Row, 3}}, {{3, 4}}, {}, {{3, 3}})},
        // For instance (4, 2) forces (0, 4) as column 4's last tile, which leaves column 1 empty.
        StepCase{"TilesThatLeadToADeadEndAreCrossedWhenNoGuestFollows", ROOM_C,
                 {"..x..", ".x..x", ".x...", "...x.", "....."}, ROOMS_B_C_SOLUTION,
                 step(Kind::Trial, {}, {}, {{0, 0}, {0, 1}, {1, 3}, {4, 2}}, {{0, 0}, {0, 1}, {1, 3}, {4, 2}})},
        StepCase{"AWrongGuestInTheRowOfAnotherIsReported", TUTORIAL, {".....", ".....", ".R.R.", ".....", "....."},
                 TUTORIAL_SOLUTION,
                 step(Kind::WrongGuest, {{UK::Row, 2}}, {}, {}, {{2, 3}}, {}, Broken::Shares)},
        StepCase{"AWrongGuestTouchingAnotherIsReported", TUTORIAL, {".....", ".....", ".R...", "R....", "....."},
                 TUTORIAL_SOLUTION, step(Kind::WrongGuest, {}, {}, {}, {{3, 0}}, {}, Broken::Touching)},
        StepCase{"AWrongGuestBreakingNoRuleIsReported", TUTORIAL, {"....R", ".....", ".R...", ".....", "....."},
                 TUTORIAL_SOLUTION, step(Kind::WrongGuest, {}, {}, {}, {{0, 4}}, {}, Broken::Nothing)},
        StepCase{"AWrongGuestIsReportedBeforeACrossedTile", TUTORIAL, {"..x.R", ".....", ".R...", ".....", "....."},
                 TUTORIAL_SOLUTION, step(Kind::WrongGuest, {}, {}, {}, {{0, 4}}, {}, Broken::Nothing)},
        StepCase{"ACrossOnAGuestsTileIsReported", TUTORIAL, {"..x..", ".....", ".R...", ".....", "....."},
                 TUTORIAL_SOLUTION, step(Kind::CrossedTile, {}, {}, {}, {{0, 2}})},
        StepCase{"AFullRoomIsDone", TUTORIAL, {"..R..", "....R", ".R...", "...R.", "R...."}, TUTORIAL_SOLUTION,
                 step(Kind::Done, {}, {}, {}, {})}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// Holds finished grids where StepCase holds text, so that a case can be empty, the wrong size or
// wrongly labelled.
struct UnreadCase {
    const char* name;
    Grid regions;
    Grid cells;
    std::vector<int> solution;
};

void PrintTo(const UnreadCase& c, std::ostream* out) { *out << c.name; }

class DeductionOfAnUnreadableRoom : public ::testing::TestWithParam<UnreadCase> {};

TEST_P(DeductionOfAnUnreadableRoom, ExplainsNothing)
{
    const UnreadCase& c = GetParam();
    // None is the answer to input that cannot be read as a room, so a caller needs no separate
    // error path for it.
    EXPECT_EQ(Deduction::next_step(c.cells, c.regions, c.solution).kind, Kind::None);
}

// Objects in one source file are initialised from top to bottom, so this has to stay below
// TUTORIAL.
const Grid TUTORIAL_REGIONS = regions_of(TUTORIAL);
const Grid EMPTY_5 = cells_of({".....", ".....", ".....", ".....", "....."});

// Works on its own copy, so the shared tutorial grid stays intact. The cell is not checked against
// the grid's size.
Grid with_cell(Grid grid, Cell cell, int value)
{
    grid[cell.row][cell.col] = value;
    return grid;
}

// Five rooms are labelled 0 to 4, so label 5 is the first one outside, as column 5 is for a
// solution. The solution {0, 2, 4, 1, 3} has distinct columns and no guests touching, but (0, 0)
// and (1, 2) both lie in room 0, so it breaks the rules by region alone.
INSTANTIATE_TEST_SUITE_P(
    BrokenInput, DeductionOfAnUnreadableRoom,
    ::testing::Values(UnreadCase{"NoRoomAtAll", {}, {}, {}},
                      UnreadCase{"ARoomWiderThanTheGames", Grid(9, std::vector<int>(9, 0)),
                                 Grid(9, std::vector<int>(9, EMPTY)), {0, 2, 4, 6, 8, 1, 3, 5, 7}},
                      UnreadCase{"ALabelOutsideTheRooms", with_cell(TUTORIAL_REGIONS, {0, 0}, 5), EMPTY_5,
                                 TUTORIAL_SOLUTION},
                      UnreadCase{"AShortRegionRow", regions_of({"00001", "2201", "42211", "44233", "44333"}),
                                 EMPTY_5, TUTORIAL_SOLUTION},
                      UnreadCase{"ASolutionOfTheWrongLength", TUTORIAL_REGIONS, EMPTY_5, {2, 4, 1, 3}},
                      UnreadCase{"ASolutionOffTheGrid", TUTORIAL_REGIONS, EMPTY_5, {2, 4, 1, 3, 5}},
                      UnreadCase{"ASolutionThatBreaksTheRules", TUTORIAL_REGIONS, EMPTY_5, {0, 2, 4, 1, 3}},
                      UnreadCase{"CellsOfAnotherSize", TUTORIAL_REGIONS, Grid(8, std::vector<int>(8, EMPTY)),
                                 TUTORIAL_SOLUTION}),
    [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

// With columns as rooms a 5 × 5 room has 14 solutions that use every tile between them, so
// nothing at all follows from the rules and nothing is said.
TEST(Deduction, ExplainsNothingWhereTheRulesForceNothing)
{
    const Grid regions = regions_of({"01234", "01234", "01234", "01234", "01234"});
    // The solution passed in is a legal one for these regions, so None comes from the reasoning
    // and not from refused input.
    EXPECT_EQ(Deduction::next_step(EMPTY_5, regions, {0, 2, 4, 1, 3}).kind, Kind::None);
}

// A room ready for the engine: its grids as whole numbers and its fresh cells.
struct Puzzle {
    Grid regions;
    std::vector<int> solution;
    Grid cells;
};

// Expects regions, solution and clues in the room. Numbers may be stored as reals; they become
// ints here, as the engine's grids hold ints.
Puzzle puzzle_of(const json& room)
{
    Puzzle p{Rules::grid_from_json(room["regions"]), {}, {}};
    for (const json& col : room["solution"]) {
        p.solution.push_back(Json::to_int(col));
    }
    const std::size_t n = p.regions.size();
    // The side comes from the number of region rows, so the same code serves the 5 × 5 tutorial
    // and the 8 × 8 rooms.
    p.cells.assign(n, std::vector<int>(n, EMPTY));
    for (const Cell& clue : testing::clue_cells(room)) {
        // Clues are the only guests on a fresh board, and no tile starts out crossed.
        p.cells[clue.row][clue.col] = RAT;
    }
    return p;
}

// Hints until the engine has nothing more to say; every placement must be the solution's and
// every cross a free tile off it. Returns the kinds used.
std::set<Kind> hint_to_the_end(Puzzle p)
{
    std::set<Kind> used;
    // A useful hint fills at least one tile, so an 8 × 8 room is finished within 64 of them.
    // Reaching 100 means that hints have stopped changing the board.
    for (int hints = 0; hints < 100; ++hints) {
        const DeductionStep step = Deduction::next_step(p.cells, p.regions, p.solution);
        // Tested before the insert below, so Done does not appear among the kinds used.
        if (step.kind == Kind::Done) {
            EXPECT_TRUE(Rules::is_valid(p.cells, p.regions));
            return used;
        }
        used.insert(step.kind);
        if (step.kind == Kind::None) {
            // Records the failure without leaving the function. The ASSERT macros return no value
            // and so cannot be used here, hence the return after it.
            ADD_FAILURE() << "no explained step after " << hints << " hints";
            return used;
        }
        // A step that fills nothing would leave the board as it was, and the same step would come
        // back on the next turn.
        EXPECT_FALSE(step.places.empty() && step.crosses.empty());
        EXPECT_FALSE(step.rests_on.empty());
        for (const Cell& c : step.places) {
            // Checked against the solution before it goes on the board, so the trace points at the
            // first hint that was wrong and not at a later effect of it.
            EXPECT_EQ(p.solution[c.row], c.col);
            p.cells[c.row][c.col] = RAT;
        }
        for (const Cell& c : step.crosses) {
            EXPECT_NE(p.solution[c.row], c.col);
            // A cross on a tile already crossed or taken would explain nothing new.
            EXPECT_EQ(p.cells[c.row][c.col], EMPTY);
            p.cells[c.row][c.col] = X;
        }
        EXPECT_TRUE(Rules::conflicts(p.cells, p.regions).empty());
    }
    ADD_FAILURE() << "the hints never ended";
    return used;
}

// How many rooms of a collection needed each kind.
class KindCount {
public:
    // Takes a set, so a kind used five times in one room counts once. A room adds to each kind it
    // used, and the counts may add up to more than the number of rooms.
    void add(const std::set<Kind>& used)
    {
        ++rooms_;
        for (const Kind kind : used) {
            ++rooms_using_[kind];
        }
    }
    // at() throws for a kind that no room used, and operator[] is not available on a const map, so
    // the kind is looked for first.
    int rooms_using(Kind kind) const { return rooms_using_.count(kind) ? rooms_using_.at(kind) : 0; }
    std::string report(const std::string& name) const
    {
        std::ostringstream out;
        out << name << ": " << rooms_ << " rooms; rooms needing last free tile " << rooms_using(Kind::LastFreeTile)
            << ", confinement " << rooms_using(Kind::Confinement) << ", blocking " << rooms_using(Kind::Blocking)
            << ", trial " << rooms_using(Kind::Trial);
        return out.str();
    }

private:
    int rooms_ = 0;
    std::map<Kind, int> rooms_using_;
};

class DeductionOverShippedRooms : public ::testing::Test {
protected:
    // Must come before sources_: members are initialised in the order they are declared, and the
    // rooms are read through this store.
    const ScopedResourceStore store_{testing::source_dir()};
    const json sources_ = FreePlay::all_source_levels();
};

TEST_F(DeductionOverShippedRooms, ExplainedHintsSolveEveryCampaignRoomFromItsFreshState)
{
    // Without this check an empty list would skip the loop and the test would pass having solved
    // nothing.
    ASSERT_EQ(sources_.size(), 30u);
    KindCount count;
    for (const json& room : sources_) {
        SCOPED_TRACE(room["id"].get<std::string>());
        count.add(hint_to_the_end(puzzle_of(room)));
    }
    std::cout << count.report("campaign") << "\n";
}

// Relabelling regions changes no reasoning, so one variant per source room and symmetry
// stands for all of them; seeds are walked until every pair has come up.
TEST_F(DeductionOverShippedRooms, ExplainedHintsSolveEveryFreePlayVariantFromItsFreshState)
{
    std::set<std::pair<int, int>> seen;
    KindCount count;
    // The cap on seeds ends the walk if some pair never comes up; the check after the loop then
    // reports the shortfall.
    for (int seed = 0; seed < 1000 && seen.size() < 30u * FreePlay::SYMMETRY_COUNT; ++seed) {
        for (int index = 0; index < 30; ++index) {
            const json params = FreePlay::variant_params(seed, index, sources_.size());
            // insert() says false for a pair already seen, so the costly variant and its hints are
            // worked out once for each pair.
            if (!seen.insert({params["source_index"].get<int>(), params["symmetry"].get<int>()}).second) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " index " << index);
            // Uses the same seed and index as the parameters above, so the room solved is the one
            // whose pair was just recorded.
            count.add(hint_to_the_end(puzzle_of(FreePlay::variant(sources_, seed, index))));
        }
    }
    EXPECT_EQ(seen.size(), 30u * FreePlay::SYMMETRY_COUNT);
    std::cout << count.report("free play") << "\n";
}

// More on the board only helps reasoning, so any board that agrees with the solution, however
// the player got there, has an explained step, and it agrees with the solution too.
TEST_F(DeductionOverShippedRooms, FindsAStepOnAnyBoardThatAgreesWithTheSolution)
{
    // A fixed seed gives the same boards on each run, so a failure can be repeated from the room
    // id and board number in its trace.
    Random random(18);
    for (const json& room : sources_) {
        for (int board = 0; board < 20; ++board) {
            Puzzle p = puzzle_of(room);
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    const bool guest = p.solution[r] == c;
                    if (random.uniform(0, 3) == 0) {
                        // The value comes from the solution, so whatever tiles are drawn the board
                        // agrees with it. A clue drawn here is simply set to a guest again.
                        p.cells[r][c] = guest ? RAT : X;
                    }
                }
            }
            // One step is asked for and not applied, since the following boards are drawn afresh
            // from the room.
            const DeductionStep step = Deduction::next_step(p.cells, p.regions, p.solution);
            SCOPED_TRACE(::testing::Message() << room["id"] << " board " << board);
            ASSERT_NE(step.kind, Kind::None);
            for (const Cell& c : step.places) {
                EXPECT_EQ(p.solution[c.row], c.col);
            }
            for (const Cell& c : step.crosses) {
                EXPECT_NE(p.solution[c.row], c.col);
            }
        }
    }
}

TEST_F(DeductionOverShippedRooms, ExplainedHintsSolveTheTutorialRoom)
{
    std::ifstream file(testing::source_dir() / "data" / "tutorial.json");
    // Read straight from disk and not through the store. A missing or malformed file makes parse()
    // throw, which fails the test.
    const json room = json::parse(file);
    KindCount count;
    count.add(hint_to_the_end(puzzle_of(room)));
    std::cout << count.report("tutorial") << "\n";
}

}  // namespace
}  // namespace tuckery
