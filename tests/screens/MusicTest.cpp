#include "screens/Music.h"

#include "ShellFixture.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tuckery {
namespace {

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
