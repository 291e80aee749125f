/*
 * Checks how SaveGame picks the current event from a repeating rotation of definitions, counts
 * dates towards that event's gift and hands out the frame of a claimed one. A test that needs
 * another day or a stored save sets it before start(), which loads a SaveGame that the fixture
 * also keeps in save_. Progress is stored per event id together with the cycle it belongs to, so
 * the same event starts afresh when the rotation comes round again. Assertions look both at the
 * object in memory and at the file on disk.
 */
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tuckery::testing {
namespace {

// Today is 2026-12-03, day 20790: cycle 2079 of the small 10-day rotation, first day of event_a.
constexpr int CYCLE = 2079;

// The constructor installs the small rotation before the test body runs; a test that needs other
// definitions calls use_resources again before start().
class SaveGameEvents : public SaveFixture {
protected:
    SaveGameEvents() { use_resources(SMALL_GUESTS, SMALL_EVENTS); }
};

TEST_F(SaveGameEvents, DefinitionsAreReadInFileOrder)
{
    const SaveGame& save = start();
    ASSERT_EQ(save.event_defs().size(), 3u);
    EXPECT_EQ(save.event_defs()[1]["id"], "event_b");
    EXPECT_EQ(save.event_cycle_length(), 10);
}

struct RotationCase {
    int day;
    const char* name;  // of the current event
    int cycle;
};

// The fixture base already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would bring in that base a second time.
class SaveGameRotation : public SaveGameEvents, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(SaveGameRotation, EachEventCoversItsDaysOfTheCycle)
{
    set_today(Daily::key_from_day_number(GetParam().day));
    const json event = start().current_event();
    EXPECT_EQ(event["name"], GetParam().name);
    EXPECT_EQ(event["cycle"], GetParam().cycle);
}

// The cycle is the day number divided by 10 and rounded down, and the remainder picks the event: 0
// to 2 is A, 3 to 6 is B, 7 to 9 is C. Day 25 leaves 5, so B in cycle 2. Day -1 must give cycle -1
// with remainder 9, so C; plain integer division would give cycle 0.
INSTANTIATE_TEST_SUITE_P(Days, SaveGameRotation,
                         ::testing::Values(RotationCase{25, "B", 2}, RotationCase{20790, "A", 2079},
                                           RotationCase{20792, "A", 2079}, RotationCase{20793, "B", 2079},
                                           RotationCase{20796, "B", 2079}, RotationCase{20797, "C", 2079},
                                           RotationCase{20799, "C", 2079}, RotationCase{20800, "A", 2080},
                                           RotationCase{-1, "C", -1}, RotationCase{-10, "A", -1}));

TEST_F(SaveGameEvents, DurationsAreWholeDaysOfAtLeastOne)
{
    // Zero and negative durations become 1, a missing or textual one becomes 3, and 2.7 is cut to
    // 2. The bare 5 is no object and is dropped, which leaves five definitions.
    use_resources("", R"([{"id": "a", "duration_days": 0}, {"id": "b", "duration_days": -4},
                          {"id": "c"}, {"id": "d", "duration_days": "9"}, {"id": "e", "duration_days": 2.7}, 5])");
    EXPECT_EQ(start().event_cycle_length(), 1 + 1 + 3 + 3 + 2);
    EXPECT_EQ(save_->event_defs().size(), 5u);
}

TEST_F(SaveGameEvents, ThreeDifferentDatesFillTheGift)
{
    SaveGame& save = start();
    save.data()["events"] = json::object();
    EXPECT_EQ(save.event_progress(), 0);
    // The repeated date counts once, so four calls give 3. The event is chosen by today, not by
    // the date passed: 2026-12-01 is day 20788, in the previous cycle, and still counts for
    // event_a.
    for (const char* date : {"2026-12-01", "2026-12-01", "2026-12-02", "2026-12-03"}) {
        save.record_daily_event_progress(date);
    }
    EXPECT_EQ(save.event_progress(), 3);
    EXPECT_EQ(save.event_progress("event_a"), 3);
    EXPECT_TRUE(save.event_claimable("event_a"));
    EXPECT_EQ(save_on_disk()["events"]["event_a"]["progress"], 3);

    int announced = 0;
    save.progress_changed.connect([&] { ++announced; });
    EXPECT_TRUE(save.claim_event("event_a"));
    EXPECT_FALSE(save.claim_event("event_a"));
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(save.event_claimed("event_a"));
    EXPECT_FALSE(save.event_claimable("event_a"));
    EXPECT_EQ(save.claimed_event_frames(), std::vector<std::string>{"event_rain"});

    // A further date after the claim neither raises the count above 3 nor reopens the gift.
    save.record_daily_event_progress("2026-12-04");
    EXPECT_EQ(save.event_progress(), 3);
    EXPECT_TRUE(save.event_claimed("event_a"));
}

TEST_F(SaveGameEvents, AGiftCannotBeClaimedBeforeThreeDates)
{
    SaveGame& save = start();
    save.record_daily_event_progress("2026-12-01");
    save.record_daily_event_progress("2026-12-02");
    EXPECT_FALSE(save.event_claimable("event_a"));
    EXPECT_FALSE(save.claim_event("event_a"));
    EXPECT_FALSE(save.claim_event("no_such_event"));
    EXPECT_TRUE(save.claimed_event_frames().empty());
}

TEST_F(SaveGameEvents, AClaimFromAnEarlierCycleKeepsItsFrameUntilTheEventCountsAgain)
{
    // The stored cycle is one behind today's, so progress and claim read as unset, while the frame
    // is still listed because that list ignores the cycle.
    write_save(R"({"version": 7, "events": {"event_a": {"cycle": 2078, "progress": 3, "claimed": true,
                   "last_date": "2026-11-24"}}})");
    SaveGame& save = start();
    EXPECT_FALSE(save.event_claimed("event_a"));
    EXPECT_EQ(save.event_progress("event_a"), 0);
    EXPECT_EQ(save.claimed_event_frames(), std::vector<std::string>{"event_rain"});

    // The first count in the new cycle replaces the whole old record, including its claimed flag,
    // and that is what takes the frame away.
    save.record_daily_event_progress(Daily::today_key());
    const json fresh = {{"cycle", CYCLE}, {"progress", 1}, {"claimed", false}, {"last_date", Daily::today_key()}};
    EXPECT_EQ(save.data()["events"]["event_a"], fresh);
    EXPECT_TRUE(save.claimed_event_frames().empty());
}

TEST_F(SaveGameEvents, ClaimedFramesFollowTheRotationWhateverTheirCycle)
{
    // The ids run against alphabetical order on purpose: JSON objects here sort their keys, so a
    // list built from the saved events would put event_rain first. An unclaimed event and an id
    // without a definition add nothing.
    use_resources("", R"([{"id": "zeta", "reward_frame": "event_tea"}, {"id": "mid", "reward_frame": "event_book"},
                          {"id": "alpha", "reward_frame": "event_rain"}])");
    write_save(R"({"version": 7, "events": {"alpha": {"cycle": 1, "claimed": true}, "mid": {"claimed": false},
                   "zeta": {"cycle": 9999, "claimed": true}, "stranger": {"claimed": true}}})");
    EXPECT_EQ(start().claimed_event_frames(), (std::vector<std::string>{"event_tea", "event_rain"}));
}

TEST_F(SaveGameEvents, EventStateIsAFreshOneForAnotherCycleOrAnUnknownId)
{
    // A cycle stored as the real 2079.0 must still match the integer 2079, and a record that is no
    // object counts as absent.
    write_save(R"({"version": 7, "events": {"event_a": {"cycle": 2079.0, "progress": 2, "claimed": false,
                   "last_date": "2026-12-02"}, "event_b": "broken"}})");
    const SaveGame& save = start();
    EXPECT_EQ(save.event_state("event_a", CYCLE)["progress"], 2);
    const json fresh = {{"cycle", 5}, {"progress", 0}, {"claimed", false}, {"last_date", ""}};
    EXPECT_EQ(save.event_state("event_a", 5), fresh);
    EXPECT_EQ(save.event_state("event_b", 5), fresh);
    EXPECT_EQ(save.event_state("nobody", 5), fresh);
}

TEST_F(SaveGameEvents, CompletingTheDailyRoomCountsForTheCurrentEvent)
{
    SaveGame& save = start();
    ASSERT_TRUE(save.complete_daily(Daily::today_key(), 50));
    EXPECT_EQ(save.event_progress(), 1);
    EXPECT_EQ(save_on_disk()["events"]["event_a"]["last_date"], Daily::today_key());
}

TEST_F(SaveGameEvents, AnEventWithoutAnIdCountsNothing)
{
    // Remainder 7 selects the third event, C. Without an id there is no key to store progress
    // under, so nothing is recorded and no file is written.
    set_today(Daily::key_from_day_number(20797));
    SaveGame& save = start();
    save.record_daily_event_progress(Daily::today_key());
    EXPECT_EQ(save.data()["events"], json::object());
    EXPECT_EQ(save.event_progress(), 0);
    EXPECT_FALSE(save_exists());
}

TEST_F(SaveGameEvents, CountingWritesButAnnouncesNothing)
{
    SaveGame& save = start();
    int announced = 0;
    // Both signals feed one counter, so either of them firing fails the test.
    save.progress_changed.connect([&] { ++announced; });
    save.settings_changed.connect([&] { ++announced; });
    save.record_daily_event_progress("2026-12-01");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(save_on_disk()["events"]["event_a"]["progress"], 1);
}

class SaveGameWithoutEvents : public SaveFixture {};

TEST_F(SaveGameWithoutEvents, AMissingFileMeansNoEventsUntilItAppears)
{
    use_resources(SMALL_GUESTS, "");
    SaveGame& save = start();
    EXPECT_TRUE(save.current_event().empty());
    EXPECT_EQ(save.event_cycle_length(), 1);
    save.record_daily_event_progress(Daily::today_key());
    EXPECT_EQ(save.data()["events"], json::object());
    EXPECT_EQ(save.event_progress(), 0);

    // The same SaveGame finds the file without a new start(), so an earlier failed read must not
    // be remembered as a final answer.
    resources_.write("data/events.json", SMALL_EVENTS);
    EXPECT_EQ(save.current_event()["id"], "event_a");
}

TEST_F(SaveGameWithoutEvents, AFileThatIsNoArrayMeansNoEvents)
{
    // An array whose entries are no objects ends up as empty as text that does not parse.
    for (const char* text : {R"({"id": "event_a"})", "[]", "[1, 2]", "not json"}) {
        use_resources(SMALL_GUESTS, text);
        EXPECT_TRUE(start().event_defs().empty()) << text;
        EXPECT_TRUE(save_->current_event().empty()) << text;
    }
}

TEST_F(SaveGameWithoutEvents, TheShippedRotationHasSixEventsWithFrames)
{
    use_shipped_resources();
    const SaveGame& save = start();
    EXPECT_EQ(save.event_defs().size(), 6u);
    EXPECT_FALSE(save.current_event().empty());
}

}  // namespace
}  // namespace tuckery::testing
