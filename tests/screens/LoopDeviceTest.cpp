// The decoded loop as an endless stream: it runs on past its end without a gap, hands out whole
// frames, scales by its gain from the next read, and plays nothing when there is no loop.

#include "screens/LoopDevice.h"

#include "PcmSamples.h"

#include <gtest/gtest.h>

#include <vector>

namespace tuckery {
namespace {

using testing::samples_of;

constexpr int FRAME = 4;  // two channels of 16-bit samples

// A loop of frames whose samples count up from first, so every position can be told apart.
QByteArray ramp(int frames, qint16 first = 1)
{
    std::vector<qint16> samples;
    for (int i = 0; i < frames * 2; ++i) {
        samples.push_back(static_cast<qint16>(first + i));
    }
    return {reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(qint16))};
}

// Reads size bytes in pieces of step bytes (or fewer at the end).
QByteArray read_in_steps(LoopDevice& loop, qint64 size, qint64 step)
{
    QByteArray read;
    while (read.size() < size) {
        const QByteArray piece = loop.read(std::min(step, size - read.size()));
        if (piece.isEmpty()) {
            break;
        }
        read += piece;
    }
    return read;
}

class LoopDeviceSteps : public ::testing::TestWithParam<int> {};

TEST_P(LoopDeviceSteps, RunsOnPastTheEndFromTheStartWithNoGap)
{
    const QByteArray pcm = ramp(10);
    LoopDevice loop(pcm, FRAME);
    const QByteArray read = read_in_steps(loop, 3 * pcm.size() + 2 * FRAME, GetParam() * FRAME);
    EXPECT_EQ(read, pcm + pcm + pcm + pcm.left(2 * FRAME));
    EXPECT_EQ(loop.offset(), 2 * FRAME);
}

INSTANTIATE_TEST_SUITE_P(PieceSizesInFrames, LoopDeviceSteps, ::testing::Values(1, 3, 9, 10, 11, 32));

TEST(LoopDevice, HandsOutWholeFramesOnly)
{
    LoopDevice loop(ramp(10), FRAME);
    char buffer[64];
    EXPECT_EQ(loop.read(buffer, 2 * FRAME + 3), 2 * FRAME);
    EXPECT_EQ(loop.read(buffer, 3), 0);
    EXPECT_EQ(loop.offset(), 2 * FRAME);
}

TEST(LoopDevice, DropsATornLastFrameSoEveryRoundStartsOnAFrame)
{
    const QByteArray whole = ramp(3);
    LoopDevice loop(whole + QByteArray(3, '\x7f'), FRAME);
    EXPECT_EQ(loop.read(2 * whole.size()), whole + whole);
}

TEST(LoopDevice, ScalesFromTheNextReadByItsGain)
{
    LoopDevice loop(ramp(2, -3), FRAME);  // samples -3, -2, -1, 0
    EXPECT_EQ(samples_of(loop.read(2 * FRAME)), (std::vector<qint16>{-3, -2, -1, 0}));
    loop.set_gain(0.5f);
    EXPECT_EQ(samples_of(loop.read(2 * FRAME)), (std::vector<qint16>{-2, -1, -1, 0}));  // halves round away from 0
    loop.set_gain(0.0f);
    EXPECT_EQ(samples_of(loop.read(2 * FRAME)), (std::vector<qint16>{0, 0, 0, 0}));
    loop.set_gain(1.0f);
    EXPECT_EQ(samples_of(loop.read(2 * FRAME)), (std::vector<qint16>{-3, -2, -1, 0}));
}

TEST(LoopDevice, KeepsItsGainWithinZeroAndOne)
{
    LoopDevice loop(ramp(1, 1000), FRAME);
    loop.set_gain(4.0f);
    EXPECT_EQ(loop.gain(), 1.0f);
    EXPECT_EQ(samples_of(loop.read(FRAME)), (std::vector<qint16>{1000, 1001}));
    loop.set_gain(-1.0f);
    EXPECT_EQ(loop.gain(), 0.0f);
}

TEST(LoopDevice, StartsOverFromTheBeginningOnReset)
{
    const QByteArray pcm = ramp(5);
    LoopDevice loop(pcm, FRAME);
    loop.read(3 * FRAME);
    EXPECT_TRUE(loop.reset());
    EXPECT_EQ(loop.offset(), 0);
    EXPECT_EQ(loop.read(pcm.size()), pcm);
}

TEST(LoopDevice, WithoutALoopItHasNothingToGive)
{
    LoopDevice loop(QByteArray(), FRAME);
    EXPECT_EQ(loop.bytesAvailable(), 0);
    EXPECT_TRUE(loop.read(64).isEmpty());
    LoopDevice torn(QByteArray(3, '\1'), FRAME);  // less than one frame
    EXPECT_TRUE(torn.read(64).isEmpty());
}

}  // namespace
}  // namespace tuckery
