/*
 * Checks what SaveGame makes of the file it finds when loading: none at all, one of an older
 * version, or one with damaged values. Loading fills in defaults, migrates older versions and
 * repairs wrong kinds of value, so that later code can rely on the document's shape. Only a
 * migration writes the result back at once; other repairs wait in memory for the next change that
 * saves. Tests put raw text in place with write_save, call start() to load it, and compare the
 * document with the file on disk. Calling start() again acts as a restart of the game.
 */
#include "SaveFixture.h"

#include "save/SaveDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace tuckery::testing {
namespace {

class SaveGameLoad : public SaveFixture {};

TEST_F(SaveGameLoad, NoFileGivesTheDefaultDocumentAndCreatesNoFile)
{
    const SaveGame& save = start();
    EXPECT_EQ(save.data()["version"], 7);
    EXPECT_EQ(save.get_setting("double_tap_place"), true);
    EXPECT_EQ(save.data()["daily"], SaveDocument::_default_daily());
    EXPECT_EQ(save.selected_frame(), "plain");
    EXPECT_EQ(save.selected_avatar(), "crumb");
    EXPECT_EQ(save.data()["completed_rooms"], json::array());
    EXPECT_EQ(save.data()["unlocked_guests"], json::array());
    // The member stays absent until a wallpaper is chosen, which lets theme_id() tell "never
    // chosen" from a choice of the default and fall back to the theme setting.
    EXPECT_FALSE(save.data().contains("player_theme"));
    EXPECT_FALSE(save_exists());
}

TEST_F(SaveGameLoad, DefaultSettingsFollowTheTable)
{
    // The whole object is compared, so a setting that is added, removed or given another default
    // must be changed here as well.
    const json expected = {
        {"patterns", true},     {"show_timer", true}, {"reduce_motion", false},  {"hold_seconds", 0.35},
        {"double_tap_place", true}, {"music", true},  {"music_volume", 0.7},     {"sfx", true},
        {"sfx_volume", 0.8},    {"difficulty", "normal"}, {"theme", "cream"},    {"ui_scale", 1.0},
        {"haptics", true},      {"explain_hints", false}, {"clear_text", false},
    };
    EXPECT_EQ(start().data()["settings"], expected);
    EXPECT_EQ(SaveDocument::DEFAULTS.front().key, "patterns");
    EXPECT_EQ(SaveDocument::DEFAULTS.back().key, "clear_text");
}

TEST_F(SaveGameLoad, NewPlayerIdIsDrawnFromTheUnixTime)
{
    // Pinned: the hash of "Tuckery1700000000" is negative as a signed 32-bit number.
    clock_.unix = 1700000000;
    // The id depends on nothing but the clock, so a fixed time gives a fixed id. Any change to the
    // hash or its formatting shows up here.
    EXPECT_EQ(SaveDocument::_new_player_id(), "RAT-7B5554");
    clock_.unix = 1798675200;
    EXPECT_EQ(SaveDocument::_new_player_id(), "RAT-710AE0");
    EXPECT_EQ(start().player_id(), "RAT-710AE0");
}

TEST_F(SaveGameLoad, EachStartWithoutAStoredIdDrawsANewOneUntilTheFirstWrite)
{
    // Nothing is written by the first two starts, so each draws its id from its own clock value.
    clock_.unix = 1700000000;
    const std::string first = start().player_id();
    clock_.unix = 1798675200;
    const std::string second = start().player_id();
    EXPECT_NE(first, second);

    // Changing any setting writes the whole document, and with it the id drawn at the second
    // start. The clock then moves to 0, so a newly drawn id could not pass for the stored one.
    save_->set_setting("music", false);
    clock_.unix = 0;
    EXPECT_EQ(start().player_id(), second);
}

// One file and what loading must make of it. The version is json and not int because one case
// expects 1e300, and rewritten says whether loading itself must write the file.
struct VersionCase {
    const char* name;
    const char* file;
    json version;          // after the load
    bool double_tap_place; // after the load
    bool rewritten;
};

class SaveGameMigration : public SaveFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(SaveGameMigration, LoadsAsVersionSevenAndRewritesOnlyOlderFiles)
{
    const VersionCase& c = GetParam();
    write_save(c.file);
    const SaveGame& save = start();
    EXPECT_EQ(save.data()["version"], c.version);
    EXPECT_EQ(save.get_setting("double_tap_place"), c.double_tap_place);
    // A migrated file must hold exactly the loaded document. Otherwise the text is compared
    // character by character, which also catches a rewrite that changes nothing but spacing or key
    // order.
    if (c.rewritten) {
        EXPECT_EQ(save_on_disk(), save.document());
    } else {
        EXPECT_EQ(save_text(), c.file);
    }
}

// Only version 1 forces double_tap_place to true; from version 2 on the stored choice is kept. A
// missing or textual version counts as 1. The real 1.9 is cut to 1, so the stored false turns
// true; rounding to 2 would have kept it. Versions above 7 stay as they are and are not written
// back. The name field becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Versions, SaveGameMigration,
    ::testing::Values(
        VersionCase{"VersionOneForcesDoubleTap", R"({"version": 1, "settings": {"double_tap_place": false}})", 7, true,
                    true},
        VersionCase{"VersionTwoKeepsItsChoice", R"({"version": 2, "settings": {"double_tap_place": false}})", 7, false,
                    true},
        VersionCase{"VersionFourKeepsItsChoice", R"({"version": 4.0, "settings": {"double_tap_place": false}})", 7,
                    false, true},
        VersionCase{"VersionSixIsMigrated", R"({"version": 6, "settings": {}})", 7, true, true},
        VersionCase{"EmptyObjectCountsAsVersionOne", "{}", 7, true, true},
        VersionCase{"AMissingVersionCountsAsOne", R"({"settings": {"double_tap_place": false}})", 7, true, true},
        VersionCase{"AVersionOfTextCountsAsOne", R"({"version": "7", "settings": {"double_tap_place": false}})", 7,
                    true, true},
        VersionCase{"ARealVersionIsCutTowardZero", R"({"version": 1.9, "settings": {"double_tap_place": false}})", 7,
                    true, true},
        VersionCase{"ANegativeVersionIsMigrated", R"({"version": -3})", 7, true, true},
        VersionCase{"VersionSevenIsNotRewritten", R"({"version": 7, "settings": {"double_tap_place": false}})", 7,
                    false, false},
        VersionCase{"VersionEightStaysEight", R"({"version": 8, "settings": {"double_tap_place": false}})", 8, false,
                    false},
        VersionCase{"AHugeVersionStays", R"({"version": 1e300})", 1e300, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameLoad, VersionOneFileGetsTheDefaultDailyRecordAndFrame)
{
    // Migration must fill the missing sections without losing the room already completed, and the
    // forced setting has to reach the disk along with the new version.
    write_save(R"({"version": 1, "settings": {"double_tap_place": false}, "completed_rooms": ["room-01"]})");
    const SaveGame& save = start();
    EXPECT_EQ(save.data()["daily"], SaveDocument::_default_daily());
    EXPECT_EQ(save.selected_frame(), "plain");
    EXPECT_EQ(save.data()["completed_rooms"], json::array({"room-01"}));
    EXPECT_EQ(save_on_disk()["version"], 7);
    EXPECT_EQ(save_on_disk()["settings"]["double_tap_place"], true);
}

TEST_F(SaveGameLoad, VersionFourWithEmptySettingsGetsEveryDefault)
{
    write_save(R"({"version": 4, "settings": {}})");
    EXPECT_EQ(start().data()["settings"], SaveDocument::default_settings());
}

// The stored value is JSON text so that a case can supply any kind, including one that does not
// fit the setting.
struct SettingCase {
    const char* name;
    const char* key;
    const char* stored;  // JSON text
    json loaded;
};

class SaveGameSettingRepair : public SaveFixture, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SaveGameSettingRepair, ReplacesWrongKindsAndClampsReals)
{
    const SettingCase& c = GetParam();
    // The key is pasted into the JSON without escaping, so a case must use a key free of quotes
    // and backslashes.
    write_save(std::string(R"({"version": 7, "settings": {")") + c.key + "\": " + c.stored + "}}");
    const json value = start().get_setting(c.key);
    EXPECT_EQ(value, c.loaded);
    // JSON numbers compare equal across kinds, so 1 equals 1.0 and the check above would pass for
    // an integer. The type check makes sure that a whole number was turned into a real.
    EXPECT_EQ(value.type(), c.loaded.type());
}

// A value of the wrong kind gives the default and is not converted: 0 for patterns loads as true,
// and 1 for clear_text as false. Numbers outside the range go to the nearest limit: 0.1 to 1.0 for
// hold_seconds, 1.0 to 1.3 for ui_scale, 0 to 1 for the volumes. Texts are checked for their kind
// only, so an unknown difficulty or theme survives, and so do keys that the table does not know.
INSTANTIATE_TEST_SUITE_P(
    Settings, SaveGameSettingRepair,
    ::testing::Values(SettingCase{"FlagAsText", "haptics", "\"false\"", true},
                      SettingCase{"FlagAsNumber", "patterns", "0", true},
                      SettingCase{"FlagAsNull", "show_timer", "null", true},
                      SettingCase{"FlagKept", "reduce_motion", "true", true},
                      SettingCase{"ExplainedHintsAsText", "explain_hints", "\"yes\"", false},
                      SettingCase{"ExplainedHintsKept", "explain_hints", "true", true},
                      SettingCase{"ClearTextAsNumber", "clear_text", "1", false},
                      SettingCase{"ClearTextKept", "clear_text", "true", true},
                      SettingCase{"RealAsText", "ui_scale", "\"large\"", 1.0},
                      SettingCase{"RealAsFlag", "hold_seconds", "true", 0.35},
                      SettingCase{"RealAsObject", "music_volume", "{}", 0.7},
                      SettingCase{"HoldBelowRange", "hold_seconds", "0.05", 0.1},
                      SettingCase{"HoldAboveRange", "hold_seconds", "3", 1.0},
                      SettingCase{"WholeHoldBecomesReal", "hold_seconds", "1", 1.0},
                      SettingCase{"ScaleAboveRange", "ui_scale", "2", 1.3},
                      SettingCase{"ScaleBelowRange", "ui_scale", "0.5", 1.0},
                      SettingCase{"ScaleInRange", "ui_scale", "1.15", 1.15},
                      SettingCase{"VolumeBelowRange", "music_volume", "-1", 0.0},
                      SettingCase{"HugeVolume", "sfx_volume", "1e308", 1.0},
                      SettingCase{"TextAsNumber", "theme", "5", "cream"},
                      SettingCase{"UnknownDifficultyStays", "difficulty", "\"brutal\"", "brutal"},
                      SettingCase{"UnknownThemeStays", "theme", "\"plaid\"", "plaid"},
                      SettingCase{"KeysOutsideTheTableStay", "volume_boost", "[1]", json::array({1})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameLoad, SettingsThatAreNoObjectBecomeTheDefaults)
{
    write_save(R"({"version": 7, "settings": [true]})");
    EXPECT_EQ(start().data()["settings"], SaveDocument::default_settings());
}

TEST_F(SaveGameLoad, RepairsOfAVersionSevenFileStayInMemoryUntilTheNextChange)
{
    const std::string file =
        R"({"version": 7, "settings": {"haptics": "false", "ui_scale": "large", "hold_seconds": "bad"},)"
        R"( "completed_rooms": ["a", 5, {}]})";
    write_save(file);
    SaveGame& save = start();
    EXPECT_EQ(save.get_setting("haptics"), true);
    EXPECT_EQ(save.get_setting("ui_scale"), 1.0);
    EXPECT_EQ(save.get_setting("hold_seconds"), 0.35);
    EXPECT_EQ(save.data()["completed_rooms"], json::array({"a"}));
    // The file is already at version 7, so nothing triggers a write, and the damaged text is still
    // there unchanged.
    EXPECT_EQ(save_text(), file);

    // Saving a board writes the whole document, so the repairs made during loading reach the disk
    // with this unrelated change.
    save.save_board("free", {{"free_mode", true}});
    EXPECT_EQ(save_on_disk()["completed_rooms"], json::array({"a"}));
    EXPECT_EQ(save_on_disk()["settings"]["haptics"], true);
}

struct SectionCase {
    const char* name;
    const char* member;
    const char* stored;  // JSON text
    json loaded;
};

class SaveGameSectionRepair : public SaveFixture, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SaveGameSectionRepair, GivesEverySectionAUsableValue)
{
    const SectionCase& c = GetParam();
    // Member and value are joined as raw JSON text, which allows values of a kind the section
    // should never hold.
    write_save(std::string(R"({"version": 7, ")") + c.member + "\": " + c.stored + "}");
    EXPECT_EQ(start().document()[c.member], c.loaded);
}

// Rooms and guests lose the entries that are no text, while gift_claimed only has to be an array
// and keeps whatever it holds. Frame, avatar and name need a text that is not empty, or not blank
// for the name; unknown ids stay. Loading does not trim, so " Bo " keeps its spaces, unlike a name
// that goes through set_player_name. The value of last_room and members the game does not know
// pass through untouched.
INSTANTIATE_TEST_SUITE_P(
    Sections, SaveGameSectionRepair,
    ::testing::Values(
        SectionCase{"RoomsKeepOnlyTexts", "completed_rooms", R"(["a", 5, {}, null, "b"])", json::array({"a", "b"})},
        SectionCase{"RoomsThatAreNoArray", "completed_rooms", R"("room-01")", json::array()},
        SectionCase{"GuestsKeepOnlyTexts", "unlocked_guests", R"([["pepper"], "miso"])", json::array({"miso"})},
        SectionCase{"GuestsThatAreNoArray", "unlocked_guests", "{}", json::array()},
        SectionCase{"AchievementsThatAreNoObject", "achievements", "[]", json::object()},
        SectionCase{"BoardsThatAreNoObject", "saved_boards", "5", json::object()},
        SectionCase{"NotesThatAreNoObject", "guest_notes", R"("x")", json::object()},
        SectionCase{"EventsThatAreNoObject", "events", "null", json::object()},
        SectionCase{"GiftsThatAreNoArray", "gift_claimed", R"({"7day": true})", json::array()},
        SectionCase{"GiftsKeepAnyEntry", "gift_claimed", R"(["7day", 3])", json::array({"7day", 3})},
        SectionCase{"EmptyFrame", "profile_frame", R"("")", "plain"},
        SectionCase{"FrameThatIsNoText", "profile_frame", "5", "plain"},
        SectionCase{"UnknownFrameStays", "profile_frame", R"("velvet")", "velvet"},
        SectionCase{"EmptyAvatar", "avatar_id", R"("")", "crumb"},
        SectionCase{"AvatarThatIsNoText", "avatar_id", "false", "crumb"},
        SectionCase{"UnknownAvatarStays", "avatar_id", R"("nobody")", "nobody"},
        SectionCase{"BlankName", "player_name", R"("   ")", "Innkeeper"},
        SectionCase{"NameThatIsNoText", "player_name", "12", "Innkeeper"},
        SectionCase{"NameWithSpacesStaysUntrimmed", "player_name", R"(" Bo ")", " Bo "},
        SectionCase{"LastRoomIsNotRepaired", "last_room", R"("x")", "x"},
        SectionCase{"OtherMembersStay", "garden", R"({"beds": [1, 2]})", json{{"beds", {1, 2}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameLoad, EmptyOrWrongPlayerIdIsDrawnAfresh)
{
    clock_.unix = 1700000000;
    // The fixed clock makes the replacement id predictable. The stored id checked after the loop
    // differs from it, which shows that a usable id is kept.
    for (const char* stored : {R"("")", "7", "null"}) {
        write_save(std::string(R"({"version": 7, "player_id": )") + stored + "}");
        EXPECT_EQ(start().player_id(), "RAT-7B5554") << stored;
    }
    write_save(R"({"version": 7, "player_id": "RAT-00BEEF"})");
    EXPECT_EQ(start().player_id(), "RAT-00BEEF");
}

TEST_F(SaveGameLoad, DailyRecordIsFilledButItsValuesAreNotChecked)
{
    write_save(R"({"version": 7, "daily": 5})");
    EXPECT_EQ(start().data()["daily"], SaveDocument::_default_daily());

    // Filling works member by member: missing ones get their default, but a streak of the wrong
    // kind and an unknown member stay. Code that reads the record therefore cannot assume that its
    // values have the right kind.
    write_save(R"({"version": 7, "daily": {"streak": "x", "extra": 1}})");
    const json expected = {{"last_completed", ""}, {"streak", "x"}, {"best_streak", 0},
                           {"history", json::array()}, {"extra", 1}};
    EXPECT_EQ(start().data()["daily"], expected);
}

TEST_F(SaveGameLoad, DailyHistoryOfDateKeysBecomesEntriesWithoutTimes)
{
    // A bare date becomes an entry with 0 seconds, and an entry that is already an object stays as
    // it is. The number 7 is turned into the text "7" and not dropped, so the list keeps its
    // length and order.
    write_save(R"({"version": 7, "daily": {"history": ["2026-11-01", {"date": "2026-11-02", "seconds": 40}, 7]}})");
    const json expected = json::array({
        {{"date", "2026-11-01"}, {"seconds", 0}},
        {{"date", "2026-11-02"}, {"seconds", 40}},
        {{"date", "7"}, {"seconds", 0}},
    });
    EXPECT_EQ(start().daily_entries(), expected);

    // A history that is no array is not taken as a single date; it gives an empty list.
    write_save(R"({"version": 7, "daily": {"history": "2026-11-01"}})");
    EXPECT_EQ(start().daily_entries(), json::array());
}

TEST_F(SaveGameLoad, ReloadingReplacesTheDocumentByTheFile)
{
    SaveGame& save = start();
    save.set_setting("music", false);
    // The file is replaced after set_setting because that call writes it too; the other way round,
    // the new text would be overwritten before the reload.
    write_save(R"({"version": 7, "settings": {"music": true}, "last_room": 4})");
    save.load_game();
    EXPECT_EQ(save.get_setting("music"), true);
    EXPECT_EQ(save.data()["last_room"], 4);
}

TEST_F(SaveGameLoad, AFileThatIsAFolderLoadsAsTheDefaultDocument)
{
    // The path exists but cannot be read as a file, so loading must take the same way as for a
    // missing file and must not fail.
    std::filesystem::create_directories(data_dir_.path() / SaveGame::FILE_NAME);
    const SaveGame& save = start();
    EXPECT_EQ(save.data()["version"], 7);
    EXPECT_EQ(save.data()["completed_rooms"], json::array());
}

}  // namespace
}  // namespace tuckery::testing
