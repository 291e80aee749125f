// The music's thread: the shipped loop decodes once into 16-bit samples that join up at the
// seam, damaged files decode to nothing, and the thread ends promptly whatever it is doing.

#include "screens/LoopPlayer.h"

#include "screens/Music.h"

#include "PcmSamples.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tuckery {
namespace {

using testing::samples_of;

QByteArray shipped_loop()
{
    return QByteArray::fromStdString(ResourceStore::read(Music::SOURCE).bytes);
}

TEST(LoopPlayerDecode, TheShippedLoopBecomesAMinuteOfStereoSamplesThatJoinUpAtTheSeam)
{
    const LoopPlayer::Pcm pcm = LoopPlayer::decode(shipped_loop());
    ASSERT_FALSE(pcm.samples.isEmpty());
    EXPECT_EQ(pcm.format.sampleFormat(), QAudioFormat::Int16);
    EXPECT_EQ(pcm.format.channelCount(), 2);
    EXPECT_EQ(pcm.format.sampleRate(), 44100);
    EXPECT_NEAR(pcm.format.durationForBytes(pcm.samples.size()) / 1e6, 68.57, 0.1);

    // Round the seam the wave moves on as it does between any two frames inside the loop: no
    // silence of the encoder's padding, no jump.
    const std::vector<qint16> samples = samples_of(pcm.samples);
    const std::size_t frames = samples.size() / 2;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        int steepest = 0;
        for (std::size_t frame = 1; frame < frames; ++frame) {
            steepest = std::max(steepest, std::abs(samples[2 * frame + channel] - samples[2 * (frame - 1) + channel]));
        }
        const int seam = std::abs(samples[channel] - samples[2 * (frames - 1) + channel]);
        EXPECT_LE(seam, steepest) << "channel " << channel;
        EXPECT_NE(samples[channel], 0) << "the loop starts in silence";
    }
}

class LoopPlayerDamaged : public ::testing::TestWithParam<QByteArray> {};

TEST_P(LoopPlayerDamaged, DecodesToNoSamples)
{
    EXPECT_TRUE(LoopPlayer::decode(GetParam()).samples.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Files, LoopPlayerDamaged,
                         ::testing::Values(QByteArray(), QByteArray("ID3 and nothing else"),
                                           QByteArray(4096, '\xff')));

TEST(LoopPlayerDecode, AFileCutShortDecodesToWhatItHolds)
{
    const QByteArray loop = shipped_loop();
    const LoopPlayer::Pcm pcm = LoopPlayer::decode(loop.left(loop.size() / 4));
    const double seconds = pcm.format.durationForBytes(pcm.samples.size()) / 1e6;
    EXPECT_GT(seconds, 10.0);
    EXPECT_LT(seconds, 25.0);
}

// Without a sound device (the device given names none here), the thread still takes every
// command and ends as soon as it is asked: at rest, mid-decoding or after it.
struct Moment {
    const char* name;
    int plays;
    int wait_ms;
};

class LoopPlayerEnding : public ::testing::TestWithParam<Moment> {};

TEST_P(LoopPlayerEnding, EndsPromptlyWhateverItIsDoing)
{
    {
        LoopPlayer player(ResourceStore::backend(), Music::SOURCE, QAudioDevice());
        player.start();
        for (int i = 0; i < GetParam().plays; ++i) {
            player.play(0.5f);
            player.stop();
            player.play(1.0f);
        }
        QThread::msleep(static_cast<unsigned long>(GetParam().wait_ms));
    }
    SUCCEED();  // the destructor joined the thread
}

INSTANTIATE_TEST_SUITE_P(Moments, LoopPlayerEnding,
                         ::testing::Values(Moment{"AtRest", 0, 0}, Moment{"AtOnceAfterAPlay", 1, 0},
                                           Moment{"MidDecoding", 1, 40}, Moment{"AfterTheDecoding", 3, 600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
