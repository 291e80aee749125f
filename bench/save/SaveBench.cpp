#include "content/Daily.h"
#include "core/Board.h"
#include "save/SaveFile.h"
#include "save/SaveGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace tuckery {
namespace {

// A data folder of its own for one benchmark, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const char* name)
        : path_(std::filesystem::temp_directory_path() /
                ("tuckery-bench-" + std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A board whose undo history is full: the largest snapshot the game screen saves.
void fill_history(Board& board)
{
    board.set_level(json::parse(R"({
        "id": "room-bench", "n": 8,
        "regions": [[0,0,0,1,1,1,1,2],[0,0,1,1,1,1,1,2],[0,0,4,1,1,3,2,2],[0,4,4,3,3,3,3,2],
                    [4,4,4,4,3,3,5,2],[6,6,4,4,5,5,5,5],[6,6,6,7,7,5,5,5],[6,6,7,7,7,7,5,5]],
        "solution": [0, 4, 7, 5, 2, 6, 1, 3], "clues": []
    })"));
    for (int move = 0; board.history().size() < static_cast<std::size_t>(Board::HISTORY_CAP); ++move) {
        board._set_cell({0, move % 8}, move % 2 == 0 ? X : EMPTY);
    }
}

json full_board_snapshot()
{
    Board board;
    fill_history(board);
    return board.snapshot();
}

// The save the game screen makes after every move, with a board whose undo history is full: with
// until_on_disk, the whole write (the board's JSON, the document's text, the file replaced
// atomically with the previous one kept as the backup); else what the caller's thread spends
// handing it to the writer.
void save_full_boards(benchmark::State& state, bool until_on_disk)
{
    const BenchFolder dir(until_on_disk ? "written" : "handed");
    SaveGame save(dir.path());
    Board board;
    fill_history(board);
    for (auto _ : state) {
        save.save_board("campaign", [saved = board.saved()] { return saved.snapshot(); });
        if (until_on_disk) {
            save.flush();
        }
    }
    save.flush();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(save.path()));
}

void BM_HandOverABoardWithFullHistory(benchmark::State& state) { save_full_boards(state, false); }
BENCHMARK(BM_HandOverABoardWithFullHistory)->Unit(benchmark::kMicrosecond);

void BM_WriteABoardWithFullHistory(benchmark::State& state) { save_full_boards(state, true); }
BENCHMARK(BM_WriteABoardWithFullHistory)->Unit(benchmark::kMillisecond);

// The file step of that write alone: fresh temporary file, flush, backup, rename, folder flush.
void BM_ReplaceFileOfAFullBoard(benchmark::State& state)
{
    const BenchFolder dir("replace");
    std::string text;
    {
        SaveGame save(dir.path());
        save.save_board("campaign", full_board_snapshot());
        text = Json::dump(save.data());
    }
    const auto file = dir.path() / SaveGame::FILE_NAME;
    for (auto _ : state) {
        SaveFile::replace(file, text);
    }
}
BENCHMARK(BM_ReplaceFileOfAFullBoard)->Unit(benchmark::kMillisecond);

// A save whose daily history a damaged or edited file made 100,000 days long, none of them today.
std::string hundred_thousand_days()
{
    json history = json::array();
    for (int day = 30000; day < 130000; ++day) {
        history.push_back({{"date", Daily::key_from_day_number(day)}, {"seconds", 30}});
    }
    return json{{"version", 7}, {"daily", {{"history", history}}}}.dump();
}

// The completion that cuts that history back to the cap.
void BM_CompleteDailyOverAHundredThousandDays(benchmark::State& state)
{
    const BenchFolder dir("history");
    const std::string stored = hundred_thousand_days();
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(dir.path() / SaveGame::FILE_NAME, std::ios::binary | std::ios::trunc) << stored;
        SaveGame save(dir.path());
        state.ResumeTiming();
        save.complete_daily(Daily::today_key(), 12);
    }
}
BENCHMARK(BM_CompleteDailyOverAHundredThousandDays)->Unit(benchmark::kMillisecond);

// Starting the game over that same file.
void BM_LoadAHundredThousandDays(benchmark::State& state)
{
    const BenchFolder dir("load");
    std::ofstream(dir.path() / SaveGame::FILE_NAME, std::ios::binary) << hundred_thousand_days();
    for (auto _ : state) {
        SaveGame save(dir.path());
        benchmark::DoNotOptimize(save.total_dailies());
    }
}
BENCHMARK(BM_LoadAHundredThousandDays)->Unit(benchmark::kMillisecond);

// Starting the game over the largest everyday save: a board in play with its whole undo history.
void BM_LoadASaveWithAFullBoard(benchmark::State& state)
{
    const BenchFolder dir("full");
    SaveGame(dir.path()).save_board("campaign", full_board_snapshot());
    for (auto _ : state) {
        SaveGame save(dir.path());
        benchmark::DoNotOptimize(save.rooms_completed());
    }
}
BENCHMARK(BM_LoadASaveWithAFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuckery
