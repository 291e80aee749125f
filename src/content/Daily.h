#pragma once
// Calendar arithmetic behind the daily room: date keys, day numbers, the current week and which
// campaign room belongs to a date. No state; "today" comes from the clock seam.

#include "core/Translatable.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tuckery {

class Daily {
public:
    // Seeds the one shuffle that fixes which room falls on which date.
    static constexpr std::uint64_t ORDER_SEED = 1414873931;
    // Fixed English labels (the streak screen translates them in the context "Daily").
    static constexpr std::array<std::string_view, 7> WEEKDAY_LABELS = {
        QT_TRANSLATE_NOOP("Daily", "MON"), QT_TRANSLATE_NOOP("Daily", "TUE"), QT_TRANSLATE_NOOP("Daily", "WED"),
        QT_TRANSLATE_NOOP("Daily", "THU"), QT_TRANSLATE_NOOP("Daily", "FRI"), QT_TRANSLATE_NOOP("Daily", "SAT"),
        QT_TRANSLATE_NOOP("Daily", "SUN")};

    // "%04d-%02d-%02d" of the local calendar date.
    static std::string today_key();
    // Days from 1970-01-01 (negative before); 0 for a malformed key.
    static int day_number(std::string_view key);
    static std::string key_from_day_number(int day);
    // Monday to Sunday of the current local week.
    static std::vector<std::string> week_keys();
    static std::vector<std::string> weekday_labels();
    // The daily room's index in a list of level_count rooms, or -1 when there are none.
    // An empty key means today.
    static int level_index(int level_count, std::string_view key = "");
};

}  // namespace tuckery
