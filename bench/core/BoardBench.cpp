#include "core/Board.h"

#include <benchmark/benchmark.h>

namespace tuckery {
namespace {

json bench_room()
{
    return json::parse(R"({
        "id": "room-bench", "n": 8,
        "regions": [[0,0,0,1,1,1,1,2],[0,0,1,1,1,1,1,2],[0,0,4,1,1,3,2,2],[0,4,4,3,3,3,3,2],
                    [4,4,4,4,3,3,5,2],[6,6,4,4,5,5,5,5],[6,6,6,7,7,5,5,5],[6,6,7,7,7,7,5,5]],
        "solution": [0, 4, 7, 5, 2, 6, 1, 3],
        "clues": [[2, 7], [5, 6]]
    })");
}

// One player's move: history entry, crosses and conflicts recomputed, `changed` announced.
void BM_SetCell(benchmark::State& state)
{
    Board board;
    board.set_level(bench_room());
    int listeners = 0;
    board.changed.connect([&listeners] { ++listeners; });
    // Three rats stand already, so the recomputation has real work; the toggled cell alternates.
    board._set_cell({0, 0}, RAT);
    int value = RAT;
    for (auto _ : state) {
        board._set_cell({7, 3}, value);
        value = value == RAT ? EMPTY : RAT;
    }
    benchmark::DoNotOptimize(listeners);
}
BENCHMARK(BM_SetCell);

// The snapshot the game screen saves after every change, with the undo history full.
void BM_SnapshotWithFullHistory(benchmark::State& state)
{
    Board board;
    board.set_level(bench_room());
    for (int move = 0; board.history().size() < static_cast<std::size_t>(Board::HISTORY_CAP); ++move) {
        board._set_cell({0, move % 8}, move % 2 == 0 ? X : EMPTY);
    }
    for (auto _ : state) {
        json snapshot = board.snapshot();
        benchmark::DoNotOptimize(snapshot);
    }
    state.counters["history"] = static_cast<double>(board.history().size());
}
BENCHMARK(BM_SnapshotWithFullHistory);

}  // namespace
}  // namespace tuckery
