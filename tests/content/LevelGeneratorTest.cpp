/*
 * Checks the level generator from whole runs down to its single steps. A room starts as a sampled
 * solution, regions grow from the solution's cells, the shape is tested, and a smallest set of
 * clues is sought that leaves one solution. Tests of complete runs share one cached run from an
 * empty list and compare it with golden values, the shipped file and runs that keep earlier rooms.
 * Tests of the steps use hand-drawn grids or the generator's own draws, and confirm the clue
 * choice by counting solutions independently with SolutionCounter. Much of this relies on a
 * default-constructed generator repeating the same sequence.
 */
#include "content/LevelGenerator.h"

#include "RoomChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <numeric>

namespace tuckery {
namespace {

using Grid8 = LevelGenerator::RegionGrid;

// Rows of digits, one label per character.
Grid8 grid_of(const std::array<const char*, 8>& rows)
{
    Grid8 grid{};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // A dot marks a cell that belongs to no region; a digit becomes its value, so '5' is
            // stored as label 5.
            grid[r][c] = rows[r][c] == '.' ? LevelGenerator::UNASSIGNED : rows[r][c] - '0';
        }
    }
    return grid;
}

// Generates the rooms once, on first use, and hands the same constant result to each test that
// needs it. The tests therefore do not depend on their order and must not try to change the run.
const LevelGenerator::Run& empty_run()
{
    static const LevelGenerator::Run run = LevelGenerator().run(json::array());
    return run;
}

TEST(LevelGenerator, MakesThirtyCampaignRoomsFromNothing)
{
    const auto& run = empty_run();
    ASSERT_EQ(run.rooms.size(), 30u);
    EXPECT_EQ(run.starting_count, 0);
    EXPECT_EQ(run.new_rooms(), 30);
    // Each accepted room costs at least one attempt, so fewer than 30 would mean a miscount.
    EXPECT_GE(run.attempts, 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Json::get(run.rooms[i], "id"), testing::room_id(i + 1));
        EXPECT_TRUE(testing::is_campaign_room(run.rooms[i])) << testing::room_id(i + 1);
    }
}

// Pins the generator, its draws and the search: a platform change that alters the rooms
// fails here rather than quietly reshuffling the campaign.
TEST(LevelGenerator, KeepsItsGoldenFirstRoomAndCounters)
{
    const auto& run = empty_run();
    const json& first = run.rooms.at(0);
    // The index is the row and the value is the column. The clues repeat cells of the solution as
    // [row, column]: [2, 4] agrees with the 4 at index 2.
    EXPECT_EQ(Json::get(first, "solution"), json::parse("[5, 0, 4, 7, 3, 1, 6, 2]"));
    EXPECT_EQ(Json::get(first, "clues"), json::parse("[[1, 0], [2, 4], [6, 6]]"));
    EXPECT_EQ(Json::get(first, "regions"), json(grid_of({"11120000", "11222000", "11122003", "55442433", "55544433",
                                                        "55774333", "77766666", "77766666"})));
    EXPECT_EQ(Json::get(run.rooms.at(29), "solution"), json::parse("[1, 7, 4, 6, 0, 3, 5, 2]"));
    EXPECT_EQ(Json::get(run.rooms.at(29), "clues"), json::parse("[[0, 1], [3, 6], [5, 3]]"));
    // The counters account for the whole run: 30 rooms kept + 0 bad shapes + 40 ambiguous = 70
    // attempts.
    EXPECT_EQ(run.attempts, 70);
    EXPECT_EQ(run.rejected_shape, 0);
    EXPECT_EQ(run.rejected_ambiguous, 40);
}

TEST(LevelGenerator, MatchesTheShippedLevelFile)
{
    // Ties the generator to the data file: a change to the draws or the search needs the file
    // regenerated as well.
    EXPECT_EQ(testing::shipped_rooms(), empty_run().rooms);
}

// The parameter is the number of rooms already present before the run.
class LevelGeneratorKeeping : public ::testing::TestWithParam<int> {};

TEST_P(LevelGeneratorKeeping, AppendsTheRoomsOfAnEmptyRunAfterTheKeptOnes)
{
    const int kept = GetParam();
    json rooms = json::array();
    for (int i = 0; i < kept; ++i) {
        // Kept elements are not inspected: anything stays, element for element.
        rooms.push_back(i % 2 == 0 ? json{{"kept", i}, {"n", 8.0}} : json(i));
    }
    const json kept_rooms = rooms;
    std::vector<int> progress;

    const auto run = LevelGenerator().run(rooms, [&progress](int count, int) { progress.push_back(count); });

    ASSERT_EQ(run.rooms.size(), 30u);
    EXPECT_EQ(run.starting_count, kept);
    EXPECT_EQ(run.new_rooms(), 30 - kept);
    for (int i = 0; i < kept; ++i) {
        EXPECT_EQ(run.rooms[i], kept_rooms[i]);
    }
    for (int i = kept; i < 30; ++i) {
        // Kept rooms must not shift the random sequence. With 3 kept, index 3 holds the empty
        // run's first room, and only its id differs, being numbered 4 by position.
        json expected = empty_run().rooms[i - kept];
        expected["id"] = testing::room_id(i + 1);
        EXPECT_EQ(run.rooms[i], expected) << testing::room_id(i + 1);
    }
    std::vector<int> expected_progress;
    // Progress counts include the kept rooms, and only newly added ones trigger a report. Starting
    // from 17 gives 20, 25 and 30; starting from 5 gives 10 to 30, without a report for the 5
    // already there.
    for (int count = kept + 1; count <= 30; ++count) {
        if (count % 5 == 0) {
            expected_progress.push_back(count);
        }
    }
    EXPECT_EQ(progress, expected_progress);
    if (kept == 30) {
        EXPECT_EQ(run.attempts, 0);
    }
}

// Covers starts on and off a multiple of five, a single missing room, and a full list where no
// attempt may be made.
INSTANTIATE_TEST_SUITE_P(KeptRooms, LevelGeneratorKeeping, ::testing::Values(1, 3, 5, 17, 29, 30));

TEST(LevelGenerator, KeepsEveryRoomOfAFileHoldingMoreThanThirty)
{
    // The parentheses matter: they build an array of 35 empty objects, whereas braces would make a
    // two-element list.
    const json many(35, json::object());
    const auto run = LevelGenerator().run(many);
    EXPECT_EQ(run.rooms, many);
    EXPECT_EQ(run.attempts, 0);
    EXPECT_EQ(run.new_rooms(), 0);
}

TEST(LevelGenerator, ReportsProgressWithTheAttemptsSoFar)
{
    std::vector<std::pair<int, int>> progress;
    const auto run = LevelGenerator().run(json::array(), [&](int count, int attempts) { progress.emplace_back(count, attempts); });
    // Thirty rooms reported at each fifth give six calls. Stopping here on a mismatch also
    // protects the use of back() below.
    ASSERT_EQ(progress.size(), 6u);
    EXPECT_EQ(progress.back(), std::make_pair(30, run.attempts));
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_EQ(progress[i].first, progress[i - 1].first + 5);
        // Five more rooms need at least five more attempts, so the second number must rise
        // strictly.
        EXPECT_GT(progress[i].second, progress[i - 1].second);
    }
}

TEST(LevelGeneratorSampleSolution, PlacesOneRatPerRowAndColumnWithNoneTouching)
{
    LevelGenerator generator;
    // One generator serves the whole loop, so its sequence moves on and the 200 rounds are not
    // repeats of the same draw.
    for (int i = 0; i < 200; ++i) {
        const auto solution = generator._sample_solution();
        ASSERT_TRUE(solution);
        std::array<int, 8> sorted = *solution;
        std::sort(sorted.begin(), sorted.end());
        // The array has one entry per row already; sorting to 0 through 7 proves that each column
        // is used exactly once.
        EXPECT_EQ(sorted, (std::array<int, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
        for (int r = 1; r < 8; ++r) {
            // Rats can touch only in neighbouring rows, so a column distance of at least 2 between
            // consecutive rows is enough to rule out diagonal contact as well.
            EXPECT_GE(std::abs((*solution)[r] - (*solution)[r - 1]), 2);
        }
    }
}

TEST(LevelGeneratorGrowRegions, GrowsEightRegionsFromTheSolutionCells)
{
    LevelGenerator generator;
    for (int i = 0; i < 200; ++i) {
        const auto solution = generator._sample_solution();
        ASSERT_TRUE(solution);
        const auto grid = generator._grow_regions(*solution);
        ASSERT_TRUE(grid);
        const auto sizes = LevelGenerator::_sizes(*grid);
        // Unassigned cells are not counted in the sizes, so a sum of 64 shows that the regions
        // fill the whole 8 by 8 grid.
        EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), 64);
        for (int r = 0; r < 8; ++r) {
            // A region's label is the row of the rat it grew from, and growth must never overwrite
            // that starting cell.
            EXPECT_EQ((*grid)[r][(*solution)[r]], r);
            EXPECT_TRUE(testing::is_connected(*grid, r));
        }
    }
}

// Passes in a list that already holds a cell, so the result is right only if the call discards the
// old contents before filling it.
std::vector<Cell> frontier_of(const Grid8& grid, int label)
{
    std::vector<Cell> frontier = {{5, 5}};  // left over from an earlier call
    LevelGenerator::_frontier(grid, label, frontier);
    return frontier;
}

TEST(LevelGeneratorFrontier, ListsFreeNeighboursInScanAndStepOrderOnce)
{
    const Grid8 grid = grid_of({"........", ".00.....", "..0.....", "........", "........", "........", "........",
                                "......11"});
    const std::vector<Cell> frontier = frontier_of(grid, 0);
    // (1,1): down (2,1), up (0,1), left (1,0); (1,2): up (0,2), right (1,3); (2,2): down (3,2),
    // right (2,3); (2,1) is already listed.
    const std::vector<Cell> expected = {{2, 1}, {0, 1}, {1, 0}, {0, 2}, {1, 3}, {3, 2}, {2, 3}};
    // Whole vectors are compared, so both the order and the absence of duplicates are pinned, not
    // just the set of cells.
    EXPECT_EQ(frontier, expected);
    // Region 1 sits on the bottom edge: (7,6) gives up (6,6) and left (7,5), then (7,7) gives up
    // (6,7). Steps off the grid are skipped.
    EXPECT_EQ(frontier_of(grid, 1), (std::vector<Cell>{{6, 6}, {7, 5}, {6, 7}}));
    // A label with no cells on the grid has no frontier; it is not an error.
    EXPECT_TRUE(frontier_of(grid, 2).empty());
}

TEST(LevelGeneratorFrontier, IsEmptyForARegionWalledInByOthers)
{
    // The only cell of region 0 is the corner (0,0), and both of its neighbours carry label 1.
    const Grid8 grid = grid_of({"01111111", "11111111", "11111111", "11111111", "11111111", "11111111", "11111111",
                                "11111111"});
    EXPECT_TRUE(frontier_of(grid, 0).empty());
}

// A grid with one rat column per row, and whether the shape test should accept the pair. The
// rejected cases each break a single rule, so a failure points at that rule.
struct ShapeCase {
    const char* name;
    std::array<const char*, 8> rows;
    LevelGenerator::Solution solution;
    bool ok;
};

class LevelGeneratorShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(LevelGeneratorShape, AcceptsOnlyRegionsOfThreeToEighteenCellsEachHoldingOneRat)
{
    EXPECT_EQ(LevelGenerator::_shape_ok(grid_of(GetParam().rows), GetParam().solution), GetParam().ok);
}

// The size limits are tested on both sides. Region 1 has 5 + 8 + 5 = 18 cells in the accepted grid
// and 5 + 8 + 6 = 19 in the rejected one; region 0 has 3 cells in the former and 2 in the case
// named for it. In the size cases each region still holds one rat, so only the size can decide.
INSTANTIATE_TEST_SUITE_P(
    Grids, LevelGeneratorShape,
    ::testing::Values(
        ShapeCase{"EveryRowARegion",
                  {"00000000", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666", "77777777"},
                  {0, 2, 4, 6, 1, 3, 5, 7},
                  true},
        ShapeCase{"ThreeCellsAndEighteen",
                  {"00011111", "11111111", "11111222", "33333333", "44444444", "55555555", "66666666", "77777777"},
                  {0, 3, 6, 1, 4, 7, 2, 5},
                  true},
        ShapeCase{"TwoCells",
                  {"00111111", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666", "77777777"},
                  {0, 3, 6, 1, 4, 7, 2, 5},
                  false},
        ShapeCase{"NineteenCells",
                  {"00011111", "11111111", "11111122", "22223333", "44444444", "55555555", "66666666", "77777777"},
                  {0, 3, 7, 5, 1, 4, 6, 2},
                  false},
        // Rows 0 and 1 share region 0; region 1 gets no rat.
        ShapeCase{"TwoRatsInOneRegion",
                  {"00000000", "00011111", "11122222", "33333333", "44444444", "55555555", "66666666", "77777777"},
                  {0, 2, 4, 6, 1, 3, 5, 7},
                  false},
        ShapeCase{"ARatOnAnUnassignedCell",
                  {"0000000.", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666", "77777777"},
                  {7, 2, 4, 6, 1, 3, 5, 0},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelGeneratorSizes, CountsOnlyLabelledCells)
{
    const Grid8 grid = grid_of({"0000....", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666",
                                "777777.."});
    // The four dots in the first row and two in the last are left out, giving 4 and 6 where a full
    // row gives 8.
    EXPECT_EQ(LevelGenerator::_sizes(grid), (LevelGenerator::Sizes{4, 8, 8, 8, 8, 8, 8, 6}));
}

// The first well-shaped room of the generator's own sequence that no three clues make unique.
std::pair<Grid8, LevelGenerator::Solution> first_ambiguous_room()
{
    LevelGenerator generator;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const auto solution = generator._sample_solution();
        // Either step may come back without a value; such a round is skipped but still uses up one
        // of the 1000 tries.
        const auto grid = solution ? generator._grow_regions(*solution) : std::nullopt;
        // No value here means that no allowed clue set works. That differs from an empty list,
        // which means the room is unique without clues.
        if (grid && LevelGenerator::_shape_ok(*grid, *solution) && !LevelGenerator::_find_clue_set(*grid, *solution)) {
            return {*grid, *solution};
        }
    }
    // Records the failure without ending the test, so the caller carries on with the zero-filled
    // pair returned below.
    ADD_FAILURE() << "no ambiguous room among 1000 attempts";
    return {};
}

// Stops looking at two solutions, which is enough to tell a unique room from an ambiguous one. A
// result of 2 therefore means two or more.
int count_solutions(const Grid8& grid, const std::vector<Cell>& clues)
{
    SolutionCounter counter(grid);
    return static_cast<int>(counter._find_solutions(clues, 2).size());
}

// Seven one-cell regions force seven rats; the eighth has one column left.
TEST(LevelGeneratorClueSet, IsEmptyForARoomThatIsUniqueAlready)
{
    const LevelGenerator::Solution solution = {0, 2, 4, 6, 1, 3, 5, 7};
    Grid8 grid{};
    for (auto& row : grid) {
        row.fill(7);
    }
    for (int r = 0; r < 7; ++r) {
        grid[r][solution[r]] = r;
    }
    const auto clues = LevelGenerator::_find_clue_set(grid, solution);
    // The result must be present and empty: no clue is needed, which is different from none being
    // found. The last region covers 57 cells here, so this search does not depend on the size
    // limits of the shape test.
    ASSERT_TRUE(clues);
    EXPECT_TRUE(clues->empty());
}

TEST(LevelGeneratorClueSet, IsNoneWhenEveryThreeClueSetLeavesTwoSolutions)
{
    const auto [grid, solution] = first_ambiguous_room();
    // Every set of up to three solution cells, by bitmask over the rows.
    for (int mask = 0; mask < 256; ++mask) {
        // Leaves the sets of 0 to 3 rows: 1 + 8 + 28 + 56 = 93 of the 256 masks.
        if (std::popcount(static_cast<unsigned>(mask)) > 3) {
            continue;
        }
        std::vector<Cell> clues;
        for (int r = 0; r < 8; ++r) {
            // Bit r stands for row r, so mask 70 (2 + 4 + 64) picks the solution cells of rows 1,
            // 2 and 6.
            if (mask & (1 << r)) {
                clues.push_back({r, solution[r]});
            }
        }
        // Two solutions remain for each set, confirming by brute force that the clue search was
        // right to give up.
        EXPECT_EQ(count_solutions(grid, clues), 2) << "rows mask " << mask;
    }
}

TEST(LevelGeneratorClueSet, TakesTheFewestCluesAndThenTheEarliestRows)
{
    for (const json& room : empty_run().rooms) {
        const auto grid = testing::region_grid(room);
        ASSERT_TRUE(grid);
        LevelGenerator::Solution solution{};
        for (int r = 0; r < 8; ++r) {
            solution[r] = Json::to_int(Json::get(room, "solution")[r]);
        }
        const std::vector<Cell> chosen = testing::clue_cells(room);
        std::vector<int> chosen_rows;
        for (const Cell& clue : chosen) {
            // Kept in the order the room lists its clues; the comparison below relies on that
            // order being ascending by row.
            chosen_rows.push_back(clue.row);
        }
        // Smaller sets, and same-size sets whose rows come first lexicographically, fail.
        for (int mask = 0; mask < 256; ++mask) {
            const int size = std::popcount(static_cast<unsigned>(mask));
            std::vector<Cell> clues;
            std::vector<int> rows;
            for (int r = 0; r < 8; ++r) {
                if (mask & (1 << r)) {
                    clues.push_back({r, solution[r]});
                    rows.push_back(r);
                }
            }
            // For chosen rows 1, 2, 6, any set of two or fewer counts as earlier, and so does 1,
            // 2, 5, but 1, 3, 4 does not. Vector comparison settles ties in size at the first
            // differing row.
            const bool earlier = size < static_cast<int>(chosen.size()) ||
                                 (size == static_cast<int>(chosen.size()) && rows < chosen_rows);
            if (earlier) {
                // An earlier set that left a single solution should have been chosen instead, so
                // each must still be ambiguous.
                EXPECT_EQ(count_solutions(*grid, clues), 2) << Json::get(room, "id") << " mask " << mask;
            }
        }
        // Completes the proof: the chosen clues do make the room unique, so they are the first set
        // in this order that works.
        EXPECT_EQ(count_solutions(*grid, chosen), 1);
    }
}

}  // namespace
}  // namespace tuckery
