#pragma once
// Counts the arrangements of an 8×8 room that obey the house rules with some rats fixed,
// stopping at a cap: uniqueness needs no more than two. The level generator runs it up to 93
// times per attempt, so the search keeps its sets in bitmasks, skips branches that can no
// longer succeed, and allocates nothing once warm.

#include "core/Rules.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace tuckery {

class SolutionCounter {
public:
    static constexpr int N = 8;
    // solution[r] is the column of row r's rat.
    using Solution = std::array<int, N>;
    // Region labels 0 to N - 1, indexed [row][column]; a cell with any other label never
    // takes a rat.
    using RegionGrid = std::array<std::array<int, N>, N>;

    explicit SolutionCounter(const RegionGrid& regions);

    // The arrangements in which every clue cell holds a rat, at most cap of them, in the
    // order of the search (rows top to bottom, columns ascending).
    const std::vector<Solution>& _find_solutions(std::span<const Cell> clues, int cap);

    void _collect(int row);

    // Whether row's rat may stand in col given the rats above it and the clues. Touching is
    // checked against the previous row only: every row holds one rat, so no other row can
    // touch. Defined here so that the search's inner loop inlines it.
    bool _can_place(int row, int col) const
    {
        if ((_row_cols[row] & ~_used_cols & bit(col)) == 0) {
            return false;
        }
        if (((_used_regions | _row_blocked_regions[row]) & bit(_regions[row][col])) != 0) {
            return false;
        }
        return row == 0 || std::abs(col - _current[row - 1]) >= 2;
    }

private:
    using Mask = std::uint32_t;
    static constexpr int NO_CLUE = -1;
    static constexpr Mask ALL = (Mask{1} << N) - 1;

    static constexpr Mask bit(int index) { return Mask{1} << index; }

    RegionGrid _regions;
    int _cap = 0;
    std::vector<Solution> _found;
    Mask _used_cols = 0;
    Mask _used_regions = 0;
    std::array<int, N> _clue_cols{};

    // Fixed by the grid.
    std::array<Mask, N> _labelled_cols{};         // per row: columns with a label 0 to N - 1
    std::array<Mask, N> _regions_ended_before{};  // per row: regions with no cell in it or below
    // Fixed by the clues of one count: a clue row may take only its clue, and every other
    // row leaves the clue rats' columns and regions to them.
    std::array<Mask, N> _row_cols{};
    std::array<Mask, N> _row_blocked_regions{};
    Solution _current{};  // the columns chosen so far
};

}  // namespace tuckery
