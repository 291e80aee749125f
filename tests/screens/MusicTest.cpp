#include "screens/Music.h"

#include "ShellFixture.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tuckery {
namespace {

struct VolumeCase {
    double volume;
    double db;
    double gain;
};

class MusicVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(MusicVolume, SettingBecomesDecibelsThenTheOutputsLinearGain)
{
    const VolumeCase c = GetParam();
    EXPECT_NEAR(Music::volume_db(c.volume), c.db, 0.05);
    EXPECT_NEAR(Music::linear_gain(Music::volume_db(c.volume)), c.gain, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, MusicVolume,
                         ::testing::Values(VolumeCase{1.0, 0.0, 1.0}, VolumeCase{0.7, -3.1, 0.7},
                                           VolumeCase{0.5, -6.02, 0.5}, VolumeCase{0.0, -60.0, 0.001},
                                           VolumeCase{0.0005, -60.0, 0.001}));

using MusicTest = testing::ShellFixture;

TEST_F(MusicTest, FollowsTheMusicSwitchAndAlwaysHoldsTheLoungeStream)
{
    Main& shell = start(true);
    Music* music = shell.music();
    music->open_stream();  // the shell opens it once its first frame is painted
    EXPECT_EQ(music->player()->source().toString(), QString::fromLatin1(Music::SOURCE));
    EXPECT_EQ(music->player()->loops(), QMediaPlayer::Infinite);
    EXPECT_TRUE(music->playing());

    save->set_setting("music", false);
    EXPECT_FALSE(music->playing());
    save->set_setting("music", true);
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(music->player()->source().toString(), QString::fromLatin1(Music::SOURCE));
}

TEST_F(MusicTest, VolumeFollowsTheSliderSetting)
{
    Main& shell = start(true);
    shell.music()->open_stream();
    save->set_setting("music_volume", 0.25);
    EXPECT_NEAR(shell.music()->player()->audioOutput()->volume(), 0.25, 1e-4);
    save->set_setting("music_volume", 3.0);  // a damaged value is clamped
    EXPECT_NEAR(shell.music()->player()->audioOutput()->volume(), 1.0, 1e-4);
}

TEST_F(MusicTest, TheStreamOpensOnceTheFirstFrameIsPainted)
{
    Main& shell = start();
    shell.repaint();
    QApplication::processEvents();
    ASSERT_NE(shell.music()->player(), nullptr);
    EXPECT_FALSE(shell.music()->playing());  // the music switch is off in this save
}

}  // namespace
}  // namespace tuckery
