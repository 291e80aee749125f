#pragma once
// The sounds of the moves on a board in play, heard from its signals: a tick for a cross marked,
// a softer one for a cross or guest cleared, a pluck for a guest checked in and a low note for a
// guest that breaks a rule. Only a change of one cell is a move: a new room, a restart or a
// restored board changes more and stays silent, and so does an undo, which shortens the history
// however it came (a button or a key). A move that solves the room is left to the owner's chime.

#include "core/Rules.h"
#include "core/Signal.h"
#include "ui/SoundEffects.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tuckery {

class Board;

class BoardSounds {
public:
    using Effect = SoundEffects::Effect;

    explicit BoardSounds(Board& board);
    ~BoardSounds();
    BoardSounds(const BoardSounds&) = delete;
    BoardSounds& operator=(const BoardSounds&) = delete;

    // Runs an owner's change, such as a hint, that the owner sounds itself.
    void quietly(const std::function<void()>& change);

private:
    void _on_changed();
    // The sound of a move from last_ to the board's cells; none when it is no single-cell move
    // or its guest breaks a rule (the mistake has its own sound).
    std::optional<Effect> _move_effect() const;

    Board& board_;
    Grid last_;
    std::size_t history_size_;
    std::string level_id_;
    bool quiet_ = false;
    Signal::Id changed_id_ = 0;
    Signal::Id mistake_id_ = 0;
};

}  // namespace tuckery
