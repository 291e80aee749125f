#pragma once
// The room the board's widget tests play in, and where its cells lie on a 640 × 640 board.

#include "core/Json.h"
#include "core/Rules.h"

#include <QPoint>

#include <string>

namespace tuckery::testing {

// Two-row bands of regions, so cells of one colour sit side by side; one clue in the corner.
inline json test_room(const std::string& id = "room-test")
{
    const Grid regions = {
        {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 1}, {2, 2, 2, 2, 3, 3, 3, 3}, {2, 2, 2, 2, 3, 3, 3, 3},
        {4, 4, 4, 4, 5, 5, 5, 5}, {4, 4, 4, 4, 5, 5, 5, 5}, {6, 6, 6, 6, 7, 7, 7, 7}, {6, 6, 6, 6, 7, 7, 7, 7},
    };
    return {{"id", id}, {"n", 8}, {"regions", regions}, {"solution", {0, 2, 4, 6, 1, 3, 5, 7}}, {"clues", {{7, 7}}}};
}

constexpr Cell A{0, 1};
constexpr Cell B{0, 2};
constexpr Cell CLUE{7, 7};
constexpr Cell AUTO_CROSSED{7, 0};  // shares the clue's row

// On the 640 × 640 board the grid starts at (8, 8) with cells of 78.
inline QPoint centre(Cell cell)
{
    if (cell.is_none()) {
        return {3, 320};  // on the card's margin, outside the grid
    }
    return {8 + 78 * cell.col + 39, 8 + 78 * cell.row + 39};
}

}  // namespace tuckery::testing
