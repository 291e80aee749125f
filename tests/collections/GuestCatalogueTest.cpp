// The shipped guest file keeps the promises the rest of the game relies on.

#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

namespace tuckery {
namespace {

const char* const TEXT_KEYS[] = {"id", "name", "role", "pronouns", "variety", "coat", "personality", "snack", "accent"};

class ShippedGuests : public ::testing::Test {
protected:
    void SetUp() override { Guests::reset_cache(); }
    void TearDown() override { Guests::reset_cache(); }

    ScopedResourceStore store_{testing::source_dir()};
};

std::string id_of(const json& guest) { return Json::to_text(Json::get(guest, "id")); }

int room_of(const json& guest) { return Json::to_int(Json::get(guest, "unlock_room"), -1); }

// Relative luminance of a "#rrggbb" colour, as contrast ratios are measured.
double luminance(const std::string& hex)
{
    double sum = 0.0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

bool is_hex_colour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

bool is_blank(const std::string& text)
{
    for (const unsigned char c : text) {
        if (!std::isspace(c)) {
            return false;
        }
    }
    return true;
}

TEST_F(ShippedGuests, HoldTwentyFiveGuestsWithUniqueIdsNoneOfThemCrumb)
{
    const json& guests = Guests::all();
    ASSERT_EQ(guests.size(), 25u);
    std::set<std::string> seen;
    for (const auto& guest : guests) {
        const std::string id = id_of(guest);
        EXPECT_FALSE(id.empty());
        EXPECT_NE(id, "crumb");
        EXPECT_TRUE(seen.insert(id).second) << "twice: " << id;
    }
}

TEST_F(ShippedGuests, FillEveryKeyOfEveryRecord)
{
    for (const auto& guest : Guests::all()) {
        SCOPED_TRACE(id_of(guest));
        for (const char* key : TEXT_KEYS) {
            const json& value = Json::get(guest, key);
            ASSERT_TRUE(value.is_string()) << key;
            EXPECT_FALSE(is_blank(value.get<std::string>())) << key;
        }
        EXPECT_TRUE(Json::get(guest, "unlock_room").is_number_integer());
        EXPECT_TRUE(Json::get(guest, "stories").is_array());
    }
}

TEST_F(ShippedGuests, HaveFiveResidentsMisoAmongThem)
{
    std::set<std::string> residents;
    for (const auto& guest : Guests::all()) {
        if (room_of(guest) == 0) {
            residents.insert(id_of(guest));
        }
    }
    EXPECT_EQ(residents.size(), 5u);
    EXPECT_TRUE(residents.count("miso"));
}

TEST_F(ShippedGuests, CheckInPepperInRoomOne)
{
    EXPECT_EQ(id_of(Guests::for_room(1)), "pepper");
}

TEST_F(ShippedGuests, GiveEveryOtherGuestARoomOfItsOwnWithinTheCampaign)
{
    std::set<int> rooms;
    for (const auto& guest : Guests::all()) {
        const int room = room_of(guest);
        if (room == 0) {
            continue;
        }
        SCOPED_TRACE(id_of(guest));
        EXPECT_GE(room, 1);
        EXPECT_LE(room, 30);
        EXPECT_TRUE(rooms.insert(room).second) << "room named twice: " << room;
        EXPECT_EQ(id_of(Guests::for_room(room)), id_of(guest));
    }
    EXPECT_EQ(rooms.size(), 20u);
}

TEST_F(ShippedGuests, TellThreeNonBlankStoriesEach)
{
    for (const auto& guest : Guests::all()) {
        SCOPED_TRACE(id_of(guest));
        const json& stories = Json::get(guest, "stories");
        ASSERT_EQ(stories.size(), 3u);
        for (const auto& line : stories) {
            ASSERT_TRUE(line.is_string());
            EXPECT_FALSE(is_blank(line.get<std::string>()));
        }
    }
}

TEST_F(ShippedGuests, TintTheirRolesInColoursReadableOnCream)
{
    const double cream = luminance("#fbf1df");
    for (const auto& guest : Guests::all()) {
        const std::string accent = Json::to_text(Json::get(guest, "accent"));
        SCOPED_TRACE(id_of(guest) + " " + accent);
        ASSERT_TRUE(is_hex_colour(accent));
        EXPECT_GE((cream + 0.05) / (luminance(accent) + 0.05), 4.5);
    }
}

TEST_F(ShippedGuests, EachHaveAThumbnailACardAndAHead)
{
    if (!std::filesystem::is_directory(testing::source_dir() / "art/guests")) {
        GTEST_SKIP() << "no guest art in this tree yet";
    }
    for (const auto& id : Guests::ids()) {
        EXPECT_TRUE(ResourceStore::exists(Guests::portrait(id))) << id;
        EXPECT_TRUE(ResourceStore::exists(Guests::portrait(id, "full"))) << id;
        EXPECT_TRUE(ResourceStore::exists(Guests::portrait(id, "heads"))) << id;
    }
}

TEST_F(ShippedGuests, ListTheirIdsInCatalogueOrder)
{
    const auto ids = Guests::ids();
    const json& guests = Guests::all();
    ASSERT_EQ(ids.size(), guests.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(ids[i], id_of(guests[i]));
    }
}

}  // namespace
}  // namespace tuckery
