#include "core/Palette.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tuckery {
namespace {

TEST(Palette, RegionColoursRepeatEveryEightLabels)
{
    for (int label = 0; label < 8; ++label) {
        EXPECT_EQ(Palette::region_color(label + 8), Palette::region_color(label));
        for (int other = label + 1; other < 8; ++other) {
            EXPECT_NE(Palette::region_color(label), Palette::region_color(other)) << label << " vs " << other;
        }
    }
}

TEST(Contrast, RunsFromOneForAColourOnItselfToTwentyOneForBlackOnWhite)
{
    EXPECT_DOUBLE_EQ(Color::contrast(Palette::PAPER, Palette::PAPER), 1.0);
    EXPECT_NEAR(Color::contrast(Color::hex(0x000000), Color::hex(0xffffff)), 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(Color::contrast(Palette::INK, Palette::CREAM), Color::contrast(Palette::CREAM, Palette::INK));
    // The game's own colours as measured: white on orange, muted and gold on paper.
    EXPECT_NEAR(Color::contrast(Palette::WHITE, Palette::ORANGE), 2.2, 0.05);
    EXPECT_NEAR(Color::contrast(Palette::MUTED, Palette::PAPER), 3.4, 0.05);
    EXPECT_NEAR(Color::contrast(Palette::GOLD, Palette::PAPER), 1.5, 0.05);
}

// A text colour under clearer text, on a surface the game draws that text on.
struct TextPair {
    const char* name;
    Color text;  // as a screen asks for it
    Color ground;
};

void PrintTo(const TextPair& pair, std::ostream* out) { *out << pair.name; }

class ClearTextPair : public ::testing::TestWithParam<TextPair> {};

TEST_P(ClearTextPair, ReachesTheTextContrast)
{
    const Color shown = Palette::clear_text(GetParam().text);
    EXPECT_GE(Color::contrast(shown, GetParam().ground), Palette::TEXT_CONTRAST);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPairInUse, ClearTextPair,
    ::testing::Values(
        // Main text and secondary text on every light surface: pages, panels, cards, dialogs,
        // hovered and pressed cards, the gold of a selected card.
        TextPair{"InkOnCream", Palette::INK, Palette::CREAM}, TextPair{"InkOnPaper", Palette::INK, Palette::PAPER},
        TextPair{"InkOnPaperDark", Palette::INK, Palette::PAPER_DARK}, TextPair{"InkOnWhite", Palette::INK, Palette::WHITE},
        TextPair{"InkOnGold", Palette::INK, Palette::GOLD},
        TextPair{"InkOnPressedPaper", Palette::INK, Palette::PAPER.darkened(0.07)},
        TextPair{"MutedOnCream", Palette::MUTED, Palette::CREAM}, TextPair{"MutedOnPaper", Palette::MUTED, Palette::PAPER},
        TextPair{"MutedOnPaperDark", Palette::MUTED, Palette::PAPER_DARK},
        TextPair{"MutedOnWhite", Palette::MUTED, Palette::WHITE}, TextPair{"MutedOnGold", Palette::MUTED, Palette::GOLD},
        // Gold words: "Selected" and "Unlocked" on cards, the gift line on the page.
        TextPair{"GoldOnPaper", Palette::GOLD, Palette::PAPER}, TextPair{"GoldOnWhite", Palette::GOLD, Palette::WHITE},
        TextPair{"GoldOnCream", Palette::GOLD, Palette::CREAM}, TextPair{"DeepGoldOnGold", Palette::GOLD_DEEP, Palette::GOLD},
        // Warnings, requirements and the red titles, on the page, on cards and on secondary buttons.
        TextPair{"RedOnCream", Palette::RED, Palette::CREAM}, TextPair{"RedOnPaper", Palette::RED, Palette::PAPER},
        TextPair{"RedOnPaperDark", Palette::RED, Palette::PAPER_DARK},
        TextPair{"RedOnPressedPaper", Palette::RED, Palette::PAPER.darkened(0.07)},
        // The streak's orange, on the page.
        TextPair{"OrangeOnCream", Palette::ORANGE, Palette::CREAM}, TextPair{"OrangeOnPaper", Palette::ORANGE, Palette::PAPER},
        // A guest's own colour, on its card and on the detail card.
        TextPair{"AccentOnPaper", Color::hex(0xb8862b), Palette::PAPER},
        TextPair{"AccentOnCream", Color::hex(0x6f9bd1), Palette::CREAM}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClearText, KeepsAColourThatAlreadyReadsAndDarkensAnAccentNoFurtherThanNeeded)
{
    EXPECT_EQ(Palette::clear_text(Palette::INK), Palette::INK);
    const Color accent = Color::hex(0x6f9bd1);
    const Color shown = Palette::clear_text(accent);
    EXPECT_GE(Color::contrast(shown, Palette::CLEAR_GROUND), Palette::TEXT_CONTRAST);
    EXPECT_LT(Color::contrast(shown, Palette::CLEAR_GROUND), Palette::TEXT_CONTRAST + 1.0) << "darkened to it, not to black";
}

TEST(ClearText, GivesTheRedButtonsFillItsVariantUnderWhiteText)
{
    EXPECT_EQ(Palette::clear_fill(Palette::RED), Palette::RED_CLEAR);
    EXPECT_EQ(Palette::clear_fill(Palette::ORANGE), Palette::ORANGE);
    EXPECT_GE(Color::contrast(Palette::WHITE, Palette::RED_CLEAR), Palette::TEXT_CONTRAST);
}

class ClueRing : public ::testing::TestWithParam<int> {};

// The gold ring of a fixed clue and the border of a taken legend chip, on the tile or chip of
// each region colour.
TEST_P(ClueRing, StandsOutAtThreeToOneOnTheRegionColour)
{
    const Color tile = Palette::region_color(GetParam());
    EXPECT_LT(Color::contrast(Palette::GOLD, tile), 1.2) << "the plain gold all but vanishes";
    EXPECT_GE(Color::contrast(Palette::RING_CLEAR, tile), 3.0);
}

INSTANTIATE_TEST_SUITE_P(EveryRegion, ClueRing, ::testing::Range(0, 8));

}  // namespace
}  // namespace tuckery
