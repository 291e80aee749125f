/*
 * Checks rat placements: no two rats may share a row, column or region, or touch. The cell grid is
 * first reduced to a list of its rats, and the checks then compare entries of that list, looking
 * region labels up through region_of. is_valid tells whether a board is solved, while conflicts
 * tells which rats are to blame on an unfinished one.
 */
#include "core/Rules.h"

#include <cstdlib>
#include <set>

namespace tuckery {
namespace {

std::vector<Cell> rats_of(const Grid& cells)
{
    std::vector<Cell> rats;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (cells[r][c] == RAT) {
                rats.push_back({static_cast<int>(r), static_cast<int>(c)});
            }
        }
    }
    return rats;
}

// Diagonal neighbours count: (2,3) and (3,4) differ by 1 each way, so they touch. A cell also
// touches itself, so callers must rule that case out first.
bool touching(Cell a, Cell b) { return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1; }

}  // namespace

bool Rules::is_valid(const Grid& cells, const Grid& regions)
{
    const std::size_t n = cells.size();
    const std::vector<Cell> rats = rats_of(cells);
    // A grid of no rows has nothing to solve; it must never count as a win.
    if (n == 0 || rats.size() != n) {
        return false;
    }
    // With exactly n rats and no row repeated, each of the n rows holds one, so looking for
    // repeats is enough.
    std::set<int> rows;
    std::set<int> cols;
    std::set<int> labels;
    for (const Cell& rat : rats) {
        const auto label = region_of(regions, rat);
        // A rat outside every region cannot satisfy "one per region".
        if (!label || rows.count(rat.row) || cols.count(rat.col) || labels.count(*label)) {
            return false;
        }
        rows.insert(rat.row);
        cols.insert(rat.col);
        labels.insert(*label);
    }
    for (std::size_t i = 0; i < rats.size(); ++i) {
        for (std::size_t j = i + 1; j < rats.size(); ++j) {
            if (touching(rats[i], rats[j])) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Cell> Rules::conflicts(const Grid& cells, const Grid& regions)
{
    const std::vector<Cell> rats = rats_of(cells);
    std::vector<bool> marked(rats.size(), false);
    std::vector<Cell> result;
    const auto mark = [&](std::size_t i) {
        if (!marked[i]) {
            marked[i] = true;
            result.push_back(rats[i]);
        }
    };
    // Each pair comes up in both orders, and mark ignores the repeats. If only rats 0 and 2 of
    // three clash, the result is rat 0, then rat 2.
    for (std::size_t a = 0; a < rats.size(); ++a) {
        for (std::size_t b = 0; b < rats.size(); ++b) {
            if (in_conflict(rats[a], rats[b], regions)) {
                mark(a);
                mark(b);
            }
        }
    }
    return result;
}

bool Rules::in_conflict(Cell a, Cell b, const Grid& regions)
{
    if (a == b) {
        return false;
    }
    const auto label_a = region_of(regions, a);
    // label_a must hold a value, because two empty optionals compare equal and cells without a
    // label would then share a region.
    const bool same_region = label_a && label_a == region_of(regions, b);
    return a.row == b.row || a.col == b.col || same_region || touching(a, b);
}

std::optional<int> Rules::region_of(const Grid& regions, Cell cell)
{
    // Negative coordinates, as in Cell::none(), must go before the casts to size_t below, which
    // would turn them into huge indexes.
    if (cell.row < 0 || cell.col < 0 || cell.row >= static_cast<int>(regions.size())) {
        return std::nullopt;
    }
    const auto& line = regions[static_cast<std::size_t>(cell.row)];
    if (cell.col >= static_cast<int>(line.size())) {
        return std::nullopt;
    }
    return line[static_cast<std::size_t>(cell.col)];
}

int Rules::count_rats(const Grid& cells) { return static_cast<int>(rats_of(cells).size()); }

Grid Rules::grid_from_json(const json& value, int fallback)
{
    Grid grid;
    if (!value.is_array()) {
        return grid;
    }
    grid.reserve(value.size());
    for (const json& row : value) {
        // The row is added before its type is checked, so an entry that is no array leaves an
        // empty row and later rows keep their index.
        std::vector<int>& line = grid.emplace_back();
        if (!row.is_array()) {
            continue;
        }
        line.reserve(row.size());
        for (const json& item : row) {
            line.push_back(Json::to_int(item, fallback));
        }
    }
    return grid;
}

}  // namespace tuckery
