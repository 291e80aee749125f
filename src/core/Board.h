#pragma once
// One room in play: cells, fixed clues, automatic crosses, conflicts, the undo history, and
// the gestures that turn pointer input into moves. Drawing belongs to the widget over it
// (ui/BoardWidget); everything that decides what a move does lives here, free of Qt.

#include "core/Json.h"
#include "core/Rules.h"
#include "core/Signal.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tuckery {

struct PointF {
    double x = 0.0;
    double y = 0.0;
};

struct RectF {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
};

// A pointer event in the board's own coordinates; touches arrive as primary presses.
struct PointerEvent {
    enum class Kind { Motion, PrimaryPress, PrimaryRelease, SecondaryPress, SecondaryRelease };
    Kind kind = Kind::Motion;
    PointF pos;
};

// The four settings the board follows. The defaults are those of a board with no save service.
struct BoardSettings {
    bool double_tap_place = false;
    double hold_seconds = 0.35;
    bool patterns = true;
    bool reduce_motion = false;
};

class Board {
public:
    static constexpr int EMPTY = CellState::EMPTY;
    static constexpr int X = CellState::X;
    static constexpr int RAT = CellState::RAT;
    static constexpr int HISTORY_CAP = 200;
    static constexpr double POP_SECONDS = 0.26;
    static constexpr std::int64_t DOUBLE_TAP_MS = 220;
    // A damaged room cannot make the board allocate without bound; larger sides are cut to this.
    static constexpr int MAX_SIDE = 32;

    // What a snapshot holds, as plain values: copied in a small part of the time its JSON takes
    // to build, so that the JSON can be made elsewhere (on the save's writer thread).
    struct Saved {
        std::string level_id;
        int n = 8;
        Grid cells;
        std::vector<std::vector<bool>> auto_x;
        // The undo history's grids one after another, row by row: one block, not a vector a row.
        std::vector<int> history;

        json snapshot() const;
    };

    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // --- the owner's operations -------------------------------------------------------------
    void set_level(const json& level);
    Saved saved() const;
    json snapshot() const { return saved().snapshot(); }
    bool restore_state(const json& snapshot);
    void undo();
    void restart();
    bool hint();
    // An explained hint's step: crosses on the empty cells named, guests on the others, as one
    // undoable change with no pulse and no `mistake`. False, recording nothing, when it would
    // change nothing; fixed clues and guests are never crossed.
    bool hint_step(const std::vector<Cell>& rats, const std::vector<Cell>& crosses);

    // --- steps of a move ----------------------------------------------------------------------
    void _set_cell(Cell cell, int value);
    void _after_change();
    void _push_history();
    void _recompute_auto();
    bool _would_conflict(Cell a, Cell b) const;
    void _assign_region_rats();

    // --- gestures -------------------------------------------------------------------------------
    // Returns whether the event was consumed.
    bool pointer_event(const PointerEvent& event);
    void frame_step(double elapsed_seconds);
    void apply_settings(const BoardSettings& settings);  // the settings handler
    Cell _pos_to_cell(PointF pos) const;
    void _tap(Cell cell);
    void _handle_tap(Cell cell);
    void _toggle_rat(Cell cell);
    // True while the frame step has work: a growing hold, a running pop or a pending tap.
    bool wants_frames() const;
    // Hold-ring progress 0 to 1 while a hold is growing in hold mode; negative when none.
    double hold_progress() const;

    // --- layout, shared by drawing and pointer mapping ----------------------------------------------
    // Whether there is a room to draw: a region grid of exactly n rows, n above 0.
    bool has_room() const;
    // Lays the grid out in a board of this size; without a room the layout stays as it was.
    void _update_layout(double width, double height);
    RectF _cell_rect(int row, int col) const;

    // --- readable state ------------------------------------------------------------------------------
    const std::string& level_id() const { return level_id_; }
    int n() const { return n_; }
    const Grid& regions() const { return regions_; }
    const std::vector<int>& solution() const { return solution_; }
    const std::vector<Cell>& clues() const { return clues_; }
    const std::set<std::pair<int, int>>& fixed() const { return fixed_; }
    bool is_fixed(Cell cell) const { return fixed_.count({cell.row, cell.col}) > 0; }
    const Grid& cells() const { return cells_; }
    int cell(Cell c) const;  // EMPTY outside the grid
    const std::vector<std::vector<bool>>& auto_x() const { return auto_x_; }
    bool is_auto_x(Cell c) const;
    const std::vector<Cell>& conflict_cells() const { return conflict_cells_; }
    bool is_conflict(Cell c) const;
    const std::vector<Grid>& history() const { return history_; }
    Cell last_placed() const { return last_placed_; }
    double pop_time() const { return pop_time_; }
    // The placement pop's scale for a cell: 1, or up to 1.16 while its pop runs.
    double pop_factor(Cell c) const;

    const BoardSettings& settings() const { return settings_; }
    Cell press_cell() const { return press_cell_; }
    double press_elapsed() const { return press_elapsed_; }
    bool hold_fired() const { return hold_fired_; }
    Cell pending_tap_cell() const { return pending_tap_cell_; }
    std::int64_t pending_tap_at() const { return pending_tap_at_; }
    double cell_size() const { return cell_size_; }
    PointF board_origin() const { return board_origin_; }
    double board_side() const { return side_; }

    const std::vector<std::string>& region_rats() const { return region_rats_; }

    // --- hooks for the platform side -------------------------------------------------------------------
    // Guest ids in catalogue order, for the region portraits; none set means no portraits.
    std::function<std::vector<std::string>()> portrait_ids;
    // The light pulse of a placing gesture, given inside the move before `changed`.
    std::function<void()> haptic;

    // --- signals ------------------------------------------------------------------------------------
    Signal changed;
    Signal solved;
    Signal mistake;
    // The board's picture is out of date (a change, a press, a frame of the pop or the hold).
    Signal redraw_requested;

private:
    void clear_pending_tap();
    void put_clues_back(Grid& grid) const;
    void cancel_press();
    void start_pop(Cell cell);
    bool in_grid(Cell c) const;
    bool hold_mode() const { return !settings_.double_tap_place; }
    bool hold_growing() const;
    void redraw() const { redraw_requested.emit(); }

    std::string level_id_;
    int n_ = 8;
    Grid regions_;
    std::vector<int> solution_;
    std::vector<Cell> clues_;
    std::set<std::pair<int, int>> fixed_;
    // Always n × n, also before the first room, so every step may walk the whole grid.
    Grid cells_ = Grid(8, std::vector<int>(8, EMPTY));
    std::vector<std::vector<bool>> auto_x_ = std::vector<std::vector<bool>>(8, std::vector<bool>(8, false));
    std::vector<Cell> conflict_cells_;
    std::vector<Grid> history_;
    Cell last_placed_;
    double pop_time_ = 0.0;

    BoardSettings settings_;
    Cell press_cell_;
    double press_elapsed_ = 0.0;
    bool hold_fired_ = false;
    Cell pending_tap_cell_;
    std::int64_t pending_tap_at_ = 0;

    double cell_size_ = 0.0;
    double side_ = 0.0;
    PointF board_origin_;

    std::vector<std::string> region_rats_;
};

}  // namespace tuckery
