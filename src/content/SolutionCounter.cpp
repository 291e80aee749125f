#include "content/SolutionCounter.h"

#include <cstdlib>

namespace tuckery {

const std::vector<SolutionCounter::Solution>& SolutionCounter::_find_solutions(std::span<const Cell> clues, int cap)
{
    _cap = cap;
    _found.clear();
    _found.reserve(static_cast<std::size_t>(cap > 0 ? cap : 0));
    _used_cols = 0;
    _used_regions = 0;
    _clue_cols.fill(NO_CLUE);
    for (const Cell& clue : clues) {
        if (clue.row >= 0 && clue.row < N) {
            _clue_cols[clue.row] = clue.col;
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
    const int clue = _clue_cols[row];
    const int first = clue == NO_CLUE ? 0 : clue;
    const int last = clue == NO_CLUE ? N - 1 : clue;
    for (int col = first; col <= last; ++col) {
        if (!_can_place(row, col)) {
            continue;
        }
        const std::uint32_t col_bit = 1u << col;
        const std::uint32_t region_bit = 1u << _regions[row][col];
        _used_cols |= col_bit;
        _used_regions |= region_bit;
        _current[row] = col;
        _collect(row + 1);
        _used_cols &= ~col_bit;
        _used_regions &= ~region_bit;
    }
}

bool SolutionCounter::_can_place(int row, int col) const
{
    if (col < 0 || col >= N || (_used_cols & (1u << col)) != 0) {
        return false;
    }
    const int region = _regions[row][col];
    if (region < 0 || region >= N || (_used_regions & (1u << region)) != 0) {
        return false;
    }
    return row == 0 || std::abs(col - _current[row - 1]) >= 2;
}

}  // namespace tuckery
