// Lookups, art paths and the catalogue's cache, over guest files written for each test.

#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tuckery {
namespace {

// Writes a guest file into a temporary folder, points the resource store at that folder and checks
// what Guests reads back through its lookups. Guests keeps a loaded catalogue between calls, so
// the fixture clears that cache before and after each test; otherwise one test's guests would
// answer the next one's questions. A test therefore writes its file first and looks up afterwards.
// The parameterised suites vary the room number and the kind of broken file, while the portrait
// tests stand apart and use neither folder nor store.
class GuestsFromFile : public ::testing::Test {
protected:
    void SetUp() override { Guests::reset_cache(); }
    void TearDown() override { Guests::reset_cache(); }

    // Replaces the whole file but leaves the cache alone, so a catalogue already loaded stays in
    // use until reset_cache().
    void write_guests(std::string_view text) const { dir_.write(Guests::PATH, text); }

    // Has to be declared before store_, whose initialiser asks it for its path.
    testing::TempDir dir_;
    ScopedResourceStore store_{dir_.path()};
};

constexpr std::string_view SMALL_CATALOGUE = R"([
    {"id": "miso", "name": "Miso", "unlock_room": 0},
    {"id": "drifter", "name": "No room named"},
    {"id": "pepper", "unlock_room": 1.0},
    {"id": "late", "unlock_room": 3.7},
    {"id": "pepper", "name": "A second Pepper", "unlock_room": 1},
    {"name": "Nobody", "unlock_room": 4}
])";

TEST_F(GuestsFromFile, ByIdFindsTheFirstRecordWithThatId)
{
    write_guests(SMALL_CATALOGUE);
    EXPECT_EQ(Guests::by_id("miso")["name"], "Miso");
    // The second Pepper has a name and the first has none, so a missing name shows which record
    // was returned.
    EXPECT_FALSE(Guests::by_id("pepper").contains("name"));
}

TEST_F(GuestsFromFile, ByIdOfAnUnknownIdIsAnEmptyObject)
{
    write_guests(SMALL_CATALOGUE);
    const json none = Guests::by_id("crumb");
    EXPECT_TRUE(none.is_object());
    EXPECT_TRUE(none.empty());
}

struct RoomCase {
    int room;
    const char* expected_id;  // nullptr: no guest names the room
};

class GuestsForRoom : public GuestsFromFile, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(GuestsForRoom, FindsTheFirstGuestNamingTheRoom)
{
    write_guests(SMALL_CATALOGUE);
    const json guest = Guests::for_room(GetParam().room);
    ASSERT_TRUE(guest.is_object());
    // Tests the pointer, not the text: room 4 expects "" and so still demands a record, whose
    // missing id reads as empty text.
    if (GetParam().expected_id) {
        ASSERT_FALSE(guest.empty());
        EXPECT_EQ(Json::to_text(Json::get(guest, "id")), GetParam().expected_id);
    } else {
        EXPECT_TRUE(guest.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, GuestsForRoom,
                         ::testing::Values(RoomCase{0, "miso"},    // the drifter, without a room, is skipped
                                           RoomCase{1, "pepper"},  // 1.0 counts as 1, and the first Pepper wins
                                           RoomCase{3, "late"},    // 3.7 is cut to 3
                                           RoomCase{4, ""},        // a record without an id still matches
                                           RoomCase{2, nullptr}, RoomCase{31, nullptr}));

TEST_F(GuestsFromFile, ForRoomZeroSkipsARecordWithoutUnlockRoom)
{
    // If a missing unlock_room were read as 0, the drifter would be found here.
    write_guests(R"([{"id": "drifter"}])");
    EXPECT_TRUE(Guests::for_room(0).empty());
}

TEST_F(GuestsFromFile, IdsFollowTheFileAndGiveEmptyTextForAMissingId)
{
    write_guests(SMALL_CATALOGUE);
    // Six records give six entries: the repeated id stays, and a record without an id keeps its
    // place.
    EXPECT_EQ(Guests::ids(), (std::vector<std::string>{"miso", "drifter", "pepper", "late", "pepper", ""}));
}

struct BrokenFileCase {
    const char* name;
    const char* text;  // nullptr: no file at all
};

class GuestsFromBrokenFile : public GuestsFromFile, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(GuestsFromBrokenFile, GiveAnEmptyCatalogueAndTryAgainNextTime)
{
    if (GetParam().text) {
        write_guests(GetParam().text);
    }
    EXPECT_TRUE(Guests::all().is_array());
    EXPECT_TRUE(Guests::all().empty());
    EXPECT_TRUE(Guests::ids().empty());
    EXPECT_TRUE(Guests::by_id("miso").empty());
    EXPECT_TRUE(Guests::for_room(0).empty());

    // Written without reset_cache(), so this passes only if the empty result above was not kept as
    // the catalogue.
    write_guests(R"([{"id": "miso", "unlock_room": 0}])");
    EXPECT_EQ(Guests::ids(), std::vector<std::string>{"miso"});
}

// "Empty" differs from "Missing": its text is a valid pointer to "", so a file of no bytes is
// written.
INSTANTIATE_TEST_SUITE_P(Files, GuestsFromBrokenFile,
                         ::testing::Values(BrokenFileCase{"Missing", nullptr}, BrokenFileCase{"Malformed", "[{\"id\": "},
                                           BrokenFileCase{"AnObject", R"({"id": "miso"})"},
                                           BrokenFileCase{"AnEmptyArray", "[]"}, BrokenFileCase{"Empty", ""},
                                           BrokenFileCase{"NotText", "\xff\xfe["}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestsFromFile, KeepTheFirstCatalogueItLoadsEvenWhenTheFileChanges)
{
    write_guests(R"([{"id": "miso"}])");
    ASSERT_EQ(Guests::all().size(), 1u);
    write_guests(R"([{"id": "miso"}, {"id": "pepper"}])");
    EXPECT_EQ(Guests::all().size(), 1u);

    Guests::reset_cache();
    EXPECT_EQ(Guests::all().size(), 2u);
}

TEST_F(GuestsFromFile, SurviveRecordsThatAreNotObjects)
{
    write_guests(R"([3, "pepper", null, ["miso"], {"id": "miso", "unlock_room": "1"}])");
    // The four elements that are not objects still hold their places, as empty text.
    EXPECT_EQ(Guests::ids(), (std::vector<std::string>{"", "", "", "", "miso"}));
    EXPECT_EQ(Guests::by_id("miso")["unlock_room"], "1");
    // The room is the text "1" here, which does not count as the number 1.
    EXPECT_TRUE(Guests::for_room(1).empty());
}

struct PortraitCase {
    const char* size;
    const char* expected;
};

class GuestPortrait : public ::testing::TestWithParam<PortraitCase> {};

TEST_P(GuestPortrait, NamesTheArtFileForTheSize)
{
    EXPECT_EQ(Guests::portrait("pepper", GetParam().size), GetParam().expected);
}

// "full" is the one size here whose folder has another name, cards; the others name their folder
// themselves.
INSTANTIATE_TEST_SUITE_P(Sizes, GuestPortrait,
                         ::testing::Values(PortraitCase{"thumbs", "art/guests/thumbs/pepper.png"},
                                           PortraitCase{"full", "art/guests/cards/pepper.png"},
                                           PortraitCase{"cards", "art/guests/cards/pepper.png"},
                                           PortraitCase{"heads", "art/guests/heads/pepper.png"}));

TEST(Guests, PortraitIsTheThumbnailByDefault)
{
    EXPECT_EQ(Guests::portrait("pepper"), "art/guests/thumbs/pepper.png");
}

}  // namespace
}  // namespace tuckery
