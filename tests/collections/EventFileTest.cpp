// The shipped hotel events: every event frame can be won, and every featured guest exists.

#include "collections/Frames.h"
#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tuckery {
namespace {

class ShippedEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guests::reset_cache();
        const auto file = ResourceStore::read("data/events.json");
        ASSERT_EQ(file.status, ResourceStore::Status::Ok);
        const auto parsed = Json::parse(file.bytes);
        ASSERT_TRUE(parsed && parsed->is_array());
        events_ = *parsed;
    }
    void TearDown() override { Guests::reset_cache(); }

    ScopedResourceStore store_{testing::source_dir()};
    json events_;
};

std::string text_of(const json& event, const char* key) { return Json::to_text(Json::get(event, key)); }

TEST_F(ShippedEvents, RotateSixEventsWithUniqueIds)
{
    ASSERT_EQ(events_.size(), 6u);
    std::set<std::string> ids;
    for (const auto& event : events_) {
        EXPECT_FALSE(text_of(event, "id").empty());
        EXPECT_TRUE(ids.insert(text_of(event, "id")).second);
    }
}

TEST_F(ShippedEvents, FillEveryMember)
{
    for (const auto& event : events_) {
        SCOPED_TRACE(text_of(event, "id"));
        for (const char* key : {"id", "name", "description", "featured_guest", "gift", "reward_frame"}) {
            ASSERT_TRUE(Json::get(event, key).is_string()) << key;
            EXPECT_FALSE(text_of(event, key).empty()) << key;
        }
        EXPECT_TRUE(Json::get(event, "duration_days").is_number_integer());
    }
}

TEST_F(ShippedEvents, LastAtLeastThreeDaysEach)
{
    for (const auto& event : events_) {
        EXPECT_GE(Json::to_int(Json::get(event, "duration_days")), 3) << text_of(event, "id");
    }
}

TEST_F(ShippedEvents, FeatureGuestsOfTheCatalogue)
{
    for (const auto& event : events_) {
        EXPECT_FALSE(Guests::by_id(text_of(event, "featured_guest")).empty()) << text_of(event, "id");
    }
}

TEST_F(ShippedEvents, RewardEachEventFrameExactlyOnce)
{
    std::vector<std::string> event_frames;
    for (const auto& frame : Frames::all()) {
        if (Frames::is_event_frame(text_of(frame, "id"))) {
            event_frames.push_back(text_of(frame, "id"));
        }
    }
    std::vector<std::string> rewards;
    for (const auto& event : events_) {
        rewards.push_back(text_of(event, "reward_frame"));
    }
    std::sort(event_frames.begin(), event_frames.end());
    std::sort(rewards.begin(), rewards.end());
    EXPECT_EQ(rewards, event_frames);
}

}  // namespace
}  // namespace tuckery
