// Clearer text in the kit: the smallest base size, the clear variants of text colours, buttons
// whose text reads in every state, locked cards drawn whole; all applied again when the setting
// changes, and all as before while it is off.

#include "ui/UI.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/KitButton.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace tuckery {
namespace {

using testing::TempDir;

// Fixture over a save in a temporary folder and a page that is never shown. Tests parent labels
// and cards to page_, change a setting, and have UI::apply_scale walk the page so that widgets
// already built take it up. Buttons and the ring colour are tested without being on the page.
class ClearTextKit : public ::testing::Test {
protected:
    // The setting is stored before the walk, since apply_scale can show just the value in force
    // when it runs.
    void set_clear(bool on)
    {
        save_->set_setting("clear_text", on);
        UI::apply_scale(&page_);  // as the shell does on every settings change
    }
    // Parenting puts the widget within apply_scale's reach and lets page_ delete it with the
    // fixture, so the returned pointer is not an owner.
    template <typename W>
    W* on_page(W* widget)
    {
        widget->setParent(&page_);
        return widget;
    }
    QColor text_colour(const QLabel* label) const { return label->palette().color(QPalette::WindowText); }

    // Declared before save_ because the save is built from its path. Members are destroyed in
    // reverse order: page_ with its widgets first, then the save, then the folder.
    TempDir dir_;
    std::optional<SaveGame> save_{std::in_place, dir_.path()};
    QWidget page_;
};

TEST_F(ClearTextKit, SmallTextGrowsToTheSmallestBaseAndLargerTextStays)
{
    save_->set_setting("ui_scale", 1.3);
    QLabel* small = on_page(UI::label("v0.9", 8));
    QLabel* body = on_page(UI::label("Welcome", 12));
    // 8 × 1.3 is 10.4, shown as 10. With clear text on, the base 8 counts as 11, while 12 is
    // already above that and shows 12 × 1.3 = 15.6 as 16.
    ASSERT_EQ(small->font().pixelSize(), 10);
    set_clear(true);
    EXPECT_EQ(small->font().pixelSize(), 14);  // 11 × 1.3
    EXPECT_EQ(body->font().pixelSize(), 16);
    EXPECT_EQ(small->property(UI::BASE_FONT_SIZE).toInt(), 8) << "the base asked for is kept";
    set_clear(false);
    EXPECT_EQ(small->font().pixelSize(), 10);
}

TEST_F(ClearTextKit, TextColoursShowTheirClearVariantAndComeBack)
{
    QLabel* caption = on_page(UI::label("Guest of the day", 11, Palette::MUTED));
    QLabel* main = on_page(UI::label("Tuckery", 38));
    set_clear(true);
    EXPECT_EQ(text_colour(caption), UI::qcolor(Palette::MUTED_CLEAR));
    EXPECT_EQ(text_colour(main), UI::qcolor(Palette::INK));
    // The caller still names the plain colour while clear text is on. The label shows the clear
    // variant and remembers RED itself, to show once the setting goes off.
    UI::set_text_color(caption, Palette::RED);  // a status line's new message
    EXPECT_EQ(text_colour(caption), UI::qcolor(Palette::RED_CLEAR));
    set_clear(false);
    EXPECT_EQ(text_colour(caption), UI::qcolor(Palette::RED));
}

TEST_F(ClearTextKit, ALockedCardIsDrawnWholeAndFadesAgainWhenTheSettingGoesOff)
{
    QWidget* card = on_page(new QWidget);
    UI::set_locked_opacity(card, 0.55);
    // No effect counts as fully opaque, so the card may either lose its effect or keep one at 1.0
    // while clear text is on.
    const auto opacity = [card] {
        const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    };
    EXPECT_DOUBLE_EQ(opacity(), 0.55);
    set_clear(true);
    EXPECT_DOUBLE_EQ(opacity(), 1.0);
    set_clear(false);
    EXPECT_DOUBLE_EQ(opacity(), 0.55);
}

// Every settings change walks the whole app (a volume slider's drag makes many): a locked card
// keeps the fade it has rather than being given a new one to draw through.
TEST_F(ClearTextKit, ALockedCardKeepsItsFadeThroughASettingsChange)
{
    QWidget* card = on_page(new QWidget);
    UI::set_locked_opacity(card, 0.55);
    // A QPointer turns null when its object is deleted. Giving a widget a new effect deletes the
    // old one, so this catches a replacement even if the new effect lands at the same address.
    const QPointer<QGraphicsEffect> fade = card->graphicsEffect();
    ASSERT_FALSE(fade.isNull());
    save_->set_setting("music_volume", 0.4);
    UI::apply_scale(&page_);
    EXPECT_FALSE(fade.isNull());
    EXPECT_EQ(card->graphicsEffect(), fade.data());
}

// A kit button in one of its states.
struct ButtonCase {
    // Becomes part of the test's name through the generator below, so it has to be unique and made
    // of letters, digits or underscores.
    const char* name;
    // A factory rather than a button: the cases are built while tests are registered, and a
    // QWidget needs a QApplication first. The caller owns the result.
    std::function<KitButton*()> make;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// ClearTextKit already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ClearButton : public ClearTextKit, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ClearButton, ReachesTheTextContrastInEveryState)
{
    std::unique_ptr<KitButton> button(GetParam().make());
    const KitButton::Look& look = button->look();
    // look.clear is dereferenced below, so a button without clear colours has to end the test
    // here.
    ASSERT_TRUE(look.clear);
    const Color words = UI::color_of(look.clear->text);
    // One text colour serves all four fills, so it has to reach the contrast on the least
    // favourable of them.
    for (const QColor& fill : {look.clear->fill, look.clear->hovered, look.clear->pressed, look.clear->focused}) {
        EXPECT_GE(Color::contrast(words, UI::color_of(fill)), Palette::TEXT_CONTRAST) << fill.name().toStdString();
    }
    // The button has no parent, so apply_scale on page_ does not reach it: its current colours
    // have to follow the stored setting without that walk.
    set_clear(true);
    EXPECT_EQ(button->current_text(), look.clear->text);
    EXPECT_EQ(button->current_fill(), look.clear->fill);
    set_clear(false);
    EXPECT_EQ(button->current_text(), look.text) << "as before while the setting is off";
    EXPECT_EQ(button->current_fill(), look.box.fill);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ClearButton,
    ::testing::Values(ButtonCase{"Primary", [] { return UI::button("Check in", true); }},
                      ButtonCase{"Secondary", [] { return UI::button("Guest Book"); }},
                      ButtonCase{"Red", [] { return UI::red_button("Quit"); }},
                      ButtonCase{"RedWordsOnPaper",
                                 [] { return new KitButton("Restart", UI::button_look(Palette::PAPER, Palette::RED)); }},
                      ButtonCase{"GoldTab",
                                 [] { return new KitButton("Avatar", UI::button_look(Palette::GOLD, Palette::INK)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClearTextKit, ThePrimaryButtonKeepsItsOrangeUnderInkAndTheRedOneDeepensItsRed)
{
    std::unique_ptr<KitButton> primary(UI::button("Check in", true));
    std::unique_ptr<KitButton> red(UI::red_button("Quit"));
    EXPECT_EQ(primary->look().clear->fill, UI::qcolor(Palette::ORANGE));
    EXPECT_EQ(primary->look().clear->text, UI::qcolor(Palette::INK));
    EXPECT_EQ(red->look().clear->fill, UI::qcolor(Palette::RED_CLEAR));
    EXPECT_EQ(red->look().clear->text, UI::qcolor(Palette::WHITE));
}

TEST_F(ClearTextKit, TheRingGoldDeepensOnlyUnderClearerText)
{
    EXPECT_EQ(UI::ring_gold(), Palette::GOLD);
    // No apply_scale here: the next call to ring_gold has to pick up the stored setting by itself.
    save_->set_setting("clear_text", true);
    EXPECT_EQ(UI::ring_gold(), Palette::RING_CLEAR);
}

}  // namespace
}  // namespace tuckery
