/*
 * Checks that the music follows its switch, its volume setting and the shell's first paint, with
 * changes made through save reaching the running Music object. playing() and gain() report the
 * state Music holds, so the checks need no audible sound.
 */
#include "screens/Music.h"

#include "ShellFixture.h"
#include "screens/LoopPlayer.h"

#include <QMediaDevices>

namespace tuckery {
namespace {

using MusicTest = testing::ShellFixture;

TEST_F(MusicTest, FollowsTheMusicSwitch)
{
    Main& shell = start(true);
    Music* music = shell.music();
    music->open_stream();  // the shell opens it once its first frame is painted
    EXPECT_TRUE(music->playing());

    save->set_setting("music", false);
    EXPECT_FALSE(music->playing());
    save->set_setting("music", true);
    EXPECT_TRUE(music->playing());
}

TEST_F(MusicTest, VolumeFollowsTheSliderSetting)
{
    Main& shell = start(true);
    shell.music()->open_stream();
    EXPECT_NEAR(shell.music()->gain(), Music::DEFAULT_VOLUME, 1e-4);
    save->set_setting("music_volume", 0.25);
    EXPECT_NEAR(shell.music()->gain(), 0.25, 1e-4);
    save->set_setting("music_volume", 3.0);  // a damaged value is clamped
    EXPECT_NEAR(shell.music()->gain(), 1.0, 1e-4);
}

TEST_F(MusicTest, TheStreamOpensOnceTheFirstFrameIsPainted)
{
    Main& shell = start(true);
    // Starting the shell does not open the stream; the paint below does, once its events have run.
    EXPECT_FALSE(shell.music()->playing());
    shell.repaint();
    QApplication::processEvents();
    EXPECT_TRUE(shell.music()->playing());
}

TEST_F(MusicTest, WithoutASoundDeviceNothingIsDecodedOrPlayed)
{
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has a sound device";
    }
    Main& shell = start(true);
    shell.music()->open_stream();
    // No player is made without a device, yet playing() is still true below: it tells that music
    // is wanted, not that sound comes out.
    EXPECT_EQ(shell.music()->player(), nullptr);
    save->set_setting("music_volume", 0.5);  // and the settings still reach it without a fault
    EXPECT_TRUE(shell.music()->playing());
}

}  // namespace
}  // namespace tuckery
