#pragma once
// The reasoning behind explained hints: from the rats and crosses on a board, the next step a
// player could find by thinking alone, the simplest kind first. A step is true of every
// arrangement that finishes the board, and it is checked against the stored solution before
// it is given. It carries kinds and numbers only; the screens put them into words.

#include "core/Rules.h"

#include <vector>

namespace tuckery {

// A row, a column or a room (by region label): each holds exactly one guest.
struct Unit {
    enum class Kind { Row, Column, Room };
    Kind kind = Kind::Row;
    int index = 0;

    constexpr bool operator==(const Unit&) const = default;
};

struct DeductionStep {
    enum class Kind {
        None,          // nothing to explain: a room the engine cannot read, or a board beyond it
        Done,          // every guest is in
        LastFreeTile,  // units[0] has one free tile left, which `places` fills
        Confinement,   // the guests of `units` fit only in `within`; the rest of `within` is crossed
        Blocking,      // a guest on any crossed tile would leave units[0] no free tile
        // With `places`: every other free tile of units[0] leads to a dead end within two
        // guests. Without: each crossed tile does.
        Trial,
        WrongGuest,   // rests_on[0] holds a guest that does not belong there; nothing changes
        CrossedTile,  // rests_on[0] is crossed out, but a guest belongs there; nothing changes
    };
    // The house rule a wrong guest breaks with another guest: none, or sharing units[0], or
    // touching.
    enum class Broken { Nothing, Shares, Touching };

    Kind kind = Kind::None;
    std::vector<Cell> places;    // the guest the step checks in (at most one)
    std::vector<Cell> crosses;   // the free tiles it crosses out
    std::vector<Cell> rests_on;  // the tiles the reason rests on, to be outlined
    std::vector<Unit> units;     // the rows, columns or rooms the reason names, by index
    std::vector<Unit> within;    // Confinement: the units the others fit in, by index
    Broken broken = Broken::Nothing;
};

class Deduction {
public:
    // The game's rooms are at most this wide; a wider one is left to the plain hint.
    static constexpr int MAX_SIDE = 8;

    // cells: the board's cell states (its automatic crosses follow from the rats, so they are
    // worked out here rather than trusted from a saved board); regions: its labels 0 to n - 1;
    // solution: the column of each row's guest.
    static DeductionStep next_step(const Grid& cells, const Grid& regions, const std::vector<int>& solution);
};

}  // namespace tuckery
