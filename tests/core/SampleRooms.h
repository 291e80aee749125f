#pragma once
// Small hand-made rooms for the core tests.

#include "core/Json.h"
#include "core/Rules.h"

#include <ostream>
#include <vector>

namespace tuckery {

// Readable cells in assertion messages.
inline void PrintTo(const Cell& cell, std::ostream* out) { *out << "(" << cell.row << ", " << cell.col << ")"; }

}  // namespace tuckery

namespace tuckery::testing {

// An 8 × 8 room whose region r holds row r's solution cell; two clues on the solution.
inline const Grid SAMPLE_REGIONS = {
    {0, 0, 0, 1, 1, 1, 1, 2},
    {0, 0, 1, 1, 1, 1, 1, 2},
    {0, 0, 4, 1, 1, 3, 2, 2},
    {0, 4, 4, 3, 3, 3, 3, 2},
    {4, 4, 4, 4, 3, 3, 5, 2},
    {6, 6, 4, 4, 5, 5, 5, 5},
    {6, 6, 6, 7, 7, 5, 5, 5},
    {6, 6, 7, 7, 7, 7, 5, 5},
};
inline const std::vector<int> SAMPLE_SOLUTION = {0, 4, 7, 5, 2, 6, 1, 3};
inline const std::vector<Cell> SAMPLE_CLUES = {{2, 7}, {5, 6}};

inline json sample_room(const std::string& id = "room-test")
{
    json clues = json::array();
    for (const Cell& clue : SAMPLE_CLUES) {
        clues.push_back({clue.row, clue.col});
    }
    return {{"id", id}, {"n", 8}, {"regions", SAMPLE_REGIONS}, {"solution", SAMPLE_SOLUTION}, {"clues", clues}};
}

// The same room with no clues, so every solution rat is the player's to place.
inline json sample_room_without_clues()
{
    json room = sample_room();
    room["clues"] = json::array();
    return room;
}

// An n × n grid of EMPTY with a rat in each listed cell.
inline Grid grid_with_rats(const std::vector<Cell>& rats, int n = 8)
{
    Grid grid(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), EMPTY));
    for (const Cell& rat : rats) {
        grid[static_cast<std::size_t>(rat.row)][static_cast<std::size_t>(rat.col)] = RAT;
    }
    return grid;
}

// One rat per row, row r's rat in column columns[r].
inline std::vector<Cell> rats_in_columns(const std::vector<int>& columns)
{
    std::vector<Cell> rats;
    for (std::size_t r = 0; r < columns.size(); ++r) {
        rats.push_back({static_cast<int>(r), columns[r]});
    }
    return rats;
}

}  // namespace tuckery::testing
