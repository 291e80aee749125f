/*
 * Checks that free play turns shipped rooms into variants that are the same puzzle seen
 * differently: turned or mirrored, with the regions relabelled. A seed and an index give the
 * parameters, namely a source room, a symmetry and a label map, and the variant is built from
 * those. Most checks compare a variant with its source, and undo() carries one all the way back.
 * The remaining tests put their own level file, or a store that cannot read, in place of the
 * shipped one to see what comes out of missing, malformed and odd rooms.
 */
#include "content/FreePlay.h"

#include "CapturedLog.h"
#include "FailingStore.h"
#include "RoomChecks.h"
#include "core/Random.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace tuckery {
namespace {

using testing::CapturedLog;
using testing::TempDir;

// Accepts reals and whole numbers alike, so lists from either form of the data can be compared as
// ints.
std::vector<int> ints_of(const json& value)
{
    std::vector<int> ints;
    for (const json& item : value) {
        ints.push_back(Json::to_int(item));
    }
    return ints;
}

// Sorted so that the sizes no longer depend on which label a region has. Labels index the list
// directly and must lie between 0 and 7.
std::vector<int> sorted_sizes(const SolutionCounter::RegionGrid& grid)
{
    std::vector<int> sizes(8);
    for (const auto& row : grid) {
        for (const int label : row) {
            ++sizes[label];
        }
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

int walls(const SolutionCounter::RegionGrid& grid)
{
    int count = 0;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Looks only down and to the right, so each pair of neighbours is counted once; the
            // bounds tests come first to keep the last row and column inside the grid. Turning,
            // mirroring or relabelling a room leaves the count unchanged.
            count += (r + 1 < 8 && grid[r][c] != grid[r + 1][c]) + (c + 1 < 8 && grid[r][c] != grid[r][c + 1]);
        }
    }
    return count;
}

// Maps every cell and label of a variant back through the inverse symmetry and map.
json undo(const json& variant, const json& params)
{
    const int back = FreePlay::inverse_symmetry(Json::to_int(params["symmetry"]));
    const std::vector<int> inverse_map = ints_of(params["inverse_map"]);
    // A copy to write into while variant is read. Writing into the grid being read would overwrite
    // cells whose turn has not come yet.
    json room = variant;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const Cell to = FreePlay::transform_cell(r, c, back);
            // region_map leads from a source label to the variant's label, so the inverse map is
            // what brings a label back.
            room["regions"][to.row][to.col] = static_cast<double>(inverse_map[Json::to_int(variant["regions"][r][c])]);
        }
        const Cell to = FreePlay::transform_cell(r, Json::to_int(variant["solution"][r]), back);
        // A quarter turn swaps rows with columns, so the transformed row decides which entry is
        // written. Under symmetry 1 the guest on (1, 2) moves to (2, 6), so entry 2 becomes 6.
        room["solution"][to.row] = static_cast<double>(to.col);
    }
    // Clues are mapped one by one in place, so comparing the result with the source also checks
    // that their order was kept.
    for (std::size_t i = 0; i < variant["clues"].size(); ++i) {
        const Cell to = FreePlay::transform_cell(Json::to_int(variant["clues"][i][0]), Json::to_int(variant["clues"][i][1]), back);
        room["clues"][i] = {static_cast<double>(to.row), static_cast<double>(to.col)};
    }
    return room;
}

class FreePlayOverShippedRooms : public ::testing::Test {
protected:
    // Installed before sources_ is read, because members are initialised in the order they are
    // declared.
    const ScopedResourceStore store_{testing::source_dir()};
    const json sources_ = FreePlay::all_source_levels();
};

TEST_F(FreePlayOverShippedRooms, ReadsThirtySourceRooms) { EXPECT_EQ(sources_, testing::shipped_rooms()); }

TEST_F(FreePlayOverShippedRooms, VariantsFromRoomsReadOnceMatchThoseThatReadTheFile)
{
    for (const auto& [seed, index] : {std::pair{0, 0}, {41, 7}, {999999, 29}, {-5, 3}}) {
        EXPECT_EQ(FreePlay::variant(sources_, seed, index), FreePlay::variant(seed, index)) << seed << " " << index;
    }
    // Source rooms that are not an array give an empty object, the same answer as a file without
    // rooms.
    EXPECT_EQ(FreePlay::variant(json::object({{"a", 1}}), 1, 2), json::object());
}

TEST_F(FreePlayOverShippedRooms, MakesVariantsThatKeepTheirSourcesPuzzle)
{
    for (int seed = 0; seed <= 3; ++seed) {
        for (int index = 0; index <= 14; ++index) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " index " << index);
            // Parameters and variant come from separate calls, so the checks below hold only if
            // both derive the same choices from the seed and index.
            const json params = FreePlay::variant_params(seed, index);
            const json variant = FreePlay::variant(seed, index);
            ASSERT_FALSE(params.empty());
            ASSERT_FALSE(variant.empty());

            const int source_index = Json::to_int(params["source_index"]);
            ASSERT_GE(source_index, 0);
            ASSERT_LT(source_index, 30);
            EXPECT_EQ(source_index, (seed + index) % 30);
            const json& source = sources_[source_index];
            EXPECT_EQ(Json::to_int(source["n"]), 8);

            std::vector<std::string> keys, source_keys;
            for (const auto& [key, value] : variant.items()) {
                keys.push_back(key);
            }
            for (const auto& [key, value] : source.items()) {
                source_keys.push_back(key);
            }
            EXPECT_EQ(keys, source_keys);
            EXPECT_EQ(variant["n"], source["n"]);
            // JSON numbers compare by value, so 8 and 8.0 pass the line above alike; the stored
            // type needs a check of its own.
            EXPECT_TRUE(variant["n"].is_number_float());
            EXPECT_EQ(variant["id"], source["id"]);

            const std::vector<int> region_map = ints_of(params["region_map"]);
            const std::vector<int> inverse_map = ints_of(params["inverse_map"]);
            std::vector<int> sorted = region_map;
            std::sort(sorted.begin(), sorted.end());
            // Each label from 0 to 7 appears once, so no two regions can merge under the new
            // labels.
            EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(inverse_map[region_map[i]], i);
            }

            const auto grid = testing::region_grid(variant);
            const auto source_grid = testing::region_grid(source);
            ASSERT_TRUE(grid);
            ASSERT_TRUE(source_grid);
            std::map<int, int> cells_per_label, source_cells_per_label;
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    ++cells_per_label[(*grid)[r][c]];
                    // Counts the source's cells under the label they should have in the variant,
                    // so the two maps must agree label by label and not just in their sizes.
                    ++source_cells_per_label[region_map[(*source_grid)[r][c]]];
                }
            }
            EXPECT_EQ(cells_per_label, source_cells_per_label);
            EXPECT_EQ(sorted_sizes(*grid), sorted_sizes(*source_grid));
            EXPECT_EQ(walls(*grid), walls(*source_grid));

            EXPECT_EQ(variant["clues"].size(), source["clues"].size());
            EXPECT_TRUE(testing::is_playable_room(variant));
            // The strongest check of the loop: with symmetry and labels undone, regions, solution
            // and clues must all equal the source's.
            EXPECT_EQ(undo(variant, params), testing::with_real_numbers(source));
        }
    }
}

TEST_F(FreePlayOverShippedRooms, UsesEveryRoomOnceInThirtyVariantsOfASeed)
{
    std::vector<int> order;
    for (int index = 0; index < 30; ++index) {
        ASSERT_FALSE(FreePlay::variant(1234, index).empty());
        order.push_back(Json::to_int(FreePlay::variant_params(1234, index)["source_index"]));
    }
    // 1234 % 30 is 4, so the run starts at room 4 and wraps to room 0 at index 26.
    ASSERT_EQ(order.front(), 1234 % 30);
    for (int index = 0; index < 30; ++index) {
        EXPECT_EQ(order[index], (1234 + index) % 30);
    }
}

TEST_F(FreePlayOverShippedRooms, WrapsNegativeSeedsIntoTheRoomList)
{
    EXPECT_EQ(FreePlay::variant_params(-1, 0)["source_index"], 29);
    // The sum is -61, for which % gives -1 in C++; the index has to be wrapped up to 29 to stay
    // inside the list.
    EXPECT_EQ(FreePlay::variant_params(-31, -30)["source_index"], 29);
}

// The generator's seed is seed XOR (index × 2654435761) in 64-bit two's complement; the
// expected seeds were worked out apart from the code.
TEST_F(FreePlayOverShippedRooms, SeedsEachVariantFromItsSeedAndIndex)
{
    // For the first case 3 × 2654435761 = 7963307283, and XOR with 5 changes its low bits to give
    // 7963307286. In the second the product no longer fits in 64 bits and wraps.
    const std::vector<std::tuple<std::int64_t, std::int64_t, std::uint64_t>> cases = {
        {5, 3, 7963307286u},
        {-7, std::int64_t{1} << 33, 14092058581763358713u},
    };
    for (const auto& [seed, index, generator_seed] : cases) {
        Random random(generator_seed);
        // The order of the draws matters: the symmetry is taken first and the shuffle uses what
        // follows, so exchanging them would give other variants for the same seeds.
        const int symmetry = random.uniform(0, 7);
        std::vector<int> region_map = {0, 1, 2, 3, 4, 5, 6, 7};
        random.shuffle(region_map);
        const json params = FreePlay::variant_params(seed, index);
        EXPECT_EQ(params["symmetry"], symmetry);
        EXPECT_EQ(params["region_map"], json(region_map));
    }
}

TEST(FreePlayTransformCell, MapsTheCornerByEachSymmetry)
{
    // Symmetries 8 and -1 lie outside the range and leave the cell where it is. The corner cannot
    // tell all symmetries apart, since 0 and 6 both keep it.
    const std::vector<std::pair<int, Cell>> cases = {{0, {0, 0}}, {1, {0, 7}}, {2, {7, 7}}, {3, {7, 0}}, {4, {0, 7}},
                                                     {5, {7, 0}}, {6, {0, 0}}, {7, {7, 7}}, {8, {0, 0}}, {-1, {0, 0}}};
    for (const auto& [symmetry, corner] : cases) {
        EXPECT_EQ(FreePlay::transform_cell(0, 0, symmetry), corner) << "symmetry " << symmetry;
    }
    EXPECT_EQ(FreePlay::transform_cell(1, 2, 1), (Cell{2, 6}));
    // With side 4, symmetry 7 takes (r, c) to (3 - c, 3 - r), so (1, 2) lands on itself; with side
    // 8 it would go to (5, 6).
    EXPECT_EQ(FreePlay::transform_cell(1, 2, 7, 4), (Cell{1, 2}));
}

TEST(FreePlayTransformCell, IsUndoneByItsInverseSymmetry)
{
    for (int symmetry = -1; symmetry <= 8; ++symmetry) {
        std::set<std::pair<int, int>> images;
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                const Cell to = FreePlay::transform_cell(r, c, symmetry);
                images.insert({to.row, to.col});
                EXPECT_EQ(FreePlay::transform_cell(to.row, to.col, FreePlay::inverse_symmetry(symmetry)), (Cell{r, c}));
            }
        }
        // 64 different images from 64 cells mean that no two cells land on the same place.
        EXPECT_EQ(images.size(), 64u) << "symmetry " << symmetry;
    }
}

TEST(FreePlayInverseSymmetry, SwapsTheQuarterTurnsAndKeepsTheRest)
{
    EXPECT_EQ(FreePlay::inverse_symmetry(1), 3);
    EXPECT_EQ(FreePlay::inverse_symmetry(3), 1);
    // A half turn or a mirror is its own inverse, and a symmetry outside 0 to 7 moves nothing, so
    // it needs no other number to undo it.
    for (const int symmetry : {0, 2, 4, 5, 6, 7, 8, -1}) {
        EXPECT_EQ(FreePlay::inverse_symmetry(symmetry), symmetry);
    }
}

// One state of the level file and the warning it should cause; an empty warning means that nothing
// is logged.
struct FileCase {
    const char* name;
    std::optional<const char*> text;  // none: no file
    const char* warning;
};

class FreePlayWithoutRooms : public ::testing::TestWithParam<FileCase> {};

TEST_P(FreePlayWithoutRooms, GivesEmptyResultsAndWarnsOncePerRead)
{
    const TempDir dir;
    if (GetParam().text) {
        dir.write(FreePlay::LEVELS_PATH, *GetParam().text);
    }
    const ScopedResourceStore store(dir.path());
    const CapturedLog log;

    EXPECT_EQ(FreePlay::all_source_levels(), json::array());
    EXPECT_EQ(FreePlay::variant_params(3, 4), json::object());
    EXPECT_EQ(FreePlay::variant(3, 4), json::object());
    // Each of the three calls above reads the file for itself, so a bad file is warned about three
    // times.
    const std::size_t expected = std::string_view(GetParam().warning).empty() ? 0 : 3;
    ASSERT_EQ(log.entries.size(), expected);
    for (const auto& [level, message] : log.entries) {
        EXPECT_EQ(level, Log::Level::Warning);
        EXPECT_EQ(message, GetParam().warning);
    }
}

// An array without a single object is still a readable file, so the last two cases give empty
// results in silence.
INSTANTIATE_TEST_SUITE_P(
    Files, FreePlayWithoutRooms,
    ::testing::Values(FileCase{"Missing", std::nullopt, "FreePlay: no level file at data/levels.json"},
                      FileCase{"NotJson", "[{", "FreePlay: data/levels.json is not a JSON array"},
                      FileCase{"Object", "{}", "FreePlay: data/levels.json is not a JSON array"},
                      FileCase{"EmptyArray", "[]", ""},
                      FileCase{"NoObjects", "[1, \"room\", null, [[0]]]", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FreePlayWithoutRooms, WarnsWhenTheFileCannotBeOpened)
{
    // Its files exist but cannot be read, which must give another message than a missing file
    // does.
    const testing::ScopedUnreadableStore store;
    const CapturedLog log;
    EXPECT_EQ(FreePlay::variant(0, 0), json::object());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].second, "FreePlay: could not open data/levels.json");
}

TEST(FreePlaySourceLevels, SkipElementsThatAreNotRooms)
{
    const TempDir dir;
    dir.write(FreePlay::LEVELS_PATH, R"([1, {"id": "a"}, "x", null, {"id": "b"}, []])");
    const ScopedResourceStore store(dir.path());
    EXPECT_EQ(FreePlay::all_source_levels(), json::parse(R"([{"id": "a"}, {"id": "b"}])"));
    // The index applies to the list after the skipping: two rooms remain, so (0 + 3) % 2 = 1 picks
    // room "b", the fifth element of the file.
    EXPECT_EQ(FreePlay::variant_params(0, 3)["source_index"], 1);
}

TEST(FreePlayVariant, IsTheSameForRealsAndWholeNumbers)
{
    const TempDir wholes;
    const TempDir reals;
    const json rooms = testing::shipped_rooms();
    wholes.write(FreePlay::LEVELS_PATH, Json::dump(rooms));
    reals.write(FreePlay::LEVELS_PATH, Json::dump(testing::with_real_numbers(rooms)));
    for (int index = 0; index < 8; ++index) {
        // Declared outside the block so that it outlasts the first store, which is gone before the
        // second is installed.
        json from_wholes;
        {
            const ScopedResourceStore store(wholes.path());
            from_wholes = FreePlay::variant(77, index);
        }
        const ScopedResourceStore store(reals.path());
        EXPECT_EQ(FreePlay::variant(77, index), from_wholes);
    }
}

// Rooms no generator writes still give a room-shaped answer, or none, and never a crash.
class FreePlayOddRoom : public ::testing::TestWithParam<const char*> {};

TEST_P(FreePlayOddRoom, GivesAnEmptyOrWellShapedVariant)
{
    const TempDir dir;
    // The odd room is the file's sole element, so the eight indexes all draw on it and differ only
    // in symmetry and labels.
    dir.write(FreePlay::LEVELS_PATH, std::string("[") + GetParam() + "]");
    const ScopedResourceStore store(dir.path());
    for (int index = 0; index < 8; ++index) {
        const json variant = FreePlay::variant(0, index);
        if (variant.empty()) {
            continue;
        }
        // The shape is measured against the variant's own n, because a room may state a side other
        // than 8.
        const int n = Json::to_int(variant["n"]);
        ASSERT_EQ(variant["regions"].size(), static_cast<std::size_t>(n));
        for (const json& row : variant["regions"]) {
            EXPECT_EQ(row.size(), static_cast<std::size_t>(n));
        }
        EXPECT_EQ(variant["solution"].size(), static_cast<std::size_t>(n));
        EXPECT_TRUE(variant["clues"].is_array());
        EXPECT_TRUE(variant["id"].is_string());
    }
}

// An empty object still counts as a room and is not skipped. The others mix ragged rows, wrong
// types, cells off the grid, and numbers such as 1e12 and 1e300 that do not fit in a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Rooms, FreePlayOddRoom,
                         ::testing::Values(R"({})", R"({"n": "eight", "id": 3})", R"({"n": 1e12})", R"({"n": -4})",
                                           R"({"n": 3.0, "regions": [[0, 1, 2], [5], "row", [9, -3, 1, 1]]})",
                                           R"({"regions": {"a": 1}, "solution": [99, -5, "x", 2.5], "clues": 4})",
                                           R"({"clues": [[1], "x", [2.0, 3.0], [1, 2, 3], [-9, 40]]})",
                                           R"({"n": 8, "regions": [[1e300, -1e300, null]], "solution": [1e300]})"));

}  // namespace
}  // namespace tuckery
