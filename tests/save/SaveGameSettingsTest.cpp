/*
 * Exercises SaveGame and SaveFile against real files: settings with their defaults, saved boards
 * for each mode, and writes that fail or meet obstacles. A typical case seeds the file with
 * write_save, gets the service from start(), changes it, and compares what the getters return with
 * what save_on_disk or save_text reads back. A second start() acts as a restart, so values checked
 * after it have gone through the file and a load. The last cases use SaveFile alone in a temporary
 * folder.
 */
#include "SaveFixture.h"

#include "save/SaveFile.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <string>

namespace tuckery::testing {
namespace {

class SaveGameSettings : public SaveFixture {};

TEST_F(SaveGameSettings, GetSettingPrefersTheStoredValueThenTheDefault)
{
    write_save(R"({"version": 7, "settings": {"music": false, "volume_boost": 3}})");
    const SaveGame& save = start();
    EXPECT_EQ(save.get_setting("music"), false);
    EXPECT_EQ(save.get_setting("volume_boost"), 3);
    // Neither this key nor the next is in the seeded file: a known one yields its default, an
    // unknown one yields null rather than an error.
    EXPECT_EQ(save.get_setting("ui_scale"), 1.0);
    EXPECT_TRUE(save.get_setting("no_such_setting").is_null());
}

TEST_F(SaveGameSettings, GetSettingFallsBackToTheDefaultWhenTheKeyIsRemoved)
{
    SaveGame& save = start();
    // Erasing through data() goes round set_setting and any load, so the lookup itself has to
    // supply the default.
    save.data()["settings"].erase("difficulty");
    EXPECT_EQ(save.get_setting("difficulty"), "normal");
}

// The setter checks neither range nor type, so callers read back exactly what they stored. The
// load applies the rules: 2.0 comes back as 1.3, the number 5 in a text setting becomes "normal",
// and an unknown key passes through unchanged.
TEST_F(SaveGameSettings, SetSettingStoresAsGivenUntilTheNextLoadClamps)
{
    SaveGame& save = start();
    save.set_setting("ui_scale", 2.0);
    EXPECT_EQ(save.get_setting("ui_scale"), 2.0);
    save.set_setting("difficulty", 5);
    EXPECT_EQ(save.get_setting("difficulty"), 5);
    save.set_setting("brand_new", "kept");
    EXPECT_EQ(save_on_disk()["settings"]["ui_scale"], 2.0);

    const SaveGame& reloaded = start();
    EXPECT_EQ(reloaded.get_setting("ui_scale"), 1.3);
    EXPECT_EQ(reloaded.get_setting("difficulty"), "normal");
    EXPECT_EQ(reloaded.get_setting("brand_new"), "kept");
}

TEST_F(SaveGameSettings, ListenersFindTheChangeAlreadyOnDisk)
{
    SaveGame& save = start();
    // Both start as null, which equals neither expected value, so a listener that is never called
    // fails the test.
    json seen_by_settings;
    json seen_by_progress;
    // The file is read from inside the signal, so the change must be handed over before the signal
    // is raised. Raised earlier, it would let the listener read the old value.
    save.settings_changed.connect([&] { seen_by_settings = save_on_disk()["settings"]["music"]; });
    save.progress_changed.connect([&] { seen_by_progress = save_on_disk()["player_name"]; });

    save.set_setting("music", false);
    EXPECT_EQ(seen_by_settings, false);
    save.set_player_name("Bramble");
    EXPECT_EQ(seen_by_progress, "Bramble");
}

TEST_F(SaveGameSettings, WrittenFileUsesTabsAndSortedKeys)
{
    SaveGame& save = start();
    save.set_setting("music", false);
    const std::string text = save_text();
    // A top-level key stands on its own line, one tab in.
    EXPECT_NE(text.find("\n\t\"achievements\""), std::string::npos);
    EXPECT_LT(text.find("\"achievements\""), text.find("\"version\""));
    EXPECT_EQ(save_on_disk(), save.document());
}

TEST_F(SaveGameSettings, TheServiceIsReachableWhileItLives)
{
    {
        SaveGame& save = start();
        EXPECT_EQ(SaveGame::instance(), &save);
    }
    // Once the service is destroyed, instance() has to turn null, or callers would receive the
    // address of a dead object.
    save_.reset();
    EXPECT_EQ(SaveGame::instance(), nullptr);
}

class SaveGameBoards : public SaveFixture {};

TEST_F(SaveGameBoards, ASavedSnapshotLoadsBackEqualAfterARestart)
{
    // Each outer entry is a pair that starts with a string, so the braces build an object, while
    // cells becomes an array of number pairs.
    const json snapshot = {{"cells", {{0, 2}, {1, 0}}}, {"elapsed", 12.5}, {"level_id", "room-04"}};
    start().save_board("campaign", snapshot);
    EXPECT_EQ(start().load_board("campaign"), snapshot);
}

TEST_F(SaveGameBoards, ModesAreIndependent)
{
    SaveGame& save = start();
    const json campaign = {{"level_id", "room-01"}};
    save.save_board("campaign", campaign);
    save.save_board("free", {{"free_mode", true}});
    EXPECT_EQ(save.load_board("campaign"), campaign);

    // Saving a mode again replaces its board instead of merging into it.
    save.save_board("campaign", {{"level_id", "room-02"}});
    EXPECT_EQ(save.load_board("campaign")["level_id"], "room-02");

    save.clear_board("campaign");
    EXPECT_EQ(save.load_board("campaign"), json::object());
    EXPECT_EQ(save.load_board("free"), json({{"free_mode", true}}));
    // load_board answers {} both for a missing key and for an empty board, so only the file shows
    // that clearing removes the key itself.
    EXPECT_FALSE(save_on_disk()["saved_boards"].contains("campaign"));
}

TEST_F(SaveGameBoards, LoadBoardGivesAnIndependentCopy)
{
    SaveGame& save = start();
    save.save_board("daily", {{"daily_key", "2026-12-03"}});
    json copy = save.load_board("daily");
    // The edit stays in the caller's copy; if it reached the stored board, the next save would
    // write it without save_board being called.
    copy["daily_key"] = "changed";
    EXPECT_EQ(save.load_board("daily")["daily_key"], "2026-12-03");
}

TEST_F(SaveGameBoards, AStoredValueThatIsNoObjectLoadsAsEmpty)
{
    // An array and a string stand where boards belong, and "free" is absent. All three load as {},
    // so callers can look up keys without checking the type first.
    write_save(R"({"version": 7, "saved_boards": {"campaign": [1, 2], "daily": "x"}})");
    const SaveGame& save = start();
    EXPECT_EQ(save.load_board("campaign"), json::object());
    EXPECT_EQ(save.load_board("daily"), json::object());
    EXPECT_EQ(save.load_board("free"), json::object());
}

// There is no board to remove, yet the call still hands the document over, with saved_boards as an
// empty object.
TEST_F(SaveGameBoards, ClearingAMissingBoardStillWritesTheDocument)
{
    SaveGame& save = start();
    save.clear_board("free");
    EXPECT_TRUE(save_exists());
    EXPECT_EQ(save_on_disk()["saved_boards"], json::object());
}

class SaveGameWrites : public SaveFixture {};

TEST_F(SaveGameWrites, AFailedWriteLeavesTheOldFileAndPlayGoesOnFromMemory)
{
    SaveGame& save = start();
    save.set_setting("music", false);
    const std::string before = save_text();

    int announced = 0;
    save.settings_changed.connect([&] { ++announced; });
    {
        const FileSizeLimit full_disk(64);
        save.set_setting("music_volume", 0.2);
        // Settling has to happen before the limit goes out of scope: the write runs on another
        // thread and could succeed once the limit is lifted.
        settle();
    }
    // The listener is told of the change in memory, whether or not the write succeeds.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(save.get_setting("music_volume"), 0.2);
    EXPECT_EQ(save_text(), before);
    EXPECT_FALSE(std::filesystem::exists(SaveFile::temporary_for(save.path())));

    // Every write carries the whole document, so this one also brings the volume that the failed
    // write left behind.
    save.set_setting("sfx", false);
    EXPECT_EQ(save_on_disk()["settings"]["music_volume"], 0.2);
    EXPECT_EQ(save_on_disk()["settings"]["sfx"], false);
}

TEST_F(SaveGameWrites, AFolderAtTheTemporaryPathDoesNotStopTheWrite)
{
    SaveGame& save = start();
    const auto temporary = SaveFile::temporary_for(save.path());
    std::filesystem::create_directories(temporary);
    save.set_setting("music", false);
    EXPECT_EQ(save_on_disk()["settings"]["music"], false);
    EXPECT_FALSE(save.write_failing());
    EXPECT_TRUE(std::filesystem::is_directory(temporary));
}

TEST_F(SaveGameWrites, ADataFolderThatIsAFileIsSurvived)
{
    // The data folder's path names a plain file, so no save can be created beneath it.
    const auto not_a_folder = data_dir_.write("occupied", "a file, not a folder");
    SaveGame save(not_a_folder);
    save.set_setting("music", false);
    save.complete_room("room-01", 1);
    // The outcome of a write is known only after waiting for it, so write_failing() is asked after
    // the flush.
    save.flush();
    EXPECT_TRUE(save.write_failing());
    EXPECT_EQ(save.get_setting("music"), false);
    EXPECT_EQ(save.rooms_completed(), 1);
    EXPECT_EQ(data_dir_.read("occupied"), "a file, not a folder");
}

TEST_F(SaveGameWrites, ADataFolderThatDoesNotExistYetIsMadeByTheFirstChangeNotByTheLoad)
{
    const auto folder = data_dir_.path() / "not" / "yet";
    SaveGame save(folder);
    EXPECT_FALSE(std::filesystem::exists(folder));

    save.set_setting("music", false);
    save.flush();
    const auto written = SaveFile::read(save.path());
    ASSERT_TRUE(written.has_value());
    // A file that does not parse becomes null here and fails the comparison.
    EXPECT_EQ(Json::parse(*written).value_or(json()), save.document());
}

TEST_F(SaveGameWrites, AWriteReplacesTheFileWhole)
{
    // The leading spaces are valid JSON whitespace and make the old file longer than the new one.
    // Writing over it without cutting it off would leave old text behind the new document.
    write_save(std::string(5000, ' ') + R"({"version": 7, "player_name": "Long ago"})");
    SaveGame& save = start();
    save.set_player_name("Bo");
    EXPECT_EQ(save_on_disk(), save.document());
    EXPECT_FALSE(std::filesystem::exists(SaveFile::temporary_for(save.path())));
}

TEST_F(SaveGameWrites, TextThatIsNotUtf8NeverReachesTheFile)
{
    SaveGame& save = start();
    // The bad bytes sit in a value, in a key and, in the next call, in a room id. Bytes ff and fe
    // never occur in UTF-8; c3 and e2 82 begin characters that are cut short.
    save.save_board("free", {{"note", "bad \xff\xfe bytes"}, {"\xc3", 1}});
    save.complete_room("room-\xe2\x82", 1);
    const auto written = Json::parse(save_text());
    ASSERT_TRUE(written.has_value());
    // Each of the two bad bytes becomes its own U+FFFD, written as EF BF BD.
    EXPECT_EQ((*written)["saved_boards"]["free"]["note"], "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes");
    EXPECT_EQ(start().rooms_completed(), 1);
}

TEST(SaveFile, ReadGivesNothingForAMissingFileOrAFolder)
{
    const TempDir folder;
    EXPECT_FALSE(SaveFile::read(folder.path() / "missing.json").has_value());
    EXPECT_FALSE(SaveFile::read(folder.path()).has_value());
    EXPECT_EQ(SaveFile::read(folder.write("there.json", "{}")), "{}");
}

TEST(SaveFile, ContentsTellAMissingFileFromOneThatCannotBeRead)
{
    const TempDir folder;
    EXPECT_EQ(SaveFile::contents(folder.path() / "missing.json").state, SaveFile::State::missing);
    // A missing parent folder counts as missing too, while a folder at the path itself exists but
    // gives no text, hence unreadable.
    EXPECT_EQ(SaveFile::contents(folder.path() / "missing" / "deeper.json").state, SaveFile::State::missing);
    EXPECT_EQ(SaveFile::contents(folder.path()).state, SaveFile::State::unreadable);
    const SaveFile::Contents there = SaveFile::contents(folder.write("there.json", "{}"));
    EXPECT_EQ(there.state, SaveFile::State::text);
    EXPECT_EQ(there.text, "{}");
}

TEST(SaveFile, ReplaceRefusesAPathInsideAFile)
{
    const TempDir folder;
    const auto file = folder.write("plain", "text");
    // The parent of this path is a plain file, so the answer is false; the same text goes through
    // at a usable path below.
    EXPECT_FALSE(SaveFile::replace(file / "save.json", "{}"));
    EXPECT_TRUE(SaveFile::replace(folder.path() / "save.json", "{}"));
    EXPECT_EQ(folder.read("save.json"), "{}");
}

}  // namespace
}  // namespace tuckery::testing
