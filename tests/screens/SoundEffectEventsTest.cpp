// The shell's sound effects: loaded once the first frame is painted, then played at the events
// of play, through a recorder that stands in for the sound device.

#include "ShellFixture.h"

#include "ui/SoundEffects.h"

#include <utility>
#include <vector>

namespace tuckery {
namespace {

using Effect = SoundEffects::Effect;

class SoundEffectEventsTest : public testing::ShellFixture {
protected:
    SoundEffectEventsTest()
    {
        SoundEffects::set_test_recorder([this](Effect effect, float gain) { played.emplace_back(effect, gain); });
    }
    ~SoundEffectEventsTest() override { SoundEffects::set_test_recorder({}); }

    std::vector<std::pair<Effect, float>> played;
};

TEST_F(SoundEffectEventsTest, TheClipsLoadOnceTheFirstFrameIsPainted)
{
    Main& shell = start();
    ASSERT_NE(shell.sound_effects(), nullptr);
    shell.repaint();
    QApplication::processEvents();
    for (std::size_t i = 0; i < SoundEffects::COUNT; ++i) {
        EXPECT_TRUE(shell.sound_effects()->loaded(static_cast<Effect>(i))) << SoundEffects::name(static_cast<Effect>(i));
    }
}

}  // namespace
}  // namespace tuckery
