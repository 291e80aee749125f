#pragma once
// Counts the arrangements of an 8×8 room that obey the house rules with some rats fixed,
// stopping at a cap: uniqueness needs no more than two. The level generator runs it up to 93
// times per attempt, so the search keeps its sets in bitmasks and allocates nothing once warm.

#include "core/Rules.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tuckery {

class SolutionCounter {
public:
    static constexpr int N = 8;
    // solution[r] is the column of row r's rat.
    using Solution = std::array<int, N>;
    // Region labels 0 to N - 1, indexed [row][column].
    using RegionGrid = std::array<std::array<int, N>, N>;

    explicit SolutionCounter(const RegionGrid& regions) : _regions(regions) {}

    // The arrangements in which every clue cell holds a rat, at most cap of them, in the
    // order of the search (rows top to bottom, columns ascending).
    const std::vector<Solution>& _find_solutions(std::span<const Cell> clues, int cap);

    void _collect(int row);
    // Whether row's rat may stand in col given the rats above it. Touching is checked against
    // the previous row only: every row holds one rat, so no other row can touch.
    bool _can_place(int row, int col) const;

private:
    static constexpr int NO_CLUE = -1;

    RegionGrid _regions;
    int _cap = 0;
    std::vector<Solution> _found;
    std::uint32_t _used_cols = 0;
    std::uint32_t _used_regions = 0;
    std::array<int, N> _clue_cols{};
    Solution _current{};  // the columns chosen so far, rows 0 to the current one
};

}  // namespace tuckery
