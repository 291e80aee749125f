/*
 * Turns a board's signals into sound effects by comparing its cells with a snapshot kept from the
 * previous change. The snapshot is renewed after each change, audible or not, while the mistake
 * signal plays its sound without any comparison.
 */
#include "screens/BoardSounds.h"

#include "core/Board.h"

namespace tuckery {

BoardSounds::BoardSounds(Board& board)
    : board_(board), last_(board.cells()), history_size_(board.history().size()), level_id_(board.level_id())
{
    changed_id_ = board_.changed.connect([this] { _on_changed(); });
    mistake_id_ = board_.mistake.connect([] { SoundEffects::play(Effect::Mistake); });
}

BoardSounds::~BoardSounds()
{
    // Both connections end here because the changed callback holds this object. The board is held
    // by reference and must outlive it.
    board_.changed.disconnect(changed_id_);
    board_.mistake.disconnect(mistake_id_);
}

void BoardSounds::quietly(const std::function<void()>& change)
{
    quiet_ = true;
    change();
    quiet_ = false;
}

void BoardSounds::_on_changed()
{
    // Compared with the length kept from the last change, so this must run before history_size_ is
    // renewed below.
    const bool undone = board_.history().size() < history_size_;
    const bool sounds = !quiet_ && !undone && board_.level_id() == level_id_ &&
                        !Rules::is_valid(board_.cells(), board_.regions());
    if (const std::optional<Effect> move = sounds ? _move_effect() : std::nullopt) {
        SoundEffects::play(*move);
    }
    // Renewed for silent changes too; otherwise the move after a hint would seem to change two
    // cells and stay silent.
    last_ = board_.cells();
    history_size_ = board_.history().size();
    level_id_ = board_.level_id();
}

std::optional<BoardSounds::Effect> BoardSounds::_move_effect() const
{
    const Grid& now = board_.cells();
    if (now.size() != last_.size()) {
        return std::nullopt;
    }
    Cell moved;
    for (int r = 0; r < static_cast<int>(now.size()); ++r) {
        const auto row = static_cast<std::size_t>(r);
        if (now[row].size() != last_[row].size()) {
            return std::nullopt;
        }
        for (int c = 0; c < static_cast<int>(now[row].size()); ++c) {
            if (now[row][static_cast<std::size_t>(c)] == last_[row][static_cast<std::size_t>(c)]) {
                continue;
            }
            // A second differing cell means this was no single move.
            if (!moved.is_none()) {
                return std::nullopt;
            }
            moved = {r, c};
        }
    }
    if (moved.is_none()) {
        return std::nullopt;
    }
    switch (board_.cell(moved)) {
    case Board::X: return Effect::CrossMarked;
    case Board::RAT: return board_.is_conflict(moved) ? std::nullopt : std::optional(Effect::GuestPlaced);
    default: return Effect::CrossCleared;
    }
}

}  // namespace tuckery
