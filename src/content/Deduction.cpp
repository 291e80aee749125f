#include "content/Deduction.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

namespace tuckery {
namespace {

// One bit per tile, row-major: an 8 × 8 room fits in one word.
using Mask = std::uint64_t;
constexpr int MAX_TILES = Deduction::MAX_SIDE * Deduction::MAX_SIDE;
constexpr int MAX_UNITS = 3 * Deduction::MAX_SIDE;
constexpr std::array<Unit::Kind, 3> UNIT_KINDS = {Unit::Kind::Row, Unit::Kind::Column, Unit::Kind::Room};

constexpr Mask bit(int tile) { return Mask{1} << tile; }

// What the board holds, as far as reasoning goes: the guests in, and the tiles still free
// (empty, not crossed by the player, not ruled out by a guest).
struct Position {
    Mask rats = 0;
    Mask free = 0;
};

// A room read into masks. Units are numbered rows first, then columns, then rooms.
class Room {
public:
    static std::optional<Room> read(const Grid& regions, const std::vector<int>& solution);

    int n() const { return n_; }
    int unit_count() const { return 3 * n_; }
    Mask unit(int u) const { return units_[static_cast<std::size_t>(u)]; }
    Unit unit_of(int u) const { return {UNIT_KINDS[static_cast<std::size_t>(u / n_)], u % n_}; }
    int unit_number(Unit::Kind kind, int index) const { return static_cast<int>(kind) * n_ + index; }
    // The tiles a guest here rules out, its own included.
    Mask reach(int tile) const { return reach_[static_cast<std::size_t>(tile)]; }
    Mask solution() const { return solution_; }
    int tile(Cell cell) const { return cell.row * n_ + cell.col; }
    Cell cell(int tile) const { return {tile / n_, tile % n_}; }
    int region(int tile) const { return region_[static_cast<std::size_t>(tile)]; }

    bool open(const Position& p, int u) const { return (unit(u) & p.rats) == 0; }
    Position after(const Position& p, int tile) const { return {p.rats | bit(tile), p.free & ~reach(tile)}; }
    // Some unit without a guest has no free tile left.
    bool dead_end(const Position& p) const
    {
        for (int u = 0; u < unit_count(); ++u) {
            if (open(p, u) && (unit(u) & p.free) == 0) {
                return true;
            }
        }
        return false;
    }

    std::vector<Cell> cells_of(Mask tiles) const
    {
        std::vector<Cell> cells;
        for (; tiles != 0; tiles &= tiles - 1) {
            cells.push_back(cell(std::countr_zero(tiles)));
        }
        return cells;
    }

private:
    int n_ = 0;
    std::array<Mask, MAX_UNITS> units_{};
    std::array<Mask, MAX_TILES> reach_{};
    std::array<int, MAX_TILES> region_{};
    Mask solution_ = 0;
};

// A well-formed room only: n × n labels 0 to n - 1, each used, and a solution that keeps the
// house rules. Anything else gets no explained step.
std::optional<Room> Room::read(const Grid& regions, const std::vector<int>& solution)
{
    Room room;
    const int n = static_cast<int>(regions.size());
    if (n < 1 || n > Deduction::MAX_SIDE || solution.size() != regions.size()) {
        return std::nullopt;
    }
    room.n_ = n;
    for (int r = 0; r < n; ++r) {
        if (regions[static_cast<std::size_t>(r)].size() != regions.size()) {
            return std::nullopt;
        }
        for (int c = 0; c < n; ++c) {
            const int label = regions[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (label < 0 || label >= n) {
                return std::nullopt;
            }
            const int t = r * n + c;
            room.region_[static_cast<std::size_t>(t)] = label;
            room.units_[static_cast<std::size_t>(r)] |= bit(t);
            room.units_[static_cast<std::size_t>(n + c)] |= bit(t);
            room.units_[static_cast<std::size_t>(2 * n + label)] |= bit(t);
        }
    }
    for (int t = 0; t < n * n; ++t) {
        const Cell a = room.cell(t);
        Mask reach = room.unit(a.row) | room.unit(n + a.col) | room.unit(2 * n + room.region(t));
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const Cell b{a.row + dr, a.col + dc};
                if (b.row >= 0 && b.row < n && b.col >= 0 && b.col < n) {
                    reach |= bit(room.tile(b));
                }
            }
        }
        room.reach_[static_cast<std::size_t>(t)] = reach;
    }
    for (int r = 0; r < n; ++r) {
        const int c = solution[static_cast<std::size_t>(r)];
        if (c < 0 || c >= n) {
            return std::nullopt;
        }
        const int t = r * n + c;
        if ((room.solution_ & room.reach(t)) != 0) {
            return std::nullopt;
        }
        room.solution_ |= bit(t);
    }
    // n guests that never share a unit fill every unit once, so each label is used.
    return room;
}

// The simplest step from one position, or none; every step here follows from the rules alone.
class Reasoner {
public:
    Reasoner(const Room& room, const Position& position) : room_(room), p_(position) {}

    std::optional<DeductionStep> last_free_tile() const
    {
        for (int u = 0; u < room_.unit_count(); ++u) {
            const Mask free = room_.unit(u) & p_.free;
            if (room_.open(p_, u) && std::popcount(free) == 1) {
                DeductionStep step = made(DeductionStep::Kind::LastFreeTile, {u});
                step.places = room_.cells_of(free);
                step.rests_on = room_.cells_of(room_.unit(u));
                return step;
            }
        }
        return std::nullopt;
    }

    // k units of one kind whose free tiles all lie in k units of another: those k hold the k
    // guests, so nothing else may stay in them.
    std::optional<DeductionStep> confinement() const
    {
        constexpr std::array<std::pair<Unit::Kind, Unit::Kind>, 6> PAIRS = {{
            {Unit::Kind::Room, Unit::Kind::Row},
            {Unit::Kind::Room, Unit::Kind::Column},
            {Unit::Kind::Row, Unit::Kind::Room},
            {Unit::Kind::Column, Unit::Kind::Room},
            {Unit::Kind::Row, Unit::Kind::Column},
            {Unit::Kind::Column, Unit::Kind::Row},
        }};
        // With n open units, a group of more than n / 2 in as many others is the complement of a
        // smaller group the other way round, found first.
        const int largest = (room_.n() - std::popcount(p_.rats)) / 2;
        const std::array<std::vector<int>, 3> open = {open_units(Unit::Kind::Row), open_units(Unit::Kind::Column),
                                                      open_units(Unit::Kind::Room)};
        for (int k = 1; k <= largest; ++k) {
            for (const auto& [kind, other] : PAIRS) {
                const std::vector<int>& group_units = open[static_cast<std::size_t>(kind)];
                const auto count = static_cast<unsigned>(group_units.size());
                for (unsigned chosen = 1; chosen < (1u << count); ++chosen) {
                    if (std::popcount(chosen) != k) {
                        continue;
                    }
                    if (std::optional<DeductionStep> step =
                            confined(group_units, chosen, open[static_cast<std::size_t>(other)])) {
                        return step;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Tiles whose guest would rule out every free tile of some other unit.
    std::optional<DeductionStep> blocking() const
    {
        for (int u = 0; u < room_.unit_count(); ++u) {
            if (!room_.open(p_, u)) {
                continue;
            }
            const Mask needed = room_.unit(u) & p_.free;
            Mask blockers = 0;
            for (Mask rest = p_.free & ~room_.unit(u); rest != 0; rest &= rest - 1) {
                const int t = std::countr_zero(rest);
                if ((needed & ~room_.reach(t)) == 0) {
                    blockers |= bit(t);
                }
            }
            if (blockers != 0) {
                DeductionStep step = made(DeductionStep::Kind::Blocking, {u});
                step.crosses = room_.cells_of(blockers);
                step.rests_on = room_.cells_of(blockers | needed);
                return step;
            }
        }
        return std::nullopt;
    }

    // Only when nothing simpler applies: a unit where all free tiles but one lead to a dead
    // end within two guests (the tried one and one it forces) takes the one left; failing
    // that, the tiles that lead to one are crossed.
    std::optional<DeductionStep> trial() const
    {
        Mask doomed = 0;
        for (Mask rest = p_.free; rest != 0; rest &= rest - 1) {
            const int t = std::countr_zero(rest);
            if (dead_within_two(t)) {
                doomed |= bit(t);
            }
        }
        if (doomed == 0) {
            return std::nullopt;
        }
        std::optional<int> best;
        for (int u = 0; u < room_.unit_count(); ++u) {
            const Mask free = room_.unit(u) & p_.free;
            if (room_.open(p_, u) && std::popcount(free & ~doomed) == 1 &&
                (!best || std::popcount(free) < std::popcount(room_.unit(*best) & p_.free))) {
                best = u;
            }
        }
        if (!best) {
            DeductionStep step = made(DeductionStep::Kind::Trial, {});
            step.crosses = room_.cells_of(doomed);
            step.rests_on = step.crosses;
            return step;
        }
        const Mask free = room_.unit(*best) & p_.free;
        DeductionStep step = made(DeductionStep::Kind::Trial, {*best});
        step.places = room_.cells_of(free & ~doomed);
        step.rests_on = room_.cells_of(free & doomed);
        return step;
    }

private:
    DeductionStep made(DeductionStep::Kind kind, const std::vector<int>& unit_numbers) const
    {
        DeductionStep step;
        step.kind = kind;
        for (const int u : unit_numbers) {
            step.units.push_back(room_.unit_of(u));
        }
        return step;
    }

    std::vector<int> open_units(Unit::Kind kind) const
    {
        std::vector<int> found;
        for (int index = 0; index < room_.n(); ++index) {
            const int u = room_.unit_number(kind, index);
            if (room_.open(p_, u)) {
                found.push_back(u);
            }
        }
        return found;
    }

    std::optional<DeductionStep> confined(const std::vector<int>& group_units, unsigned chosen,
                                          const std::vector<int>& other_units) const
    {
        Mask group = 0;
        for (unsigned i = 0; i < group_units.size(); ++i) {
            if ((chosen & (1u << i)) != 0) {
                group |= room_.unit(group_units[i]);
            }
        }
        const Mask group_free = group & p_.free;
        Mask span = 0;
        int spanned = 0;
        for (const int u : other_units) {
            if ((room_.unit(u) & group_free) != 0) {
                span |= room_.unit(u);
                ++spanned;
            }
        }
        const Mask crossed = span & p_.free & ~group;
        if (spanned != std::popcount(chosen) || crossed == 0) {
            return std::nullopt;
        }
        DeductionStep step = made(DeductionStep::Kind::Confinement, {});
        for (unsigned i = 0; i < group_units.size(); ++i) {
            if ((chosen & (1u << i)) != 0) {
                step.units.push_back(room_.unit_of(group_units[i]));
            }
        }
        for (const int u : other_units) {
            if ((room_.unit(u) & group_free) != 0) {
                step.within.push_back(room_.unit_of(u));
            }
        }
        step.crosses = room_.cells_of(crossed);
        step.rests_on = room_.cells_of(group_free);
        return step;
    }

    bool dead_within_two(int t) const
    {
        const Position tried = room_.after(p_, t);
        if (room_.dead_end(tried)) {
            return true;
        }
        for (int u = 0; u < room_.unit_count(); ++u) {
            const Mask free = room_.unit(u) & tried.free;
            if (room_.open(tried, u) && std::popcount(free) == 1 &&
                room_.dead_end(room_.after(tried, std::countr_zero(free)))) {
                return true;
            }
        }
        return false;
    }

    const Room& room_;
    Position p_;
};

// A guest the solution does not hold, with the rule they break with another guest, if any.
DeductionStep wrong_guest(const Room& room, int t, Mask rats)
{
    DeductionStep step;
    step.kind = DeductionStep::Kind::WrongGuest;
    step.rests_on = {room.cell(t)};
    const Mask others = rats & ~bit(t);
    const Cell cell = room.cell(t);
    for (const Unit::Kind kind : UNIT_KINDS) {
        const int index = kind == Unit::Kind::Row ? cell.row : kind == Unit::Kind::Column ? cell.col : room.region(t);
        if ((room.unit(room.unit_number(kind, index)) & others) != 0) {
            step.broken = DeductionStep::Broken::Shares;
            step.units = {{kind, index}};
            return step;
        }
    }
    if ((room.reach(t) & others) != 0) {
        step.broken = DeductionStep::Broken::Touching;
    }
    return step;
}

// The engine never guesses, and this makes sure: a step must agree with the stored solution.
bool agrees(const Room& room, const DeductionStep& step)
{
    const auto on_solution = [&](const Cell& c) { return (room.solution() & bit(room.tile(c))) != 0; };
    return std::all_of(step.places.begin(), step.places.end(), on_solution) &&
           std::none_of(step.crosses.begin(), step.crosses.end(), on_solution);
}

}  // namespace

DeductionStep Deduction::next_step(const Grid& cells, const Grid& regions, const std::vector<int>& solution)
{
    const std::optional<Room> room = Room::read(regions, solution);
    if (!room || cells.size() != regions.size()) {
        return {};
    }
    const int n = room->n();
    Mask rats = 0;
    Mask crossed = 0;
    for (int r = 0; r < n; ++r) {
        const std::vector<int>& row = cells[static_cast<std::size_t>(r)];
        if (row.size() != cells.size()) {
            return {};
        }
        for (int c = 0; c < n; ++c) {
            const int value = row[static_cast<std::size_t>(c)];
            rats |= value == RAT ? bit(r * n + c) : 0;
            crossed |= value == X ? bit(r * n + c) : 0;
        }
    }
    if (const Mask wrong = rats & ~room->solution(); wrong != 0) {
        return wrong_guest(*room, std::countr_zero(wrong), rats);
    }
    if (const Mask blocked = crossed & room->solution(); blocked != 0) {
        DeductionStep step;
        step.kind = DeductionStep::Kind::CrossedTile;
        step.rests_on = {room->cell(std::countr_zero(blocked))};
        return step;
    }
    if (rats == room->solution()) {
        DeductionStep step;
        step.kind = DeductionStep::Kind::Done;
        return step;
    }

    Position position{rats, (bit(n * n - 1) << 1) - 1};
    position.free &= ~(rats | crossed);
    for (Mask rest = rats; rest != 0; rest &= rest - 1) {
        position.free &= ~room->reach(std::countr_zero(rest));
    }
    const Reasoner reasoner(*room, position);
    std::optional<DeductionStep> step = reasoner.last_free_tile();
    if (!step) {
        step = reasoner.confinement();
    }
    if (!step) {
        step = reasoner.blocking();
    }
    if (!step) {
        step = reasoner.trial();
    }
    if (!step || !agrees(*room, *step)) {
        return {};
    }
    return *step;
}

}  // namespace tuckery
