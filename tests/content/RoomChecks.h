#pragma once
// Checks that a room object is a playable room of the house: the shape of its grids, its
// regions, a legal solution and clues that leave it the only one.

#include "content/SolutionCounter.h"
#include "core/Json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tuckery::testing {

// The room's region grid when it is 8 rows of 8 labels 0 to 7.
std::optional<SolutionCounter::RegionGrid> region_grid(const json& room);
// The room's "clues" as cells; pairs that are not two numbers are left out.
std::vector<Cell> clue_cells(const json& room);

// "room-%02d" of a room number.
std::string room_id(int number);

// Whether the cells labelled label form one orthogonally connected area (none counts as not).
bool is_connected(const SolutionCounter::RegionGrid& grid, int label);

// 8×8; every label 0 to 7 used by one connected region of 3 to 18 cells; the solution one
// rat per row, column and region with none touching; at most three clues, one per row at
// most, each on the solution; with the clues fixed, the solution is the only arrangement.
::testing::AssertionResult is_playable_room(const json& room);

// The level file's own promises on top: region r holds row r's rat, clue rows ascend.
::testing::AssertionResult is_campaign_room(const json& room);

// The same value with every whole number written as a real (8.0 for 8).
json with_real_numbers(const json& value);

// The rooms of the level file shipped in the source tree.
json shipped_rooms();

}  // namespace tuckery::testing
