// The words of explained hints: one sentence per step, rows and columns counted from 1 and rooms
// named by the colours the board reads out.

#include "screens/ExplainedHint.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/BoardWidget.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tuckery {
namespace {

using Kind = DeductionStep::Kind;
using Broken = DeductionStep::Broken;
using UK = Unit::Kind;

// One row of the table below: a step, the sentence it must give, and a name that serves both as
// the test's suffix and in failure messages.
struct WordsCase {
    const char* name;
    DeductionStep step;
    const char* sentence;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the bytes of the struct.
void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

// Builds a step from what the wording depends on. Units and lines count from 0 here and from 1 in
// the sentences: row 2 in a step reads as "row 3".
DeductionStep step(Kind kind, std::vector<Unit> units, std::vector<Unit> within = {}, int crosses = 0,
                   bool places = false, Broken broken = Broken::Nothing)
{
    DeductionStep s;
    s.kind = kind;
    s.units = std::move(units);
    s.within = std::move(within);
    // The crosses are copies of one cell, as the sentence turns on their number: one gives "A
    // guest here", two give "A guest on any of these tiles".
    s.crosses.assign(std::size_t(crosses), Cell{0, 0});
    if (places) {
        // A single placed cell is enough to turn a trial's sentence from the crossed tiles to "Any
        // other tile of row 4".
        s.places = {{0, 0}};
    }
    s.broken = broken;
    return s;
}

class ExplainedHintWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ExplainedHintWords, SayTheReasonInOneSentence)
{
    // The left side is a std::string, so the texts are compared by content and not by pointer.
    // Kind::None expects an empty sentence.
    EXPECT_EQ(ExplainedHint::sentence(GetParam().step).toStdString(), GetParam().sentence);
}

// The lambda makes each case's name part of the test's name, so names must be unique and hold
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Steps, ExplainedHintWords,
    ::testing::Values(
        WordsCase{"ARoomsLastFreeTile", step(Kind::LastFreeTile, {{UK::Room, 1}}),
                  "The green room has one free tile left."},
        WordsCase{"ARowsLastFreeTile", step(Kind::LastFreeTile, {{UK::Row, 0}}), "Row 1 has one free tile left."},
        WordsCase{"ARoomInOneColumn", step(Kind::Confinement, {{UK::Room, 1}}, {{UK::Column, 4}}),
                  "The green room fits only in column 5, so no other guest can stay there."},
        WordsCase{"TwoRoomsInTwoRows",
                  step(Kind::Confinement, {{UK::Room, 0}, {UK::Room, 5}}, {{UK::Row, 2}, {UK::Row, 3}}),
                  "The orange and pink rooms fit only in rows 3 and 4, so no other guest can stay there."},
        WordsCase{"ARowInOneRoom", step(Kind::Confinement, {{UK::Row, 2}}, {{UK::Room, 3}}),
                  "Row 3's guest can only stay in the lavender room, so no other guest can stay there."},
        WordsCase{"ThreeColumnsInThreeRows",
                  step(Kind::Confinement, {{UK::Column, 0}, {UK::Column, 1}, {UK::Column, 2}},
                       {{UK::Row, 5}, {UK::Row, 6}, {UK::Row, 7}}),
                  "The guests of columns 1, 2 and 3 can only stay in rows 6, 7 and 8, so no other guest can stay "
                  "there."},
        WordsCase{"ATileThatBlocksARoom", step(Kind::Blocking, {{UK::Room, 5}}, {}, 1),
                  "A guest here would leave the pink room no free tile."},
        WordsCase{"TilesThatBlockAColumn", step(Kind::Blocking, {{UK::Column, 0}}, {}, 2),
                  "A guest on any of these tiles would leave column 1 no free tile."},
        WordsCase{"ATrialThatPlaces", step(Kind::Trial, {{UK::Row, 3}}, {}, 0, true),
                  "Any other tile of row 4 leads to a dead end within two guests."},
        WordsCase{"ATrialThatCrossesOneTile", step(Kind::Trial, {}, {}, 1),
                  "A guest here leads to a dead end within two guests."},
        WordsCase{"ATrialThatCrossesSeveral", step(Kind::Trial, {}, {}, 3),
                  "A guest on any of these tiles leads to a dead end within two guests."},
        WordsCase{"AWrongGuestSharingAColumn", step(Kind::WrongGuest, {{UK::Column, 2}}, {}, 0, false, Broken::Shares),
                  "This guest can't stay where they are: they share column 3 with another guest."},
        WordsCase{"AWrongGuestTouching", step(Kind::WrongGuest, {}, {}, 0, false, Broken::Touching),
                  "This guest can't stay where they are: they touch another guest."},
        WordsCase{"AWrongGuestBreakingNoRule", step(Kind::WrongGuest, {}),
                  "This guest can't stay where they are: the others can't all check in around them."},
        WordsCase{"ACrossedGuestTile", step(Kind::CrossedTile, {}),
                  "This cross can't stay where it is: a guest needs this tile."},
        WordsCase{"NothingLeft", step(Kind::Done, {}), "Everyone is already checked in."},
        WordsCase{"NothingToSay", step(Kind::None, {}), ""}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return std::string(info.param.name); });

// With columns as rooms a 5 × 5 room has fourteen solutions, so nothing follows from the rules.
const json OPEN_ROOM = {{"id", "open"},
                        {"n", 5},
                        {"regions", Grid(5, std::vector<int>{0, 1, 2, 3, 4})},
                        {"solution", {0, 2, 4, 1, 3}},
                        {"clues", json::array()}};

// The save takes the path of folder_, so folder_ has to be declared before it. Members go in
// reverse order: the widget first, then the save, then the folder.
class ExplainedHintGiven : public ::testing::Test {
protected:
    ExplainedHintGiven() { widget_.board().set_level(OPEN_ROOM); }

    testing::TempDir folder_;
    SaveGame save_{folder_.path()};
    BoardWidget widget_;
};

// Asks twice about the same board, so the setting alone makes the difference between no answer and
// a sentence.
TEST_F(ExplainedHintGiven, LeavesTheBoardToThePlainHintWhileSwitchedOff)
{
    // The blue room is region 4: (2, 0), (3, 0), (3, 1), (4, 0) and (4, 1). The clue at (2, 1)
    // touches the first three and shares its column with (4, 1), so (4, 0) is the one free tile
    // left.
    widget_.board().set_level(json::parse(R"({"id": "t", "n": 5, "clues": [[2, 1]], "solution": [2, 4, 1, 3, 0],
        "regions": [[0,0,0,0,1],[2,2,0,1,1],[4,2,2,1,1],[4,4,2,3,3],[4,4,3,3,3]]})"));
    EXPECT_EQ(ExplainedHint::give(widget_), std::nullopt);
    save_.set_setting("explain_hints", true);
    EXPECT_EQ(ExplainedHint::give(widget_), QStringLiteral("The blue room has one free tile left."));
}

// No answer must also mean no trace: cells, history and outline stay as they were, so that the
// plain hint starts from the player's own board.
TEST_F(ExplainedHintGiven, LeavesTheBoardToThePlainHintWhereNothingFollows)
{
    save_.set_setting("explain_hints", true);
    // A copy, not a reference: a reference would follow a change and the comparison below would
    // hold whatever give() did.
    const Grid before = widget_.board().cells();
    EXPECT_EQ(ExplainedHint::give(widget_), std::nullopt);
    EXPECT_EQ(widget_.board().cells(), before);
    EXPECT_TRUE(widget_.board().history().empty());
    EXPECT_TRUE(widget_.outline().empty());
}

}  // namespace
}  // namespace tuckery
