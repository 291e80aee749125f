#pragma once
// A save service over a fresh data folder, with a set clock and, for the tests that ask, a
// resource store of small guest and event files of our own.

#include "collections/Guests.h"
#include "content/Daily.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/ResourceStore.h"
#include "save/HotelEvents.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tuckery::testing {

// Residents "miso" (unlock_room 0) and "oats" (none); "pepper" checks in at room 1,
// "basil" at room 2 and "clove" at room 3; "dill" also names room 2 and so never checks in.
inline constexpr std::string_view SMALL_GUESTS = R"([
    {"id": "miso", "name": "Miso", "unlock_room": 0},
    {"id": "oats", "name": "Oats"},
    {"id": "pepper", "name": "Pepper", "unlock_room": 1},
    {"id": "basil", "name": "Basil", "unlock_room": 2.0},
    {"id": "dill", "name": "Dill", "unlock_room": 2},
    {"id": "clove", "name": "Clove", "unlock_room": 3}
])";

// Durations 3, 4 and 3: a rotation of 10 days. The third event has no id and counts nothing.
inline constexpr std::string_view SMALL_EVENTS = R"([
    {"id": "event_a", "duration_days": 3, "reward_frame": "event_rain", "name": "A"},
    {"id": "event_b", "duration_days": 4.0, "reward_frame": "event_tea", "name": "B"},
    {"name": "C", "duration_days": 3, "reward_frame": "event_book"}
])";

class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() : clock_scope_(clock_)
    {
        set_today("2026-12-03");
        Guests::reset_cache();
        HotelEvents::reset_cache();
    }

    ~SaveFixture() override
    {
        Guests::reset_cache();
        HotelEvents::reset_cache();
    }

    // 2026-12-03 is day 20790: position 0 of the small rotation, the first day of event_a.
    void set_today(std::string_view key)
    {
        const int day = Daily::day_number(key);
        const int year = std::stoi(std::string(key.substr(0, 4)));
        const int month = std::stoi(std::string(key.substr(5, 2)));
        const int date = std::stoi(std::string(key.substr(8, 2)));
        clock_.date = CivilDate{year, month, date, ((day % 7) + 7 + 4) % 7};  // day 0 was a Thursday
    }

    std::string day_key(int offset_from_today) const
    {
        return Daily::key_from_day_number(Daily::day_number(Daily::today_key()) + offset_from_today);
    }

    // Points the resource store at small files of our own (or at nothing, with empty text).
    void use_resources(std::string_view guests, std::string_view events)
    {
        if (!guests.empty()) {
            resources_.write("data/guests.json", guests);
        }
        if (!events.empty()) {
            resources_.write("data/events.json", events);
        }
        store_.emplace(resources_.path());
        Guests::reset_cache();
        HotelEvents::reset_cache();
    }

    void use_shipped_resources()
    {
        store_.emplace(source_dir());
        Guests::reset_cache();
        HotelEvents::reset_cache();
    }

    // The files as they stand once the writer has finished what was handed to it.
    void settle() const
    {
        if (save_) {
            save_->flush();
        }
    }

    // Over whatever the running service still had to write.
    void write_save(std::string_view text) const
    {
        settle();
        data_dir_.write(SaveGame::FILE_NAME, text);
    }

    bool save_exists() const
    {
        settle();
        return std::filesystem::exists(data_dir_.path() / SaveGame::FILE_NAME);
    }

    std::string save_text() const
    {
        settle();
        return data_dir_.read(SaveGame::FILE_NAME);
    }

    json save_on_disk() const { return Json::parse(save_text()).value_or(json()); }

    SaveGame& start()
    {
        save_.reset();
        save_ = std::make_unique<SaveGame>(data_dir_.path());
        return *save_;
    }

    ManualClock clock_;
    ScopedClock clock_scope_;
    TempDir data_dir_;
    TempDir resources_;
    std::optional<ScopedResourceStore> store_;
    std::unique_ptr<SaveGame> save_;
};

}  // namespace tuckery::testing
