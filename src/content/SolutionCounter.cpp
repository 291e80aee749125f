#include "content/SolutionCounter.h"

#include <bit>

namespace tuckery {

SolutionCounter::SolutionCounter(const RegionGrid& regions) : _regions(regions)
{
    Mask open = 0;  // regions with a cell in this row or below
    for (int row = N - 1; row >= 0; --row) {
        for (int col = 0; col < N; ++col) {
            const int label = _regions[row][col];
            if (label >= 0 && label < N) {
                _labelled_cols[row] |= bit(col);
                open |= bit(label);
            }
        }
        _regions_ended_before[row] = ALL & ~open;
    }
}

const std::vector<SolutionCounter::Solution>& SolutionCounter::_find_solutions(std::span<const Cell> clues, int cap)
{
    _cap = cap;
    _found.clear();
    _found.reserve(static_cast<std::size_t>(cap > 0 ? cap : 0));
    _used_cols = 0;
    _used_regions = 0;
    _clue_cols.fill(NO_CLUE);
    Mask clue_rows = 0;
    for (const Cell& clue : clues) {
        if (clue.row >= 0 && clue.row < N) {
            _clue_cols[clue.row] = clue.col;
            clue_rows |= bit(clue.row);
        }
    }
    // Only the clue a row ends up with holds a column and a region for itself: a later clue
    // on the same row replaces an earlier one.
    Mask clue_cols = 0;
    Mask clue_regions = 0;
    for (int row = 0; row < N; ++row) {
        const int col = _clue_cols[row];
        if ((clue_rows & bit(row)) != 0 && col >= 0 && col < N && (_labelled_cols[row] & bit(col)) != 0) {
            clue_cols |= bit(col);
            clue_regions |= bit(_regions[row][col]);
        }
    }
    for (int row = 0; row < N; ++row) {
        const int clue = _clue_cols[row];
        if ((clue_rows & bit(row)) == 0) {
            _row_cols[row] = _labelled_cols[row] & ~clue_cols;
            _row_blocked_regions[row] = clue_regions;
        } else {
            _row_cols[row] = clue >= 0 && clue < N ? _labelled_cols[row] & bit(clue) : 0;
            _row_blocked_regions[row] = 0;
        }
    }
    _collect(0);
    return _found;
}

void SolutionCounter::_collect(int row)
{
    if (static_cast<int>(_found.size()) >= _cap) {
        return;
    }
    if (row == N) {
        _found.push_back(_current);
        return;
    }
    // A region that ended above this row without a rat can never get one.
    if ((_regions_ended_before[row] & ~_used_regions) != 0) {
        return;
    }
    // Columns that fail for the whole row (taken, beside the rat above) are skipped at once;
    // the rest go through the cell test in ascending order.
    Mask columns = _row_cols[row] & ~_used_cols;
    if (row > 0) {
        columns &= ~((bit(3) - 1) << _current[row - 1] >> 1);
    }
    for (; columns != 0; columns &= columns - 1) {
        const int col = std::countr_zero(columns);
        if (!_can_place(row, col)) {
            continue;
        }
        const Mask region = bit(_regions[row][col]);
        _used_cols |= bit(col);
        _used_regions |= region;
        _current[row] = col;
        _collect(row + 1);
        _used_cols &= ~bit(col);
        _used_regions &= ~region;
    }
}

}  // namespace tuckery
