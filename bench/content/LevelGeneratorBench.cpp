// The level generator's whole run and its hot spot, the solution counter.

#include "content/GenerateLevels.h"
#include "content/LevelGenerator.h"
#include "content/SolutionCounter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

namespace tuckery {
namespace {

void BM_GenerateThirtyRoomsInMemory(benchmark::State& state)
{
    for (auto _ : state) {
        LevelGenerator generator;
        benchmark::DoNotOptimize(generator.run(json::array()));
    }
}
BENCHMARK(BM_GenerateThirtyRoomsInMemory)->Unit(benchmark::kMillisecond);

// The command as a player of the tool sees it: read, generate, write the file, report.
void BM_GenerateThirtyRoomsToAFile(benchmark::State& state)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tuckery-bench-" + std::to_string(std::random_device()()));
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        std::ostringstream out;
        state.ResumeTiming();
        benchmark::DoNotOptimize(GenerateLevels::run(root, out));
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}
BENCHMARK(BM_GenerateThirtyRoomsToAFile)->Unit(benchmark::kMillisecond);

// One count without clues over the first campaign room: the widest search a room needs.
void BM_CountSolutionsOfOneRoom(benchmark::State& state)
{
    const json room = LevelGenerator().run(json::array()).rooms.at(0);
    SolutionCounter::RegionGrid grid{};
    for (int r = 0; r < SolutionCounter::N; ++r) {
        for (int c = 0; c < SolutionCounter::N; ++c) {
            grid[r][c] = room["regions"][r][c].get<int>();
        }
    }
    SolutionCounter counter(grid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(counter._find_solutions({}, LevelGenerator::SOLUTION_CAP).size());
    }
}
BENCHMARK(BM_CountSolutionsOfOneRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery
