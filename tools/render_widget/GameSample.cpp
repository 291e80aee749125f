#include "Samples.h"

#include "core/Board.h"
#include "save/SaveGame.h"
#include "screens/Game.h"
#include "screens/Main.h"
#include "ui/BoardWidget.h"
#include "ui/FrameClock.h"
#include "ui/KitButton.h"
#include "ui/OneShot.h"

#include <QString>

namespace tuckery::render {
namespace {

// Fills in the room's solution by hints; the win overlay's wait is held until the picture is due.
void solve(Game* game)
{
    Board& board = game->board_widget()->board();
    for (int guard = 0; guard <= board.n() && !game->win_shown(); ++guard) {
        board.hint();
    }
}

}  // namespace

QWidget* game_sample(const std::string& moment)
{
    auto* shell = new Main;
    shell->show_screen(QStringLiteral("game"), false);
    Game* game = shell->game();
    if (moment == "daily") {
        game->start_daily(4, "2026-12-30");
    } else if (moment == "free") {
        game->start_free(1234);
    } else {
        game->start_level(0);
    }
    Board& board = game->board_widget()->board();
    if (moment == "mid" && board.solution().size() == std::size_t(board.n()) && board.n() >= 8) {
        const std::vector<int>& solution = board.solution();
        board._set_cell({0, solution[0]}, Board::RAT);
        board._set_cell({4, solution[4]}, Board::RAT);
        board._set_cell({7, 0}, Board::X);
        board._set_cell({7, 1}, Board::X);
        // A guest beside another: the clash rings and the red status line.
        board._set_cell({5, solution[4] > 0 ? solution[4] - 1 : solution[4] + 1}, Board::RAT);
    }
    if (moment.starts_with("hint-")) {  // "hint-3": three explained hints from the fresh room
        SaveGame::instance()->set_setting("explain_hints", true);
        KitButton* hint = button_of(game, Game::tr("Hint"));
        for (int press = std::stoi(moment.substr(5)); hint && press > 0; --press) {
            hint->click();
        }
    }
    if (moment == "campaign" || moment == "daily" || moment == "free") {
        OneShot::hold(true);
        solve(game);
    }
    return shell;
}

// After the shell is shown: the held wait ends and the overlay's fade and every pop are over.
void game_sample_settle(QWidget*)
{
    if (OneShot::pending() > 0) {
        OneShot::fire_all();
        OneShot::hold(false);
    }
    FrameClock::instance().tick(1.0);
}

}  // namespace tuckery::render
