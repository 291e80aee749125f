#include "content/SolutionCounter.h"

#include "RoomChecks.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

using RegionGrid = SolutionCounter::RegionGrid;

RegionGrid columns_as_regions()
{
    RegionGrid grid{};
    for (auto& row : grid) {
        for (int c = 0; c < 8; ++c) {
            row[c] = c;
        }
    }
    return grid;
}

// With every column its own region, the regions add no constraint: the arrangements are the
// permutations of 8 whose neighbours never differ by 1, of which there are 5242.
TEST(SolutionCounter, FindsEveryArrangementWhenTheCapAllows)
{
    SolutionCounter counter(columns_as_regions());
    const auto& found = counter._find_solutions({}, 100000);
    EXPECT_EQ(found.size(), 5242u);
    // The search's order: rows top to bottom, columns ascending.
    EXPECT_EQ(found.front(), (SolutionCounter::Solution{0, 2, 4, 1, 5, 7, 3, 6}));
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
}

TEST(SolutionCounter, StopsAtTheCap)
{
    SolutionCounter counter(columns_as_regions());
    EXPECT_EQ(counter._find_solutions({}, 2).size(), 2u);
    EXPECT_EQ(counter._find_solutions({}, 1).size(), 1u);
    EXPECT_TRUE(counter._find_solutions({}, 0).empty());
}

TEST(SolutionCounter, KeepsClueRowsToTheirClueColumn)
{
    SolutionCounter counter(columns_as_regions());
    const std::vector<Cell> clues = {{0, 3}, {7, 0}};
    const auto& found = counter._find_solutions(clues, 100000);
    ASSERT_FALSE(found.empty());
    for (const auto& solution : found) {
        EXPECT_EQ(solution[0], 3);
        EXPECT_EQ(solution[7], 0);
    }
}

TEST(SolutionCounter, FindsNothingForCluesThatBreakARule)
{
    SolutionCounter counter(columns_as_regions());
    const std::vector<Cell> touching = {{2, 3}, {3, 4}};
    EXPECT_TRUE(counter._find_solutions(touching, 2).empty());
    const std::vector<Cell> same_column = {{0, 5}, {6, 5}};
    EXPECT_TRUE(counter._find_solutions(same_column, 2).empty());
    const std::vector<Cell> off_the_grid = {{1, 8}};
    EXPECT_TRUE(counter._find_solutions(off_the_grid, 2).empty());
}

TEST(SolutionCounter, StartsEveryCountAfresh)
{
    SolutionCounter counter(columns_as_regions());
    const std::vector<Cell> clue = {{0, 0}};
    const std::size_t with_clue = counter._find_solutions(clue, 100000).size();
    EXPECT_EQ(counter._find_solutions({}, 100000).size(), 5242u);
    EXPECT_EQ(counter._find_solutions(clue, 100000).size(), with_clue);
}

TEST(SolutionCounter, FindsOnlyTheStoredSolutionOfEveryShippedRoomWithItsClues)
{
    for (const json& room : testing::shipped_rooms()) {
        const auto grid = testing::region_grid(room);
        ASSERT_TRUE(grid);
        SolutionCounter counter(*grid);
        const auto& found = counter._find_solutions(testing::clue_cells(room), 2);
        ASSERT_EQ(found.size(), 1u) << Json::get(room, "id");
        EXPECT_EQ(json(found[0]), Json::get(room, "solution"));
    }
}

}  // namespace
}  // namespace tuckery
