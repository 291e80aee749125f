#include "screens/Game.h"

#include "content/Levels.h"
#include "ui/BoardWidget.h"
#include "ui/Overlay.h"

#include <QBoxLayout>

#include <algorithm>

namespace tuckery {

Game::Game(QWidget* parent) : QWidget(parent)
{
    campaign_ = Levels::load_all();
    levels_ = campaign_;
    auto* column = new QVBoxLayout(this);
    board_ = new BoardWidget;
    column->addWidget(board_);
    overlay_ = new Overlay(this, Overlay::Look{.scrim = {0.18, 0.12, 0.08, 0.48}, .closes_on_scrim = false});
}

Game::~Game() = default;

void Game::start_level(int index, bool, const std::string&, bool)
{
    if (!levels_.empty()) {
        board_->board().set_level(levels_.at(static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(levels_.size()) - 1))));
    }
}

void Game::start_daily(int index, const std::string& key) { start_level(index, true, key); }

void Game::start_free(std::int64_t) {}

json Game::snapshot() const { return board_->board().snapshot(); }

bool Game::restore(const json&) { return false; }

void Game::save_board() {}

void Game::clear_saved_board() {}

void Game::set_ui_paused(bool) {}

void Game::restart_room() {}

void Game::hide_win() { overlay_->close(); }

}  // namespace tuckery
