/*
 * Checks the player's own choices: avatar, frame, name and wallpaper, and what resetting the
 * progress does to them. A choice is stored in the document, while whether a frame or wallpaper is
 * unlocked is worked out from rooms, streak, gift and event claims. The two can therefore
 * disagree, for example after a reset. Signals are heard only after the file has been written,
 * which the handlers check by reading the disk. Many tests call start() a second time to prove
 * that a value survives a reload.
 */
#include "SaveFixture.h"

#include "collections/Frames.h"
#include "save/Utf8Text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace tuckery::testing {
namespace {

class SaveGameProfile : public SaveFixture {
protected:
    SaveGameProfile() { use_resources(SMALL_GUESTS, SMALL_EVENTS); }

    // The ids begin at room-1 in every call, so a second call completes the same rooms again. That
    // adds new rooms only after a reset has emptied the list.
    void complete_rooms(SaveGame& save, int count)
    {
        for (int i = 1; i <= count; ++i) {
            save.complete_room("room-" + std::to_string(i), i);
        }
    }
};

TEST_F(SaveGameProfile, LookChoicesPersistThroughAReload)
{
    start().select_avatar("pepper");
    EXPECT_EQ(start().selected_avatar(), "pepper");

    // The fixture's pointer now refers to the SaveGame made by the start() in the assertion above,
    // so the change goes to the most recently loaded one.
    save_->apply_profile("crumb", "gold");
    EXPECT_EQ(start().selected_avatar(), "crumb");
    EXPECT_EQ(save_->selected_frame(), "gold");
}

TEST_F(SaveGameProfile, SelectingALockedFrameStoresItWithoutUnlockingIt)
{
    // Selecting a frame does not ask whether it is unlocked; a caller that must not offer locked
    // frames has to ask Frames::is_unlocked itself.
    start().select_frame("star");
    EXPECT_EQ(start().selected_frame(), "star");
    EXPECT_FALSE(Frames::is_unlocked("star", *save_));
}

TEST_F(SaveGameProfile, FiveRoomsUnlockThePaperFrame)
{
    SaveGame& save = start();
    complete_rooms(save, 5);
    EXPECT_TRUE(Frames::is_unlocked("paper", save));
    EXPECT_FALSE(Frames::is_unlocked("bell", save));
    save.select_frame("paper");
    EXPECT_EQ(start().selected_frame(), "paper");
}

TEST_F(SaveGameProfile, ApplyingAProfileWritesOnceAndAnnouncesOnce)
{
    SaveGame& save = start();
    int announced = 0;
    // The handler reads the file, so both values must be on disk before the signal goes out. The
    // counter then shows that avatar and frame share a single announcement.
    save.progress_changed.connect([&] {
        ++announced;
        EXPECT_EQ(save_on_disk()["avatar_id"], "miso");
        EXPECT_EQ(save_on_disk()["profile_frame"], "regular");
    });
    save.apply_profile("miso", "regular");
    EXPECT_EQ(announced, 1);
}

TEST_F(SaveGameProfile, ANewDocumentHasTheInnkeepersNameAndAnId)
{
    const SaveGame& save = start();
    EXPECT_EQ(save.player_name(), "Innkeeper");
    EXPECT_TRUE(std::regex_match(save.player_id(), std::regex("RAT-[0-9A-F]{6}")));
}

// What the player types and what must come out of it, both in memory and after a reload.
struct NameCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class SaveGamePlayerName : public SaveGameProfile, public ::testing::WithParamInterface<NameCase> {};

// Spaces are trimmed first, then the text is cut to 18 code points, and it is not trimmed again:
// 17 letters and a space fill the limit, and that space stays. The cut never splits a visible
// character. After 17 letters, a hand with its skin tone would need code points 18 and 19, so both
// are left out.
TEST_P(SaveGamePlayerName, IsTrimmedAndCutByCharacters)
{
    SaveGame& save = start();
    save.set_player_name(GetParam().typed);
    EXPECT_EQ(save.player_name(), GetParam().stored);
    EXPECT_EQ(start().player_name(), GetParam().stored);
    // Repairing valid UTF-8 changes nothing, so this equality proves that the stored name has no
    // broken sequence, even where the cut fell.
    EXPECT_EQ(Utf8Text::repaired(save_->player_name()), save_->player_name());
}

// Names with nothing visible in them fall back to "Innkeeper", be it spaces, joiners, fillers or a
// lone combining mark. Direction marks survive only in closed pairs, judged after the cut: in the
// last case the override is character 18 and its closing mark lies beyond the limit, so it is
// dropped. Where a hex escape is followed by the letter b, the literal is split, because b would
// otherwise be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveGamePlayerName,
    ::testing::Values(
        NameCase{"PlainShortName", "Nib", "Nib"},
        NameCase{"SpacesOnBothSides", "  Nib Crumbly \t\n", "Nib Crumbly"},
        NameCase{"TwentyFiveLetters", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqr"},
        NameCase{"ACutNameMayEndInASpace", "  abcdefghijklmnopq rst", "abcdefghijklmnopq "},
        NameCase{"ThreeSpaces", "   ", "Innkeeper"},
        NameCase{"Empty", "", "Innkeeper"},
        NameCase{"UnicodeSpacesOnly", "\u3000\u00a0\u2003", "Innkeeper"},
        NameCase{"EighteenAccentedLetters", "ÉléonoreÀçéèêëîïôû", "ÉléonoreÀçéèêëîïôû"},
        NameCase{"TwentyAccentedLettersKeepEighteen", "éééééééééééééééééééé", "éééééééééééééééééé"},
        NameCase{"EighteenCjkCharacters", "旅の鼠宿屋旅の鼠宿屋旅の鼠宿屋旅の鼠", "旅の鼠宿屋旅の鼠宿屋旅の鼠宿屋旅の鼠"},
        NameCase{"TwentyEmojiKeepEighteen", "🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀", "🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀🐀"},
        NameCase{"BrokenBytesBecomeReplacementCharacters", "Ni\xff\xfe" "b", "Ni\uFFFD\uFFFDb"},
        NameCase{"ACutThroughABrokenSequence", "abcdefghijklmnopq\xe2\x82", "abcdefghijklmnopq\uFFFD"},
        NameCase{"AFamilyEmojiPastTheLimitIsLeftOutWhole", "abcdefghijklmnop\U0001F468\u200D\U0001F469\u200D\U0001F467",
                 "abcdefghijklmnop"},
        NameCase{"ASkinToneStaysWithItsHand", "abcdefghijklmnopq\U0001F44D\U0001F3FD", "abcdefghijklmnopq"},
        NameCase{"AFlagIsNeverHalved", "abcdefghijklmnopq\U0001F1EB\U0001F1F7", "abcdefghijklmnopq"},
        NameCase{"AnAccentStaysWithItsLetter", "abcdefghijklmnopqe\u0301", "abcdefghijklmnopq"},
        NameCase{"AWholeEmojiWithinTheLimitStays", "Nib \U0001F468\u200D\U0001F469\u200D\U0001F467",
                 "Nib \U0001F468\u200D\U0001F469\u200D\U0001F467"},
        NameCase{"OnlyJoiners", "\u200D\u200C\u200D", "Innkeeper"},
        NameCase{"OnlyHangulFillers", "\u3164\u3164", "Innkeeper"},
        NameCase{"OnlyBrailleBlanks", "\u2800\u2800\u2800", "Innkeeper"},
        NameCase{"ALoneCombiningMark", "\u0301", "Innkeeper"},
        NameCase{"OnlyDirectionMarks", "\u200E\u200F\u061C", "Innkeeper"},
        NameCase{"OnlySoftHyphens", "\u00AD\u00AD", "Innkeeper"},
        NameCase{"ControlCharactersAndLineBreaksAreDropped", "Ni\x07" "b\nCr\r\numb\u2028ly", "NibCrumbly"},
        NameCase{"AnUnclosedOverrideIsDropped", "\u202ENib", "Nib"},
        NameCase{"AClosedOverrideStays", "\u202ENib\u202C!", "\u202ENib\u202C!"},
        NameCase{"AClosingMarkWithNothingOpenIsDropped", "Nib\u202C\u2069", "Nib"},
        NameCase{"AnUnclosedIsolateIsDropped", "\u2067Nib", "Nib"},
        NameCase{"AClosedIsolateStays", "\u2067Nib\u2069", "\u2067Nib\u2069"},
        NameCase{"AnOverrideClosedOnlyPastTheCutIsDropped", "abcdefghijklmnopq\u202Ex\u202C", "abcdefghijklmnopq"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameProfile, ANewDocumentShowsCreamAndGoldIsLocked)
{
    const SaveGame& save = start();
    EXPECT_EQ(save.theme_id(), "cream");
    EXPECT_TRUE(save.is_theme_unlocked("cream"));
    EXPECT_FALSE(save.is_theme_unlocked("gold"));
    EXPECT_FALSE(save.is_theme_unlocked("plaid"));
}

TEST_F(SaveGameProfile, TheGiftUnlocksTheGoldWallpaper)
{
    write_save(R"({"version": 7, "daily": {"best_streak": 7}})");
    SaveGame& save = start();
    // The gift is what unlocks gold; no number of rooms or days of streak does it alone. The best
    // streak of 7 in the file is there to make the claim succeed.
    ASSERT_TRUE(save.claim_gift());
    EXPECT_TRUE(save.is_theme_unlocked("gold"));

    std::vector<std::string> heard;
    save.settings_changed.connect([&] { heard.push_back("settings"); });
    save.progress_changed.connect([&] { heard.push_back("progress"); });
    save.select_theme("gold");
    // One shared list records the order of the signals, which two counters could not show:
    // settings first, then progress. Both are sent because the choice is stored in player_theme
    // and copied to the theme setting.
    EXPECT_EQ(heard, (std::vector<std::string>{"settings", "progress"}));
    EXPECT_EQ(save.theme_id(), "gold");
    EXPECT_EQ(save_on_disk()["player_theme"], "gold");
    EXPECT_EQ(save_on_disk()["settings"]["theme"], "gold");
}

TEST_F(SaveGameProfile, SelectingALockedWallpaperChangesNothing)
{
    SaveGame& save = start();
    int announced = 0;
    save.settings_changed.connect([&] { ++announced; });
    save.progress_changed.connect([&] { ++announced; });
    // Locked, unknown and empty ids are all refused before anything is stored, so there is no
    // signal and no file.
    for (const char* id : {"sage", "gold", "plaid", ""}) {
        save.select_theme(id);
    }
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(save.data().contains("player_theme"));
    EXPECT_FALSE(save_exists());
}

struct ThemeCase {
    const char* id;
    int rooms;
    int best_streak;
    bool unlocked;
};

class SaveGameThemes : public SaveGameProfile, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(SaveGameThemes, UnlockByRoomsOrBestStreak)
{
    const ThemeCase& c = GetParam();
    json rooms = json::array();
    for (int i = 0; i < c.rooms; ++i) {
        rooms.push_back("room-" + std::to_string(i));
    }
    // The save is written directly, so any mix of rooms and streak can be tested without playing.
    // The double braces around best_streak matter: with single ones the pair would become an array
    // and not an object.
    write_save(json({{"version", 7}, {"completed_rooms", rooms}, {"daily", {{"best_streak", c.best_streak}}}}).dump());
    EXPECT_EQ(start().is_theme_unlocked(c.id), c.unlocked);
}

// Each threshold is tried just below and exactly at its value: sage opens at 10 rooms, dusk at 20
// and rose at a best streak of 3. The remaining numbers are high on purpose, so 30 rooms do not
// open rose and a streak of 9 does not open dusk.
INSTANTIATE_TEST_SUITE_P(Thresholds, SaveGameThemes,
                         ::testing::Values(ThemeCase{"sage", 9, 0, false}, ThemeCase{"sage", 10, 0, true},
                                           ThemeCase{"rose", 30, 2, false}, ThemeCase{"rose", 0, 3, true},
                                           ThemeCase{"dusk", 19, 9, false}, ThemeCase{"dusk", 20, 0, true},
                                           ThemeCase{"gold", 30, 30, false}, ThemeCase{"cream", 0, 0, true}));

TEST_F(SaveGameProfile, WithoutAChosenWallpaperTheThemeSettingIsShownWhenUnlocked)
{
    write_save(R"({"version": 7, "settings": {"theme": "rose"}, "daily": {"best_streak": 3}})");
    EXPECT_EQ(start().theme_id(), "rose");
    write_save(R"({"version": 7, "settings": {"theme": "rose"}, "daily": {"best_streak": 2}})");
    EXPECT_EQ(start().theme_id(), "cream");
    // Rose is set and unlocked here, yet the chosen cream wins: the setting counts only while
    // player_theme is absent.
    write_save(R"({"version": 7, "settings": {"theme": "rose"}, "player_theme": "cream",
                   "daily": {"best_streak": 3}})");
    EXPECT_EQ(start().theme_id(), "cream");
}

TEST_F(SaveGameProfile, AWallpaperLockedByAResetComesBackByItself)
{
    SaveGame& save = start();
    complete_rooms(save, 10);
    save.select_theme("sage");
    save.reset_progress();
    // The reset locks sage again but leaves the stored choice alone. theme_id() checks the lock
    // whenever it is asked, so the choice shows again once ten rooms are done.
    EXPECT_EQ(save.theme_id(), "cream");
    EXPECT_EQ(save.data()["player_theme"], "sage");
    complete_rooms(save, 10);
    EXPECT_EQ(save.theme_id(), "sage");
}

TEST_F(SaveGameProfile, AResetClearsProgressAndKeepsTheDailyRecord)
{
    SaveGame& save = start();
    save.complete_room("room-a", 1);
    save.complete_room("room-b", 2);
    save.complete_room("room-c", 3);
    save.data()["unlocked_guests"] = json::array({"pepper", "miso"});
    save.daily_data() = {{"last_completed", Daily::today_key()}, {"streak", 2}, {"best_streak", 5},
                         {"history", json::array()}};
    save.select_frame("regular");
    save.save_board("daily", {{"daily_key", "2026-12-03"}});
    save.record_guest_visit("pepper");

    int announced = 0;
    // Connected after the set-up, so that only the reset is counted. Inside the handler the file
    // must already be the cleared one.
    save.progress_changed.connect([&] {
        ++announced;
        EXPECT_EQ(save_on_disk()["completed_rooms"], json::array());
    });
    save.reset_progress();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(save.rooms_completed(), 0);
    EXPECT_EQ(save.data()["unlocked_guests"], json::array());
    EXPECT_EQ(save.data()["last_room"], 0);
    EXPECT_EQ(save.best_streak(), 5);
    EXPECT_EQ(save.daily_streak(), 2);
    EXPECT_TRUE(save.daily_completed_today());
    // The selected frame survives here, unlike paper in the next test, because a reset drops a
    // frame only when the cleared progress locks it.
    EXPECT_EQ(save.selected_frame(), "regular");
    EXPECT_EQ(save.load_board("daily"), json::object());
    EXPECT_EQ(save.data()["guest_notes"], json::object());
}

TEST_F(SaveGameProfile, AResetFallsBackToThePlainFrameAndCrumb)
{
    SaveGame& save = start();
    complete_rooms(save, 5);
    // Paper needs five completed rooms, so clearing them locks it and the selection goes back to
    // plain. The avatar falls back in the same way.
    save.apply_profile("pepper", "paper");
    save.reset_progress();
    EXPECT_EQ(save.selected_frame(), "plain");
    EXPECT_EQ(save.selected_avatar(), "crumb");
}

TEST_F(SaveGameProfile, AResetLocksEventFramesAndKeepsResidentAvatars)
{
    write_save(R"({"version": 7, "profile_frame": "event_rain", "avatar_id": "miso",
                   "events": {"event_a": {"cycle": 2079, "progress": 3, "claimed": true, "last_date": ""}}})");
    SaveGame& save = start();
    // Without this check the test would prove little: had the frame been locked from the start,
    // plain would not show that clearing the event claim locked it.
    ASSERT_TRUE(Frames::is_unlocked("event_rain", save));
    save.reset_progress();
    EXPECT_EQ(save.selected_frame(), "plain");
    EXPECT_EQ(save.selected_avatar(), "miso");
}

TEST_F(SaveGameProfile, AResetKeepsEverythingBeyondProgress)
{
    write_save(R"({"version": 7, "settings": {"music": false, "theme": "dusk"}, "player_theme": "dusk",
                   "gift_claimed": ["7day"], "player_name": "Nib", "player_id": "RAT-123456",
                   "achievements": {"old": true}, "garden": [1], "profile_frame": "mystery"})");
    SaveGame& save = start();
    // This has to be a copy. data() gives access to the live document, so a reference would
    // compare the state after the reset with itself.
    const json before = save.data();
    save.reset_progress();
    // Every key listed must exist in the copy, since reading a missing key from a constant JSON
    // object is undefined. The file has no "daily", but loading fills it in.
    for (const char* key : {"settings", "player_theme", "gift_claimed", "player_name", "player_id", "achievements",
                            "version", "garden", "daily"}) {
        EXPECT_EQ(save.data()[key], before[key]) << key;
    }
    // Loading keeps an unknown frame id, but a reset treats it as locked and goes back to plain.
    EXPECT_EQ(save.selected_frame(), "plain");
}

}  // namespace
}  // namespace tuckery::testing
