#pragma once
// The hint that says why, for players who switch on explain_hints: the deduction engine's next
// step for a board, carried out on it as one change, the tiles of its reason ringed, and the
// reason in the hotel's words. The game screen and the rulebook's tiny room both give it.

#include "content/Deduction.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace tuckery {

class BoardSounds;
class BoardWidget;

class ExplainedHint {
    Q_DECLARE_TR_FUNCTIONS(ExplainedHint)

public:
    struct Given {
        std::optional<QString> explained;  // the reason, when the explained hint gave the step
        bool placed = false;               // the plain hint checked a guest in
    };

    // A press on Hint for widget's board: the explained hint, else the plain one, as one change
    // that the board's move sounds keep out of. The hint's sparkle plays when it gave something
    // that did not finish the room, whose own chime says so.
    static Given hint(BoardWidget& widget, BoardSounds& sounds);

    // What to show on the status line; none when the switch is off or the engine has no
    // explained step, and the caller gives the plain hint instead (the board is untouched).
    static std::optional<QString> give(BoardWidget& widget);

    // One sentence for a step; empty for a step with nothing to say.
    static QString sentence(const DeductionStep& step);
};

}  // namespace tuckery
