#pragma once
// The four house rules over a cell grid and a region grid.

#include "core/Json.h"

#include <optional>
#include <vector>

namespace tuckery {

enum CellState : int { EMPTY = 0, X = 1, RAT = 2 };

// n rows of values, indexed [row][column]; cell states or region labels.
using Grid = std::vector<std::vector<int>>;

struct Cell {
    int row = -1;
    int col = -1;

    static constexpr Cell none() { return {}; }
    constexpr bool is_none() const { return row < 0 || col < 0; }
    constexpr bool operator==(const Cell&) const = default;
};

class Rules {
public:
    static constexpr int EMPTY = CellState::EMPTY;
    static constexpr int X = CellState::X;
    static constexpr int RAT = CellState::RAT;

    static bool is_valid(const Grid& cells, const Grid& regions);
    // Every rat that breaks a rule with another rat, each once, in order of first marking.
    static std::vector<Cell> conflicts(const Grid& cells, const Grid& regions);
    static int count_rats(const Grid& cells);

    // Whether rats at a and b would break a rule together (same row, column or region, or
    // touching); false for one cell. Cells without a region label share no region.
    static bool in_conflict(Cell a, Cell b, const Grid& regions);
    // The region label of a cell; none outside the grid or a short row.
    static std::optional<int> region_of(const Grid& regions, Cell cell);

    // A grid read from JSON: every value a whole number (2.0 reads as 2). Non-arrays give an
    // empty grid or row; non-numbers read as fallback.
    static Grid grid_from_json(const json& value, int fallback = 0);
};

}  // namespace tuckery
