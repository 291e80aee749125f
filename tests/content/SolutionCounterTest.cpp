/*
 * Tests the search for legal rat arrangements: its cap, its order, its handling of clues and its
 * independence from earlier calls. Most tests use a grid whose regions are its columns, where the
 * number of arrangements is known. A second, unpruned search written here supplies the expected
 * counts for random grids, and the shipped rooms must each give back their stored solution.
 */
#include "content/SolutionCounter.h"

#include "RoomChecks.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>

namespace tuckery {
namespace {

using RegionGrid = SolutionCounter::RegionGrid;

// Every row reads 0 to 7, so a cell's label equals its column and the region rule repeats the
// column rule.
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
    // The cap of 100000 lies above 8! = 40320, the number of ways to fill rows and columns, so it
    // cannot cut the search short.
    const auto& found = counter._find_solutions({}, 100000);
    EXPECT_EQ(found.size(), 5242u);
    // The search's order: rows top to bottom, columns ascending.
    EXPECT_EQ(found.front(), (SolutionCounter::Solution{0, 2, 4, 1, 5, 7, 3, 6}));
    // In the first arrangement, 0, 2, 4, 1 cannot go on with 3: that leaves 5, 6 and 7, and 6
    // would have to stand next to 5 or 7 in any order. The search therefore moves on to 5, 7, 3,
    // 6.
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
    // Rows 2 and 3 follow each other and columns 3 and 4 differ by 1, so these two rats touch at a
    // corner.
    const std::vector<Cell> touching = {{2, 3}, {3, 4}};
    EXPECT_TRUE(counter._find_solutions(touching, 2).empty());
    const std::vector<Cell> same_column = {{0, 5}, {6, 5}};
    EXPECT_TRUE(counter._find_solutions(same_column, 2).empty());
    // No column can match 8 or -1, so such a clue leaves its row without a place instead of being
    // ignored.
    for (const Cell off_the_grid : {Cell{1, 8}, Cell{1, -1}}) {
        const std::vector<Cell> clue = {off_the_grid};
        EXPECT_TRUE(counter._find_solutions(clue, 2).empty()) << off_the_grid.col;
    }
}

TEST(SolutionCounter, TakesTheLastClueOfARow)
{
    SolutionCounter counter(columns_as_regions());
    const std::vector<Cell> replaced = {{4, 6}, {4, 1}};
    const std::vector<Cell> last = {{4, 1}};
    const std::size_t expected = counter._find_solutions(last, 100000).size();
    // Without this, two empty results would count as agreement.
    ASSERT_GT(expected, 0u);
    // The replaced clue's column stays open to the other rows.
    EXPECT_EQ(counter._find_solutions(replaced, 100000).size(), expected);
}

// The pruned search against a plain one that follows the rules and nothing else.
int plain_count(const SolutionCounter::RegionGrid& regions, const std::vector<Cell>& clues, int cap)
{
    std::array<std::optional<int>, 8> clue_cols;
    for (const Cell& clue : clues) {
        // A later clue overwrites an earlier one in the same row, which is the behaviour
        // TakesTheLastClueOfARow asks of the counter. Clue rows must be 0 to 7, as they index the
        // array.
        clue_cols[clue.row] = clue.col;
    }
    int found = 0;
    std::array<int, 8> cols{};
    // The used columns and regions are bit masks passed by value, so going back needs no undo.
    // cols needs none either: each row writes its entry before the next row reads it.
    // std::function lets the lambda call itself.
    const std::function<void(int, unsigned, unsigned)> place = [&](int row, unsigned used_cols, unsigned used_regions) {
        if (found >= cap) {
            return;
        }
        if (row == 8) {
            ++found;
            return;
        }
        for (int col = 0; col < 8; ++col) {
            const int region = regions[row][col];
            // The region's range is tested before the region is used as a shift count. Comparing
            // with the previous row alone covers touching, since rats two or more rows apart
            // cannot touch.
            if ((clue_cols[row] && *clue_cols[row] != col) || region < 0 || region >= 8 || (used_cols >> col & 1) ||
                (used_regions >> region & 1) || (row > 0 && std::abs(col - cols[row - 1]) < 2)) {
                continue;
            }
            cols[row] = col;
            place(row + 1, used_cols | 1u << col, used_regions | 1u << region);
        }
    };
    place(0, 0, 0);
    return found;
}

TEST(SolutionCounter, CountsWhatAPlainSearchOfTheRulesCounts)
{
    Random random(4242);
    for (int round = 0; round < 400; ++round) {
        // Blocks of three by three give few solutions, scattered labels many, or none.
        const bool blocks = round % 2 == 0;
        SolutionCounter::RegionGrid regions{};
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                // The block formula runs from 0 to 8, and % 8 folds the last block onto 0: cell
                // (7, 7) gives 2 * 3 + 2 = 8, so region 0 consists of two separate corners.
                regions[r][c] = blocks ? ((r / 3) * 3 + c / 3) % 8 : random.uniform(0, 7);
            }
        }
        std::vector<Cell> clues;
        // The clues are drawn independently, so they can share a row or contradict each other;
        // both searches must then still agree.
        for (int i = random.uniform(0, 3); i > 0; --i) {
            clues.push_back({random.uniform(0, 7), random.uniform(0, 7)});
        }
        SolutionCounter counter(regions);
        // The small caps compare the early stop, the large one the count itself.
        for (const int cap : {1, 2, 1000}) {
            EXPECT_EQ(static_cast<int>(counter._find_solutions(clues, cap).size()), plain_count(regions, clues, cap))
                << "round " << round << " cap " << cap;
        }
    }
}

TEST(SolutionCounter, StartsEveryCountAfresh)
{
    // One counter runs with a clue, without and with it again, so a clue or result left over from
    // an earlier call would change a later count.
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
        // ASSERT keeps found[0] from being read when nothing was found.
        ASSERT_EQ(found.size(), 1u) << Json::get(room, "id");
        EXPECT_EQ(json(found[0]), Json::get(room, "solution"));
    }
}

}  // namespace
}  // namespace tuckery
