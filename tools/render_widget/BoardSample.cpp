#include "Samples.h"

#include "content/Deduction.h"
#include "content/Levels.h"
#include "ui/BoardWidget.h"

namespace tuckery::render {

// The first campaign room, fresh, in mid-game (three guests, two of them clashing, two crosses),
// solved, or just after an explained hint with the tiles of its reason ringed ("hint", and
// "hint-plain" without patterns).
QWidget* board_sample(const std::string& moment)
{
    auto* widget = new BoardWidget;
    Board& board = widget->board();
    const json rooms = Levels::load_all();
    if (!rooms.is_array() || rooms.empty()) {
        return widget;  // no level file: the empty board
    }
    board.set_level(rooms[0]);
    const std::vector<int>& solution = board.solution();
    if (solution.size() != std::size_t(board.n())) {
        return widget;
    }
    if (moment == "mid" && board.n() >= 5) {  // rows 0, 3 and 4 are played
        board._set_cell({0, solution[0]}, RAT);
        board._set_cell({3, solution[3]}, RAT);
        board._set_cell({4, solution[3] > 0 ? solution[3] - 1 : 1}, RAT);  // diagonally beside the one above
        board._set_cell({board.n() - 1, 0}, X);
        board._set_cell({board.n() - 1, 1}, X);
    } else if (moment == "solved") {
        for (int row = 0; row < board.n(); ++row) {
            if (board.cell({row, solution[std::size_t(row)]}) != RAT) {
                board._set_cell({row, solution[std::size_t(row)]}, RAT);
            }
        }
    }
    if (moment.starts_with("hint")) {
        BoardSettings settings = board.settings();
        settings.patterns = moment != "hint-plain";
        settings.reduce_motion = true;  // the rings at their full strength at once
        board.apply_settings(settings);
        const DeductionStep step = Deduction::next_step(board.cells(), board.regions(), solution);
        board.hint_step(step.places, step.crosses);
        widget->show_outline(step.rests_on);
    }
    board.frame_step(1.0);  // any placement pop is over
    return widget;
}

}  // namespace tuckery::render
