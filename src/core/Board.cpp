/*
 * Holds one puzzle room in play, with its cells, clues, undo history and derived marks, and turns
 * pointer events into moves. set_level comes first, as it sizes the grids that the other methods
 * index; restore_state then lays a saved game over the same room. Taps, holds and secondary
 * presses end in _set_cell, while undo, restart and the hints write cells themselves, and both
 * routes finish in _after_change, which refreshes the derived marks and emits the signals.
 * Gestures that depend on time share the pending tap and the press state, which frame_step
 * advances.
 */
#include "core/Board.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "core/TextHash.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace tuckery {
namespace {

// A snapshot comes from the save file, which can be damaged: every grid must be exactly
// n × n with every entry readable, or the whole snapshot is refused.
template <class T, class ReadItem>
std::optional<std::vector<std::vector<T>>> square_grid(const json& value, int n, ReadItem read_item)
{
    if (!value.is_array() || value.size() != static_cast<std::size_t>(n)) {
        return std::nullopt;
    }
    std::vector<std::vector<T>> grid;
    grid.reserve(value.size());
    for (const json& row : value) {
        if (!row.is_array() || row.size() != static_cast<std::size_t>(n)) {
            return std::nullopt;
        }
        std::vector<T>& line = grid.emplace_back();
        for (const json& item : row) {
            const std::optional<T> read = read_item(item);
            if (!read) {
                return std::nullopt;
            }
            line.push_back(*read);
        }
    }
    return grid;
}

std::optional<int> cell_state_of(const json& item)
{
    const int value = Json::to_int(item, -1);
    // A non-number is refused even if to_int reads a valid state from it.
    if (!item.is_number() || value < EMPTY || value > RAT) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> flag_of(const json& item)
{
    if (!item.is_boolean()) {
        return std::nullopt;
    }
    return item.get<bool>();
}

std::optional<Grid> cell_grid(const json& value, int n) { return square_grid<int>(value, n, cell_state_of); }

// A clue is a [row, column] pair of numbers; anything else is no clue at all.
std::optional<Cell> clue_of(const json& pair)
{
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
        return std::nullopt;
    }
    return Cell{Json::to_int(pair[0]), Json::to_int(pair[1])};
}

}  // namespace

// --- the owner's operations ------------------------------------------------------------------------

void Board::set_level(const json& level)
{
    // n_ sizes the grids below and bounds the loops over them, so a damaged value is clamped
    // before use.
    n_ = std::clamp(Json::to_int(Json::get(level, "n"), 8), 0, MAX_SIDE);
    regions_ = Rules::grid_from_json(Json::get(level, "regions"), -1);
    solution_.clear();
    const json& solution = Json::get(level, "solution");
    if (solution.is_array()) {
        for (const json& col : solution) {
            solution_.push_back(Json::to_int(col, -1));
        }
    }
    clues_.clear();
    const json& clues = Json::get(level, "clues");
    if (clues.is_array()) {
        for (const json& item : clues) {
            if (const std::optional<Cell> clue = clue_of(item)) {
                clues_.push_back(*clue);
            }
        }
    }
    level_id_ = Json::to_text(Json::get(level, "id"));

    // Needs n_ and level_id_ from the new level, so it cannot move above them.
    _assign_region_rats();

    const auto side = static_cast<std::size_t>(n_);
    cells_.assign(side, std::vector<int>(side, EMPTY));
    auto_x_.assign(side, std::vector<bool>(side, false));

    // cells_ must have its new size by now, because in_grid measures against it. A clue outside
    // the room is dropped here and never enters fixed_, which is why put_clues_back can index
    // without a check.
    fixed_.clear();
    for (const Cell& clue : clues_) {
        if (in_grid(clue)) {
            cells_[clue.row][clue.col] = RAT;
            fixed_.insert({clue.row, clue.col});
        }
    }

    history_.clear();
    clear_pending_tap();
    last_placed_ = Cell::none();
    pop_time_ = 0.0;

    _recompute_auto();
    // These steps match _after_change except for the test for a solved grid, so loading a room
    // does not emit solved.
    conflict_cells_ = Rules::conflicts(cells_, regions_);
    redraw();
    changed.emit();
}

Board::Saved Board::saved() const
{
    Saved saved{level_id_, n_, cells_, auto_x_, {}};
    // The history is flattened oldest grid first, row after row, and snapshot cuts it up again.
    // With n = 8 each grid takes 64 entries, so the third starts at entry 128.
    saved.history.reserve(history_.size() * static_cast<std::size_t>(n_ * n_));
    for (const Grid& grid : history_) {
        for (const std::vector<int>& row : grid) {
            saved.history.insert(saved.history.end(), row.begin(), row.end());
        }
    }
    return saved;
}

json Board::Saved::snapshot() const
{
    // At least 1, because a side of 0 would divide by zero in the reserve and leave the loop below
    // without a step forward.
    const auto side = static_cast<std::size_t>(std::max(n, 1));
    json::array_t grids;
    grids.reserve(history.size() / (side * side));
    // The bound admits whole grids only, so a leftover shorter than n × n is ignored.
    for (std::size_t grid = 0; grid + side * side <= history.size(); grid += side * side) {
        json::array_t rows;
        rows.reserve(side);
        for (std::size_t row = grid; row < grid + side * side; row += side) {
            rows.emplace_back(json::array_t(history.data() + row, history.data() + row + side));
        }
        grids.emplace_back(std::move(rows));
    }
    return {
        {"level_id", level_id}, {"n", n}, {"cells", cells}, {"auto_x", auto_x}, {"history", std::move(grids)},
    };
}

bool Board::restore_state(const json& snapshot)
{
    // Grids are only meaningful in the room they were saved from, so another room's snapshot is
    // refused.
    if (!snapshot.is_object() || snapshot.empty() || Json::to_text(Json::get(snapshot, "level_id")) != level_id_) {
        return false;
    }
    // Everything is read into locals first, so a refusal at any point leaves the board as it was.
    // The side comes from the loaded level, not from the snapshot's own n.
    const std::optional<Grid> cells = cell_grid(Json::get(snapshot, "cells"), n_);
    const auto auto_x = square_grid<bool>(Json::get(snapshot, "auto_x"), n_, flag_of);
    const json& saved_history = Json::get(snapshot, "history");
    if (!cells || !auto_x || !saved_history.is_array()) {
        return false;
    }
    std::vector<Grid> history;
    history.reserve(saved_history.size());
    for (const json& entry : saved_history) {
        std::optional<Grid> grid = cell_grid(entry, n_);
        if (!grid) {
            return false;
        }
        history.push_back(std::move(*grid));
    }
    // A longer history than the board keeps loses its oldest grids, as play would have.
    if (history.size() > static_cast<std::size_t>(HISTORY_CAP)) {
        history.erase(history.begin(), history.end() - HISTORY_CAP);
    }

    cells_ = std::move(*cells);
    auto_x_ = std::move(*auto_x);
    history_ = std::move(history);
    // Saved grids from a damaged file, or from a room whose clues have changed since, must
    // not lose a clue's rat, neither now nor when an undo brings an older grid back.
    put_clues_back(cells_);
    for (Grid& grid : history_) {
        put_clues_back(grid);
    }
    // Conflicts are not part of a snapshot, and they are computed only after the clues are back in
    // place.
    conflict_cells_ = Rules::conflicts(cells_, regions_);
    clear_pending_tap();
    cancel_press();
    last_placed_ = Cell::none();
    pop_time_ = 0.0;
    redraw();
    changed.emit();
    return true;
}

void Board::undo()
{
    if (history_.empty()) {
        return;
    }
    // Otherwise the waiting tap would be applied by a later frame_step, on top of the restored
    // grid.
    clear_pending_tap();
    // The current grid is overwritten without being kept, so an undo cannot itself be undone.
    cells_ = std::move(history_.back());
    history_.pop_back();
    _after_change();
}

void Board::restart()
{
    clear_pending_tap();
    // The old grid goes into the history, so a restart can be undone like any move.
    _push_history();
    for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
            if (!is_fixed({r, c})) {
                cells_[r][c] = EMPTY;
            }
        }
    }
    _after_change();
}

bool Board::hint()
{
    // The loop below indexes solution_ by row, so its length has to match the room.
    if (solution_.size() != static_cast<std::size_t>(n_)) {
        return false;
    }
    clear_pending_tap();
    for (int r = 0; r < n_; ++r) {
        const Cell target{r, solution_[r]};
        // Passes over rows that already have their solution rat, and rows whose stored column is
        // unusable, such as the -1 of an unreadable entry. The first row left gets the hint.
        if (!in_grid(target) || cells_[r][target.col] == RAT) {
            continue;
        }
        // Pushed once, before the clashing rats are removed, so one undo takes back the removals
        // and the new rat together.
        _push_history();
        for (int row = 0; row < n_; ++row) {
            for (int col = 0; col < n_; ++col) {
                const Cell other{row, col};
                if (cells_[row][col] == RAT && !is_fixed(other) && _would_conflict(other, target)) {
                    cells_[row][col] = EMPTY;
                }
            }
        }
        cells_[r][target.col] = RAT;
        start_pop(target);
        _after_change();
        return true;
    }
    return false;
}

bool Board::hint_step(const std::vector<Cell>& rats, const std::vector<Cell>& crosses)
{
    const auto placeable = [this](Cell c) { return in_grid(c) && !is_fixed(c) && cells_[c.row][c.col] != RAT; };
    const auto crossable = [this](Cell c) { return in_grid(c) && cells_[c.row][c.col] == EMPTY; };
    // Tested before anything is touched, so a step with nothing left to do adds no undo entry.
    if (std::none_of(rats.begin(), rats.end(), placeable) && std::none_of(crosses.begin(), crosses.end(), crossable)) {
        return false;
    }
    clear_pending_tap();
    _push_history();
    for (const Cell& c : crosses) {
        // The test reads the live cells, so a cell listed twice is written once.
        if (crossable(c)) {
            cells_[c.row][c.col] = X;
        }
    }
    for (const Cell& c : rats) {
        if (placeable(c)) {
            cells_[c.row][c.col] = RAT;
            // With several rats, the last one placed is the one that shows the pop.
            start_pop(c);
        }
    }
    _after_change();
    return true;
}

// --- steps of a move ---------------------------------------------------------------------------------

void Board::_set_cell(Cell cell, int value)
{
    // Fixed clues hold their rat whatever asks; values outside the cell states are no move.
    if (!in_grid(cell) || is_fixed(cell) || value < EMPTY || value > RAT) {
        return;
    }
    _push_history();
    cells_[cell.row][cell.col] = value;
    if (value == RAT) {
        start_pop(cell);
        // Only the placing gestures store a rat through here; hints place theirs directly.
        if (haptic) {
            haptic();
        }
    }
    _after_change();
    // is_conflict reads the list that _after_change has just rebuilt, so testing earlier would
    // judge the old grid. Listeners therefore get changed before mistake.
    if (value == RAT && is_conflict(cell)) {
        mistake.emit();
    }
}

void Board::_after_change()
{
    // The derived marks are refreshed before any signal goes out, so a listener that reads the
    // board sees them match the cells.
    _recompute_auto();
    conflict_cells_ = Rules::conflicts(cells_, regions_);
    redraw();
    changed.emit();
    // Tested after every change, so an undo that returns to a valid grid emits solved again.
    if (Rules::is_valid(cells_, regions_)) {
        solved.emit();
    }
}

void Board::_push_history()
{
    // Stores a copy of the cells as they stand, so callers must push before they write.
    history_.push_back(cells_);
    if (history_.size() > static_cast<std::size_t>(HISTORY_CAP)) {
        history_.erase(history_.begin());
    }
}

void Board::_recompute_auto()
{
    // Marks are rebuilt from nothing, because a cell can be ruled out by several rats and removing
    // one must not clear what another still causes.
    for (auto& row : auto_x_) {
        std::fill(row.begin(), row.end(), false);
    }
    for (int r = 0; r < n_; ++r) {
        for (int c = 0; c < n_; ++c) {
            if (cells_[r][c] != RAT) {
                continue;
            }
            const Cell rat{r, c};
            for (int row = 0; row < n_; ++row) {
                for (int col = 0; col < n_; ++col) {
                    const Cell other{row, col};
                    // The rat's own cell is marked too. _tap looks at the cell's value before this
                    // mark, so the rat can still be removed.
                    if (other == rat || Rules::in_conflict(rat, other, regions_)) {
                        auto_x_[row][col] = true;
                    }
                }
            }
        }
    }
}

bool Board::_would_conflict(Cell a, Cell b) const { return Rules::in_conflict(a, b, regions_); }

void Board::_assign_region_rats()
{
    region_rats_.clear();
    std::vector<std::string> ids = portrait_ids ? portrait_ids() : std::vector<std::string>{};
    // Also protects the remainder below from dividing by zero.
    if (ids.empty()) {
        return;
    }
    // Seeding from the level id gives a room the same assignment each time it loads, as long as
    // the id list is the same.
    Random random(TextHash::of(level_id_));
    random.shuffle(ids);
    for (int r = 0; r < n_; ++r) {
        // Ids repeat when there are too few: with 5 ids, region 5 gets the same one as region 0.
        region_rats_.push_back(ids[static_cast<std::size_t>(r) % ids.size()]);
    }
}

// --- gestures ------------------------------------------------------------------------------------------

bool Board::pointer_event(const PointerEvent& event)
{
    switch (event.kind) {
    case PointerEvent::Kind::Motion:
        // Leaving the pressed cell ends the press for good; moving back does not resume it.
        if (!press_cell_.is_none() && _pos_to_cell(event.pos) != press_cell_) {
            cancel_press();
            redraw();
        }
        return false;
    case PointerEvent::Kind::PrimaryPress: {
        const Cell cell = _pos_to_cell(event.pos);
        if (cell.is_none()) {
            return false;
        }
        press_cell_ = cell;
        press_elapsed_ = 0.0;
        hold_fired_ = false;
        redraw();
        return true;
    }
    case PointerEvent::Kind::PrimaryRelease: {
        // Both values are copied because cancel_press resets them.
        const Cell pressed = press_cell_;
        const bool fired = hold_fired_;
        cancel_press();
        redraw();
        // A hold that has fired has already toggled the rat. Without the first test, the release
        // would tap the same cell and clear the rat just placed.
        if (!fired && !pressed.is_none() && _pos_to_cell(event.pos) == pressed) {
            // In hold mode a tap acts at once, since a rat is placed by holding. Otherwise the tap
            // has to wait in case a second one follows.
            if (hold_mode()) {
                _tap(pressed);
            } else {
                _handle_tap(pressed);
            }
        }
        return true;
    }
    case PointerEvent::Kind::SecondaryPress: {
        const Cell cell = _pos_to_cell(event.pos);
        if (cell.is_none()) {
            return false;
        }
        _toggle_rat(cell);
        return true;
    }
    case PointerEvent::Kind::SecondaryRelease:
        return false;
    }
    return false;
}

void Board::frame_step(double elapsed_seconds)
{
    if (pop_time_ > 0.0 && !settings_.reduce_motion) {
        pop_time_ = std::max(0.0, pop_time_ - elapsed_seconds);
        redraw();
    }
    // No second tap came within the window, so the waiting one is carried out as a single tap.
    if (!pending_tap_cell_.is_none() && Clock::now().monotonic_ms() - pending_tap_at_ >= DOUBLE_TAP_MS) {
        const Cell cell = pending_tap_cell_;
        clear_pending_tap();
        _tap(cell);
        redraw();
    }
    if (hold_growing()) {
        press_elapsed_ += elapsed_seconds;
        if (press_elapsed_ >= settings_.hold_seconds) {
            // Set before the toggle so that the hold fires once per press and the release is
            // ignored. With hold_seconds at 0.5 and steps of 0.2, it fires on the third frame, at
            // 0.6.
            hold_fired_ = true;
            _toggle_rat(press_cell_);
        }
        // The ring grows, or goes once fired: a hold on a fixed clue changes nothing else
        // that would redraw.
        redraw();
    }
}

void Board::apply_settings(const BoardSettings& settings)
{
    settings_ = settings;
    // Hold mode has no double tap to wait for, so a tap still pending is carried out now.
    if (hold_mode() && !pending_tap_cell_.is_none()) {
        const Cell cell = pending_tap_cell_;
        clear_pending_tap();
        _tap(cell);
    } else if (!hold_mode()) {
        // Outside hold mode a press under way is dropped, and its release no longer counts as a
        // tap.
        cancel_press();
    }
    redraw();
}

Cell Board::_pos_to_cell(PointF pos) const
{
    // The cell size is 0 when the view is too small for a board, and the divisions below need a
    // positive one.
    if (cell_size_ <= 0.0) {
        return Cell::none();
    }
    const double x = pos.x - board_origin_.x;
    const double y = pos.y - board_origin_.y;
    // Written so that NaN positions fall out too.
    if (!(x >= 0.0 && y >= 0.0)) {
        return Cell::none();
    }
    // With the origin at 8 and cells of 40, x = 135 gives 127 / 40 = 3.175, which is column 3.
    const double col = std::floor(x / cell_size_);
    const double row = std::floor(y / cell_size_);
    // Compared as doubles, so a huge or infinite position is rejected before the cast to int,
    // where it would be undefined.
    if (col >= n_ || row >= n_) {
        return Cell::none();
    }
    return {static_cast<int>(row), static_cast<int>(col)};
}

void Board::_tap(Cell cell)
{
    if (!in_grid(cell) || is_fixed(cell)) {
        return;
    }
    const int value = cells_[cell.row][cell.col];
    // A tap clears any mark the player made, and puts an X on an empty cell unless an automatic
    // one is already there. In that last case nothing changes and no undo entry is made.
    if (value == RAT || value == X) {
        _set_cell(cell, EMPTY);
    } else if (!is_auto_x(cell)) {
        _set_cell(cell, X);
    }
}

void Board::_handle_tap(Cell cell)
{
    if (is_fixed(cell)) {
        return;
    }
    const std::int64_t now = Clock::now().monotonic_ms();
    if (pending_tap_cell_ == cell && now - pending_tap_at_ <= DOUBLE_TAP_MS) {
        clear_pending_tap();
        _toggle_rat(cell);
        return;
    }
    // Reached by a tap on another cell, or by one on the same cell after the window has passed.
    // The earlier tap is carried out first, so quick taps across several cells are all kept in
    // order.
    if (!pending_tap_cell_.is_none()) {
        const Cell earlier = pending_tap_cell_;
        clear_pending_tap();
        _tap(earlier);
    }
    pending_tap_cell_ = cell;
    pending_tap_at_ = now;
}

void Board::_toggle_rat(Cell cell)
{
    if (!in_grid(cell) || is_fixed(cell)) {
        return;
    }
    // A secondary press can arrive while a tap on the same cell is waiting. Left pending, that tap
    // would soon clear the rat placed here.
    if (pending_tap_cell_ == cell) {
        clear_pending_tap();
    }
    _set_cell(cell, cells_[cell.row][cell.col] == RAT ? EMPTY : RAT);
}

bool Board::wants_frames() const
{
    // These conditions mirror the three branches of frame_step; timed work added there needs its
    // condition here too.
    return (pop_time_ > 0.0 && !settings_.reduce_motion) || !pending_tap_cell_.is_none() || hold_growing();
}

double Board::hold_progress() const
{
    if (!hold_growing()) {
        return -1.0;
    }
    // A zero hold time counts as complete, which also avoids dividing by it.
    if (settings_.hold_seconds <= 0.0) {
        return 1.0;
    }
    return std::clamp(press_elapsed_ / settings_.hold_seconds, 0.0, 1.0);
}

// --- layout ------------------------------------------------------------------------------------------------

bool Board::has_room() const { return n_ > 0 && regions_.size() == static_cast<std::size_t>(n_); }

void Board::_update_layout(double width, double height)
{
    // Guarantees that n_ is above 0 for the division below; without a room the previous layout
    // stays.
    if (!has_room()) {
        return;
    }
    // Leaves 8 on each side of the shorter dimension. A 400 by 300 view with n = 8 gives a side of
    // 284, cells of 35.5 and the origin at (58, 8).
    side_ = std::max(0.0, std::min(width, height) - 16.0);
    cell_size_ = side_ / n_;
    board_origin_ = {(width - side_) / 2.0, (height - side_) / 2.0};
}

RectF Board::_cell_rect(int row, int col) const
{
    return {board_origin_.x + col * cell_size_, board_origin_.y + row * cell_size_, cell_size_, cell_size_};
}

// --- readable state ------------------------------------------------------------------------------------------

int Board::cell(Cell c) const { return in_grid(c) ? cells_[c.row][c.col] : EMPTY; }

bool Board::is_auto_x(Cell c) const { return in_grid(c) && auto_x_[c.row][c.col]; }

bool Board::is_conflict(Cell c) const
{
    return std::find(conflict_cells_.begin(), conflict_cells_.end(), c) != conflict_cells_.end();
}

double Board::pop_factor(Cell c) const
{
    if (settings_.reduce_motion || c != last_placed_ || pop_time_ <= 0.0) {
        return 1.0;
    }
    // k runs from 0 to 1 as the time left runs out, so the factor starts at 1, peaks at 1.16
    // halfway and returns to 1 without a jump.
    const double k = 1.0 - pop_time_ / POP_SECONDS;
    return 1.0 + 0.16 * std::sin(k * std::numbers::pi);
}

// --- private helpers -------------------------------------------------------------------------------------------

void Board::clear_pending_tap()
{
    pending_tap_cell_ = Cell::none();
    pending_tap_at_ = 0;
}

void Board::put_clues_back(Grid& grid) const
{
    for (const auto& [row, col] : fixed_) {
        grid[row][col] = RAT;
    }
}

void Board::cancel_press()
{
    press_cell_ = Cell::none();
    hold_fired_ = false;
}

void Board::start_pop(Cell cell)
{
    last_placed_ = cell;
    // With reduced motion the time stays 0, so placing a rat asks for no frames.
    pop_time_ = settings_.reduce_motion ? 0.0 : POP_SECONDS;
}

bool Board::in_grid(Cell c) const
{
    // The row has to be checked before it is used to look up the length of that row.
    return c.row >= 0 && c.col >= 0 && static_cast<std::size_t>(c.row) < cells_.size() &&
           static_cast<std::size_t>(c.col) < cells_[c.row].size();
}

bool Board::hold_growing() const { return hold_mode() && !press_cell_.is_none() && !hold_fired_; }

}  // namespace tuckery
