/*
 * Tests Levels::load_all against files written to a temporary directory, then tests the rooms that
 * ship in the source tree. Each loading test puts a ScopedResourceStore over its directory before
 * it calls load_all, and several of them hold a CapturedLog to see which warnings were raised. The
 * shipped rooms come through testing::shipped_rooms and are judged by the room checks and by
 * loading them into a Board.
 */
#include "content/Levels.h"

#include "CapturedLog.h"
#include "FailingStore.h"
#include "RoomChecks.h"
#include "core/Board.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace tuckery {
namespace {

using testing::CapturedLog;
using testing::TempDir;

// One level file and what loading it should give. A text of nullopt writes no file, while ""
// writes an empty one, and the two lead to different warnings.
struct FileCase {
    const char* name;
    std::optional<const char*> text;  // none: no file at all
    std::size_t rooms;
    const char* warning;  // "" for none
};

class LevelsLoadAll : public ::testing::TestWithParam<FileCase> {};

TEST_P(LevelsLoadAll, GivesTheArrayOrAnEmptyListWithOneWarning)
{
    const TempDir dir;
    if (GetParam().text) {
        dir.write(Levels::PATH, *GetParam().text);
    }
    const ScopedResourceStore store(dir.path());
    const CapturedLog log;

    const json rooms = Levels::load_all();

    EXPECT_TRUE(rooms.is_array());
    EXPECT_EQ(rooms.size(), GetParam().rooms);
    if (std::string_view(GetParam().warning).empty()) {
        EXPECT_TRUE(log.entries.empty());
    } else {
        // ASSERT ends the test on a wrong count, so entries[0] is not read from an empty list.
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].first, Log::Level::Warning);
        EXPECT_EQ(log.entries[0].second, GetParam().warning);
    }
}

// Whatever parses to something other than an array shares one warning with text that does not
// parse. The elements themselves are not judged: OddElements holds an object, 7, "x", null and [],
// and all 5 are counted.
INSTANTIATE_TEST_SUITE_P(
    Files, LevelsLoadAll,
    ::testing::Values(
        FileCase{"Missing", std::nullopt, 0, "No level file at data/levels.json. Run tools/generate_levels."},
        FileCase{"NotJson", "[{\"id\": ", 0, "data/levels.json did not contain a JSON array."},
        FileCase{"Object", "{\"id\": \"room-01\"}", 0, "data/levels.json did not contain a JSON array."},
        FileCase{"Number", "30", 0, "data/levels.json did not contain a JSON array."},
        FileCase{"Empty", "", 0, "data/levels.json did not contain a JSON array."},
        FileCase{"EmptyArray", "[]", 0, ""},
        FileCase{"OddElements", "[{\"id\": \"room-01\"}, 7, \"x\", null, []]", 5, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelsLoadAll, WarnsWhenTheFileCannotBeOpened)
{
    const testing::ScopedUnreadableStore store;
    const CapturedLog log;
    EXPECT_EQ(Levels::load_all(), json::array());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].second, "Could not open data/levels.json.");
}

TEST(LevelsLoadAll, ReturnsTheElementsUnchangedInFileOrder)
{
    const TempDir dir;
    dir.write(Levels::PATH, R"([{"id": "b", "n": 8.0}, {"id": "a"}, 3])");
    const ScopedResourceStore store(dir.path());
    EXPECT_EQ(Levels::load_all(), json::parse(R"([{"id": "b", "n": 8.0}, {"id": "a"}, 3])"));
}

TEST(LevelsLoadAll, ReadsTheFileAfreshOnEveryCall)
{
    // The store stays open across both writes, so a result kept from the first call would still
    // have size 1 at the second check.
    const TempDir dir;
    const ScopedResourceStore store(dir.path());
    dir.write(Levels::PATH, R"([{"id": "room-01"}])");
    EXPECT_EQ(Levels::load_all().size(), 1u);
    dir.write(Levels::PATH, R"([{"id": "room-01"}, {"id": "room-02"}])");
    EXPECT_EQ(Levels::load_all().size(), 2u);
}

TEST(ShippedLevels, HoldThirtyCampaignRoomsInOrder)
{
    const CapturedLog log;
    const json rooms = testing::shipped_rooms();
    EXPECT_TRUE(log.entries.empty());
    ASSERT_EQ(rooms.size(), 30u);
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // Ids count from 1 while the index counts from 0, so index 0 must hold room-01 and index
        // 29 room-30.
        const std::string id = testing::room_id(static_cast<int>(i) + 1);
        EXPECT_EQ(Json::get(rooms[i], "id"), id);
        // The tests read id, n, regions, solution and clues, so a count of five leaves no place
        // for a further key beside them.
        EXPECT_EQ(rooms[i].size(), 5u) << id;
        EXPECT_TRUE(testing::is_campaign_room(rooms[i])) << id;
    }
}

TEST(ShippedLevels, FixExactlyTheirClueCellsOnABoard)
{
    for (const json& room : testing::shipped_rooms()) {
        Board board;
        board.set_level(room);
        std::set<std::pair<int, int>> clues;
        for (const Cell& clue : testing::clue_cells(room)) {
            clues.insert({clue.row, clue.col});
        }
        EXPECT_EQ(board.fixed(), clues) << Json::to_text(Json::get(room, "id"));
    }
}

// The same room written with 8.0 for 8 is the same room to every reader.
TEST(ShippedLevels, PlayAlikeWithZeroFractionNumbers)
{
    // at(0) refers into a temporary array, so the room is copied out before that array is gone.
    const json room = testing::shipped_rooms().at(0);
    const TempDir dir;
    dir.write(Levels::PATH, Json::dump(json::array({testing::with_real_numbers(room)})));
    const ScopedResourceStore store(dir.path());
    const json loaded = Levels::load_all().at(0);
    // Comparing json numbers with == treats 8 and 8.0 as equal, so the stored type is asked for
    // directly. Otherwise the test could pass without a single real number in the file.
    ASSERT_TRUE(Json::get(loaded, "n").is_number_float());
    EXPECT_TRUE(testing::is_campaign_room(loaded));
    Board from_reals;
    from_reals.set_level(loaded);
    Board from_wholes;
    from_wholes.set_level(room);
    EXPECT_EQ(from_reals.regions(), from_wholes.regions());
    EXPECT_EQ(from_reals.solution(), from_wholes.solution());
    EXPECT_EQ(from_reals.fixed(), from_wholes.fixed());
}

}  // namespace
}  // namespace tuckery
