// The frame clock: who it calls each frame, in what order, and that it runs only while needed.

#include "ui/FrameClock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tuckery {
namespace {

// Leaves the shared clock as it found it: nobody subscribed.
class Clock : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early. It also passes ids that a test has already
    // unsubscribed, so unsubscribing twice must stay harmless.
    ~Clock() override
    {
        for (const FrameClock::Id id : ids_) {
            clock_.unsubscribe(id);
        }
    }

    // Tests subscribe through here rather than on clock_ directly, so that the destructor knows
    // every id to remove.
    FrameClock::Id subscribe(FrameClock::Callback callback)
    {
        ids_.push_back(clock_.subscribe(std::move(callback)));
        return ids_.back();
    }

    // One instance shared by the whole process: a subscriber left behind would keep it running
    // into the next test.
    FrameClock& clock_ = FrameClock::instance();
    std::vector<FrameClock::Id> ids_;
};

TEST_F(Clock, RunsOnlyWhileSomebodySubscribes)
{
    ASSERT_FALSE(clock_.running());
    const FrameClock::Id first = subscribe([](double) {});
    const FrameClock::Id second = subscribe([](double) {});
    EXPECT_TRUE(clock_.running());
    clock_.unsubscribe(first);
    EXPECT_TRUE(clock_.running());
    clock_.unsubscribe(second);
    EXPECT_FALSE(clock_.running());
    EXPECT_FALSE(clock_.is_subscribed(second));
}

TEST_F(Clock, EachFrameCallsEverySubscriberInOrderWithTheElapsedSeconds)
{
    std::vector<std::pair<int, double>> calls;
    subscribe([&calls](double elapsed) { calls.emplace_back(1, elapsed); });
    subscribe([&calls](double elapsed) { calls.emplace_back(2, elapsed); });
    clock_.tick(0.016);
    clock_.tick(0.5);
    EXPECT_EQ(calls, (std::vector<std::pair<int, double>>{{1, 0.016}, {2, 0.016}, {1, 0.5}, {2, 0.5}}));
}

TEST_F(Clock, ASubscriberThatLeavesInsideAFrameMayTakeALaterOneWithIt)
{
    std::vector<int> calls;
    // Both ids exist before the callbacks, which capture them by reference and read them when the
    // frame runs, after later has got its real value.
    FrameClock::Id later = 0;
    FrameClock::Id first = 0;
    first = subscribe([&](double) {
        calls.push_back(1);
        clock_.unsubscribe(first);
        clock_.unsubscribe(later);
    });
    later = subscribe([&](double) { calls.push_back(2); });
    // The first frame records 1 and removes both, so the second subscriber must be skipped within
    // that same frame. The second frame finds nobody.
    clock_.tick(0.016);
    clock_.tick(0.016);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_FALSE(clock_.running());
}

TEST_F(Clock, ASubscriberThatJoinsInsideAFrameIsCalledFromTheNextOne)
{
    std::vector<int> calls;
    bool joined = false;
    subscribe([&](double) {
        calls.push_back(1);
        // The flag lets the newcomer join once. The first frame records 1, the second 1 and then
        // 2.
        if (!joined) {
            joined = true;
            subscribe([&calls](double) { calls.push_back(2); });
        }
    });
    clock_.tick(0.016);
    clock_.tick(0.016);
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

}  // namespace
}  // namespace tuckery
