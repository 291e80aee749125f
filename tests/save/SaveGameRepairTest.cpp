/*
 * Takes one whole save, changes it at a single place and checks whether the load uses the save, a
 * repaired form of it or the backup. Unlike a file that does not parse, these saves are still
 * readable JSON, so the load has to notice lost progress by looking at the members. with() builds
 * the changed text, and earned_of() and whole_earned() reduce a loaded game and the whole save to
 * the same shape for comparison. The single tests then mark the limits: settings, unknown ids
 * without a whole backup, and older versions must not trigger a rescue.
 */
#include "RecoveryFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tuckery::testing {
namespace {

namespace fs = std::filesystem;

// A save as the game writes it after some play: every member there, the progress worth keeping.
constexpr std::string_view WHOLE_SAVE = R"({
	"achievements": {},
	"avatar_id": "pepper",
	"completed_rooms": ["room-01", "room-02"],
	"daily": {"best_streak": 4, "history": [{"date": "2026-12-02", "seconds": 75}], "last_completed": "2026-12-02", "streak": 4},
	"events": {"event_a": {"claimed": false, "cycle": 2079, "last_date": "2026-12-02", "progress": 1}},
	"gift_claimed": ["7day"],
	"guest_notes": {"pepper": {"visits": 4}},
	"last_room": 2,
	"player_id": "RAT-00C0DE",
	"player_name": "Bramble",
	"player_theme": "rose",
	"profile_frame": "paper",
	"saved_boards": {"campaign": {"cells": [[0, 2]], "level_id": "room-03"}},
	"settings": {"music": false},
	"unlocked_guests": ["pepper"],
	"version": 7
})";

// Must stand above whatever reads it while the file's globals are set up, since they are
// initialised from top to bottom.
const json WHOLE = json::parse(WHOLE_SAVE);

// The members that hold what the player earned, as the service answers them.
json earned_of(SaveGame& save)
{
    json earned = json::object();
    // This list and the one in whole_earned() divide the save between them: a member added to
    // WHOLE_SAVE has to be named in one of the two, or the comparisons fail.
    for (const char* key : {"avatar_id", "completed_rooms", "daily", "events", "gift_claimed", "guest_notes",
                            "last_room", "player_id", "player_name", "player_theme", "profile_frame",
                            "unlocked_guests"}) {
        earned[key] = Json::get(save.data(), key);
    }
    // Boards are read through load_board(), so the answer is wrapped under its slot again to match
    // the stored shape.
    earned["saved_boards"] = {{"campaign", save.load_board("campaign")}};
    return earned;
}

// Removes the members that are not compared as progress. Settings are among them, so a test may
// change a setting and still expect equality.
json whole_earned()
{
    json earned = WHOLE;
    for (const char* key : {"achievements", "settings", "version"}) {
        earned.erase(key);
    }
    return earned;
}

// The whole save, changed at one place; a null value removes the member.
std::string with(const char* key, const json& value)
{
    json document = WHOLE;
    const json::json_pointer at(key);
    if (value.is_null()) {
        // For "/daily/streak" the parent is the daily object and the last part is the key to
        // erase; for "/daily" the parent is the whole document. The parent must be an object,
        // because a list cannot erase by key.
        document[at.parent_pointer()].erase(at.back());
    } else {
        document[at] = value;
    }
    return Json::dump(document);
}

struct Damage {
    const char* name;
    // Builds the text when the test runs, not when the table is set up.
    std::function<std::string()> main;
};

// Every text still parses to an object, so the parser alone rejects none of them.
const Damage DAMAGES[] = {
    // A wrong kind for each member that holds progress.
    {"RoomsAsText", [] { return with("/completed_rooms", "x"); }},
    {"ARoomThatIsNoText", [] { return with("/completed_rooms/1", 2); }},
    {"GuestsAsAnObject", [] { return with("/unlocked_guests", {{"pepper", 1}}); }},
    {"NotesAsAList", [] { return with("/guest_notes", json::array()); }},
    {"VisitsAsText", [] { return with("/guest_notes/pepper/visits", "4"); }},
    {"EventsAsANumber", [] { return with("/events", 5); }},
    {"AnEventStateAsText", [] { return with("/events/event_a", "1"); }},
    {"LastRoomAsText", [] { return with("/last_room", "2"); }},
    {"DailyAsANumber", [] { return with("/daily", 7); }},
    {"StreakAsText", [] { return with("/daily/streak", "4"); }},
    {"HistoryAsAnObject", [] { return with("/daily/history", json::object()); }},
    {"FrameAsANumber", [] { return with("/profile_frame", 1); }},
    {"AvatarAsAFlag", [] { return with("/avatar_id", false); }},
    {"NameAsAList", [] { return with("/player_name", json::array({"Bramble"})); }},
    {"IdAsANumber", [] { return with("/player_id", 12); }},
    {"GiftsAsText", [] { return with("/gift_claimed", "7day"); }},
    {"BoardsAsText", [] { return with("/saved_boards", "board"); }},
    {"ABoardThatIsNoObject", [] { return with("/saved_boards/campaign", json::array({1})); }},
    {"WallpaperAsANumber", [] { return with("/player_theme", 3); }},
    // A member the game always writes, removed.
    {"NoRooms", [] { return with("/completed_rooms", nullptr); }},
    {"NoGuests", [] { return with("/unlocked_guests", nullptr); }},
    {"NoNotes", [] { return with("/guest_notes", nullptr); }},
    {"NoEvents", [] { return with("/events", nullptr); }},
    {"NoLastRoom", [] { return with("/last_room", nullptr); }},
    {"NoDaily", [] { return with("/daily", nullptr); }},
    {"NoBestStreak", [] { return with("/daily/best_streak", nullptr); }},
    {"NoFrame", [] { return with("/profile_frame", nullptr); }},
    {"NoAvatar", [] { return with("/avatar_id", nullptr); }},
    {"NoName", [] { return with("/player_name", nullptr); }},
    {"NoId", [] { return with("/player_id", nullptr); }},
    {"NoGifts", [] { return with("/gift_claimed", nullptr); }},
    {"NoBoards", [] { return with("/saved_boards", nullptr); }},
    // An id that resolves no more, as a flipped byte leaves it.
    {"AnUnknownAvatar", [] { return with("/avatar_id", "peqper"); }},
    {"AnUnknownFrame", [] { return with("/profile_frame", "pap%r"); }},
    {"AnUnknownGuest", [] { return with("/unlocked_guests/0", "pepqer"); }},
    {"AnUnknownWallpaper", [] { return with("/player_theme", "rosd"); }},
    // A member named twice: the parser keeps the last.
    {"ADuplicatedKey",
     [] {
         std::string text(WHOLE_SAVE);
         // The empty list goes in after the good one, just before the daily member. The parser
         // would therefore keep the empty list and lose both rooms, though the result has every
         // member and every kind right.
         text.insert(text.find("\t\"daily\""), "\t\"completed_rooms\": [],\n");
         return text;
     }},
};

class SaveGameRepairedLoad : public SaveGameRecovery, public ::testing::WithParamInterface<Damage> {
protected:
    SaveGameRepairedLoad() { use_resources(SMALL_GUESTS, SMALL_EVENTS); }
};

TEST_P(SaveGameRepairedLoad, WithAWholeBackupLoadsTheBackupAndKeepsTheSaveAside)
{
    // Kept in a variable so that the file set aside can be compared with the exact text that was
    // stored.
    const std::string damaged = GetParam().main();
    write_save(damaged);
    write_whole(backup_path(), WHOLE_SAVE);

    SaveGame& save = start();
    EXPECT_EQ(earned_of(save), whole_earned());
    // The backup's bytes are put back at the save path and the backup itself stays, while the
    // changed save moves aside under another name.
    EXPECT_EQ(save_text(), WHOLE_SAVE);
    EXPECT_EQ(read_whole(backup_path()), WHOLE_SAVE);
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_whole(aside[0]), damaged);

    // The next two writes keep the progress on disk and the save aside untouched.
    save.set_setting("music", true);
    // A second write matters because each write turns the previous file into the backup, so by now
    // both files come from after the rescue.
    save.set_setting("sfx", false);
    EXPECT_EQ(earned_of(start()), whole_earned());
    EXPECT_EQ(kept_aside(), aside);
    EXPECT_EQ(read_whole(aside[0]), damaged);
    EXPECT_EQ(start().get_setting("sfx"), false);
}

INSTANTIATE_TEST_SUITE_P(Damages, SaveGameRepairedLoad, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return std::string(info.param.name); });

class SaveGameRepair : public SaveGameRecovery {
protected:
    SaveGameRepair() { use_resources(SMALL_GUESTS, SMALL_EVENTS); }
};

TEST_F(SaveGameRepair, AWholeSaveLoadsAsItIsBesideAnyBackup)
{
    write_save(WHOLE_SAVE);
    // This backup has no rooms, so loading it by mistake would show in the comparison.
    write_whole(backup_path(), with("/completed_rooms", json::array()));
    EXPECT_EQ(earned_of(start()), whole_earned());
    EXPECT_TRUE(kept_aside().empty());
}

TEST_F(SaveGameRepair, SettingsRepairsStayTheLoadsOwn)
{
    // One value has the wrong kind and the other is too small: they read as 1.0 and 0.1. Settings
    // are no earned progress, so the file keeps its text and the backup is not used.
    const std::string main = with("/settings", {{"ui_scale", "large"}, {"hold_seconds", 0.01}});
    write_save(main);
    write_whole(backup_path(), WHOLE_SAVE);
    SaveGame& save = start();
    EXPECT_EQ(save.get_setting("ui_scale"), 1.0);
    EXPECT_EQ(save.get_setting("hold_seconds"), 0.1);
    EXPECT_EQ(save_text(), main);
    EXPECT_TRUE(kept_aside().empty());
}

TEST_F(SaveGameRepair, WithoutAWholeBackupTheRepairedSaveLoadsAndTheSaveIsKeptAsideFirst)
{
    const std::string damaged = with("/completed_rooms", "x");
    write_save(damaged);
    // The backup is damaged in another member, so neither file is whole. The save is then
    // repaired: its rooms are lost, but its intact members, such as the name, remain.
    write_whole(backup_path(), with("/guest_notes", "x"));

    SaveGame& save = start();
    EXPECT_EQ(save.rooms_completed(), 0);
    EXPECT_EQ(save.player_name(), "Bramble");
    save.set_setting("music", true);
    // The first write would make the damaged save the backup and the second would replace that, so
    // the copy kept aside is what preserves its text.
    save.set_setting("sfx", false);
    const auto aside = kept_aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read_whole(aside[0]), damaged);
}

TEST_F(SaveGameRepair, AnUnknownIdWithoutAWholeBackupLoadsAsStoredWithNothingKeptAside)
{
    // Nothing is lost by keeping the id, so no start piles up copies of the save.
    const std::string main = with("/avatar_id", "peqper");
    write_save(main);
    // The backup carries the same unknown id, so it is no better than the save and gives no reason
    // to switch.
    write_whole(backup_path(), main);
    EXPECT_EQ(start().data()["avatar_id"], "peqper");
    // Starting twice shows that the outcome repeats: the id stays, the file is not rewritten and
    // no copies gather.
    EXPECT_EQ(start().data()["avatar_id"], "peqper");
    EXPECT_TRUE(kept_aside().empty());
    EXPECT_EQ(save_text(), main);
}

TEST_F(SaveGameRepair, AnOlderVersionWithoutTheNewerMembersIsNoLoss)
{
    // Version 1 had no daily record, frame or notes yet: the migration, not the backup, fills them.
    write_save(R"({"completed_rooms": ["room-01"], "player_name": "Bramble"})");
    write_whole(backup_path(), WHOLE_SAVE);
    SaveGame& save = start();
    EXPECT_EQ(save.rooms_completed(), 1);
    EXPECT_TRUE(kept_aside().empty());
}

}  // namespace
}  // namespace tuckery::testing
