#include "Samples.h"

#include "screens/Main.h"
#include "screens/Rulebook.h"
#include "ui/BoardWidget.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

namespace tuckery::render {

// Scrolls the rulebook of a shell to its tutorial and plays it to a moment: "mid" (a hint, one
// guest of the player's and a cross) or "solved" (hints to the end).
void rulebook_tutorial(QWidget* shell, const std::string& moment)
{
    auto* main = qobject_cast<Main*>(shell);
    Rulebook* rulebook = main ? main->rulebook() : nullptr;
    if (!rulebook) {
        return;
    }
    BoardWidget* board_widget = rulebook->tutorial_board();
    Board& board = board_widget->board();
    if (moment == "mid") {
        rulebook->hint_button()->click();
        if (board.solution().size() == std::size_t(board.n()) && board.n() >= 5) {
            board._set_cell({4, board.solution()[4]}, RAT);
            board._set_cell({3, 4}, X);
        }
    } else if (moment == "solved") {
        for (int press = 0; press < 8; ++press) {
            rulebook->hint_button()->click();
        }
        // The last press answers that everyone is in; show the room as the solve left it.
        board.undo();
        rulebook->hint_button()->click();
    }
    board.frame_step(1.0);  // any placement pop is over
    QApplication::processEvents();
    // The heading above the board at the top of the page.
    QScrollBar* bar = rulebook->scroll()->verticalScrollBar();
    bar->setValue(board_widget->mapTo(rulebook->scroll()->widget(), QPoint(0, 0)).y() - 90);
}

}  // namespace tuckery::render
