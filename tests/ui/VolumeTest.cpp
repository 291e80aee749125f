// The decibel rule that the music and the sound effects share.

#include "ui/Volume.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>

namespace tuckery {
namespace {

struct VolumeCase {
    double volume;
    double db;
    double gain;
};

class VolumeRule : public ::testing::TestWithParam<VolumeCase> {};

// Decibels are 20 times the base-ten logarithm of the volume, with a floor at -60: 0.5 gives
// -6.02, while 0.0005 would give about -66 and is raised to -60. The way back, 10 to the power of
// -60/20, is 0.001, so volume zero still has a tiny gain.
TEST_P(VolumeRule, SettingBecomesDecibelsThenTheOutputsLinearGain)
{
    const VolumeCase c = GetParam();
    EXPECT_NEAR(Volume::decibels(c.volume), c.db, 0.05);
    EXPECT_NEAR(Volume::linear_gain(Volume::decibels(c.volume)), c.gain, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Table, VolumeRule,
                         ::testing::Values(VolumeCase{1.0, 0.0, 1.0}, VolumeCase{0.7, -3.1, 0.7},
                                           VolumeCase{0.5, -6.02, 0.5}, VolumeCase{0.0, -60.0, 0.001},
                                           VolumeCase{0.0005, -60.0, 0.001}));

TEST(VolumeOfSetting, ClampsAStoredValueAndFallsBackForOneThatIsNoNumber)
{
    EXPECT_NEAR(Volume::of_setting("sfx_volume", 0.5), 0.5, 1e-4);  // no save service
    const testing::TempDir dir;
    std::optional<SaveGame> save{std::in_place, dir.path()};
    EXPECT_NEAR(Volume::of_setting("sfx_volume", 0.5), 0.8, 1e-4);  // the stored default
    save->set_setting("sfx_volume", 3.0);
    EXPECT_NEAR(Volume::of_setting("sfx_volume", 0.5), 1.0, 1e-4);
    save->set_setting("sfx_volume", -1.0);
    // -1 is clamped to 0, which the -60 dB floor turns into 0.001.
    EXPECT_NEAR(Volume::of_setting("sfx_volume", 0.5), 0.001, 1e-6);
    save->set_setting("sfx_volume", "loud");
    // Text that is no number yields the caller's fallback of 0.5, not the stored default of 0.8.
    EXPECT_NEAR(Volume::of_setting("sfx_volume", 0.5), 0.5, 1e-4);
}

}  // namespace
}  // namespace tuckery
