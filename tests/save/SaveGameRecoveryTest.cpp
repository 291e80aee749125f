/*
 * Harms the save, its backup, the temporary path or the room on the disk, then checks that
 * progress survives and that foreign or unreadable files are left alone. A test usually prepares
 * the files first and calls start(), which loads them and may restore the backup or move a damaged
 * save aside. It then makes a change, lets the write finish with settle() or flush(), and reads
 * the files again. The parameterised tests take their cases from tables whose functions do the
 * harm on disk. Later tests store out-of-range values in a readable save and check the limits
 * applied when they are read.
 */
#include "RecoveryFixture.h"
#include "save/SaveFile.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace tuckery::testing {
namespace {

namespace fs = std::filesystem;

// A save of some standing: two rooms, a guest, a name and a streak.
constexpr std::string_view GOOD_SAVE = R"({
	"completed_rooms": ["room-01", "room-02"],
	"daily": {"best_streak": 4, "history": [], "last_completed": "2026-12-02", "streak": 4},
	"player_id": "RAT-00C0DE",
	"player_name": "Bramble",
	"unlocked_guests": ["pepper"],
	"version": 7
})";

// --- Damaged saves ----------------------------------------------------------------------------

struct Damage {
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits or underscores.
    const char* name;
    std::function<void(const fs::path&)> harm;  // done to a good save on disk
};

// Turns the first quote, 0x22, into 0x23, a number sign, so the text no longer parses as JSON. The
// text must contain a quote, and the caller's string is untouched because the argument is a copy.
std::string flipped_first_quote(std::string text)
{
    text[text.find('"')] ^= 0x01;
    return text;
}

// The cases cover text that does not parse, JSON that parses but is no object, and sizes that do
// not fit a save. Growing a file with resize_file appends zero bytes, so the two large ones still
// begin with the good save. The largest has 3221225472 bytes, more than a signed 32-bit size can
// hold.
const Damage DAMAGES[] = {
    {"AFlippedByte", [](const fs::path& f) { std::ofstream(f, std::ios::binary) << flipped_first_quote(std::string(GOOD_SAVE)); }},
    {"ACutOffFile", [](const fs::path& f) { fs::resize_file(f, GOOD_SAVE.size() / 2); }},
    {"NoObject", [](const fs::path& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "[1, 2]"; }},
    {"AnEmptyFile", [](const fs::path& f) { fs::resize_file(f, 0); }},
    {"AFiftyMegabyteFile", [](const fs::path& f) { fs::resize_file(f, 50u * 1024u * 1024u); }},
    {"AThreeGibibyteFile", [](const fs::path& f) { fs::resize_file(f, 3ull * 1024u * 1024u * 1024u); }},
};

class SaveGameDamagedSave : public SaveGameRecovery, public ::testing::WithParamInterface<Damage> {};

TEST_P(SaveGameDamagedSave, WithAGoodBackupLoadsTheBackupAndPutsItBackInPlace)
{
    write_save(GOOD_SAVE);
    // The copy must be taken before the harm is done, or the backup would be damaged as well.
    fs::copy_file(save_path(), backup_path());
    GetParam().harm(save_path());

    SaveGame& save = start();
    EXPECT_EQ(save.rooms_completed(), 2);
    EXPECT_EQ(save.player_name(), "Bramble");
    EXPECT_EQ(save.best_streak(), 4);
    // Loading from the backup also rewrites the save at once, byte for byte, before any change is
    // made.
    EXPECT_EQ(save_text(), GOOD_SAVE);
    EXPECT_EQ(read_whole(backup_path()), GOOD_SAVE);
    EXPECT_FALSE(save.write_failing());

    // The damaged file never becomes the backup: the next write keeps the good one.
    save.set_setting("music", false);
    EXPECT_EQ(read_whole(backup_path()), GOOD_SAVE);
    EXPECT_EQ(start().rooms_completed(), 2);
}

TEST_P(SaveGameDamagedSave, WithoutAGoodBackupIsKeptAsideUnderADatedNameAndNeverDeleted)
{
    write_save(GOOD_SAVE);
    GetParam().harm(save_path());
    // Only sizes are compared further down, which spares the test from reading gigabytes back into
    // memory.
    const auto damaged_size = fs::file_size(save_path());
    write_whole(backup_path(), "{\"version\": 7, \"compl");  // a backup that is itself damaged
    // This makes 32707 seconds after midnight, 09:05:07, which must appear as 090507 in the name
    // of the file kept aside.
    clock_.seconds_of_day = 9 * 3600 + 5 * 60 + 7;

    SaveGame& save = start();
    EXPECT_EQ(save.rooms_completed(), 0);
    EXPECT_EQ(save.player_name(), "Innkeeper");
    // The damaged file was moved, not copied, so nothing stands at the save path until the first
    // write.
    EXPECT_FALSE(save_exists());
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename(), "tuckery_save.json.damaged-2026-12-03-090507");
    EXPECT_EQ(fs::file_size(aside[0]), damaged_size);

    // Two writes and another start follow, enough for the backup to be replaced, and still there
    // must be one file aside with its old size.
    save.complete_room("room-01", 1);
    save.complete_room("room-02", 2);
    EXPECT_EQ(start().rooms_completed(), 2);
    ASSERT_EQ(kept_aside().size(), 1u);
    EXPECT_EQ(fs::file_size(aside[0]), damaged_size);
}

INSTANTIATE_TEST_SUITE_P(Damages, SaveGameDamagedSave, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameRecovery, TwoDamagedSavesOnOneDayAreBothKept)
{
    // Both texts are valid JSON but no objects, and the space tells them apart. The test does not
    // move the clock between the starts, so the second file needs a name of its own instead of
    // replacing the first.
    write_save("[]");
    start();
    write_save("[ ]");
    start();
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(read_whole(aside[0]), read_whole(aside[1]));
}

TEST_F(SaveGameRecovery, EachWriteKeepsThePreviousFileAsTheBackup)
{
    SaveGame& save = start();
    save.set_player_name("One");
    // The first write finds no earlier file to keep. From then on the backup is one write behind:
    // after "Two" it holds "One", after "Three" it holds "Two".
    EXPECT_FALSE(fs::exists(backup_path()));
    const std::string first = save_text();
    save.set_player_name("Two");
    EXPECT_EQ(read_whole(backup_path()), first);
    const std::string second = save_text();
    save.set_player_name("Three");
    EXPECT_EQ(read_whole(backup_path()), second);
    EXPECT_EQ(save_on_disk()["player_name"], "Three");
}

// A missing file is not a damaged one: the empty file in the table above is restored from its
// backup, while a file that is gone is not.
TEST_F(SaveGameRecovery, AMissingSaveStartsAfreshEvenBesideABackup)
{
    // A player who deletes the save to start over gets a new game, not the old one back.
    data_dir_.write("tuckery_save.json.bak", GOOD_SAVE);
    EXPECT_EQ(start().rooms_completed(), 0);
}

// --- A save that cannot be read -----------------------------------------------------------------

TEST_F(SaveGameRecovery, AFolderWhereTheSaveShouldBeIsNeverReplaced)
{
    fs::create_directories(save_path());
    // The file inside shows whether the folder was removed or replaced. The completed room still
    // counts in memory while write_failing() reports that it cannot be stored.
    data_dir_.write("tuckery_save.json/inside", "kept");
    SaveGame& save = start();
    save.complete_room("room-01", 1);
    settle();
    EXPECT_EQ(save.rooms_completed(), 1);
    EXPECT_TRUE(save.write_failing());
    EXPECT_EQ(data_dir_.read("tuckery_save.json/inside"), "kept");
}

TEST_F(SaveGameRecovery, APipeWhereTheSaveShouldBeNeitherBlocksTheLoadNorIsReplaced)
{
    // Opening a pipe for reading normally waits until something opens it for writing, so a load
    // that opened it plainly would hang here.
    ASSERT_EQ(::mkfifo(save_path().c_str(), 0644), 0);
    SaveGame& save = start();
    save.set_setting("music", false);
    settle();
    EXPECT_EQ(save.get_setting("music"), false);
    EXPECT_TRUE(save.write_failing());
    EXPECT_EQ(fs::symlink_status(save_path()).type(), fs::file_type::fifo);
}

TEST_F(SaveGameRecovery, ASaveWithoutReadPermissionIsNeverReplacedAndComesBackOnceReadable)
{
    write_save(GOOD_SAVE);
    ::chmod(save_path().c_str(), 0);
    ::testing::FLAGS_gtest_death_test_style = "fast";
    // Permission bits do not stop root, so the body runs as an ordinary user in a child process.
    // The fast style forks without running the test again from the top, so the child sees the
    // files prepared above. A failed expectation in the child would not reach the parent, which is
    // why the results are gathered into flags and returned as one answer.
    EXPECT_EXIT(as_ordinary_user(data_dir_.path(),
                                 [&] {
                                     SaveGame save(data_dir_.path());
                                     int flips = 0;
                                     save.write_state_changed.connect([&] { ++flips; });
                                     const bool fresh = save.rooms_completed() == 0;
                                     save.set_setting("music", false);
                                     save.flush();
                                     // The change is held in memory, and the failure is signalled
                                     // once.
                                     const bool held = save.write_failing() && flips == 1 &&
                                                       save.get_setting("music") == false;
                                     ::chmod(save_path().c_str(), 0644);
                                     // The file can be read again only after the chmod above, and
                                     // its bytes must be those stored before the failed write.
                                     const bool untouched = read_whole(save_path()) == GOOD_SAVE;
                                     // The next change finds the stored progress readable again.
                                     save.set_setting("sfx", false);
                                     save.flush();
                                     // The failed state ends with a second signal, and the game
                                     // now holds the stored two rooms and name instead of the
                                     // fresh start it had while the file was unreadable.
                                     const bool back = !save.write_failing() && flips == 2 &&
                                                       save.rooms_completed() == 2 &&
                                                       save.player_name() == "Bramble";
                                     save.set_setting("music", false);
                                     save.flush();
                                     // If the file does not parse, value_or gives a null value
                                     // whose looked-up member is null too, so the comparison is
                                     // false instead of throwing.
                                     const bool written = Json::parse(read_whole(save_path()))
                                                              .value_or(json())["settings"]["music"] == false;
                                     return fresh && held && untouched && back && written;
                                 }),
                ::testing::ExitedWithCode(0), "");
}

// --- Failed writes --------------------------------------------------------------------------------

TEST_F(SaveGameRecovery, AFullDiskIsReportedUntilAWriteSucceeds)
{
    SaveGame& save = start();
    // Puts a complete save on disk before space runs out, so that the failed writes have something
    // they must not destroy.
    save.set_setting("music", false);
    settle();
    std::vector<bool> seen;
    save.write_state_changed.connect([&] { seen.push_back(save.write_failing()); });
    {
        // The limit lasts as long as this object, so the closing brace of the block gives the
        // space back.
        const FileSizeLimit full_disk(100);
        save.complete_room("room-01", 1);
        save.complete_room("room-02", 2);
        settle();
        EXPECT_TRUE(save.write_failing());
        EXPECT_EQ(save.rooms_completed(), 2);
    }
    // Two completions under the limit give one signal, because it marks a change of state and not
    // each failed write.
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(save_on_disk()["completed_rooms"], json::array());

    // Any later change writes the whole record, so the two rooms completed during the failure
    // reach the disk along with this setting.
    save.set_setting("sfx", false);
    settle();
    EXPECT_FALSE(save.write_failing());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(save_on_disk()["completed_rooms"], json::array({"room-01", "room-02"}));
    // A failed write must not leave its temporary file behind, so only the save and its backup may
    // remain.
    for (const auto& entry : fs::directory_iterator(data_dir_.path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "tuckery_save.json" || name == "tuckery_save.json.bak") << name;
    }
}

TEST_F(SaveGameRecovery, ADiskWithRoomForTheProgressButNotTheBoardKeepsTheProgress)
{
    SaveGame& save = start();
    json history = json::array();
    // Each step takes 37 bytes without spaces, so with separators the 200 steps need about 7600,
    // well over the 4000 spare bytes allowed below.
    for (int i = 0; i < 200; ++i) {
        history.push_back(json::array({json::array({0, 1, 2, 0, 1, 2, 0, 1}), json::array({2, 1, 0, 2, 1, 0, 2, 1})}));
    }
    const json board = {{"level_id", "room-03"}, {"cells", json::array({json::array({1, 0})})}, {"history", history}};
    // Creates the file whose size the limit is measured from.
    save.set_setting("music", false);
    {
        const FileSizeLimit full_disk(save_text().size() + 4000);
        save.save_board("campaign", board);
        save.complete_room("room-01", 1);
        settle();
    }
    // Leaving out the board's history makes the save fit, so the write counts as a success. The
    // board in memory keeps its full history, while the one on disk has its cells and an empty
    // list.
    EXPECT_FALSE(save.write_failing());
    EXPECT_EQ(save.load_board("campaign"), board);
    const json on_disk = save_on_disk();
    EXPECT_EQ(on_disk["completed_rooms"], json::array({"room-01"}));
    EXPECT_EQ(on_disk["saved_boards"]["campaign"]["cells"], board["cells"]);
    EXPECT_EQ(on_disk["saved_boards"]["campaign"]["history"], json::array());

    // Clearing a different board is enough to cause a new write, and with the limit gone it stores
    // the campaign board in full.
    save.clear_board("free");
    EXPECT_EQ(save_on_disk()["saved_boards"]["campaign"], board);
}

// --- Odd files at the paths the write uses ---------------------------------------------------------

struct OddFile {
    const char* name;
    // Makes it at the path; false when this system does not allow it.
    std::function<bool(const fs::path& at, const fs::path& elsewhere)> make;
};

// Each function receives the path to occupy and a second directory for link targets. Creating a
// device normally needs root, so that case is skipped where mknod refuses.
const OddFile ODD_FILES[] = {
    {"APipe", [](const fs::path& at, const fs::path&) { return ::mkfifo(at.c_str(), 0644) == 0; }},
    {"ADevice", [](const fs::path& at, const fs::path&) { return ::mknod(at.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    {"ALinkToAPipe",
     [](const fs::path& at, const fs::path& elsewhere) {
         const fs::path pipe = elsewhere / "pipe";
         return ::mkfifo(pipe.c_str(), 0644) == 0 && ::symlink(pipe.c_str(), at.c_str()) == 0;
     }},
    {"ALinkToNothing", [](const fs::path& at, const fs::path& elsewhere) {
         return ::symlink((elsewhere / "nothing").c_str(), at.c_str()) == 0;
     }},
    {"ALeftoverFile", [](const fs::path& at, const fs::path&) {
         std::ofstream(at, std::ios::binary) << "half a sav";
         return true;
     }},
};

class SaveGameOddTemporary : public SaveGameRecovery, public ::testing::WithParamInterface<OddFile> {};

TEST_P(SaveGameOddTemporary, NeitherBlocksNorStopsTheWrite)
{
    const TempDir elsewhere;
    SaveGame& save = start();
    // The odd file is made after start(), so it meets the write and not the load, at the very path
    // the write will use.
    const fs::path temporary = SaveFile::temporary_for(save.path());
    if (!GetParam().make(temporary, elsewhere.path())) {
        GTEST_SKIP() << "this system cannot make one";
    }
    save.set_setting("music", false);
    settle();
    EXPECT_FALSE(save.write_failing());
    EXPECT_EQ(save_on_disk()["settings"]["music"], false);
    // symlink_status looks at the link itself. Plain exists() would follow a link to nothing and
    // report it gone even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save_path())));
}

INSTANTIATE_TEST_SUITE_P(OddFiles, SaveGameOddTemporary, ::testing::ValuesIn(ODD_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameRecovery, ALinkPlantedAtTheTemporaryPathIsNeverFollowed)
{
    const TempDir elsewhere;
    const fs::path victim = elsewhere.write("precious.txt", "not a save");
    SaveGame& save = start();
    // Opening the temporary path through this link would overwrite the other file, and renaming
    // the link into place would turn the save into a link; the checks below cover both.
    fs::create_symlink(victim, SaveFile::temporary_for(save.path()));
    save.set_setting("music", false);
    settle();
    EXPECT_EQ(elsewhere.read("precious.txt"), "not a save");
    EXPECT_EQ(save_on_disk()["settings"]["music"], false);
    EXPECT_FALSE(fs::is_symlink(save_path()));
}

TEST_F(SaveGameRecovery, ASaveThatIsALinkStaysALinkAndItsTargetIsReplaced)
{
    const TempDir synced;
    const fs::path target = synced.write("dotfiles/tuckery.json", GOOD_SAVE);
    fs::create_symlink(target, save_path());

    SaveGame& save = start();
    EXPECT_EQ(save.rooms_completed(), 2);
    save.complete_room("room-03", 3);
    settle();
    // Renaming a new file onto the save path would replace the link, so the write has to work at
    // the link's target. The backup therefore lies beside the target too.
    ASSERT_TRUE(fs::is_symlink(save_path()));
    EXPECT_EQ(fs::read_symlink(save_path()), target);
    EXPECT_EQ(Json::parse(synced.read("dotfiles/tuckery.json")).value_or(json())["completed_rooms"].size(), 3u);
    EXPECT_EQ(synced.read("dotfiles/tuckery.json.bak"), GOOD_SAVE);
    EXPECT_EQ(start().rooms_completed(), 3);
}

TEST_F(SaveGameRecovery, ADamagedSaveBehindALinkIsKeptBesideItsTarget)
{
    const TempDir synced;
    const fs::path target = synced.write("tuckery.json", "{\"version\"");
    fs::create_symlink(target, save_path());
    SaveGame& save = start();
    // The dated name is built from the target's file name, not the link's, and the fixture's clock
    // stands at noon unless a test sets it.
    EXPECT_TRUE(fs::exists(synced.path() / "tuckery.json.damaged-2026-12-03-120000"));
    save.set_setting("music", false);
    settle();
    EXPECT_TRUE(fs::is_symlink(save_path()));
    EXPECT_EQ(Json::parse(synced.read("tuckery.json")).value_or(json())["settings"]["music"], false);
}

// --- Damaged values and long files ------------------------------------------------------------------

TEST_F(SaveGameRecovery, AHundredThousandDaysOfHistoryAreCutToTheCapInOneCompletion)
{
    json history = json::array();
    // Days long after today, so that today's completion is a new entry.
    const int first = Daily::day_number(Daily::today_key()) + 1;
    for (int day = first; day < first + 100000; ++day) {
        history.push_back({{"date", Daily::key_from_day_number(day)}, {"seconds", 30}});
    }
    write_save(json{{"version", 7}, {"daily", {{"history", history}}}}.dump());
    SaveGame& save = start();
    // Loading leaves the long history whole; the cut comes with the next completion.
    EXPECT_EQ(save.total_dailies(), 100000);
    ASSERT_TRUE(save.complete_daily(Daily::today_key(), 12));
    const std::vector<std::string> dates = save.daily_history();
    ASSERT_EQ(dates.size(), SaveGame::HISTORY_MAX_ENTRIES);
    // The last 59 stored days, first + 99941 to first + 99999, and today make the cap of 60. Today
    // comes last although its date is the earliest, because entries stay in the order they were
    // added.
    EXPECT_EQ(dates.front(), Daily::key_from_day_number(first + 100000 - 59));
    EXPECT_EQ(dates.back(), Daily::today_key());
}

TEST_F(SaveGameRecovery, StoredVisitsBelowZeroReadAsNone)
{
    use_resources(SMALL_GUESTS, "");
    write_save(R"({"version": 7, "guest_notes": {"miso": {"visits": -5}, "oats": {"visits": -2147483648}}})");
    SaveGame& save = start();
    EXPECT_EQ(save.guest_visits("miso"), 0);
    EXPECT_EQ(save.guest_visits("oats"), 0);
    // Counting starts from the 0 that was read, so -5 becomes 1 and not -4.
    EXPECT_EQ(save.record_guest_visit("miso"), 1);
    EXPECT_EQ(save.story_line_count("oats"), 1);
}

struct ProgressCase {
    const char* name;
    // Raw JSON text that is pasted into the save, so the quotes within the last case make it a
    // string and not a number.
    const char* stored;
    int read;
};

class SaveGameStoredEventProgress : public SaveGameRecovery, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(SaveGameStoredEventProgress, ReadsWithinNoneToTheGoal)
{
    use_resources(SMALL_GUESTS, SMALL_EVENTS);
    // Ten days share a cycle: day numbers 20790 to 20799 all give 2079. The stored state must
    // carry the running cycle to be read as current progress.
    const std::string cycle = std::to_string(Daily::day_number(Daily::today_key()) / 10);
    write_save(std::string(R"({"version": 7, "events": {"event_a": {"claimed": false, "cycle": )") + cycle +
               R"(, "last_date": "", "progress": )" + GetParam().stored + "}}}");
    SaveGame& save = start();
    EXPECT_EQ(save.event_progress("event_a"), GetParam().read);
    EXPECT_EQ(save.event_state("event_a", std::stoi(cycle))["progress"], GetParam().read);
    // Values above the goal read as the goal and so can be claimed. 1e300 has to be limited before
    // it becomes an integer, since that conversion is undefined in C++ when the value does not
    // fit.
    EXPECT_EQ(save.event_claimable("event_a"), GetParam().read == SaveGame::EVENT_GOAL);
}

INSTANTIATE_TEST_SUITE_P(Values, SaveGameStoredEventProgress,
                         ::testing::Values(ProgressCase{"MinusOne", "-1", 0}, ProgressCase{"Lowest", "-2147483648", 0},
                                           ProgressCase{"Highest", "2147483647", 3}, ProgressCase{"Huge", "1e300", 3},
                                           ProgressCase{"Two", "2", 2}, ProgressCase{"Text", "\"2\"", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveGameRecovery, ACountedDayFromAStoredProgressBelowZeroCountsOne)
{
    use_resources(SMALL_GUESTS, SMALL_EVENTS);
    const std::string cycle = std::to_string(Daily::day_number(Daily::today_key()) / 10);
    write_save(std::string(R"({"version": 7, "events": {"event_a": {"cycle": )") + cycle + R"(, "progress": -9}}})");
    SaveGame& save = start();
    // The day is added to a progress of 0, not to the stored -9, which would give -8.
    save.record_daily_event_progress(Daily::today_key());
    EXPECT_EQ(save.event_progress("event_a"), 1);
}

TEST_F(SaveGameRecovery, AStoredNameLongerThanTheFieldAllowsIsCutAsATypedOneWouldBe)
{
    // The 26 letters are cut to the first 18, ending at r.
    write_save(R"({"version": 7, "player_name": "abcdefghijklmnopqrstuvwxyz"})");
    EXPECT_EQ(start().player_name(), "abcdefghijklmnopqr");
    // The raw string leaves the escapes for the JSON parser, which turns them into three
    // characters that show nothing. A name made of these alone falls back to the default, in
    // data() as well as in player_name().
    write_save(R"({"version": 7, "player_name": "\u200d\u200c\u3164"})");
    EXPECT_EQ(start().player_name(), "Innkeeper");
    EXPECT_EQ(save_->data()["player_name"], "Innkeeper");
}

}  // namespace
}  // namespace tuckery::testing
