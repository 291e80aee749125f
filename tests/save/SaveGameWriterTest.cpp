/*
 * Checks how SaveGame shares work with its writer thread: changes return before the disk is done,
 * waiting changes collapse into the newest, and results come back through posted calls. HeldDisk
 * stops a write midway so that a test can look at the state in between, and PostedCalls keeps the
 * writer's answers until the test chooses to run them. Ending the service and loading are both
 * expected to wait for changes already handed over.
 */
#include "RecoveryFixture.h"
#include "support/HeldDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tuckery::testing {
namespace {

namespace fs = std::filesystem;

class SaveGameWriter : public SaveGameRecovery {
protected:
    // The file as it stands this moment, without waiting for the writer.
    json on_disk_now() const { return Json::parse(SaveFile::read(save_path()).value_or("")).value_or(json()); }
};

// The app's event loop in small: what the writer posts waits here until the test runs it.
class PostedCalls {
public:
    // The returned function is called from the writer's thread as well as the test's, so it takes
    // the lock before it stores the call.
    SaveGame::Post post()
    {
        return [this](std::function<void()> call) {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        };
    }

    // Waits until at least count calls were posted.
    bool wait_for(std::size_t count)
    {
        // Polls about once a millisecond and gives up with false after PATIENCE, so a call that
        // never comes fails the test instead of hanging it.
        for (auto waited = std::chrono::milliseconds(0); waited < HeldDisk::PATIENCE; waited += std::chrono::milliseconds(1)) {
            {
                // The lock ends with this inner block, before the sleep, so that the writer can
                // post in the meantime.
                const std::lock_guard lock(mutex_);
                if (calls_.size() >= count) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    void run_all()
    {
        std::vector<std::function<void()>> calls;
        {
            const std::lock_guard lock(mutex_);
            // The calls are taken out under the lock but run after it is released. A call that
            // posts another one therefore does not block on the mutex, and the new one waits for
            // the next run_all().
            calls.swap(calls_);
        }
        for (const auto& call : calls) {
            call();
        }
    }

private:
    // Guards calls_, which the writer's thread fills while the test reads or empties it.
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

TEST_F(SaveGameWriter, AChangeReturnsWhileTheDiskHoldsItsWrite)
{
    SaveGame& save = start();
    HeldDisk disk;
    save.set_setting("music", false);
    EXPECT_EQ(save.get_setting("music"), false);
    // Proves that the writer is inside the write. Without this wait, the file could be absent
    // merely because the writer had not begun.
    ASSERT_TRUE(disk.reached(1));
    EXPECT_FALSE(fs::exists(save_path()));

    disk.release();
    EXPECT_EQ(save_on_disk()["settings"]["music"], false);
    EXPECT_FALSE(save.write_failing());
}

TEST_F(SaveGameWriter, OfTheChangesWaitingOnlyTheNewestIsWrittenAfterTheOneUnderWay)
{
    SaveGame& save = start();
    HeldDisk disk;
    save.set_player_name("One");
    // The writer must have taken "One" before more names arrive; otherwise a later name could
    // replace it while it waits, and the count of flushes would differ.
    ASSERT_TRUE(disk.reached(1));
    for (const char* name : {"Two", "Three", "Four"}) {
        save.set_player_name(name);
    }
    disk.release();
    EXPECT_EQ(save_on_disk()["player_name"], "Four");
    // Four changes make two writes: "One", already under way, and "Four". "Two" and "Three" are
    // dropped, so the backup holds "One", the file that "Four" replaced.
    EXPECT_EQ(disk.flushes(), 2);
    EXPECT_EQ(Json::parse(read_whole(backup_path())).value_or(json())["player_name"], "One");
}

TEST_F(SaveGameWriter, WhatAWriteCameToReachesTheServiceOnlyOnItsOwnThread)
{
    // A file where the data folder should be: every write fails.
    SaveGame save(data_dir_.write("blocked", "not a folder"));
    PostedCalls loop;
    save.set_answer_post(loop.post());
    int told = 0;
    save.write_state_changed.connect([&] { ++told; });

    save.set_setting("music", false);
    ASSERT_TRUE(loop.wait_for(2));  // the one made at once, and the writer's
    // The failure has been posted but not run, so the service still reports its earlier state.
    EXPECT_FALSE(save.write_failing());
    EXPECT_EQ(told, 0);
    loop.run_all();
    EXPECT_TRUE(save.write_failing());
    // Two calls were run, yet the state went from working to failing once, so it is announced
    // once.
    EXPECT_EQ(told, 1);
}

TEST_F(SaveGameWriter, ACallPostedForAServiceThatHasEndedDoesNothing)
{
    // Declared outside the block so that the posted calls outlast the service they were made for.
    PostedCalls loop;
    {
        SaveGame save(data_dir_.path());
        save.set_answer_post(loop.post());
        save.set_setting("music", false);
        ASSERT_TRUE(loop.wait_for(2));
    }
    loop.run_all();
    EXPECT_EQ(save_on_disk()["settings"]["music"], false);
}

TEST_F(SaveGameWriter, AServiceThatEndsFirstWritesWhatItWasHanded)
{
    {
        SaveGame save(data_dir_.path());
        // There is no flush here: the end of the block must itself wait until the room is written.
        save.complete_room("room-01", 1);
    }
    EXPECT_EQ(save_on_disk()["completed_rooms"], json::array({"room-01"}));
}

TEST_F(SaveGameWriter, ALoadFirstWaitsForWhatWasHandedOver)
{
    SaveGame& save = start();
    HeldDisk disk;
    save.set_setting("music", false);
    ASSERT_TRUE(disk.reached(1));
    // load_game() blocks the test's thread, so another thread has to release the disk. The short
    // sleep gives the load time to begin waiting; a load that did not wait would miss the change.
    std::thread later([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        disk.release();
    });
    save.load_game();
    later.join();
    EXPECT_EQ(save.get_setting("music"), false);
}

TEST_F(SaveGameWriter, ABoardFromAMakerIsMadeOnTheWritersThreadAndForALoad)
{
    SaveGame& save = start();
    std::mutex mutex;
    std::vector<std::thread::id> made_on;
    // The maker is handed over in place of a finished board and runs later on the writer's thread,
    // hence the lock around made_on.
    save.save_board("campaign", [&] {
        const std::lock_guard lock(mutex);
        made_on.push_back(std::this_thread::get_id());
        return json{{"level_id", "room-02"}};
    });
    EXPECT_EQ(save_on_disk()["saved_boards"]["campaign"]["level_id"], "room-02");
    ASSERT_EQ(made_on.size(), 1u);
    EXPECT_NE(made_on[0], std::this_thread::get_id());

    // The same board handed over again with another change is not made again.
    save.set_setting("music", false);
    EXPECT_EQ(save_on_disk()["saved_boards"]["campaign"]["level_id"], "room-02");
    EXPECT_EQ(made_on.size(), 1u);

    // Loading runs the maker again, this time on the calling thread, so the last id recorded is
    // the test's own.
    EXPECT_EQ(save.load_board("campaign"), (json{{"level_id", "room-02"}}));
    EXPECT_EQ(made_on.back(), std::this_thread::get_id());
}

}  // namespace
}  // namespace tuckery::testing
