// The thirteen frames: unlock rules, requirement texts and drawn style.

#include "collections/Frames.h"
#include "FakeProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tuckery {
namespace {

const std::vector<std::string> EVENT_FRAMES = {"event_rain",    "event_tea",  "event_harvest",
                                               "event_lantern", "event_book", "event_spring"};

TEST(Frames, ListThirteenFramesInTheProfileOrder)
{
    std::vector<std::string> ids;
    for (const auto& frame : Frames::all()) {
        ids.push_back(Json::to_text(frame["id"]));
    }
    std::vector<std::string> expected = {"plain", "paper", "gold", "bell", "star", "regular", "night"};
    expected.insert(expected.end(), EVENT_FRAMES.begin(), EVENT_FRAMES.end());
    EXPECT_EQ(ids, expected);
}

TEST(Frames, DescribeAFrameByIdWithItsColoursAsText)
{
    const json expected = json::parse(R"({"id": "bell", "name": "Bellhop", "rooms": 20, "streak": 0,
        "border": "#4a3528", "width": 3, "shadow": "#e89a3c", "shadow_size": 4})");
    EXPECT_EQ(Frames::by_id("bell"), expected);
    EXPECT_EQ(Frames::by_id("plain")["shadow"], "transparent");
}

TEST(Frames, AnUnknownFrameIsEmptyAndLocked)
{
    testing::FakeProgress everything;
    everything.rooms = 30;
    everything.streak = 100;
    everything.claimed = {"event_party", "gold_plus"};
    for (const char* id : {"gold_plus", "event_party", "", "Plain"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Frames::by_id(id).is_object());
        EXPECT_TRUE(Frames::by_id(id).empty());
        EXPECT_FALSE(Frames::is_unlocked(id, everything));
    }
}

struct UnlockCase {
    const char* id;
    int rooms;
    int streak;
    bool unlocked;
};

class FrameUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(FrameUnlock, FollowsRoomsCompletedAndBestStreak)
{
    testing::FakeProgress progress;
    progress.rooms = GetParam().rooms;
    progress.streak = GetParam().streak;
    EXPECT_EQ(Frames::is_unlocked(GetParam().id, progress), GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, FrameUnlock,
    ::testing::Values(UnlockCase{"plain", 0, 0, true}, UnlockCase{"paper", 0, 0, false}, UnlockCase{"paper", 4, 99, false},
                      UnlockCase{"paper", 5, 0, true}, UnlockCase{"gold", 9, 0, false}, UnlockCase{"gold", 10, 0, true},
                      UnlockCase{"bell", 5, 0, false}, UnlockCase{"bell", 19, 0, false}, UnlockCase{"bell", 20, 0, true},
                      UnlockCase{"star", 29, 0, false}, UnlockCase{"star", 30, 0, true}, UnlockCase{"regular", 0, 0, false},
                      UnlockCase{"regular", 30, 2, false}, UnlockCase{"regular", 0, 3, true},
                      UnlockCase{"night", 0, 6, false}, UnlockCase{"night", 0, 7, true},
                      UnlockCase{"event_tea", 30, 7, false}));

TEST(Frames, AnEventFrameUnlocksOnlyWhenItsGiftIsClaimed)
{
    for (const auto& id : EVENT_FRAMES) {
        SCOPED_TRACE(id);
        testing::FakeProgress progress;
        EXPECT_FALSE(Frames::is_unlocked(id, progress));
        progress.claimed = {id};
        EXPECT_TRUE(Frames::is_unlocked(id, progress));
        for (const auto& other : EVENT_FRAMES) {
            EXPECT_EQ(Frames::is_unlocked(other, progress), other == id) << other;
        }
    }
}

struct StyleCase {
    const char* id;
    int size;
    FrameStyle expected;
};

FrameStyle style(int radius, int width, Color border, Color shadow, int shadow_size)
{
    FrameStyle s;
    s.corner_radius = radius;
    s.border_width = width;
    s.border_color = border;
    s.shadow_color = shadow;
    s.shadow_size = shadow_size;
    s.content_margin = width + 2;
    return s;
}

class FrameStyleFor : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FrameStyleFor, DrawsTheFrameAtItsSize)
{
    const FrameStyle actual = Frames::style_for(GetParam().id, GetParam().size);
    const FrameStyle& expected = GetParam().expected;
    EXPECT_EQ(actual.background, Palette::TRANSPARENT);
    EXPECT_EQ(actual.corner_radius, expected.corner_radius);
    EXPECT_EQ(actual.border_width, expected.border_width);
    EXPECT_EQ(actual.border_color, expected.border_color);
    EXPECT_EQ(actual.shadow_color, expected.shadow_color);
    EXPECT_EQ(actual.shadow_size, expected.shadow_size);
    EXPECT_EQ(actual.shadow_offset_x, 0);
    EXPECT_EQ(actual.shadow_offset_y, 2);
    EXPECT_EQ(actual.content_margin, expected.content_margin);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FrameStyleFor,
    ::testing::Values(StyleCase{"plain", 56, style(25, 2, Palette::WALL, Palette::TRANSPARENT, 0)},
                      StyleCase{"paper", 46, style(20, 3, Palette::MUTED, Palette::TRANSPARENT, 0)},
                      StyleCase{"gold", 118, style(53, 4, Palette::GOLD, Palette::GOLD, 5)},
                      StyleCase{"bell", 56, style(25, 3, Palette::INK, Palette::ORANGE, 4)},
                      StyleCase{"star", 56, style(25, 4, Palette::GOLD, Palette::WHITE, 7)},
                      StyleCase{"regular", 56, style(25, 4, Palette::ORANGE, Palette::ORANGE, 6)},
                      StyleCase{"night", 56, style(25, 4, Palette::INK, Palette::GOLD, 8)},
                      StyleCase{"event_rain", 56, style(25, 3, Palette::MUTED, Palette::ROSE, 5)},
                      StyleCase{"event_tea", 56, style(25, 3, Palette::ORANGE, Palette::GOLD, 5)},
                      StyleCase{"event_harvest", 56, style(25, 4, Palette::GOLD, Palette::ORANGE_DARK, 6)},
                      StyleCase{"event_lantern", 56, style(25, 3, Palette::ORANGE_DARK, Palette::GOLD, 8)},
                      StyleCase{"event_book", 56, style(25, 3, Palette::WALL, Palette::PAPER, 5)},
                      StyleCase{"event_spring", 56, style(25, 3, Palette::ROSE, Palette::WHITE, 6)},
                      StyleCase{"gold", 20, style(9, 4, Palette::GOLD, Palette::GOLD, 5)},   // 9.0 exactly
                      StyleCase{"gold", 13, style(6, 4, Palette::GOLD, Palette::GOLD, 5)},   // 5.85 is cut to 5, then raised to 6
                      StyleCase{"gold", 0, style(6, 4, Palette::GOLD, Palette::GOLD, 5)},    // never below 6
                      StyleCase{"nobody", 118, style(53, 2, Palette::WALL, Palette::TRANSPARENT, 0)}));

}  // namespace
}  // namespace tuckery
