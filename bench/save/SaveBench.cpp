#include "core/Board.h"
#include "save/SaveGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace tuckery {
namespace {

// The write the game screen makes after every move: the whole document, with a board whose
// undo history is full, replaced on disk atomically.
void BM_SaveBoardWithFullHistory(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / ("tuckery-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        SaveGame save(dir);
        Board board;
        board.set_level(json::parse(R"({
            "id": "room-bench", "n": 8,
            "regions": [[0,0,0,1,1,1,1,2],[0,0,1,1,1,1,1,2],[0,0,4,1,1,3,2,2],[0,4,4,3,3,3,3,2],
                        [4,4,4,4,3,3,5,2],[6,6,4,4,5,5,5,5],[6,6,6,7,7,5,5,5],[6,6,7,7,7,7,5,5]],
            "solution": [0, 4, 7, 5, 2, 6, 1, 3], "clues": []
        })"));
        for (int move = 0; board.history().size() < static_cast<std::size_t>(Board::HISTORY_CAP); ++move) {
            board._set_cell({0, move % 8}, move % 2 == 0 ? X : EMPTY);
        }
        for (auto _ : state) {
            save.save_board("campaign", board.snapshot());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveBoardWithFullHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuckery
