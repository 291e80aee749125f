#pragma once
// Records what a board announces, in order: its three signals and the haptic pulse.

#include "core/Board.h"

#include <string>
#include <utility>
#include <vector>

namespace tuckery::testing {

class BoardEvents {
public:
    explicit BoardEvents(Board& board)
    {
        board.changed.connect([this] { log.emplace_back("changed"); });
        board.solved.connect([this] { log.emplace_back("solved"); });
        board.mistake.connect([this] { log.emplace_back("mistake"); });
        board.haptic = [this] { log.emplace_back("haptic"); };
    }
    BoardEvents(const BoardEvents&) = delete;
    BoardEvents& operator=(const BoardEvents&) = delete;

    // What was announced since the last call.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

}  // namespace tuckery::testing
