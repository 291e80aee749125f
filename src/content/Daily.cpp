/*
 * Turns dates into text keys and day counts, and a day count into a position in a fixed shuffled
 * order of levels. A key passes through parse_key and days_from_civil to become a number;
 * civil_from_days and format_key lead back. Working on day counts lets a week cross a month or
 * year end by plain addition. Whatever concerns today reads the local date from Clock during the
 * call.
 */
#include "content/Daily.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>

namespace tuckery {
namespace {

struct YearMonthDay {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
};

bool is_leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int month_length(std::int64_t year, int month)
{
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap(year) ? 29 : lengths[static_cast<std::size_t>(month - 1)];
}

// Proleptic Gregorian day count from 1970-01-01 (the era-based method: 400-year eras of
// 146097 days, years counted from March so the leap day falls last).
std::int64_t days_from_civil(YearMonthDay date)
{
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted to round down: y = -1 gives
    // era -1 and year_of_era 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t year_of_era = y - era * 400;
    const std::int64_t month_from_march = date.month > 2 ? date.month - 3 : date.month + 9;
    // The fraction counts the days before a month, starting from March: months 0, 1 and 2 give 0,
    // 31 and 61.
    const std::int64_t day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
    const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    // 719468 moves day zero from 0000-03-01 to 1970-01-01, whose era 4 and day_of_era 135080 add
    // up to exactly that number.
    return era * 146097 + day_of_era - 719468;
}

YearMonthDay civil_from_days(std::int64_t days)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t day_of_era = z - era * 146097;
    // Takes out the leap days so that dividing by 365 yields 0 to 399; the era's last day, 146096,
    // becomes 145999 and stays in year 399.
    const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
    const int day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const int month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    return {year_of_era + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string format_key(YearMonthDay date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(date.year), date.month, date.day);
    return text;
}

// A part of a key: decimal digits only, small enough that no arithmetic overflows.
std::optional<int> parse_part(std::string_view part)
{
    if (part.empty() || part.size() > 9) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops without an error at a later non-digit, so "12a" is caught only by comparing
    // end.
    if (error != std::errc() || end != part.data() + part.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<YearMonthDay> parse_key(std::string_view key)
{
    const auto first = key.find('-');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto second = key.find('-', first + 1);
    if (second == std::string_view::npos || key.find('-', second + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto year = parse_part(key.substr(0, first));
    const auto month = parse_part(key.substr(first + 1, second - first - 1));
    const auto day = parse_part(key.substr(second + 1));
    // The month range is tested before month_length indexes its table with it. 2024-02-29 passes
    // and 2023-02-29 does not; zero padding is not required, so 2024-2-9 passes too.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > month_length(*year, *month)) {
        return std::nullopt;
    }
    return YearMonthDay{*year, *month, *day};
}

std::int64_t today_day_number()
{
    const CivilDate today = Clock::now().local_date();
    return days_from_civil({today.year, today.month, today.day});
}

}  // namespace

std::string Daily::today_key()
{
    const CivilDate today = Clock::now().local_date();
    return format_key({today.year, today.month, today.day});
}

int Daily::day_number(std::string_view key)
{
    const auto date = parse_key(key);
    if (!date) {
        return 0;
    }
    const std::int64_t days = days_from_civil(*date);
    // Years far beyond any calendar the game shows do not fit; they count as malformed.
    if (days < std::numeric_limits<int>::min() || days > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(days);
}

std::string Daily::key_from_day_number(int day) { return format_key(civil_from_days(day)); }

std::vector<std::string> Daily::week_keys()
{
    const int weekday = Clock::now().local_date().weekday;
    // Counts the days since Monday, with Sunday as weekday 0: Monday steps back 0, Wednesday 2,
    // Sunday 6.
    const std::int64_t monday = today_day_number() - (weekday + 6) % 7;
    std::vector<std::string> keys;
    for (int offset = 0; offset < 7; ++offset) {
        keys.push_back(format_key(civil_from_days(monday + offset)));
    }
    return keys;
}

std::vector<std::string> Daily::weekday_labels() { return {WEEKDAY_LABELS.begin(), WEEKDAY_LABELS.end()}; }

int Daily::level_index(int level_count, std::string_view key)
{
    if (level_count <= 0) {
        return -1;
    }
    const std::int64_t day = key.empty() ? today_day_number() : day_number(key);
    // llabs keeps the position non-negative before 1970: with 7 levels, days 10 and -10 both give
    // 3. A malformed key counts as day 0.
    const auto position = static_cast<std::size_t>(std::llabs(day) % level_count);
    std::vector<int> order(static_cast<std::size_t>(level_count));
    std::iota(order.begin(), order.end(), 0);
    // The constant seed rebuilds the same order on each call, so consecutive days from 1970 on go
    // through all the rooms before one returns. Another level_count gives another order.
    Random(ORDER_SEED).shuffle(order);
    return order[position];
}

}  // namespace tuckery
