/*
 * Turns one step of the deduction engine into a change on the board, a set of ringed tiles and a
 * sentence for the player. hint() is the way in: it asks give() first and falls back to the
 * board's own hint, with both running inside quietly(). give() fetches the step, applies it,
 * outlines the tiles it rests on and returns what sentence() makes of it. sentence() picks a
 * wording by the step's kind and fills in names built by the helpers of the unnamed namespace.
 * Nothing is remembered between two hints.
 */
#include "screens/ExplainedHint.h"

#include "core/Board.h"
#include "core/Rules.h"
#include "screens/BoardSounds.h"
#include "ui/BoardAccessible.h"
#include "ui/BoardWidget.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QStringList>

namespace tuckery {
namespace {

using Kind = DeductionStep::Kind;

// Room names begin with a small "the", so a sentence that opens with one passes through here: "the
// green room" becomes "The green room". The rest of the text is untouched.
QString capitalised(QString text)
{
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// "a", "a and b", "a, b and c".
QString listed(const QStringList& items)
{
    // value(0) gives the single item, or an empty string for an empty list, so no index can be out
    // of range.
    if (items.size() < 2) {
        return items.value(0);
    }
    // At least two items are left here. For a, b and c the head is "a, b", and the last item joins
    // it through the "and" wording.
    const QString head = QStringList(items.begin(), items.end() - 1).join(ExplainedHint::tr(", "));
    return ExplainedHint::tr("%1 and %2").arg(head, items.back());
}

// Rows and columns by number from 1, rooms by their colour: "row 3", "the green room",
// "columns 2 and 5", "the green and pink rooms". Every unit of a group is of one kind.
QString named(const std::vector<Unit>& units)
{
    QStringList parts;
    for (const Unit& unit : units) {
        parts.append(unit.kind == Unit::Kind::Room ? BoardAccessible::room_colour(unit.index)
                                                   : QString::number(unit.index + 1));
    }
    const bool one = units.size() == 1;
    // front() must not be called on an empty vector, so an empty group is treated as rows.
    switch (units.empty() ? Unit::Kind::Row : units.front().kind) {
    case Unit::Kind::Row: return (one ? ExplainedHint::tr("row %1") : ExplainedHint::tr("rows %1")).arg(listed(parts));
    case Unit::Kind::Column:
        return (one ? ExplainedHint::tr("column %1") : ExplainedHint::tr("columns %1")).arg(listed(parts));
    case Unit::Kind::Room:
        return (one ? ExplainedHint::tr("the %1 room") : ExplainedHint::tr("the %1 rooms")).arg(listed(parts));
    }
    return {};
}

// Two rooms held in two columns read "The green and pink rooms fit only in columns 2 and 5, so no
// other guest can stay there." Rows and columns get a wording of their own, about their guests.
QString confinement(const DeductionStep& step)
{
    const QString group = named(step.units);
    const QString within = named(step.within);
    const bool one = step.units.size() == 1;
    if (!step.units.empty() && step.units.front().kind == Unit::Kind::Room) {
        return (one ? ExplainedHint::tr("%1 fits only in %2, so no other guest can stay there.")
                    : ExplainedHint::tr("%1 fit only in %2, so no other guest can stay there."))
            .arg(capitalised(group), within);
    }
    // The singular wording starts with the group's name and needs the capital ("Row 3's guest");
    // the plural one has the name in mid-sentence ("The guests of rows 3 and 4").
    return (one ? ExplainedHint::tr("%1's guest can only stay in %2, so no other guest can stay there.")
                : ExplainedHint::tr("The guests of %1 can only stay in %2, so no other guest can stay there."))
        .arg(one ? capitalised(group) : group, within);
}

QString wrong_guest(const DeductionStep& step)
{
    switch (step.broken) {
    case DeductionStep::Broken::Shares:
        return ExplainedHint::tr("This guest can't stay where they are: they share %1 with another guest.")
            .arg(named(step.units));
    case DeductionStep::Broken::Touching:
        return ExplainedHint::tr("This guest can't stay where they are: they touch another guest.");
    // No single conflict to name, so the general sentence below is used.
    case DeductionStep::Broken::Nothing: break;
    }
    return ExplainedHint::tr("This guest can't stay where they are: the others can't all check in around them.");
}

}  // namespace

QString ExplainedHint::sentence(const DeductionStep& step)
{
    const bool one_cross = step.crosses.size() == 1;
    switch (step.kind) {
    case Kind::None: return {};
    case Kind::Done: return tr("Everyone is already checked in.");
    case Kind::LastFreeTile: return tr("%1 has one free tile left.").arg(capitalised(named(step.units)));
    case Kind::Confinement: return confinement(step);
    case Kind::Blocking:
        return (one_cross ? tr("A guest here would leave %1 no free tile.")
                          : tr("A guest on any of these tiles would leave %1 no free tile."))
            .arg(named(step.units));
    case Kind::Trial:
        // A trial that places a guest is told from the unit's side, as its other tiles failed; one
        // that gives crosses is told from the crossed tiles.
        if (!step.places.empty()) {
            return tr("Any other tile of %1 leads to a dead end within two guests.").arg(named(step.units));
        }
        return one_cross ? tr("A guest here leads to a dead end within two guests.")
                         : tr("A guest on any of these tiles leads to a dead end within two guests.");
    case Kind::WrongGuest: return wrong_guest(step);
    case Kind::CrossedTile: return tr("This cross can't stay where it is: a guest needs this tile.");
    }
    return {};
}

ExplainedHint::Given ExplainedHint::hint(BoardWidget& widget, BoardSounds& sounds)
{
    Given given;
    Board& board = widget.board();
    sounds.quietly([&] {
        given.explained = give(widget);
        // The plain hint runs when the explained one gave nothing, so one press never carries out
        // both.
        given.placed = !given.explained && board.hint();
    });
    if ((given.explained || given.placed) && !Rules::is_valid(board.cells(), board.regions())) {
        SoundEffects::play(SoundEffects::Effect::Hint);
    }
    return given;
}

std::optional<QString> ExplainedHint::give(BoardWidget& widget)
{
    if (!UI::setting_on("explain_hints")) {
        return std::nullopt;
    }
    Board& board = widget.board();
    const DeductionStep step = Deduction::next_step(board.cells(), board.regions(), board.solution());
    // Done is not caught here: it goes on and returns its own sentence, which keeps hint() from
    // asking for the plain hint.
    if (step.kind == Kind::None) {
        return std::nullopt;
    }
    // The change comes first: it clears the rings of the hint before.
    board.hint_step(step.places, step.crosses);
    widget.show_outline(step.rests_on);
    return sentence(step);
}

}  // namespace tuckery
