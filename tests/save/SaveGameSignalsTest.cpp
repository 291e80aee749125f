/*
 * Runs one SaveGame operation per case and counts how often it raises settings_changed and
 * progress_changed. The fixture seeds guests, events and a save file, the test body connects
 * counting listeners and runs the operation, and the table at the end pairs operations with their
 * expected counts. Each listener also compares the file with the document in memory, which ties
 * the order of handing over and announcing to every signal raised.
 */
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tuckery::testing {
namespace {

// One row of the table: the operation to run on a loaded service and the exact number of times
// each signal must be raised.
struct SignalCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<void(SaveGame&)> operation;
    int settings_changed;
    int progress_changed;
};

class SaveGameSignals : public SaveFixture, public ::testing::WithParamInterface<SignalCase> {
protected:
    // Runs before the test body, so the resources and the file are in place when start() loads
    // them.
    SaveGameSignals()
    {
        use_resources(SMALL_GUESTS, SMALL_EVENTS);
        // Enough progress that every claim and choice below succeeds.
        write_save(R"({"version": 7, "completed_rooms": ["r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9",
                       "r10"], "unlocked_guests": ["pepper"], "daily": {"best_streak": 7},
                       "events": {"event_a": {"cycle": 2079, "progress": 3, "claimed": false, "last_date": ""}}})");
    }
};

TEST_P(SaveGameSignals, OnlyTheListedOperationsAnnounceAndAlwaysAfterHandingTheChangeOver)
{
    // The listeners are connected after the service has started, so nothing raised by that first
    // load is counted.
    SaveGame& save = start();
    int settings = 0;
    int progress = 0;
    // Each listener finds the whole document already with the writer: on disk once it is done.
    save.settings_changed.connect([&] {
        ++settings;
        EXPECT_EQ(save_on_disk(), save.document());
    });
    save.progress_changed.connect([&] {
        ++progress;
        EXPECT_EQ(save_on_disk(), save.document());
    });
    // The counts are compared for equality, so a signal raised twice fails just like one that is
    // missing.
    GetParam().operation(save);
    EXPECT_EQ(settings, GetParam().settings_changed);
    EXPECT_EQ(progress, GetParam().progress_changed);
}

// The two numbers are the settings and the progress announcements, in that order. Selecting a
// theme raises both. The rows with 0, 0 are operations that work without announcing, such as
// saving a board, or that are turned down: event_b, for one, has no entry in the seeded file.
// AGiftAlreadyClaimed claims twice and expects 1, because the second claim changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Operations, SaveGameSignals,
    ::testing::Values(
        SignalCase{"SetSetting", [](SaveGame& s) { s.set_setting("music", false); }, 1, 0},
        SignalCase{"SelectTheme", [](SaveGame& s) { s.select_theme("sage"); }, 1, 1},
        SignalCase{"CompleteRoom", [](SaveGame& s) { s.complete_room("r11", 11); }, 0, 1},
        SignalCase{"CompleteDaily", [](SaveGame& s) { s.complete_daily(Daily::today_key(), 9); }, 0, 1},
        SignalCase{"ClaimEvent", [](SaveGame& s) { s.claim_event("event_a"); }, 0, 1},
        SignalCase{"ClaimGift", [](SaveGame& s) { s.claim_gift(); }, 0, 1},
        SignalCase{"ResetProgress", [](SaveGame& s) { s.reset_progress(); }, 0, 1},
        SignalCase{"SelectFrame", [](SaveGame& s) { s.select_frame("paper"); }, 0, 1},
        SignalCase{"SelectAvatar", [](SaveGame& s) { s.select_avatar("pepper"); }, 0, 1},
        SignalCase{"ApplyProfile", [](SaveGame& s) { s.apply_profile("pepper", "paper"); }, 0, 1},
        SignalCase{"SetPlayerName", [](SaveGame& s) { s.set_player_name("Nib"); }, 0, 1},
        SignalCase{"RecordGuestVisit", [](SaveGame& s) { s.record_guest_visit("pepper"); }, 0, 0},
        SignalCase{"RecordDailyEventProgress", [](SaveGame& s) { s.record_daily_event_progress("2026-12-01"); }, 0, 0},
        SignalCase{"SaveBoard", [](SaveGame& s) { s.save_board("free", {{"free_mode", true}}); }, 0, 0},
        SignalCase{"ClearBoard", [](SaveGame& s) { s.clear_board("free"); }, 0, 0},
        SignalCase{"LoadGame", [](SaveGame& s) { s.load_game(); }, 0, 0},
        SignalCase{"SaveGame", [](SaveGame& s) { s.save_game(); }, 0, 0},
        SignalCase{"ADailyRoomThatDoesNotCount", [](SaveGame& s) { s.complete_daily("2026-12-01"); }, 0, 0},
        SignalCase{"AGiftAlreadyClaimed", [](SaveGame& s) { s.claim_gift(), s.claim_gift(); }, 0, 1},
        SignalCase{"AnEventNotYetEarned", [](SaveGame& s) { s.claim_event("event_b"); }, 0, 0},
        SignalCase{"ALockedWallpaper", [](SaveGame& s) { s.select_theme("dusk"); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery::testing
