/*
 * Plays room completions and guest visits against a started game and checks what it answers, what
 * its record holds and what reaches the disk. The fixture constructor picks the guest catalogue, a
 * test may then write a stored save, and start() comes last because it loads what the earlier
 * steps prepared. Return values show what the caller is told, data() shows the record in memory,
 * and save_on_disk() or save_text() shows the file. The last fixture repeats a few checks with the
 * shipped resources in place of the small catalogue.
 */
#include "SaveFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace tuckery::testing {
namespace {

class SaveGameProgress : public SaveFixture {
protected:
    SaveGameProgress() { use_resources(SMALL_GUESTS, ""); }
};

TEST_F(SaveGameProgress, SolvingARoomTwiceRecordsItOnce)
{
    SaveGame& save = start();
    EXPECT_EQ(save.complete_room("room-01", 1), "pepper");
    // The room is already recorded, so the second completion answers with an empty id and neither
    // list grows.
    EXPECT_EQ(save.complete_room("room-01", 1), "");
    EXPECT_EQ(save.data()["completed_rooms"], json::array({"room-01"}));
    EXPECT_EQ(save.data()["unlocked_guests"], json::array({"pepper"}));
    EXPECT_EQ(save_on_disk()["completed_rooms"], json::array({"room-01"}));
}

TEST_F(SaveGameProgress, LastRoomNeverFalls)
{
    SaveGame& save = start();
    save.complete_room("room-05", 5);
    // Room 3 after room 5 brings the count to 2 but leaves last_room at 5: it holds the highest
    // number, not the latest.
    save.complete_room("room-03", 3);
    EXPECT_EQ(save.data()["last_room"], 5);
    EXPECT_EQ(save.rooms_completed(), 2);
}

TEST_F(SaveGameProgress, LastRoomStoredAsTextOrRealIsReadAsAWholeNumber)
{
    write_save(R"({"version": 7, "last_room": 4.0})");
    EXPECT_EQ(start().data()["last_room"], 4);
    save_->complete_room("room-02", 2);
    EXPECT_EQ(save_->data()["last_room"], 4);

    // Text that is no number counts as no last room, so completing room 2 sets it to 2, whereas
    // the stored 4.0 above stays ahead of that room.
    write_save(R"({"version": 7, "last_room": "nine"})");
    start().complete_room("room-02", 2);
    EXPECT_EQ(save_->data()["last_room"], 2);
}

TEST_F(SaveGameProgress, TheFirstGuestNamingARoomChecksIn)
{
    SaveGame& save = start();
    EXPECT_EQ(save.complete_room("room-02", 2), "basil");
    EXPECT_FALSE(save.is_guest_unlocked("dill"));
    EXPECT_EQ(save.complete_room("room-09", 9), "");
}

TEST_F(SaveGameProgress, RoomZeroChecksInNoResident)
{
    SaveGame& save = start();
    EXPECT_EQ(save.complete_room("room-00", 0), "");
    EXPECT_EQ(save.data()["unlocked_guests"], json::array());
}

TEST_F(SaveGameProgress, ResidentsAreCheckedInFromTheStart)
{
    const SaveGame& save = start();
    EXPECT_TRUE(save.is_guest_unlocked("miso"));
    EXPECT_TRUE(save.is_guest_unlocked("oats"));
    EXPECT_FALSE(save.is_guest_unlocked("pepper"));
    // Residents count as unlocked through the catalogue; the stored unlocked_guests list stays
    // empty for them, so the 2 here are miso and oats.
    EXPECT_EQ(save.unlocked_count(Guests::all()), 2);
}

TEST_F(SaveGameProgress, AnIdTheCatalogueDoesNotKnowIsNeverUnlocked)
{
    write_save(R"({"version": 7, "unlocked_guests": ["stranger", "pepper"]})");
    const SaveGame& save = start();
    EXPECT_FALSE(save.is_guest_unlocked("stranger"));
    EXPECT_TRUE(save.is_guest_unlocked("pepper"));
    // Of the four entries, pepper counts as stored and miso as a resident; stranger is not in the
    // catalogue and 5 is no guest object, which gives 2.
    const json guests = json::array({{{"id", "stranger"}}, {{"id", "pepper"}}, {{"id", "miso"}}, 5});
    EXPECT_EQ(save.unlocked_count(guests), 2);
}

// The pairs sit on both sides of each step: up to 2 visits show one line, 3 to 6 show two, and 7
// or more show three.
struct StoryCase {
    int visits;
    int lines;
};

class SaveGameStoryLines : public SaveGameProgress, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(SaveGameStoryLines, VisitsRevealTheStoryLineByLine)
{
    write_save(R"({"version": 7, "unlocked_guests": ["pepper"], "guest_notes": {"pepper": {"visits": )" +
               std::to_string(GetParam().visits) + "}}}");
    EXPECT_EQ(start().story_line_count("pepper"), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Visits, SaveGameStoryLines,
                         ::testing::Values(StoryCase{0, 1}, StoryCase{2, 1}, StoryCase{3, 2}, StoryCase{6, 2},
                                           StoryCase{7, 3}, StoryCase{40, 3}));

TEST_F(SaveGameProgress, ALockedGuestTellsNoStory)
{
    write_save(R"({"version": 7, "guest_notes": {"pepper": {"visits": 9}}})");
    EXPECT_EQ(start().story_line_count("pepper"), 0);
    EXPECT_EQ(save_->story_line_count("nobody"), 0);
}

TEST_F(SaveGameProgress, VisitsCountOnlyForUnlockedGuests)
{
    write_save(R"({"version": 7, "guest_notes": {"pepper": {"visits": 2, "favourite": true}}})");
    SaveGame& save = start();
    // For a locked guest the stored count comes back unchanged and nothing is written, so the file
    // must still match its text byte for byte.
    EXPECT_EQ(save.record_guest_visit("pepper"), 2);
    EXPECT_EQ(save.record_guest_visit(""), 0);
    EXPECT_EQ(save_text(), R"({"version": 7, "guest_notes": {"pepper": {"visits": 2, "favourite": true}}})");

    save.complete_room("room-01", 1);
    EXPECT_EQ(save.record_guest_visit("pepper"), 3);
    EXPECT_EQ(save.record_guest_visit("miso"), 1);
    // Counting a visit changes that one number and leaves the note's other members, here
    // favourite, in place.
    const json expected_note = {{"visits", 3}, {"favourite", true}};
    EXPECT_EQ(save_on_disk()["guest_notes"]["pepper"], expected_note);
}

TEST_F(SaveGameProgress, VisitsReadFromRealsAndDamagedNotes)
{
    write_save(R"({"version": 7, "guest_notes": {"miso": {"visits": 4.0}, "oats": "x", "basil": {}}})");
    SaveGame& save = start();
    EXPECT_EQ(save.guest_visits("miso"), 4);
    EXPECT_EQ(save.guest_visits("oats"), 0);
    EXPECT_EQ(save.guest_visits("basil"), 0);
    // The note for oats is text rather than an object, so it reads as 0 and the first visit
    // replaces it with a proper note.
    EXPECT_EQ(save.record_guest_visit("oats"), 1);
    EXPECT_EQ(save.data()["guest_notes"]["oats"], json({{"visits", 1}}));
}

TEST_F(SaveGameProgress, OnlyCompletingARoomAnnouncesProgress)
{
    SaveGame& save = start();
    int announced = 0;
    save.progress_changed.connect([&] { ++announced; });
    save.complete_room("room-01", 1);
    // Pepper is unlocked by now, so this visit does count, yet it must not raise the signal a
    // second time.
    save.record_guest_visit("pepper");
    EXPECT_EQ(announced, 1);
}

class SaveGameShippedGuests : public SaveFixture {
protected:
    SaveGameShippedGuests() { use_shipped_resources(); }
};

TEST_F(SaveGameShippedGuests, MisoIsAResidentAndRoomOneChecksInPepper)
{
    SaveGame& save = start();
    EXPECT_TRUE(save.is_guest_unlocked("miso"));
    EXPECT_EQ(save.complete_room("room-01", 1), "pepper");
    // Pepper and five shipped residents make 6, so adding a resident to the shipped guests changes
    // this number.
    EXPECT_EQ(save.unlocked_count(Guests::all()), 6);
}

TEST_F(SaveGameShippedGuests, ADailyRoomChecksNobodyIn)
{
    SaveGame& save = start();
    save.complete_daily(Daily::today_key(), 30);
    EXPECT_EQ(save.data()["completed_rooms"], json::array());
    EXPECT_EQ(save.data()["unlocked_guests"], json::array());
}

}  // namespace
}  // namespace tuckery::testing
