/*
 * Pins the calendar arithmetic of Daily: date keys to day numbers and back, the week from Monday
 * to Sunday around today, and the room picked for a date. Day numbers count from 1970-01-01 as 0
 * and are the common ground of the checks, since weekdays, neighbouring days and runs of rooms are
 * all worked out from them. Tests that depend on today build a ManualClock and install it with
 * ScopedClock for their own scope, so the machine's date plays no part.
 */
#include "content/Daily.h"

#include "core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tuckery {
namespace {

// 1970-01-01 was a Thursday; weekdays count from Sunday 0.
int weekday_of(int day) { return ((day % 7) + 7 + 4) % 7; }

// The weekday is taken as given and not derived from the date, so the caller must pass the
// matching one, with Sunday as 0.
ManualClock clock_on(int year, int month, int day, int weekday)
{
    ManualClock clock;
    clock.date = {year, month, day, weekday};
    return clock;
}

TEST(DailyTodayKey, IsTheLocalDateZeroPadded)
{
    // A year of three digits, so that the padding to four shows.
    const ManualClock clock = clock_on(987, 3, 4, 2);
    const ScopedClock scoped(clock);
    EXPECT_EQ(Daily::today_key(), "0987-03-04");
}

struct DayCase {
    const char* key;
    int day;
};

class DailyDayNumber : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailyDayNumber, CountsDaysFromTheEpochAndBack)
{
    EXPECT_EQ(Daily::day_number(GetParam().key), GetParam().day);
    // Day 0 is also the answer for a malformed key, so a zero is turned back into a key only when
    // the key was the epoch itself.
    if (GetParam().day != 0 || std::string_view(GetParam().key) == "1970-01-01") {
        EXPECT_EQ(Daily::key_from_day_number(GetParam().day), GetParam().key);
    }
}

// Golden days from an independent proleptic Gregorian calendar.
INSTANTIATE_TEST_SUITE_P(Dates, DailyDayNumber,
                         ::testing::Values(DayCase{"1970-01-01", 0}, DayCase{"1970-01-02", 1},
                                           DayCase{"1969-12-31", -1}, DayCase{"2000-02-29", 11016},
                                           DayCase{"2024-02-29", 19782}, DayCase{"2026-12-01", 20788},
                                           DayCase{"1900-03-01", -25508}, DayCase{"1600-02-29", -135081},
                                           DayCase{"0001-01-01", -719162}, DayCase{"9999-12-31", 2932896}));

class DailyMalformedKey : public ::testing::TestWithParam<const char*> {};

// The result is the same as for 1970-01-01, so a caller cannot tell a bad key from the epoch by
// the number alone.
TEST_P(DailyMalformedKey, HasDayNumberZero) { EXPECT_EQ(Daily::day_number(GetParam()), 0); }

// 1900-02-29 is refused because a century is a leap year only when 400 divides it; 2000-02-29 and
// 1600-02-29 are accepted above.
INSTANTIATE_TEST_SUITE_P(Keys, DailyMalformedKey,
                         ::testing::Values("", "bad-key", "2026-12", "2026-12-01-01", "2026-13-01", "2026-00-10",
                                           "2026-01-32", "2026-02-29", "1900-02-29", "2026-04-31", "2026-xx-01",
                                           "2026--01", "-2026-01-01", "2026-01-01 ", "99999999-01-01"));

// Keys split at "-", so a year before 0 has no key; from year 0 to 9999 every day has one.
TEST(DailyDayNumber, RoundTripsEveryDayFromYearZeroToNineThousandNineHundredNinetyNine)
{
    const int first = Daily::day_number("0000-01-01");
    const int last = Daily::day_number("9999-12-31");
    // Year 0 is a leap year in this calendar, so its first day lies 366 days before 0001-01-01:
    // -719162 - 366 = -719528.
    ASSERT_EQ(first, -719528);
    for (int day = first; day <= last; day += 7) {
        ASSERT_EQ(Daily::day_number(Daily::key_from_day_number(day)), day) << Daily::key_from_day_number(day);
    }
}

TEST(DailyDayNumber, RoundTripsTodayAndTheDaysAhead)
{
    // Two days before the year ends, so 7 days ahead is already in 2027, and 400 days ahead is
    // 2028-02-03.
    const ManualClock clock = clock_on(2026, 12, 30, 3);
    const ScopedClock scoped(clock);
    const int today = Daily::day_number(Daily::today_key());
    EXPECT_EQ(Daily::key_from_day_number(today), Daily::today_key());
    for (const int ahead : {1, 7, 30, 100, 400}) {
        EXPECT_EQ(Daily::day_number(Daily::key_from_day_number(today + ahead)), today + ahead);
    }
}

struct WeekCase {
    ManualClock clock;
    const char* monday;
    const char* sunday;
};

class DailyWeekKeys : public ::testing::TestWithParam<WeekCase> {};

TEST_P(DailyWeekKeys, RunFromMondayToSundayAroundToday)
{
    const ScopedClock scoped(GetParam().clock);
    const std::vector<std::string> keys = Daily::week_keys();
    ASSERT_EQ(keys.size(), 7u);
    EXPECT_EQ(keys.front(), GetParam().monday);
    EXPECT_EQ(keys.back(), GetParam().sunday);
    // The weekday comes from the day number here, not from the clock, so a week counted from the
    // wrong day fails even if its length is right.
    EXPECT_EQ(weekday_of(Daily::day_number(keys.front())), 1);
    EXPECT_EQ(weekday_of(Daily::day_number(keys.back())), 0);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        EXPECT_EQ(Daily::day_number(keys[i]), Daily::day_number(keys[i - 1]) + 1);
    }
    EXPECT_NE(std::find(keys.begin(), keys.end(), Daily::today_key()), keys.end());
}

// Sunday is 0 on the clock but closes the week: 2027-01-03 belongs to the Monday six days earlier.
// The last case starts at day -3, on the other side of the epoch.
INSTANTIATE_TEST_SUITE_P(Dates, DailyWeekKeys,
                         ::testing::Values(WeekCase{clock_on(2026, 12, 30, 3), "2026-12-28", "2027-01-03"},
                                           WeekCase{clock_on(2026, 12, 28, 1), "2026-12-28", "2027-01-03"},
                                           WeekCase{clock_on(2027, 1, 3, 0), "2026-12-28", "2027-01-03"},
                                           WeekCase{clock_on(2024, 2, 29, 4), "2024-02-26", "2024-03-03"},
                                           WeekCase{clock_on(1970, 1, 1, 4), "1969-12-29", "1970-01-04"}));

TEST(DailyWeekdayLabels, AreMondayToSunday)
{
    EXPECT_EQ(Daily::weekday_labels(), (std::vector<std::string>{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"}));
}

TEST(DailyLevelIndex, IsMinusOneWithoutRooms)
{
    EXPECT_EQ(Daily::level_index(0, "2026-12-01"), -1);
    EXPECT_EQ(Daily::level_index(-5, "2026-12-01"), -1);
}

TEST(DailyLevelIndex, VisitsEveryRoomOnceInThirtyDays)
{
    for (const int first : {0, Daily::day_number("2026-12-01"), Daily::day_number("1969-10-01")}) {
        std::set<int> rooms;
        for (int day = first; day < first + 30; ++day) {
            const int index = Daily::level_index(30, Daily::key_from_day_number(day));
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 30);
            rooms.insert(index);
        }
        // Before 1970 the position mirrors, so only runs on one side of the epoch cover all.
        if (first >= 0) {
            EXPECT_EQ(rooms.size(), 30u) << "from day " << first;
        }
    }
}

TEST(DailyLevelIndex, IsTheSameForTheSameDate)
{
    EXPECT_EQ(Daily::level_index(30, "2026-12-01"), Daily::level_index(30, "2026-12-01"));
    // Days -1 and 1 share a room because positions mirror around the epoch; the bad key below
    // counts as day 0.
    EXPECT_EQ(Daily::level_index(30, "1969-12-31"), Daily::level_index(30, "1970-01-02"));
    EXPECT_EQ(Daily::level_index(30, "bad-key"), Daily::level_index(30, "1970-01-01"));
}

TEST(DailyLevelIndex, UsesTodayWhenNoKeyIsGiven)
{
    const ManualClock clock = clock_on(2026, 12, 30, 3);
    const ScopedClock scoped(clock);
    EXPECT_EQ(Daily::level_index(30), Daily::level_index(30, "2026-12-30"));
}

// Pins the daily order, so a change of generator or shuffle shows up as a failure here
// before players find other rooms on their dates.
TEST(DailyLevelIndex, KeepsItsGoldenOrder)
{
    std::vector<int> first_week;
    for (int day = 0; day < 7; ++day) {
        first_week.push_back(Daily::level_index(30, Daily::key_from_day_number(day)));
    }
    EXPECT_EQ(first_week, (std::vector<int>{5, 14, 18, 28, 10, 19, 23}));
    EXPECT_EQ(Daily::level_index(30, "2026-12-01"), 21);
    // The number of rooms takes part in the choice: the same date gives index 21 of 30 but 4 of 7,
    // which is not 21 modulo 7.
    EXPECT_EQ(Daily::level_index(7, "2026-12-01"), 4);
}

}  // namespace
}  // namespace tuckery
