/*
 * Renders icons and a round button offscreen and counts their pixels by colour, to show that a
 * drawing comes out in the colour asked for with no darker parts left over. Each icon case goes
 * through UI::icon and the shared render helper into coverage_of, whose counts are held against
 * thresholds at two pixel densities. Recolouring is also checked directly on a two-pixel image,
 * where the exact alpha can be worked out. The round button repeats the count for a drawing shown
 * in its own ink.
 */
#include "Pixels.h"
#include "core/Palette.h"
#include "ui/KitButton.h"
#include "ui/Picture.h"
#include "ui/UI.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>
#include <string>

namespace tuckery::testing {
namespace {

// Opaque white as the asked colour leaves a drawing in its own colours, as the two star cases
// below expect.
constexpr Color AS_DRAWN = {1.0, 1.0, 1.0, 1.0};

// The opaque pixels of a rendered widget, and how many are within a few levels of a colour.
struct Coverage {
    int opaque = 0;
    int matching = 0;
    int darker = 0;  // opaque pixels well darker than the colour
};

// Pixels under alpha 250 are skipped, since smoothed edges are partly clear and would blur the
// count. Darkness compares the sum of the three channels, each 0 to 1, with a margin of 0.1, which
// is about 25 of 255 levels shared among them.
Coverage coverage_of(QWidget& widget, const Color& colour, double dpr)
{
    const QImage shot = render(widget, dpr);
    Coverage c;
    const double lightness = colour.r + colour.g + colour.b;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            if (p.alpha() < 250) {
                continue;
            }
            ++c.opaque;
            c.matching += within(p, colour, 6) ? 1 : 0;
            c.darker += p.redF() + p.greenF() + p.blueF() < lightness - 0.1 ? 1 : 0;
        }
    }
    return c;
}

struct IconCase {
    const char* name;
    const char* path;
    Color asked;
    Color seen;  // the colour the drawing's solid parts show in
};

class IconTint : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconTint, SolidPartsShowTheColourAskedForAndNothingDarker)
{
    const IconCase& c = GetParam();
    // The second density doubles both sides, so the least number of opaque pixels grows with the
    // square: 30 at 1.0, 120 at 2.0.
    for (const double dpr : {1.0, 2.0}) {
        std::unique_ptr<Picture> icon(UI::icon(c.path, 40, c.asked));
        icon->resize(40, 40);
        const Coverage seen = coverage_of(*icon, c.seen, dpr);
        // An empty picture would pass the check for darker pixels, so the test has to end here if
        // too little was drawn.
        ASSERT_GT(seen.opaque, 30 * dpr * dpr) << "at " << dpr;
        EXPECT_GT(seen.matching, seen.opaque * 9 / 10) << "at " << dpr;
        EXPECT_EQ(seen.darker, 0) << "at " << dpr;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Icons, IconTint,
    ::testing::Values(IconCase{"InkLeafIsInk", "assets/icons/leaf.svg", Palette::INK, Palette::INK},
                      IconCase{"MutedLeafIsMuted", "assets/icons/leaf.svg", Palette::MUTED, Palette::MUTED},
                      IconCase{"GoldSettingsAreGold", "assets/icons/settings.svg", Palette::GOLD, Palette::GOLD},
                      IconCase{"GoldStarAsDrawnIsGold", "assets/icons/star_gold.svg", AS_DRAWN, Palette::GOLD},
                      IconCase{"WhiteStarAsDrawnIsWhite", "assets/icons/star_white.svg", AS_DRAWN, Palette::WHITE},
                      IconCase{"WhiteStarAskedMutedIsMuted", "assets/icons/star_white.svg", Palette::MUTED,
                               Palette::MUTED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IconTint, ATranslucentColourKeepsTheDrawingsCoverageTimesItsAlpha)
{
    // Two pixels of one ink colour, one opaque and one at alpha 102. The asked colour replaces the
    // ink while the alphas multiply: 255 gives 128, and 102 × 128 / 255 gives 51.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(74, 53, 40, 255));
    image.setPixelColor(1, 0, QColor(74, 53, 40, 102));
    // Converted to plain ARGB32 so that the colours are read from a known format without
    // premultiplied alpha.
    const QImage seen = Picture::recoloured(image, QColor(140, 116, 96, 128)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(seen.pixelColor(0, 0).alpha(), 128);
    EXPECT_NEAR(seen.pixelColor(0, 0).red(), 140, 2);
    EXPECT_NEAR(seen.pixelColor(0, 0).blue(), 96, 2);
    EXPECT_EQ(seen.pixelColor(1, 0).alpha(), 102 * 128 / 255);
    // At alpha 51 rounding weighs more on the colour, hence a tolerance of 4 where the opaque
    // pixel has 2.
    EXPECT_NEAR(seen.pixelColor(1, 0).green(), 116, 4);
}

TEST(RoundButton, ShowsItsDrawingAsDrawn)
{
    std::unique_ptr<KitButton> button(UI::round_button("assets/icons/undo.svg"));
    button->resize(48, 48);
    const QImage shot = render(*button, 2.0);
    int ink = 0;
    int darker = 0;
    // The same channel sum and margin as in coverage_of, here without skipping pixels for the ink
    // count.
    const double ink_lightness = Palette::INK.r + Palette::INK.g + Palette::INK.b;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor p = shot.pixelColor(x, y);
            ink += within(p, Palette::INK, 6) ? 1 : 0;
            darker += p.alpha() > 250 && p.redF() + p.greenF() + p.blueF() < ink_lightness - 0.1 ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 60);
    EXPECT_EQ(darker, 0);
}

}  // namespace
}  // namespace tuckery::testing
