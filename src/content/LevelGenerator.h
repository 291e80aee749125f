#pragma once
// Makes the campaign's rooms: a random legal solution, regions grown around its cells, and the
// fewest clue cells (at most three) that leave that solution the only one. One seed for the
// whole run, so the same generator always makes the same rooms.

#include "content/SolutionCounter.h"
#include "core/Json.h"
#include "core/Random.h"
#include "core/Rules.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tuckery {

class LevelGenerator {
public:
    static constexpr int N = SolutionCounter::N;
    static constexpr int COUNT = 30;
    static constexpr int MAX_CLUES = 3;
    static constexpr std::string_view OUT = "data/levels.json";
    // One orthogonal step, in rows and columns.
    struct Step {
        int rows = 0;
        int cols = 0;
    };
    // Down, up, right, left: the order in which neighbours are visited.
    static constexpr std::array<Step, 4> DIRS = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    static constexpr std::uint64_t SEED = 20261201;
    static constexpr int ATTEMPT_LIMIT = 60000;
    static constexpr int SAMPLING_TRIES = 600;
    static constexpr int GROWTH_CYCLE_LIMIT = 4000;
    static constexpr int MIN_REGION_SIZE = 3;
    static constexpr int MAX_REGION_SIZE = 18;
    static constexpr double SIZE_RATIO_BOUND = 2.4;
    static constexpr int SOLUTION_CAP = 2;
    static constexpr int UNASSIGNED = -1;

    using Solution = SolutionCounter::Solution;
    using RegionGrid = SolutionCounter::RegionGrid;
    using Sizes = std::array<int, N>;
    using Clues = std::vector<Cell>;

    struct Run {
        json rooms = json::array();  // the kept rooms first, then the new ones
        int starting_count = 0;
        int attempts = 0;
        int rejected_shape = 0;
        int rejected_ambiguous = 0;

        int new_rooms() const { return static_cast<int>(rooms.size()) - starting_count; }
    };

    // Called with the number of rooms and the attempts so far whenever the room count
    // becomes a multiple of 5.
    using Progress = std::function<void(int rooms, int attempts)>;

    // Appends rooms to the kept ones until there are COUNT or the attempts run out. Kept
    // rooms are not inspected. Every run starts from SEED.
    Run run(json kept_rooms, const Progress& progress = {});

    // --- steps of one attempt ------------------------------------------------------------------
    void _shuffle(std::vector<int>& items);
    std::optional<Solution> _sample_solution();
    std::optional<RegionGrid> _grow_regions(const Solution& solution);
    // Fills frontier with the unassigned neighbours of a region, in row-major order of its
    // cells and DIRS order around each, each once. Growth asks for one per region per cycle,
    // so the caller's buffer is reused rather than a new list made each time.
    static void _frontier(const RegionGrid& grid, int label, std::vector<Cell>& frontier);
    static bool _shape_ok(const RegionGrid& grid, const Solution& solution);
    // Cells per label, over the labelled cells.
    static Sizes _sizes(const RegionGrid& grid);
    // The first clue set, by size and then by rows in lexicographic order, that leaves the
    // solution unique; none when even MAX_CLUES do not.
    static std::optional<Clues> _find_clue_set(const RegionGrid& grid, const Solution& solution);

    // A room as the level file holds it; every number a whole number.
    static json _room(int number, const RegionGrid& grid, const Solution& solution, const Clues& clues);

private:
    Random random_{SEED};
};

}  // namespace tuckery
