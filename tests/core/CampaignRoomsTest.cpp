/*
 * Plays the rooms of data/levels.json on a Board, so that a stored solution at odds with its
 * room's regions or clues shows up. One test checks the solution by the rules and then places it
 * move by move; the other lets hint() fill a fresh board. Each room gets its own board and event
 * log, so nothing carries over.
 */
#include "core/Board.h"
#include "core/ResourceStore.h"
#include "core/Rules.h"

#include "core/BoardEvents.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tuckery {
namespace {

using testing::BoardEvents;

json campaign_rooms()
{
    ScopedResourceStore store(testing::source_dir());
    const auto read = ResourceStore::read("data/levels.json");
    const auto rooms = Json::parse(read.bytes);
    // A failed parse or a value that is no array becomes an empty list, which the first test
    // rejects.
    return rooms && rooms->is_array() ? *rooms : json::array();
}

// Checks no bounds: the solution may have at most n() entries, with columns from 0 to n() - 1. The
// caller asserts both first.
Grid solution_grid(const Board& board)
{
    Grid grid(static_cast<std::size_t>(board.n()), std::vector<int>(static_cast<std::size_t>(board.n()), EMPTY));
    for (std::size_t r = 0; r < board.solution().size(); ++r) {
        grid[r][static_cast<std::size_t>(board.solution()[r])] = RAT;
    }
    return grid;
}

TEST(CampaignRooms, EveryStoredSolutionIsValidAndPlayingItSolvesTheRoom)
{
    const json rooms = campaign_rooms();
    ASSERT_FALSE(rooms.empty());
    for (const json& room : rooms) {
        Board board;
        BoardEvents events(board);
        board.set_level(room);
        SCOPED_TRACE(board.level_id());
        ASSERT_EQ(board.solution().size(), static_cast<std::size_t>(board.n()));
        ASSERT_TRUE(std::all_of(board.solution().begin(), board.solution().end(),
                                [&board](int col) { return col >= 0 && col < board.n(); }));
        const Grid solved = solution_grid(board);
        EXPECT_TRUE(Rules::is_valid(solved, board.regions()));
        EXPECT_TRUE(Rules::conflicts(solved, board.regions()).empty());

        for (int r = 0; r < board.n(); ++r) {
            const Cell cell{r, board.solution()[static_cast<std::size_t>(r)]};
            if (!board.is_fixed(cell)) {
                events.take();
                board._set_cell(cell, RAT);
            }
        }
        // Also shows that the clues lie on the solution, since a clue elsewhere would leave an
        // extra rat.
        EXPECT_EQ(board.cells(), solved);
        EXPECT_EQ(events.take(), (std::vector<std::string>{"haptic", "changed", "solved"}));
    }
}

TEST(CampaignRooms, HintsSolveEveryFreshRoomWithinEightCalls)
{
    for (const json& room : campaign_rooms()) {
        Board board;
        BoardEvents events(board);
        board.set_level(room);
        SCOPED_TRACE(board.level_id());
        int hints = 0;
        // The bound ends an endless run: with a side of 8 the count stops at 9, which the check
        // below rejects.
        while (board.hint() && hints <= board.n()) {
            ++hints;
        }
        EXPECT_LE(hints, board.n());
        EXPECT_EQ(events.log.back(), "solved");
    }
}

}  // namespace
}  // namespace tuckery
