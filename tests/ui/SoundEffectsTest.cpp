// The sound effects' player: what it plays, at which gain, and when it stays silent.

#include "ui/SoundEffects.h"

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"

#include <QMediaDevices>
#include <QAudioDevice>
#include <QSoundEffect>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace tuckery {
namespace {

using Effect = SoundEffects::Effect;
using Played = std::vector<std::pair<Effect, float>>;

// Casts 0 to COUNT - 1 to Effect, so the enumerators must run from zero without gaps.
std::vector<Effect> all_effects()
{
    std::vector<Effect> all;
    for (std::size_t i = 0; i < SoundEffects::COUNT; ++i) {
        all.push_back(static_cast<Effect>(i));
    }
    return all;
}

class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest()
    {
        // The recorder is static and captures this fixture, so the destructor has to clear it; a
        // later play would otherwise write into a dead object.
        SoundEffects::set_test_recorder([this](Effect effect, float gain) { played.emplace_back(effect, gain); });
    }
    ~SoundEffectsTest() override { SoundEffects::set_test_recorder({}); }

    testing::TempDir dir;
    std::optional<SaveGame> save{std::in_place, dir.path() / "save"};
    Played played;
};

TEST_F(SoundEffectsTest, LoadsEveryClipFromTheShippedFilesAndPlaysEachAtTheDefaultVolume)
{
    SoundEffects player;
    player.load();
    for (const Effect effect : all_effects()) {
        SCOPED_TRACE(SoundEffects::path(effect));
        EXPECT_TRUE(player.loaded(effect));
        // Emptied for each effect, so the size of 1 below counts this play alone.
        played.clear();
        SoundEffects::play(effect);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].first, effect);
        EXPECT_NEAR(played[0].second, 0.8f, 1e-4);
    }
}

TEST_F(SoundEffectsTest, PlaysNothingWhileTheSwitchIsOffWhateverTheVolume)
{
    SoundEffects player;
    player.load();
    save->set_setting("sfx", false);
    // Full volume is tried as well as zero: the switch must win over the volume, not merely agree
    // with it.
    for (const double volume : {0.0, 0.5, 1.0}) {
        save->set_setting("sfx_volume", volume);
        for (const Effect effect : all_effects()) {
            SoundEffects::play(effect);
        }
    }
    EXPECT_TRUE(played.empty());
}

TEST_F(SoundEffectsTest, LeavesOutOnlyTheWhooshWhileMotionIsReduced)
{
    SoundEffects player;
    player.load();
    save->set_setting("reduce_motion", true);
    SoundEffects::play(Effect::Whoosh);
    SoundEffects::play(Effect::Tap);
    // A single entry shows that the whoosh left no trace, not even one at gain zero, and that the
    // tap kept its usual gain.
    EXPECT_EQ(played, (Played{{Effect::Tap, 0.8f}}));
}

TEST_F(SoundEffectsTest, KeepsSilentAClipWhoseFileIsMissingOrDamagedAndPlaysTheRest)
{
    // A private copy of the shipped clips, which can be deleted and damaged freely. It is filled
    // before the scoped store below takes over, while reads still reach the shipped files.
    const testing::TempDir store;
    for (const Effect effect : all_effects()) {
        const ResourceStore::Read shipped = ResourceStore::read(SoundEffects::path(effect));
        store.write(SoundEffects::path(effect), shipped.bytes);
    }
    std::filesystem::remove(store.path() / SoundEffects::path(Effect::Hint));
    const std::string tap = store.read(SoundEffects::path(Effect::Tap));
    store.write(SoundEffects::path(Effect::Tap), tap.substr(0, tap.size() / 2));  // cut short
    const ScopedResourceStore scoped(store.path());

    SoundEffects player;
    player.load();
    EXPECT_FALSE(player.loaded(Effect::Hint));
    EXPECT_FALSE(player.loaded(Effect::Tap));
    for (const Effect effect : {Effect::Hint, Effect::Tap, Effect::Mistake}) {
        SoundEffects::play(effect);
    }
    EXPECT_EQ(played, (Played{{Effect::Mistake, 0.8f}}));
}

TEST_F(SoundEffectsTest, PlaysNothingBeforeTheClipsAreLoadedOrWithoutAPlayer)
{
    SoundEffects::play(Effect::Tap);
    {
        // The three plays cover no player yet, a player without clips, and a player that had
        // loaded but is already destroyed.
        SoundEffects player;
        SoundEffects::play(Effect::Tap);
        player.load();
    }
    SoundEffects::play(Effect::Tap);
    EXPECT_TRUE(played.empty());
}

TEST(SoundEffectsWithoutADevice, LoadsNoClipAndStaysQuiet)
{
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has a sound device";
    }
    // Static because the message handler is a plain function pointer: its lambda can capture
    // nothing, but it can reach a static.
    static int messages = 0;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) { ++messages; });
    SoundEffects player;
    player.load();
    SoundEffects::play(Effect::Tap);
    // Put back before the checks, so messages from later tests go to the usual handler again.
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(player.loaded(Effect::Tap));
    // Without a device the player must not even create the Qt effect objects.
    EXPECT_TRUE(player.findChildren<QSoundEffect*>().isEmpty());
}

}  // namespace
}  // namespace tuckery
