/*
 * Checks how a grid of cells is judged against a grid of region labels: is_valid says whether it
 * is solved, conflicts lists the rats that clash, in_conflict judges one pair and count_rats
 * counts. Most grids come from a list of rat cells placed on the 8 × 8 sample room. The last tests
 * turn to grids of uneven shape and to grids read from JSON, where a label or a number may be
 * absent.
 */
#include "core/Rules.h"

#include "core/SampleRooms.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

using testing::grid_with_rats;
using testing::rats_in_columns;
using testing::SAMPLE_REGIONS;
using testing::SAMPLE_SOLUTION;

TEST(Rules, EmptyGridIsNotValidAndHoldsNoConflictsAndNoRats)
{
    const Grid empty = grid_with_rats({});
    EXPECT_FALSE(Rules::is_valid(empty, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::conflicts(empty, SAMPLE_REGIONS).empty());
    EXPECT_EQ(Rules::count_rats(empty), 0);
}

TEST(Rules, NRatsApartInRowsAndColumnsAreNotValidWhenTwoShareARegion)
{
    // The solution's cell (1, 4) joins region 0, which already holds (0, 0).
    Grid regions = SAMPLE_REGIONS;
    // Rows, columns and the count of eight still fit after this change. Region 0 now has two rats
    // and region 1 none, so the region check alone must refuse the grid.
    regions[1][4] = 0;
    const Grid grid = grid_with_rats(rats_in_columns(SAMPLE_SOLUTION));
    EXPECT_EQ(Rules::count_rats(grid), 8);
    EXPECT_FALSE(Rules::is_valid(grid, regions));
}

TEST(Rules, StoredSolutionIsValidWithoutConflicts)
{
    const Grid solved = grid_with_rats(rats_in_columns(SAMPLE_SOLUTION));
    EXPECT_TRUE(Rules::is_valid(solved, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::conflicts(solved, SAMPLE_REGIONS).empty());
    EXPECT_EQ(Rules::count_rats(solved), 8);
}

TEST(Rules, AnyArrangementThatObeysTheRulesIsValidNotOnlyTheStoredOne)
{
    // The rats fall in regions 0, 1, 3, 2, 4, 6, 7 and 5, one each, and neighbouring rows are at
    // least two columns apart. A check that compared with the stored solution would refuse this
    // grid.
    const std::vector<int> other = {0, 2, 5, 7, 3, 1, 4, 6};
    ASSERT_NE(other, SAMPLE_SOLUTION);
    EXPECT_TRUE(Rules::is_valid(grid_with_rats(rats_in_columns(other)), SAMPLE_REGIONS));
}

TEST(Rules, CrossesAroundTheSolutionDoNotSpoilIt)
{
    Grid grid = grid_with_rats(rats_in_columns(SAMPLE_SOLUTION));
    for (auto& row : grid) {
        for (int& value : row) {
            if (value == EMPTY) {
                // All 56 free cells become crosses, so a rule that took any non-empty cell for a
                // rat would fail here.
                value = X;
            }
        }
    }
    EXPECT_TRUE(Rules::is_valid(grid, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::conflicts(grid, SAMPLE_REGIONS).empty());
    EXPECT_EQ(Rules::count_rats(grid), 8);
}

struct ConflictCase {
    const char* name;
    std::vector<Cell> rats;
    std::vector<Cell> conflicts;
};

class RulesConflicts : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(RulesConflicts, ListsEveryOffenderOnceInOrderOfFirstMarking)
{
    const ConflictCase& c = GetParam();
    const Grid grid = grid_with_rats(c.rats);
    // The vectors are compared element by element, so both the order and a cell listed twice would
    // show.
    EXPECT_EQ(Rules::conflicts(grid, SAMPLE_REGIONS), c.conflicts);
    // This holds for the cases without conflicts too: seven rats or a lone one do not clash, but
    // they are too few to solve the room.
    EXPECT_FALSE(Rules::is_valid(grid, SAMPLE_REGIONS));
}

// In the case on partners, (0, 0) meets (4, 0) in column 0, so these two are marked first. (3, 3)
// comes next and brings (4, 4). Plain row order would have put (3, 3) before (4, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, RulesConflicts,
    ::testing::Values(
        ConflictCase{"DiagonalNeighboursInDifferentRowsColumnsAndRegions", {{0, 2}, {1, 3}}, {{0, 2}, {1, 3}}},
        ConflictCase{"SideNeighbours", {{3, 4}, {3, 5}}, {{3, 4}, {3, 5}}},
        ConflictCase{"FarApartInOneRegion", {{4, 6}, {7, 7}}, {{4, 6}, {7, 7}}},
        ConflictCase{"FarApartInOneColumn", {{0, 1}, {6, 1}}, {{0, 1}, {6, 1}}},
        ConflictCase{"ThreeInOneRow", {{7, 0}, {7, 3}, {7, 6}}, {{7, 0}, {7, 3}, {7, 6}}},
        ConflictCase{"FullGridWithOneTouchingPair", rats_in_columns({0, 2, 5, 7, 6, 3, 1, 4}), {{3, 7}, {4, 6}}},
        ConflictCase{"PartnersFollowTheRatThatFoundThem", {{0, 0}, {3, 3}, {4, 0}, {4, 4}},
                     {{0, 0}, {4, 0}, {3, 3}, {4, 4}}},
        ConflictCase{"OneMissingRatIsNoConflict", rats_in_columns({0, 4, 7, 5, 2, 6, 1}), {}},
        ConflictCase{"LoneRat", {{3, 3}}, {}}),
    [](const ::testing::TestParamInfo<ConflictCase>& info) { return std::string(info.param.name); });

TEST(Rules, GridReadBackFromJsonWithRealsGivesTheSameAnswers)
{
    const auto with_reals = [](const Grid& grid) {
        json rows = json::array();
        for (const auto& row : grid) {
            json line = json::array();
            for (const int value : row) {
                // Stores each cell as a real, such as 1.0 for 1. The grid read back must hold
                // whole numbers again, or comparing cells and labels would give other answers.
                line.push_back(static_cast<double>(value));
            }
            rows.push_back(line);
        }
        return Rules::grid_from_json(rows);
    };
    const Grid solved = grid_with_rats(rats_in_columns(SAMPLE_SOLUTION));
    const Grid broken = grid_with_rats({{0, 2}, {1, 3}, {5, 5}});
    const Grid regions = with_reals(SAMPLE_REGIONS);

    EXPECT_TRUE(Rules::is_valid(with_reals(solved), regions));
    EXPECT_EQ(Rules::count_rats(with_reals(solved)), 8);
    EXPECT_EQ(Rules::conflicts(with_reals(broken), regions), Rules::conflicts(broken, SAMPLE_REGIONS));
}

TEST(Rules, RaggedGridsAreReadRowByRowWithoutReachingPastARow)
{
    const Grid cells = {{RAT, EMPTY, RAT}, {}, {EMPTY, RAT}};
    const Grid regions = {{0}, {1, 1}};
    EXPECT_EQ(Rules::count_rats(cells), 3);
    // (0, 2) and (2, 1) have no region label: only the shared row counts against them.
    EXPECT_EQ(Rules::conflicts(cells, regions), (std::vector<Cell>{{0, 0}, {0, 2}}));
    EXPECT_FALSE(Rules::is_valid(cells, regions));
}

TEST(Rules, RatWithoutRegionLabelNeverSolvesTheGrid)
{
    const Grid cells = grid_with_rats(rats_in_columns({1, 3, 0, 2}), 4);
    const Grid full = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    // Row 1 has its rat in column 3, the very cell whose label is dropped here. That rat clashes
    // with nobody, so an empty conflict list does not by itself mean a solved grid.
    const Grid short_row = {{0, 0, 0, 0}, {1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}};
    ASSERT_TRUE(Rules::is_valid(cells, full));
    EXPECT_FALSE(Rules::is_valid(cells, short_row));
    EXPECT_TRUE(Rules::conflicts(cells, short_row).empty());
}

TEST(Rules, GridWithoutRowsIsNotSolved)
{
    // With no rows there are no rats to miss, so a mere comparison of the two counts would call
    // this solved.
    EXPECT_FALSE(Rules::is_valid({}, {}));
    EXPECT_TRUE(Rules::conflicts({}, {}).empty());
}

TEST(Rules, InConflictNamesTheFourWaysTwoRatsClash)
{
    // A cell shares row, column and region with itself but is no clash, or else a lone rat would
    // offend.
    EXPECT_FALSE(Rules::in_conflict({2, 2}, {2, 2}, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::in_conflict({2, 2}, {2, 6}, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::in_conflict({2, 2}, {6, 2}, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::in_conflict({0, 0}, {3, 0}, SAMPLE_REGIONS));
    EXPECT_TRUE(Rules::in_conflict({0, 2}, {2, 1}, SAMPLE_REGIONS));  // region 0
    // The labels are 3 and 5, so only the touching corners count.
    EXPECT_TRUE(Rules::in_conflict({4, 4}, {5, 5}, SAMPLE_REGIONS));
    // On one diagonal but two steps apart, with labels 0 and 4: no clash.
    EXPECT_FALSE(Rules::in_conflict({0, 0}, {2, 2}, SAMPLE_REGIONS));
}

TEST(Rules, GridFromJsonCutsNumbersTowardZeroAndFillsWhatIsNotANumber)
{
    const json value = json::parse(R"([[2.0, 1.9, -0.5], "row", [null, "x", 7]])");
    // 1.9 becomes 1 and -0.5 becomes 0. The text in place of a row leaves an empty row, so later
    // rows keep their index, and null and "x" take the fill value -1.
    EXPECT_EQ(Rules::grid_from_json(value, -1), (Grid{{2, 1, 0}, {}, {-1, -1, 7}}));
    EXPECT_TRUE(Rules::grid_from_json(json::object()).empty());
    EXPECT_TRUE(Rules::grid_from_json(json()).empty());
}

}  // namespace
}  // namespace tuckery
