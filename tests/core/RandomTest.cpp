/*
 * Pins the output of the seeded generator and of the text hash to literal values, then checks the
 * bounds and the spread of uniform. Each Random is built from a fixed seed inside its own test, so
 * its draws depend neither on other tests nor on the run.
 */
#include "core/Random.h"
#include "core/TextHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace tuckery {
namespace {

// Rooms, daily orders and portraits depend on these exact sequences: a platform or compiler
// that changes them must fail here, not silently reshuffle every player's game.
TEST(Random, FixedSeedGivesPinnedDraws)
{
    Random random(20261201);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.uniform(0, 7));
    }
    EXPECT_EQ(draws, (std::vector<int>{0, 6, 7, 1, 0, 5, 7, 0}));
}

TEST(Random, FixedSeedGivesPinnedShuffle)
{
    Random random(1414873931);
    std::vector<int> order(10);
    std::iota(order.begin(), order.end(), 0);
    random.shuffle(order);
    EXPECT_EQ(order, (std::vector<int>{8, 9, 0, 4, 3, 5, 6, 2, 1, 7}));
}

TEST(Random, UniformStaysInItsClosedRange)
{
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const int value = random.uniform(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 4);
    }
    // A range of one value gives that value, and a reversed range gives its first argument: (5, 2)
    // answers 5.
    EXPECT_EQ(random.uniform(5, 5), 5);
    EXPECT_EQ(random.uniform(5, 2), 5);
}

TEST(Random, UniformReachesEveryValue)
{
    Random random(11);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 600; ++i) {
        ++seen[static_cast<std::size_t>(random.uniform(0, 5))];
    }
    // 600 draws over six values average 100 each, so asking for more than 50 leaves a wide margin.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int count) { return count > 50; }));
}

TEST(TextHash, PinnedValues)
{
    EXPECT_EQ(TextHash::of(""), 2166136261u);
    EXPECT_EQ(TextHash::of("room-01"), 2886973546u);
    EXPECT_EQ(TextHash::of("Tuckery1700000000"), 2709826314u);
    EXPECT_NE(TextHash::of("room-01"), TextHash::of("room-02"));
}

}  // namespace
}  // namespace tuckery
