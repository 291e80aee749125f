// The avatar list is Crumb plus the catalogue; a guest's avatar follows its check-in.

#include "collections/Avatars.h"
#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"
#include "FakeProgress.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

class AvatarsFromFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guests::reset_cache();
        dir_.write(Guests::PATH, R"([
            {"id": "miso", "name": "Miso", "unlock_room": 0},
            {"name": "Nobody", "unlock_room": 2},
            {"id": "pepper", "unlock_room": 1.0},
            {"id": "drifter", "name": "Drifter"}
        ])");
    }
    void TearDown() override { Guests::reset_cache(); }

    testing::TempDir dir_;
    ScopedResourceStore store_{dir_.path()};
};

TEST_F(AvatarsFromFile, PutCrumbFirstAndSkipGuestsWithoutAnId)
{
    const json expected = json::parse(R"([
        {"id": "crumb", "name": "Crumb", "path": "art/crumb_head.png", "room": 0},
        {"id": "miso", "name": "Miso", "path": "art/guests/thumbs/miso.png", "room": 0},
        {"id": "pepper", "name": "pepper", "path": "art/guests/thumbs/pepper.png", "room": 1},
        {"id": "drifter", "name": "Drifter", "path": "art/guests/thumbs/drifter.png", "room": 0}
    ])");
    EXPECT_EQ(Avatars::all(), expected);
}

TEST_F(AvatarsFromFile, LookUpByIdAndAnswerUnknownIdsQuietly)
{
    EXPECT_EQ(Avatars::by_id("pepper")["room"], 1);
    EXPECT_TRUE(Avatars::by_id("nobody").empty());
    EXPECT_TRUE(Avatars::by_id("").empty());
    EXPECT_EQ(Avatars::portrait_path("miso"), "art/guests/thumbs/miso.png");
    EXPECT_EQ(Avatars::portrait_path("crumb"), "art/crumb_head.png");
    EXPECT_EQ(Avatars::portrait_path("nobody"), "art/crumb_head.png");
}

TEST(Avatars, HeadPathIsBuiltEvenForAnUnknownGuest)
{
    EXPECT_EQ(Avatars::head_path("crumb"), "art/crumb_head.png");
    EXPECT_EQ(Avatars::head_path("pepper"), "art/guests/heads/pepper.png");
    EXPECT_EQ(Avatars::head_path("nobody"), "art/guests/heads/nobody.png");
}

TEST_F(AvatarsFromFile, CrumbIsAlwaysUnlockedAndAGuestOnceCheckedIn)
{
    testing::FakeProgress progress;
    EXPECT_TRUE(Avatars::is_unlocked("crumb", progress));
    EXPECT_FALSE(Avatars::is_unlocked("pepper", progress));

    progress.guests = {"pepper", "nobody"};
    EXPECT_TRUE(Avatars::is_unlocked("pepper", progress));
    EXPECT_FALSE(Avatars::is_unlocked("miso", progress));
    EXPECT_FALSE(Avatars::is_unlocked("nobody", progress)) << "not in the avatar list";
}

TEST_F(AvatarsFromFile, WithoutACatalogueOnlyCrumbRemains)
{
    dir_.write(Guests::PATH, "not json");
    Guests::reset_cache();
    EXPECT_EQ(Avatars::all().size(), 1u);
    EXPECT_TRUE(Avatars::by_id("pepper").empty());
}

class ShippedAvatars : public ::testing::Test {
protected:
    void SetUp() override { Guests::reset_cache(); }
    void TearDown() override { Guests::reset_cache(); }

    ScopedResourceStore store_{testing::source_dir()};
};

TEST_F(ShippedAvatars, ListCrumbAndTheTwentyFiveGuests)
{
    EXPECT_EQ(Avatars::all().size(), 26u);
}

TEST_F(ShippedAvatars, LockTheGuestOfRoomOneWithNoProgress)
{
    const testing::FakeProgress nothing;
    const json guest = Guests::for_room(1);
    const std::string id = Json::to_text(Json::get(guest, "id"));
    EXPECT_FALSE(Avatars::is_unlocked(id, nothing));
    EXPECT_EQ(Json::to_int(Json::get(Avatars::by_id(id), "room")), 1);
}

}  // namespace
}  // namespace tuckery
