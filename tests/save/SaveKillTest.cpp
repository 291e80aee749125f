// A game killed at any moment of play leaves a save that is whole: one of the states the game
// held, never a torn or mixed one. Each round plays in a child process that is killed at a
// random moment while its writer thread is busy with the disk.

#include "core/Board.h"
#include "save/SaveFile.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tuckery::testing {
namespace {

namespace fs = std::filesystem;

constexpr int ROUNDS = 16;
constexpr int MOST_MOVES = 5000;

const json ROOM = json::parse(R"({
    "id": "room-kill", "n": 8,
    "regions": [[0,0,0,1,1,1,1,2],[0,0,1,1,1,1,1,2],[0,0,4,1,1,3,2,2],[0,4,4,3,3,3,3,2],
                [4,4,4,4,3,3,5,2],[6,6,4,4,5,5,5,5],[6,6,6,7,7,5,5,5],[6,6,7,7,7,7,5,5]],
    "solution": [0, 4, 7, 5, 2, 6, 1, 3], "clues": []
})");

void move(Board& board, int step) { board._set_cell({step % 8, step / 8 % 8}, step % 3 == 0 ? Board::X : Board::EMPTY); }

json snapshot_at(const Board::Saved& board, int step)
{
    json snapshot = board.snapshot();
    snapshot["step"] = step;
    return snapshot;
}

// The board as the game held it after that many moves.
json board_after(int steps)
{
    Board board;
    board.set_level(ROOM);
    for (int step = 1; step <= steps; ++step) {
        move(board, step);
    }
    return snapshot_at(board.saved(), steps);
}

// The child's play, as the game screen saves it: every move hands the board over, and the
// number of each move handed over is told to the parent.
[[noreturn]] void play(const fs::path& folder, int told)
{
    SaveGame save(folder);
    Board board;
    board.set_level(ROOM);
    for (int step = 1; step <= MOST_MOVES; ++step) {
        move(board, step);
        save.save_board("campaign", [saved = board.saved(), step] { return snapshot_at(saved, step); });
        if (step % 50 == 0) {
            save.set_player_name("Step " + std::to_string(step));
        }
        if (::write(told, &step, sizeof step) != sizeof step) {
            std::_Exit(3);
        }
    }
    ::pause();
    std::_Exit(0);
}

// The newest move the child told of before it died.
int last_told(int told)
{
    int last = 0;
    int step = 0;
    while (::read(told, &step, sizeof step) == sizeof step) {
        last = step;
    }
    return last;
}

// A file the game left: whole, and the board of one move it held. A move is told just after it is
// handed over, so the file may be one move ahead of the last one told.
void expect_whole(const fs::path& file, int last)
{
    const SaveFile::Contents read = SaveFile::contents(file);
    if (read.state == SaveFile::State::missing) {
        return;
    }
    ASSERT_EQ(read.state, SaveFile::State::text) << file;
    const std::optional<json> document = Json::parse(read.text);
    ASSERT_TRUE(document && document->is_object()) << file << " is torn: " << read.text.size() << " bytes";
    const json& board = Json::get(Json::get(*document, "saved_boards"), "campaign");
    const int step = Json::to_int(Json::get(board, "step"));
    ASSERT_GE(step, 1) << file;
    EXPECT_LE(step, last + 1) << file;
    EXPECT_EQ(board, board_after(step)) << file << " holds a board the game never held";
}

TEST(SaveKill, AKillAtAnyMomentOfPlayLeavesAWholeStateTheGameHeld)
{
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> moment_ms(3, 60);
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const TempDir folder;
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_ends[0]);
            play(folder.path(), pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(draw)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        const int last = last_told(pipe_ends[0]);
        ::close(pipe_ends[0]);

        const fs::path save = folder.path() / SaveGame::FILE_NAME;
        expect_whole(save, last);
        expect_whole(SaveFile::backup_for(save), last);
    }
}

}  // namespace
}  // namespace tuckery::testing
