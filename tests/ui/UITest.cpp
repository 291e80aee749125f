// The kit's settings-driven answers: text scale, vibration, placement hint, screen insets.

#include "ui/UI.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/Vibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace tuckery {
namespace {

using testing::TempDir;

// Keeps a running save for the kit to read its settings from. The folder is declared first and so
// is destroyed last, after the save that writes into it.
class WithSave : public ::testing::Test {
protected:
    TempDir dir_;
    std::optional<SaveGame> save_{std::in_place, dir_.path()};
};

struct ScaleCase {
    int base;
    int at_1_0;
    int at_1_15;
    int at_1_3;
};

class ScaledSize : public ::testing::TestWithParam<ScaleCase> {};

// 10 at 1.15 is 11.5 and becomes 12, and 15 at 1.3 is 19.5 and becomes 20; 8 at 1.15 is 9.2 and
// stays at 9.
TEST_P(ScaledSize, RoundsHalvesAwayFromZeroAtEachOfferedScale)
{
    const ScaleCase c = GetParam();
    EXPECT_EQ(UI::scaled_size(c.base, 1.0), c.at_1_0);
    EXPECT_EQ(UI::scaled_size(c.base, 1.15), c.at_1_15);
    EXPECT_EQ(UI::scaled_size(c.base, 1.3), c.at_1_3);
}

INSTANTIATE_TEST_SUITE_P(BaseSizesTheGameUses, ScaledSize,
                         ::testing::Values(ScaleCase{8, 8, 9, 10}, ScaleCase{9, 9, 10, 12}, ScaleCase{10, 10, 12, 13},
                                           ScaleCase{11, 11, 13, 14}, ScaleCase{12, 12, 14, 16},
                                           ScaleCase{13, 13, 15, 17}, ScaleCase{14, 14, 16, 18},
                                           ScaleCase{15, 15, 17, 20}, ScaleCase{16, 16, 18, 21},
                                           ScaleCase{17, 17, 20, 22}, ScaleCase{18, 18, 21, 23},
                                           ScaleCase{19, 19, 22, 25}, ScaleCase{20, 20, 23, 26},
                                           ScaleCase{22, 22, 25, 29}, ScaleCase{24, 24, 28, 31},
                                           ScaleCase{26, 26, 30, 34}, ScaleCase{38, 38, 44, 49}));

// 10 at half scale would be 5, and 6 is too small even unscaled; both are raised to 8.
TEST(ScaledSizeBounds, NeverGoesBelowEight)
{
    EXPECT_EQ(UI::scaled_size(6, 1.0), 8);
    EXPECT_EQ(UI::scaled_size(10, 0.5), 8);
}

// Converting 1.6e301 or a NaN to int is undefined in C++, so the limits have to be applied while
// the size is still a double.
TEST(ScaledSizeBounds, AnAbsurdScaleStillGivesAUsableSize)
{
    EXPECT_EQ(UI::scaled_size(16, 1e300), UI::MAX_FONT_SIZE);
    EXPECT_EQ(UI::scaled_size(16, std::numeric_limits<double>::quiet_NaN()), UI::MIN_FONT_SIZE);
}

TEST(NoSaveService, GivesScaleOneSilenceAndTheDoubleTapHint)
{
    // Stops here if another test's save were still running, as the answers below would then come
    // from its settings.
    ASSERT_EQ(SaveGame::instance(), nullptr);
    std::vector<int> pulses;
    Vibration::set_test_motor([&pulses](int ms) { pulses.push_back(ms); });
    UI::haptic(true);
    // The motor holds a reference to the local vector, so it is taken out before that vector goes.
    Vibration::set_test_motor({});
    EXPECT_TRUE(pulses.empty());
    EXPECT_DOUBLE_EQ(UI::ui_scale(), 1.0);
    EXPECT_EQ(UI::place_hint(), QStringLiteral("Tap = X · Double-tap or right-click = check in"));
}

struct ScaleSetting {
    const char* what;
    json stored;
    double scale;
};

void PrintTo(const ScaleSetting& c, std::ostream* out) { *out << c.what; }

// WithSave is already a Test, so the parameter comes through WithParamInterface; TestWithParam
// would bring in a second Test base.
class UiScaleSetting : public WithSave, public ::testing::WithParamInterface<ScaleSetting> {};

TEST_P(UiScaleSetting, IsTheStoredPositiveFiniteNumberOrElseOne)
{
    save_->set_setting("ui_scale", GetParam().stored);
    EXPECT_DOUBLE_EQ(UI::ui_scale(), GetParam().scale);
}

// Text counts only if all of it, apart from surrounding white space, is a plain decimal number:
// "1.3x" and "0x2" give 1.0, while "+1.3" and ".5" are read. Zero, negative and non-finite values
// fall back to 1.0 too, whether stored as numbers or as text.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, UiScaleSetting,
    ::testing::Values(ScaleSetting{"offered", 1.15, 1.15}, ScaleSetting{"whole", 1, 1.0},
                      ScaleSetting{"written_directly", 2.0, 2.0}, ScaleSetting{"zero", 0, 1.0},
                      ScaleSetting{"negative", -1, 1.0}, ScaleSetting{"numeric_text", "1.3", 1.3},
                      ScaleSetting{"other_text", "large", 1.0}, ScaleSetting{"text_with_tail", "1.3x", 1.0},
                      ScaleSetting{"text_with_a_plus", "+1.3", 1.3}, ScaleSetting{"text_without_a_leading_digit", ".5", 0.5},
                      ScaleSetting{"text_with_a_trailing_point", "2.", 2.0},
                      ScaleSetting{"text_in_white_space", " 1.15\n", 1.15}, ScaleSetting{"empty_text", "", 1.0},
                      ScaleSetting{"zero_text", "0", 1.0}, ScaleSetting{"infinite_text", "inf", 1.0},
                      ScaleSetting{"text_too_large_for_a_real", "1e999", 1.0}, ScaleSetting{"nan_text", "nan", 1.0},
                      ScaleSetting{"hexadecimal_text", "0x2", 1.0},
                      ScaleSetting{"boolean", true, 1.0}, ScaleSetting{"missing", nullptr, 1.0},
                      ScaleSetting{"infinite", std::numeric_limits<double>::infinity(), 1.0}),
    [](const auto& info) { return std::string(info.param.what); });

// The call without a scale takes it from the setting: 10 times 2.0 is 20.
TEST_F(WithSave, AStoredScaleOfTwoShowsBaseTenAtTwenty)
{
    save_->set_setting("ui_scale", 2.0);
    EXPECT_EQ(UI::scaled_size(10), 20);
}

class Haptics : public WithSave {
protected:
    Haptics()
    {
        save_->set_setting("haptics", true);
    }
    // The motor writes into this fixture's list, so it must be removed before the list is
    // destroyed.
    ~Haptics() override { Vibration::set_test_motor({}); }

    // With a test motor set, the pulse lengths land in the list instead of in a real vibrator.
    void pretend_android()
    {
        Vibration::set_test_motor([this](int ms) { pulses_.push_back(ms); });
    }

    std::vector<int> pulses_;
};

TEST_F(Haptics, OnAndroidAWeakPulseLasts18AndAStrongOne55)
{
    pretend_android();
    // No argument means a weak pulse, so the first two calls must both give 18.
    UI::haptic();
    UI::haptic(false);
    UI::haptic(true);
    EXPECT_EQ(pulses_, (std::vector<int>{18, 18, 55}));
}

TEST_F(Haptics, SwitchedOffNothingVibrates)
{
    pretend_android();
    save_->set_setting("haptics", false);
    UI::haptic(true);
    EXPECT_TRUE(pulses_.empty());
}

TEST_F(WithSave, PlaceHintFollowsThePlacementMode)
{
    save_->set_setting("double_tap_place", true);
    EXPECT_EQ(UI::place_hint(), QStringLiteral("Tap = X · Double-tap or right-click = check in"));
    save_->set_setting("double_tap_place", false);
    EXPECT_EQ(UI::place_hint(), QStringLiteral("Tap = X · Hold or right-click = check in"));
}

TEST(ScreenInsets, OnADesktopAreTwentyAboveAndFourteenBelow)
{
    // The two insets below hold for a desktop only, so the test ends here on a phone.
    ASSERT_FALSE(UI::is_mobile());
    EXPECT_EQ(UI::safe_top(), 20);
    EXPECT_EQ(UI::safe_bottom(), 14);
}

}  // namespace
}  // namespace tuckery
