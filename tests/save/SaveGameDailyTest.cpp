/*
 * Checks the daily room's record in the save: when a completion counts, how the streak and the
 * best streak move, what the history keeps, and the gift and achievements that follow from them. A
 * test writes a save file, or starts without one, then works on the running service and often
 * starts it again to see what reached the disk. Today is 2026-12-03 unless a test moves the clock,
 * and stored dates are mostly worked out from it.
 */
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tuckery::testing {
namespace {

class SaveGameDaily : public SaveFixture {
protected:
    // The base constructor has already set the clock and emptied the caches. The empty second
    // argument means that no events file is written, so only the small guest list is there.
    SaveGameDaily() { use_resources(SMALL_GUESTS, ""); }

    // A save whose last completion lies days_ago days back, with the given streaks.
    SaveGame& start_with_record(int days_ago, int streak, int best)
    {
        // The date is counted from the clock, so a test that wants another today must set it
        // before calling this. With today at 2026-12-03, one day ago stores 2026-12-02.
        write_save(R"({"version": 7, "daily": {"last_completed": ")" + day_key(-days_ago) +
                   R"(", "streak": )" + std::to_string(streak) + R"(, "best_streak": )" + std::to_string(best) +
                   "}}");
        // Starting destroys the service that ran before, so a SaveGame reference from an earlier
        // call must not be used again. Tests that start several times go through save_ instead.
        return start();
    }
};

TEST_F(SaveGameDaily, CompletingTheDayAfterExtendsTheStreak)
{
    SaveGame& save = start_with_record(1, 2, 2);
    EXPECT_TRUE(save.complete_daily(Daily::today_key(), 75));
    EXPECT_EQ(save.daily_data()["streak"], 3);
    EXPECT_EQ(save.daily_streak(), 3);
    EXPECT_EQ(save.best_streak(), 3);
    EXPECT_TRUE(save.daily_completed_today());
    // A daily completion is kept apart from the numbered rooms: it adds no completed room and
    // checks in no guest.
    EXPECT_EQ(save.data()["completed_rooms"], json::array());
    EXPECT_EQ(save.data()["unlocked_guests"], json::array());
    EXPECT_EQ(save_on_disk()["daily"]["last_completed"], Daily::today_key());
}

TEST_F(SaveGameDaily, OnlyTodaysFirstCompletionCounts)
{
    SaveGame& save = start_with_record(1, 2, 2);
    ASSERT_TRUE(save.complete_daily(Daily::today_key()));
    // A copy of the whole document, so that the refused calls below can be shown to leave no trace
    // anywhere in it.
    const json after_first = save.data();
    EXPECT_FALSE(save.complete_daily(Daily::today_key()));
    EXPECT_FALSE(save.complete_daily(day_key(-1)));
    EXPECT_FALSE(save.complete_daily(day_key(1)));
    EXPECT_FALSE(save.complete_daily(""));
    EXPECT_EQ(save.data(), after_first);
    EXPECT_EQ(save.daily_streak(), 3);
}

TEST_F(SaveGameDaily, AGapStartsTheStreakAgainButKeepsTheBest)
{
    // The last completion was on 2026-11-30, so two days were missed. The new streak counts today
    // and starts at 1, not 0.
    SaveGame& save = start_with_record(3, 9, 9);
    EXPECT_TRUE(save.complete_daily(Daily::today_key()));
    EXPECT_EQ(save.daily_streak(), 1);
    EXPECT_EQ(save.best_streak(), 9);
}

// The device clock moves while a five-day streak stands on 2026-12-03; each step solves the
// daily room of the day the clock shows, one after the other.
struct ClockMove {
    const char* name;
    const char* today;
    // What complete_daily must answer in this step.
    bool counted;
    int streak;
    int best;
    // The stored last completion after the step. It stays at the newest date solved and does not
    // follow the clock back.
    const char* last;
    std::size_t history;
};

// The rows build on one save and must run in this order. The history starts with one entry and
// grows to 2, 3 and 4 as earlier days are filled in. Back on 2026-12-03 nothing is added, as that
// day was solved already. 2026-12-04 follows the stored last completion, so the streak goes from 5
// to 6.
constexpr ClockMove CLOCK_MOVES[] = {
    {"BackOneDay", "2026-12-02", true, 5, 5, "2026-12-03", 2},
    {"BackTwoDays", "2026-12-01", true, 5, 5, "2026-12-03", 3},
    {"To1970", "1970-01-01", true, 5, 5, "2026-12-03", 4},
    {"BackOnTheDayOfTheStreak", "2026-12-03", false, 5, 5, "2026-12-03", 4},
    {"ForwardAgain", "2026-12-04", true, 6, 6, "2026-12-04", 5},
};

TEST_F(SaveGameDaily, MovingTheClockBackNeverCostsTheStreak)
{
    write_save(R"({"version": 7, "daily": {"last_completed": "2026-12-03", "streak": 5, "best_streak": 5,
                   "history": [{"date": "2026-12-03", "seconds": 40}]}})");
    for (const ClockMove& move : CLOCK_MOVES) {
        SCOPED_TRACE(move.name);
        set_today(move.today);
        // Loads the file anew, so each step works from what the step before it really stored.
        EXPECT_EQ(start().daily_streak(), 5) << "before solving, the lobby shows the stored streak";
        EXPECT_EQ(save_->complete_daily(move.today, 30), move.counted);
        // A second start, so the values checked below come from the disk and not from the memory
        // of the service that solved the room.
        const json daily = start().daily_data();
        EXPECT_EQ(daily["streak"], move.streak);
        EXPECT_EQ(daily["best_streak"], move.best);
        EXPECT_EQ(daily["last_completed"], std::string(move.last));
        EXPECT_EQ(save_->daily_streak(), move.streak);
        // On the 1970 step the stored last completion is still 2026-12-03, so this answer cannot
        // come from comparing that date with today.
        EXPECT_TRUE(save_->daily_completed_today());
        ASSERT_EQ(save_->total_dailies(), static_cast<int>(move.history));
    }
    // Back-dated completions take their place by date, oldest first.
    EXPECT_EQ(save_->daily_history(), (std::vector<std::string>{"1970-01-01", "2026-12-01", "2026-12-02",
                                                              "2026-12-03", "2026-12-04"}));
}

TEST_F(SaveGameDaily, TheStreakLivesThroughTheNextDayOnly)
{
    // A streak is alive on the day of its last completion and on the day after, when it can still
    // be extended. From the second day on it reads as 0.
    start_with_record(0, 5, 5);
    EXPECT_EQ(save_->daily_streak(), 5);
    start_with_record(1, 5, 5);
    EXPECT_EQ(save_->daily_streak(), 5);
    EXPECT_FALSE(save_->daily_completed_today());
    start_with_record(2, 5, 5);
    EXPECT_EQ(save_->daily_streak(), 0);
    // Only the reading drops to 0. The stored number stays as it was.
    EXPECT_EQ(save_->daily_data()["streak"], 5);
}

TEST_F(SaveGameDaily, AStoredStreakOfZeroTodayReadsAsZero)
{
    // The stored 0 is not raised to 1, even though today is marked as completed.
    EXPECT_EQ(start_with_record(0, 0, 4).daily_streak(), 0);
    EXPECT_TRUE(save_->daily_completed_today());
    EXPECT_EQ(save_->best_streak(), 4);
}

TEST_F(SaveGameDaily, ADefaultRecordIsNotCompletedToday)
{
    const SaveGame& save = start();
    EXPECT_FALSE(save.daily_completed_today());
    EXPECT_EQ(save.daily_streak(), 0);
    EXPECT_EQ(save.best_streak(), 0);
    EXPECT_EQ(save.total_dailies(), 0);
}

TEST_F(SaveGameDaily, TheBestStreakSurvivesASaveAndAReload)
{
    // The sixth day was yesterday, so today makes seven and lifts the best streak from 6 to 7.
    start_with_record(1, 6, 6).complete_daily(Daily::today_key());
    EXPECT_EQ(start().best_streak(), 7);
}

TEST_F(SaveGameDaily, CountsOfADamagedFileAreNeverBelowZero)
{
    // Negative counts read as 0, and the next completion builds on that 0: it gives 1, where
    // adding to the stored -5 would give -4.
    SaveGame& save = start_with_record(1, -5, -2);
    EXPECT_EQ(save.daily_streak(), 0);
    EXPECT_EQ(save.best_streak(), 0);
    save.complete_daily(Daily::today_key());
    EXPECT_EQ(save.daily_streak(), 1);
    EXPECT_EQ(save.best_streak(), 1);
}

TEST_F(SaveGameDaily, AMalformedLastCompletionIsNoStreakEvenInTheFirstDaysOf1970)
{
    // This is day 1. If an unreadable date were taken for day 0, the stored streak of 5 would pass
    // as yesterday's and go on to 6.
    set_today("1970-01-02");
    write_save(R"({"version": 7, "daily": {"last_completed": "garbled", "streak": 5, "best_streak": 5}})");
    SaveGame& save = start();
    EXPECT_EQ(save.daily_streak(), 0);
    EXPECT_TRUE(save.complete_daily("1970-01-02"));
    EXPECT_EQ(save.daily_streak(), 1);
}

TEST_F(SaveGameDaily, EachDateHasOneHistoryEntry)
{
    SaveGame& save = start();
    save.complete_daily(Daily::today_key(), 80);
    // Refused, so the first time of 80 seconds stands even though 20 is better.
    save.complete_daily(Daily::today_key(), 20);
    EXPECT_EQ(save.daily_entries(), json::array({{{"date", Daily::today_key()}, {"seconds", 80}}}));
    EXPECT_EQ(save.daily_history(), std::vector<std::string>{Daily::today_key()});
}

TEST_F(SaveGameDaily, ACompletionReplacesAnEntryForTheSameDate)
{
    // Today already has an entry here, as a bare date string. The completion turns it into an
    // object in the same place, so the list keeps its length and order.
    write_save(R"({"version": 7, "daily": {"last_completed": "", "history": [")" + day_key(0) +
               R"(", {"date": "2026-11-01", "seconds": 9}]}})");
    SaveGame& save = start();
    ASSERT_TRUE(save.complete_daily(Daily::today_key(), 44));
    const json expected = json::array({
        {{"date", Daily::today_key()}, {"seconds", 44}},
        {{"date", "2026-11-01"}, {"seconds", 9}},
    });
    EXPECT_EQ(save.daily_entries(), expected);
}

TEST_F(SaveGameDaily, TheHistoryKeepsTheNewestSixtyDays)
{
    set_today("2026-09-01");
    SaveGame& save = start();
    std::string first_day;
    // Solves 61 days in a row, from 2026-09-01 to 2026-10-31. The last one pushes out the oldest
    // entry, which leaves 2026-09-02, noted on the second turn, at the front.
    for (int i = 0; i < 61; ++i) {
        if (i == 1) {
            first_day = Daily::today_key();
        }
        ASSERT_TRUE(save.complete_daily(Daily::today_key(), i));
        // Moves on only after solving. Without this step the second completion would fall on the
        // same day and be refused.
        set_today(day_key(1));
    }
    EXPECT_EQ(save.total_dailies(), 60);
    EXPECT_EQ(save.daily_history().front(), first_day);
    // The streak is a number of its own and is not counted from the history, so it passes the
    // limit of 60.
    EXPECT_EQ(save.daily_streak(), 61);
    EXPECT_EQ(start().total_dailies(), 60);
}

TEST_F(SaveGameDaily, ANegativeTimeIsStoredAsZero)
{
    SaveGame& save = start();
    save.complete_daily(Daily::today_key(), -30);
    EXPECT_EQ(save.daily_entries()[0]["seconds"], 0);
}

TEST_F(SaveGameDaily, DailyHistoryReadsEveryEntryForm)
{
    SaveGame& save = start();
    // An object with a date, an object without one and a bare string. The entry without a date
    // still gets an empty answer, so the list stays as long as the history.
    save.daily_data()["history"] = json::array({{{"date", "2026-11-01"}}, {{"seconds", 3}}, "2026-11-03"});
    EXPECT_EQ(save.daily_history(), (std::vector<std::string>{"2026-11-01", "", "2026-11-03"}));
}

TEST_F(SaveGameDaily, DailyDataRepairsARecordThatIsNoObject)
{
    SaveGame& save = start();
    // Reading copes with the text and answers 0. Setting a member by key needs an object, so
    // daily_data() must put one in place before it hands the record out.
    save.data()["daily"] = "gone";
    EXPECT_EQ(save.best_streak(), 0);
    save.daily_data()["best_streak"] = 4;
    EXPECT_EQ(save.best_streak(), 4);
}

class SaveGameGift : public SaveGameDaily {};

TEST_F(SaveGameGift, TheSevenDayGiftFollowsTheBestStreak)
{
    // The current streak is 0 in both saves here. Only the best streak differs, and 6 is one short
    // of the gift.
    start_with_record(5, 0, 6);
    EXPECT_FALSE(save_->claim_gift());

    SaveGame& save = start_with_record(5, 0, 7);
    EXPECT_TRUE(save.achievements()["streak_7"]);
    // streak_7 comes on with the best streak itself, while week_gift and the gold theme wait until
    // the gift is claimed.
    EXPECT_FALSE(save.achievements()["week_gift"]);
    EXPECT_FALSE(save.is_theme_unlocked("gold"));
    EXPECT_TRUE(save.claim_gift());
    EXPECT_FALSE(save.claim_gift());
    EXPECT_EQ(save.gift_claimed(), json::array({"7day"}));
    EXPECT_TRUE(save.achievements()["week_gift"]);
    EXPECT_TRUE(save.is_theme_unlocked("gold"));
    EXPECT_EQ(save_on_disk()["gift_claimed"], json::array({"7day"}));
}

struct AchievementCase {
    const char* name;
    int rooms;
    int best_streak;
    int dailies;
    json expected;  // the achievements that are on
};

// SaveFixture already is a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class SaveGameAchievements : public SaveFixture, public ::testing::WithParamInterface<AchievementCase> {};

TEST_P(SaveGameAchievements, AreComputedFromProgress)
{
    use_resources(SMALL_GUESTS, "");
    const AchievementCase& c = GetParam();
    json rooms = json::array();
    for (int i = 0; i < c.rooms; ++i) {
        rooms.push_back("room-" + std::to_string(i));
    }
    json history = json::array();
    for (int i = 0; i < c.dailies; ++i) {
        // Counting from 10 keeps the day at two digits: ten entries run from 2026-10-10 to
        // 2026-10-19.
        history.push_back({{"date", "2026-10-" + std::to_string(10 + i)}, {"seconds", 5}});
    }
    write_save(json({{"version", 7}, {"completed_rooms", rooms},
                     {"daily", {{"best_streak", c.best_streak}, {"history", history}}}})
                   .dump());
    const json achievements = start().achievements();
    // Achievements that are off are listed too, with the value false, so the size does not depend
    // on progress.
    EXPECT_EQ(achievements.size(), 8u);
    json on = json::array();
    for (const auto& [key, value] : achievements.items()) {
        EXPECT_TRUE(value.is_boolean());
        if (value == true) {
            on.push_back(key);
        }
    }
    // The keys are walked in sorted order, so the expected lists must be alphabetical: "daily_10"
    // stands before "first_room".
    EXPECT_EQ(on, c.expected);
}

// FirstRoom stays one short of two marks, with a best streak of 2 and nine dailies.
// TenRoomsAndThreeDays meets its marks exactly, with 10, 3 and 10.
INSTANTIATE_TEST_SUITE_P(
    Progress, SaveGameAchievements,
    ::testing::Values(AchievementCase{"Nothing", 0, 0, 0, json::array()},
                      AchievementCase{"FirstRoom", 1, 2, 9, json::array({"first_room"})},
                      AchievementCase{"TenRoomsAndThreeDays", 10, 3, 10,
                                      json::array({"daily_10", "first_room", "streak_3", "ten_rooms"})},
                      AchievementCase{"ThirtyRoomsAndAWeek", 30, 7, 0,
                                      json::array({"first_room", "streak_3", "streak_7", "ten_rooms", "thirty_rooms"})}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain test on the parameterised fixture has no parameter, so it must not call GetParam().
TEST_F(SaveGameAchievements, AllGuestsNeedsTwentyFiveCheckedIn)
{
    // The small list has six guests and could never reach twenty-five, so the shipped one is
    // needed.
    use_shipped_resources();
    SaveGame& save = start();
    // Stops at room 29, where the achievement must still be off. Room 30 then turns it on.
    for (int room = 1; room < 30; ++room) {
        save.complete_room("room-" + std::to_string(room), room);
    }
    EXPECT_FALSE(save.achievements()["all_guests"]);
    save.complete_room("room-30", 30);
    EXPECT_TRUE(save.achievements()["all_guests"]);
    EXPECT_TRUE(save.achievements()["thirty_rooms"]);
}

}  // namespace
}  // namespace tuckery::testing
