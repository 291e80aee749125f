/*
 * Reads a room's JSON into typed grids and cells, and judges whether the room can be played. The
 * readers return nullopt for a malformed grid or solution, so is_playable_room can stop with a
 * message before it indexes anything with a bad value. It goes from shape to regions, solution and
 * clues, and ends with a search for a second arrangement. is_campaign_room builds on its success
 * and adds the rules on order.
 */
#include "RoomChecks.h"

#include "content/Levels.h"
#include "core/ResourceStore.h"
#include "core/Rules.h"
#include "support/TempDir.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace tuckery::testing {
namespace {

// N sizes the arrays and loops, while the failure texts below spell out 8 and 0 to 7 by hand.
constexpr int N = SolutionCounter::N;

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

// The cells of a region reachable from its first cell, by a flood over orthogonal steps.
int connected_size(const SolutionCounter::RegionGrid& grid, int label)
{
    std::array<std::array<bool, N>, N> seen{};
    std::vector<Cell> stack;
    // Both loops also stop once the stack holds a cell, so the flood starts from one cell. A label
    // that is not in the grid leaves the stack empty and gives 0.
    for (int r = 0; r < N && stack.empty(); ++r) {
        for (int c = 0; c < N && stack.empty(); ++c) {
            if (grid[r][c] == label) {
                stack.push_back({r, c});
                seen[r][c] = true;
            }
        }
    }
    int size = 0;
    while (!stack.empty()) {
        const Cell cell = stack.back();
        stack.pop_back();
        ++size;
        for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            const int r = cell.row + step.row;
            const int c = cell.col + step.col;
            if (r >= 0 && r < N && c >= 0 && c < N && !seen[r][c] && grid[r][c] == label) {
                // Cells are marked when pushed, not when popped. Otherwise a cell with two
                // neighbours in the flood could be pushed twice and counted twice.
                seen[r][c] = true;
                stack.push_back({r, c});
            }
        }
    }
    return size;
}

// Checks that there are N numbers but not that they lie in the grid; is_playable_room checks the
// range before it uses a column as an index.
std::optional<std::vector<int>> solution_columns(const json& room)
{
    const json& solution = Json::get(room, "solution");
    if (!solution.is_array() || solution.size() != N) {
        return std::nullopt;
    }
    std::vector<int> columns;
    for (const json& col : solution) {
        if (!col.is_number()) {
            return std::nullopt;
        }
        columns.push_back(Json::to_int(col));
    }
    return columns;
}

}  // namespace

std::string room_id(int number) { return (number < 10 ? "room-0" : "room-") + std::to_string(number); }

// Compares the number of cells with the label to the number one flood reaches; they differ when
// the region is in pieces. The size > 0 test is needed because an absent label would otherwise
// pass as 0 == 0.
bool is_connected(const SolutionCounter::RegionGrid& grid, int label)
{
    int size = 0;
    for (const auto& row : grid) {
        size += static_cast<int>(std::count(row.begin(), row.end(), label));
    }
    return size > 0 && connected_size(grid, label) == size;
}

std::optional<SolutionCounter::RegionGrid> region_grid(const json& room)
{
    const json& regions = Json::get(room, "regions");
    if (!regions.is_array() || regions.size() != N) {
        return std::nullopt;
    }
    SolutionCounter::RegionGrid grid{};
    for (int r = 0; r < N; ++r) {
        if (!regions[r].is_array() || regions[r].size() != N) {
            return std::nullopt;
        }
        for (int c = 0; c < N; ++c) {
            const json& label = regions[r][c];
            // The range matters beyond the shape check, because is_playable_room uses each label
            // as an index into its counts.
            if (!label.is_number() || Json::to_int(label, -1) < 0 || Json::to_int(label) >= N) {
                return std::nullopt;
            }
            grid[r][c] = Json::to_int(label);
        }
    }
    return grid;
}

std::vector<Cell> clue_cells(const json& room)
{
    std::vector<Cell> cells;
    const json& clues = Json::get(room, "clues");
    if (!clues.is_array()) {
        return cells;
    }
    for (const json& pair : clues) {
        if (pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number()) {
            cells.push_back({Json::to_int(pair[0]), Json::to_int(pair[1])});
        }
    }
    return cells;
}

// The order of the checks matters: each step relies on the ones before it having passed, and the
// first failure is the one reported.
AssertionResult is_playable_room(const json& room)
{
    if (Json::to_int(Json::get(room, "n"), -1) != N) {
        return AssertionFailure() << "n is not 8";
    }
    const auto grid = region_grid(room);
    if (!grid) {
        return AssertionFailure() << "regions are not 8 rows of 8 labels 0 to 7";
    }
    const auto sizes = [&grid] {
        std::array<int, N> counts{};
        for (const auto& row : *grid) {
            for (const int label : row) {
                ++counts[label];
            }
        }
        return counts;
    }();
    for (int label = 0; label < N; ++label) {
        if (sizes[label] < 3 || sizes[label] > 18) {
            return AssertionFailure() << "region " << label << " has " << sizes[label] << " cells";
        }
        if (!is_connected(*grid, label)) {
            return AssertionFailure() << "region " << label << " is not connected";
        }
    }

    const auto solution = solution_columns(room);
    if (!solution) {
        return AssertionFailure() << "solution is not 8 columns";
    }
    // Each row gets exactly one rat by construction, so is_valid has the remaining rules to judge.
    Grid cells(N, std::vector<int>(N, Rules::EMPTY));
    Grid regions(N, std::vector<int>(N));
    for (int r = 0; r < N; ++r) {
        const int col = (*solution)[r];
        if (col < 0 || col >= N) {
            return AssertionFailure() << "row " << r << "'s rat stands outside the grid";
        }
        cells[r][col] = Rules::RAT;
        std::copy((*grid)[r].begin(), (*grid)[r].end(), regions[r].begin());
    }
    if (!Rules::is_valid(cells, regions)) {
        return AssertionFailure() << "the solution breaks a house rule";
    }

    const std::vector<Cell> clues = clue_cells(room);
    // clue_cells drops malformed pairs silently, so its count is compared with the raw one. For
    // [[0, 3], [1]] it gives one cell against a size of 2, which fails here. A null value has size
    // 0 and passes as no clues.
    if (clues.size() != Json::get(room, "clues").size() || clues.size() > 3) {
        return AssertionFailure() << "clues are not at most three pairs";
    }
    std::set<int> clue_rows;
    for (const Cell& clue : clues) {
        // The row is checked before it indexes the solution. The column needs no range check of
        // its own, since it must equal a solution column already known to be in the grid.
        if (clue.row < 0 || clue.row >= N || (*solution)[clue.row] != clue.col) {
            return AssertionFailure() << "clue (" << clue.row << ", " << clue.col << ") is off the solution";
        }
        if (!clue_rows.insert(clue.row).second) {
            return AssertionFailure() << "two clues in row " << clue.row;
        }
    }
    SolutionCounter counter(*grid);
    // A cap of 2 is enough to tell none, one and several apart without searching for every
    // arrangement.
    const auto& found = counter._find_solutions(clues, 2);
    if (found.size() != 1) {
        return AssertionFailure() << "with its clues the room has " << found.size() << " solutions (cap 2)";
    }
    // The stored solution has already passed the rules and the clues, so a different single result
    // means the search and Rules disagree.
    if (!std::equal(found[0].begin(), found[0].end(), solution->begin())) {
        return AssertionFailure() << "the one arrangement is not the stored solution";
    }
    return AssertionSuccess();
}

AssertionResult is_campaign_room(const json& room)
{
    if (auto playable = is_playable_room(room); !playable) {
        return playable;
    }
    // Both optionals are dereferenced without a check below, because is_playable_room has just
    // succeeded on the same room.
    const auto grid = region_grid(room);
    const auto solution = solution_columns(room);
    for (int r = 0; r < N; ++r) {
        // With solution[2] == 7, for example, the cell at row 2, column 7 must carry label 2.
        if ((*grid)[r][(*solution)[r]] != r) {
            return AssertionFailure() << "region " << r << " does not hold row " << r << "'s rat";
        }
    }
    const std::vector<Cell> clues = clue_cells(room);
    // is_sorted would let equal rows through, but is_playable_room has already refused two clues
    // in a row, so the rows ascend strictly.
    if (!std::is_sorted(clues.begin(), clues.end(), [](Cell a, Cell b) { return a.row < b.row; })) {
        return AssertionFailure() << "clue rows do not ascend";
    }
    return AssertionSuccess();
}

// Rebuilds arrays and objects recursively, so nested grids are converted too. Object keys,
// strings, booleans, null and numbers that are already real come back as they are.
json with_real_numbers(const json& value)
{
    if (value.is_number_integer()) {
        return Json::to_real(value);
    }
    if (value.is_array() || value.is_object()) {
        json copy = value;
        for (auto& item : copy) {
            item = with_real_numbers(item);
        }
        return copy;
    }
    return value;
}

json shipped_rooms()
{
    // The store is in place only for this call; the rooms are returned by value and outlive it.
    const ScopedResourceStore store(source_dir());
    return Levels::load_all();
}

}  // namespace tuckery::testing
