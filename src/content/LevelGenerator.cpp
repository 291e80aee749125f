/*
 * Builds puzzle rooms by trial and rejection. Each attempt samples a solution, grows one region
 * from each of its cells, checks the region shapes and then looks for the smallest clue set that
 * makes the solution unique; a step that fails ends the attempt. The steps share one random
 * stream, so changing how many numbers a step draws changes the rooms that follow.
 */
#include "content/LevelGenerator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace tuckery {
namespace {

bool inside(Cell cell)
{
    return cell.row >= 0 && cell.row < LevelGenerator::N && cell.col >= 0 && cell.col < LevelGenerator::N;
}

int& at(LevelGenerator::RegionGrid& grid, Cell cell) { return grid[cell.row][cell.col]; }
int at(const LevelGenerator::RegionGrid& grid, Cell cell) { return grid[cell.row][cell.col]; }

Cell step(Cell cell, LevelGenerator::Step dir) { return {cell.row + dir.rows, cell.col + dir.cols}; }

// A region grid as the file holds it: rows of labels.
json to_json(const LevelGenerator::RegionGrid& grid)
{
    json rows = json::array();
    for (const auto& row : grid) {
        rows.push_back(json(row));
    }
    return rows;
}

// Fills the first k entries of rows with the next k-subset of 0..N-1 in lexicographic
// order; false after the last one.
bool next_combination(std::array<int, LevelGenerator::MAX_CLUES>& rows, int k)
{
    for (int i = k - 1; i >= 0; --i) {
        // Entry i can rise no higher than N - k + i, which leaves room for the larger entries
        // after it. With k = 3, {0, 6, 7} has its last two entries at their limits, so the first
        // becomes 1 and the rest restart behind it: {1, 2, 3}. With k = 0 the loop does not run
        // and the answer is false.
        if (rows[i] < LevelGenerator::N - k + i) {
            ++rows[i];
            for (int j = i + 1; j < k; ++j) {
                rows[j] = rows[j - 1] + 1;
            }
            return true;
        }
    }
    return false;
}

// The safety net after the growth cycles, never needed on an 8×8 grid: pass after pass, each
// unassigned cell next to a region joins the smallest such region, until a pass assigns none.
void fill_leftovers(LevelGenerator::RegionGrid& grid, LevelGenerator::Sizes& sizes, int& remaining)
{
    bool assigned = true;
    while (remaining > 0 && assigned) {
        assigned = false;
        for (int r = 0; r < LevelGenerator::N; ++r) {
            for (int c = 0; c < LevelGenerator::N; ++c) {
                if (grid[r][c] != LevelGenerator::UNASSIGNED) {
                    continue;
                }
                int best = LevelGenerator::UNASSIGNED;
                for (const LevelGenerator::Step dir : LevelGenerator::DIRS) {
                    const Cell next = step({r, c}, dir);
                    // The bounds test has to come first, because step can leave the grid and at
                    // does not check.
                    if (!inside(next) || at(grid, next) == LevelGenerator::UNASSIGNED) {
                        continue;
                    }
                    const int label = at(grid, next);
                    // The strict comparison leaves a tie with the neighbour met first in DIRS
                    // order.
                    if (best == LevelGenerator::UNASSIGNED || sizes[label] < sizes[best]) {
                        best = label;
                    }
                }
                if (best != LevelGenerator::UNASSIGNED) {
                    // The label is written in place, so cells visited later in the same pass can
                    // already join through this one.
                    grid[r][c] = best;
                    ++sizes[best];
                    --remaining;
                    assigned = true;
                }
            }
        }
    }
}

}  // namespace

LevelGenerator::Run LevelGenerator::run(json kept_rooms, const Progress& progress)
{
    random_ = Random(SEED);
    Run run;
    if (kept_rooms.is_array()) {
        run.rooms = std::move(kept_rooms);
    }
    // Counted after the move and before the first new room, since new_rooms subtracts it from the
    // final size.
    run.starting_count = static_cast<int>(run.rooms.size());
    while (static_cast<int>(run.rooms.size()) < COUNT && run.attempts < ATTEMPT_LIMIT) {
        ++run.attempts;
        const auto solution = _sample_solution();
        // A failed sampling or growth counts as an attempt but appears in neither reject total.
        if (!solution) {
            continue;
        }
        const auto grid = _grow_regions(*solution);
        if (!grid) {
            continue;
        }
        if (!_shape_ok(*grid, *solution)) {
            ++run.rejected_shape;
            continue;
        }
        const auto clues = _find_clue_set(*grid, *solution);
        if (!clues) {
            ++run.rejected_ambiguous;
            continue;
        }
        // Numbers carry on from the list's size, so with 12 kept rooms the first new one is number
        // 13.
        const int number = static_cast<int>(run.rooms.size()) + 1;
        run.rooms.push_back(_room(number, *grid, *solution, *clues));
        if (number % 5 == 0 && progress) {
            progress(number, run.attempts);
        }
    }
    return run;
}

void LevelGenerator::_shuffle(std::vector<int>& items) { random_.shuffle(items); }

std::optional<LevelGenerator::Solution> LevelGenerator::_sample_solution()
{
    std::vector<int> columns(N);
    for (int attempt = 0; attempt < SAMPLING_TRIES; ++attempt) {
        std::iota(columns.begin(), columns.end(), 0);
        _shuffle(columns);
        bool spaced = true;
        for (int r = 1; r < N && spaced; ++r) {
            // The shuffle already gives each row its own column, so only touching rats in
            // neighbouring rows remain to be ruled out. Columns 3 and 4 differ by 1 and fail; 3
            // and 5 pass.
            spaced = std::abs(columns[r] - columns[r - 1]) >= 2;
        }
        if (spaced) {
            Solution solution{};
            std::copy(columns.begin(), columns.end(), solution.begin());
            return solution;
        }
    }
    return std::nullopt;
}

std::optional<LevelGenerator::RegionGrid> LevelGenerator::_grow_regions(const Solution& solution)
{
    RegionGrid grid;
    for (auto& row : grid) {
        row.fill(UNASSIGNED);
    }
    Sizes sizes{};
    for (int r = 0; r < N; ++r) {
        // Region r starts at row r's solution cell, so every region contains exactly one cell of
        // the solution, however it grows.
        grid[r][solution[r]] = r;
        sizes[r] = 1;
    }
    int remaining = N * N - N;
    std::vector<int> labels(N);
    std::vector<Cell> frontier;
    frontier.reserve(N * N);
    for (int cycle = 0; remaining > 0 && cycle < GROWTH_CYCLE_LIMIT; ++cycle) {
        std::iota(labels.begin(), labels.end(), 0);
        // Each cycle lets a region claim at most one cell, in a fresh order, so no label has a
        // standing advantage. The 56 open cells need at most 56 cycles, because while one is left
        // some region borders an open cell.
        _shuffle(labels);
        for (const int label : labels) {
            _frontier(grid, label, frontier);
            // An enclosed region has nothing to claim. Skipping it also keeps the upper bound of
            // the draw below from becoming -1.
            if (frontier.empty()) {
                continue;
            }
            const Cell claimed = frontier[random_.uniform(0, static_cast<int>(frontier.size()) - 1)];
            at(grid, claimed) = label;
            ++sizes[label];
            --remaining;
        }
    }
    fill_leftovers(grid, sizes, remaining);
    if (remaining > 0) {
        return std::nullopt;
    }
    return grid;
}

void LevelGenerator::_frontier(const RegionGrid& grid, int label, std::vector<Cell>& frontier)
{
    frontier.clear();
    std::uint64_t listed = 0;  // one bit per cell, row-major
    for (int r = 0; r < N; ++r) {
        for (int c = 0; c < N; ++c) {
            if (grid[r][c] != label) {
                continue;
            }
            for (const Step dir : DIRS) {
                const Cell next = step({r, c}, dir);
                if (!inside(next) || at(grid, next) != UNASSIGNED) {
                    continue;
                }
                // Row 2, column 5 is bit 21. Without this record, a cell bordering the region on
                // two sides would be listed twice and be twice as likely to be drawn.
                const std::uint64_t bit = std::uint64_t{1} << (next.row * N + next.col);
                if ((listed & bit) == 0) {
                    listed |= bit;
                    frontier.push_back(next);
                }
            }
        }
    }
}

bool LevelGenerator::_shape_ok(const RegionGrid& grid, const Solution& solution)
{
    const Sizes sizes = _sizes(grid);
    const int assigned = std::accumulate(sizes.begin(), sizes.end(), 0);
    const double mean = static_cast<double>(assigned) / N;
    for (const int size : sizes) {
        // On a full grid the mean is 64 / 8 = 8. The minimum is tested first, which also keeps a
        // grid without labels from reaching the division by a zero mean.
        if (size < MIN_REGION_SIZE || size > MAX_REGION_SIZE || size / mean > SIZE_RATIO_BOUND) {
            return false;
        }
    }
    std::uint32_t seen = 0;
    for (int r = 0; r < N; ++r) {
        const int label = grid[r][solution[r]];
        // The range test guards the shift, which is undefined for a negative label. Eight rows
        // with no repeated label mean that each region holds one solution cell.
        if (label < 0 || label >= N || (seen & (1u << label)) != 0) {
            return false;
        }
        seen |= 1u << label;
    }
    return true;
}

LevelGenerator::Sizes LevelGenerator::_sizes(const RegionGrid& grid)
{
    Sizes sizes{};
    for (const auto& row : grid) {
        for (const int label : row) {
            if (label >= 0 && label < N) {
                ++sizes[label];
            }
        }
    }
    return sizes;
}

std::optional<LevelGenerator::Clues> LevelGenerator::_find_clue_set(const RegionGrid& grid, const Solution& solution)
{
    // One counter serves all the clue sets, so the tables that depend only on the grid are built
    // once.
    SolutionCounter counter(grid);
    std::array<Cell, MAX_CLUES> clues{};
    for (int k = 0; k <= MAX_CLUES; ++k) {
        std::array<int, MAX_CLUES> rows{};
        // For k = 0 this writes nothing, and the loop body runs once with an empty clue set, so a
        // room that needs no clues is found first.
        std::iota(rows.begin(), rows.begin() + k, 0);
        do {
            for (int i = 0; i < k; ++i) {
                clues[i] = {rows[i], solution[rows[i]]};
            }
            const std::span<const Cell> chosen(clues.data(), static_cast<std::size_t>(k));
            // The cap of 2 is enough to decide: one result means the solution is unique, while two
            // mean at least one rival and the search stops there.
            if (counter._find_solutions(chosen, SOLUTION_CAP).size() == 1) {
                return Clues(chosen.begin(), chosen.end());
            }
        } while (next_combination(rows, k));
    }
    return std::nullopt;
}

json LevelGenerator::_room(int number, const RegionGrid& grid, const Solution& solution, const Clues& clues)
{
    char id[16];
    // Numbers below 10 are padded, so 7 gives room-07. The buffer holds the prefix, the ten digits
    // of the largest int and the terminator.
    std::snprintf(id, sizeof id, "room-%02d", number);
    json pairs = json::array();
    for (const Cell& clue : clues) {
        pairs.push_back({clue.row, clue.col});
    }
    return {
        {"clues", std::move(pairs)}, {"id", id}, {"n", N}, {"regions", to_json(grid)}, {"solution", json(solution)},
    };
}

}  // namespace tuckery
