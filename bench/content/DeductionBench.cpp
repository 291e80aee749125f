// One explained hint: the deduction engine's whole search for the next step.

#include "content/Deduction.h"
#include "content/Levels.h"
#include "core/ResourceStore.h"

#include <benchmark/benchmark.h>

namespace tuckery {
namespace {

struct Board8 {
    Grid regions;
    std::vector<int> solution;
    Grid cells;
};

// The first campaign room as it starts: its clues only.
Board8 fresh_room()
{
    const ScopedResourceStore store(TUCKERY_SOURCE_DIR);
    const json room = Levels::load_all().at(0);
    Board8 board{Rules::grid_from_json(room["regions"]), {}, Grid(8, std::vector<int>(8, EMPTY))};
    for (const json& col : room["solution"]) {
        board.solution.push_back(col.get<int>());
    }
    for (const json& clue : room["clues"]) {
        board.cells[clue[0].get<int>()][clue[1].get<int>()] = RAT;
    }
    return board;
}

void run(benchmark::State& state, const Board8& board)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Deduction::next_step(board.cells, board.regions, board.solution));
    }
}

void BM_ExplainedHintOnAFreshRoom(benchmark::State& state) { run(state, fresh_room()); }
BENCHMARK(BM_ExplainedHintOnAFreshRoom)->Unit(benchmark::kMicrosecond);

// Half the guests in, by the hints themselves, with the crosses they made on the way.
void BM_ExplainedHintOnAHalfFilledRoom(benchmark::State& state)
{
    Board8 board = fresh_room();
    while (Rules::count_rats(board.cells) < 4) {
        const DeductionStep step = Deduction::next_step(board.cells, board.regions, board.solution);
        for (const Cell& c : step.places) {
            board.cells[c.row][c.col] = RAT;
        }
        for (const Cell& c : step.crosses) {
            board.cells[c.row][c.col] = X;
        }
    }
    run(state, board);
}
BENCHMARK(BM_ExplainedHintOnAHalfFilledRoom)->Unit(benchmark::kMicrosecond);

// The slowest search there is: columns as rooms leave every rule, the trial included, to
// fail on an empty board.
void BM_ExplainedHintWhereNothingFollows(benchmark::State& state)
{
    Board8 board{Grid(8, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), {0, 2, 4, 6, 1, 3, 5, 7},
                 Grid(8, std::vector<int>(8, EMPTY))};
    run(state, board);
}
BENCHMARK(BM_ExplainedHintWhereNothingFollows)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery
