// The kit's builders: sizes, fonts and the text scale on built widgets, and what they draw,
// read back from rendered pixels.

#include "ui/UI.h"

#include "Pixels.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/BoxShadow.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/Version.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>

namespace tuckery {
namespace {

using testing::near;
using testing::TempDir;
using testing::within;

// Gives 0 for a widget without the property, so tests for a missing base ask the property's
// isValid instead.
int base_of(const QWidget* widget) { return widget->property(UI::BASE_FONT_SIZE).toInt(); }

// Compares colours as #rrggbb, which drops alpha and the finer steps QColor keeps beyond 8 bits,
// and makes a failed check readable.
std::string hex(const QColor& color) { return color.name().toStdString(); }

// A cream page holding one widget with room around it for its shadow.
struct Page {
    // Takes the content over as a child, so callers pass a raw pointer and must not delete it. The
    // content sits at (20, 20) and the page is 40 larger each way, which leaves 20 pixels on every
    // side. Without autoFillBackground the cream would not be painted, and the checks against it
    // would fail.
    explicit Page(QWidget* content, QSize content_size)
    {
        page.setAutoFillBackground(true);
        QPalette palette = page.palette();
        palette.setColor(QPalette::Window, UI::qcolor(Palette::CREAM));
        page.setPalette(palette);
        content->setParent(&page);
        content->setGeometry(QRect(QPoint(20, 20), content_size));
        page.resize(content_size + QSize(40, 40));
    }
    // Renders afresh on each call, so it shows the state of the moment. Loops over many pixels
    // take one shot first instead of calling at() for each.
    QImage shot() { return page.grab().toImage(); }
    // A pixel of the content, in its own coordinates.
    QColor at(int x, int y) { return shot().pixelColor(20 + x, 20 + y); }

    QWidget page;
};

// Holds a save in a temporary folder so that the text scale can be set. set_scale just stores the
// value; widgets already built follow after UI::apply_scale.
class Scaled : public ::testing::Test {
protected:
    void set_scale(double scale) { save_->set_setting("ui_scale", scale); }

    // Must come before save_, which opens its folder and is destroyed first.
    TempDir dir_;
    std::optional<SaveGame> save_{std::in_place, dir_.path()};
};

TEST(Label, IsCentredWrappedAndRecordsItsBaseSize)
{
    std::unique_ptr<QLabel> label(UI::label("Welcome in", 17, Palette::MUTED));
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(base_of(label.get()), 17);
    EXPECT_EQ(label->font().pixelSize(), 17);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), UI::qcolor(Palette::MUTED));
}

// One builder call with the font and defaults expected of it. The maker is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct FontCase {
    const char* what;
    QLabel* (*make)();
    int size;
    bool heading_font;
    Color color;
};

class BuilderFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(BuilderFont, PicksTheFontAndDefaultsOfItsKind)
{
    std::unique_ptr<QLabel> label(GetParam().make());
    // Families are compared rather than whole fonts, because the label's font has its own size.
    const QFont& expected = GetParam().heading_font ? UI::heading_font() : UI::body_font();
    EXPECT_EQ(label->font().family(), expected.family());
    EXPECT_EQ(base_of(label.get()), GetParam().size);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), UI::qcolor(GetParam().color));
}

// 28 is the base size at which a label takes the heading font without being told to, so 27 and 28
// stand side by side. The flag forces it at 12, and body crosses the same limit at 30.
INSTANTIATE_TEST_SUITE_P(
    Builders, BuilderFont,
    ::testing::Values(FontCase{"label_of_28_without_the_flag", [] { return UI::label("x", 28); }, 28, true, Palette::INK},
                      FontCase{"label_of_27", [] { return UI::label("x", 27); }, 27, false, Palette::INK},
                      FontCase{"label_with_the_flag", [] { return UI::label("x", 12, Palette::INK, true); }, 12, true,
                               Palette::INK},
                      FontCase{"heading", [] { return UI::heading("x"); }, UI::H2, true, Palette::INK},
                      FontCase{"body", [] { return UI::body("x"); }, UI::BODY, false, Palette::INK},
                      FontCase{"body_of_30", [] { return UI::body("x", Palette::RED, 30); }, 30, true, Palette::RED},
                      FontCase{"caption", [] { return UI::caption("x"); }, UI::CAPTION, false, Palette::MUTED}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Label, BreaksAWordTooLongForALineAlone)
{
    std::unique_ptr<QLabel> label(UI::label("Supercalifragilisticexpialidocious"));
    // At a width of 1000 the word fits on one line, which gives the height to measure against. At
    // 60 it must take about three lines or more; the 2 pixels allow for heights that are not an
    // exact multiple.
    const int one_line = label->heightForWidth(1000);
    EXPECT_GE(label->heightForWidth(60), 3 * one_line - 2);
    // A minimum as wide as the word would let one long name push its whole layout wider.
    EXPECT_LT(label->minimumSizeHint().width(), 60);
}

// A name typed with an emoji shows the emoji in colour, in both fonts, not an empty box.
TEST(Label, DrawsAnEmojiInColourInEitherFont)
{
    for (const bool heading : {false, true}) {
        std::unique_ptr<QLabel> label(UI::label(QStringLiteral("🍀"), 40, Palette::INK, heading));
        label->resize(80, 80);
        const QImage shot = testing::render(*label);
        int green = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                // The text colour is ink, so a missing glyph would be drawn in brown. Clearly
                // green pixels can come just from the emoji's own colours.
                green += pixel.alpha() > 200 && pixel.green() > pixel.red() + 40 ? 1 : 0;
            }
        }
        EXPECT_GT(green, 100) << (heading ? "heading font" : "body font");
    }
}

// Pixel sizes expected at one scale, for bases 10, 19 and 26. Sizes round to the nearest pixel: at
// 1.15, 10 gives 11.5 and shows 12, 19 gives 21.85 and shows 22, 26 gives 29.9 and shows 30.
struct ScaleCase {
    double scale;
    int label_10;
    int button;
    int heading;
};

class ShownSizes : public Scaled, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ShownSizes, FollowTheScaleWhenBuilt)
{
    // The scale is set before anything is built, and apply_scale is not called: the builders
    // themselves have to read it.
    set_scale(GetParam().scale);
    std::unique_ptr<QLabel> label(UI::label("x", 10));
    std::unique_ptr<KitButton> button(UI::button("Play"));
    std::unique_ptr<QLabel> heading(UI::heading("Rooms"));
    EXPECT_EQ(label->font().pixelSize(), GetParam().label_10);
    EXPECT_EQ(button->font().pixelSize(), GetParam().button);
    EXPECT_EQ(heading->font().pixelSize(), GetParam().heading);
    // The base stays unscaled, so a later change of scale starts again from it and rounding does
    // not add up.
    EXPECT_EQ(base_of(button.get()), UI::BTN_FONT);
}

INSTANTIATE_TEST_SUITE_P(OfferedScales, ShownSizes,
                         ::testing::Values(ScaleCase{1.0, 10, 19, 26}, ScaleCase{1.15, 12, 22, 30},
                                           ScaleCase{1.3, 13, 25, 34}));

TEST_F(Scaled, ApplyScaleRescalesTheWholeTreeAndKeepsEveryBase)
{
    set_scale(1.0);
    QWidget screen;
    // The widgets sit two levels below the screen, so this fails if the walk stops at direct
    // children.
    auto* inner = new QWidget(&screen);
    auto* layout = new QVBoxLayout(inner);
    QLabel* label = UI::label("Rooms", 16);
    KitButton* play = UI::button("Play");
    KitButton* small = UI::button("Skip");
    // Replaces the button's usual base, which the walk must then respect: 15 × 1.3 is 19.5 and
    // shows 20, not the 25 of other buttons.
    UI::set_font_size(small, 15);
    layout->addWidget(label);
    layout->addWidget(play);
    layout->addWidget(small);
    auto* plain = new QLabel("no base", inner);
    // Compared with itself later rather than with a number, since pixelSize is -1 for a font set
    // in points. An unset font also follows its parent's, so the walk must not resize the
    // containers either.
    const int plain_size = plain->font().pixelSize();

    set_scale(1.3);
    UI::apply_scale(&screen);
    EXPECT_EQ(label->font().pixelSize(), 21);
    EXPECT_EQ(play->font().pixelSize(), 25);
    EXPECT_EQ(small->font().pixelSize(), 20);
    EXPECT_EQ(base_of(label), 16);
    EXPECT_EQ(base_of(play), UI::BTN_FONT);
    EXPECT_EQ(base_of(small), 15);
    EXPECT_EQ(plain->font().pixelSize(), plain_size);
    EXPECT_FALSE(plain->property(UI::BASE_FONT_SIZE).isValid());
}

TEST_F(Scaled, ApplyScaleKeepsTheFontPickedWhenBuilt)
{
    std::unique_ptr<QLabel> label(UI::label("Big", 30));
    // A label built at 12 would get the body font. Changing the size afterwards must not choose
    // the font again, so the heading font from size 30 stays.
    UI::set_font_size(label.get(), 12);
    UI::apply_scale(label.get());
    EXPECT_EQ(label->font().family(), UI::heading_font().family());
    EXPECT_EQ(label->font().pixelSize(), 12);
}

// Works on a bare QWidget too, not just on what the kit builds: 10 × 1.15 is 11.5, shown as 12.
TEST_F(Scaled, SetFontSizeRecordsTheBaseAndShowsItScaled)
{
    set_scale(1.15);
    QWidget widget;
    UI::set_font_size(&widget, 10);
    EXPECT_EQ(base_of(&widget), 10);
    EXPECT_EQ(widget.font().pixelSize(), 12);
}

TEST(Button, IsAtLeastItsHeightWithAPointingHand)
{
    std::unique_ptr<KitButton> button(UI::button("Play", true, 46));
    // The height asked for is a minimum, and the size hint has to respect it as well, since
    // layouts go by the hint.
    EXPECT_EQ(button->minimumHeight(), 46);
    EXPECT_GE(button->sizeHint().height(), 46);
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button->font().family(), UI::heading_font().family());
    EXPECT_GE(std::unique_ptr<KitButton>(UI::button("Play"))->sizeHint().height(), UI::BTN_H);
}

enum class State { Normal, Hovered, Pressed, Focused };

// One button kind in one state. fill is what the button shows in that state, while text is the
// look's single text colour, which is why it repeats through a kind's four rows.
struct FillCase {
    const char* what;
    KitButton* (*make)();
    State state;
    Color fill;
    Color text;
};

// Lets GoogleTest name the case in a failure instead of printing the struct's bytes.
void PrintTo(const FillCase& c, std::ostream* out) { *out << c.what; }
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.what; }

class ButtonFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ButtonFill, IsTheColourOfItsKindAndState)
{
    const FillCase& c = GetParam();
    KitButton* button = c.make();
    // The page owns the button from here on, and gives it the size at which the pixel below is
    // read.
    Page page(button, QSize(160, 54));
    switch (c.state) {
    case State::Hovered:
        // No real pointer is involved: the attribute is the one Qt sets while the mouse is over a
        // widget.
        button->setAttribute(Qt::WA_UnderMouse);
        break;
    case State::Pressed:
        // Shows the button held down without a click, so nothing is triggered.
        button->setDown(true);
        break;
    case State::Focused:
        // A widget has keyboard focus just in an active window, so the page must be shown and
        // activated before setFocus can take effect.
        page.page.show();
        page.page.activateWindow();
        QApplication::processEvents();  // the activation arrives as an event
        button->setFocus();
        // Where the window cannot be activated, the test stops here rather than reporting a wrong
        // colour.
        ASSERT_TRUE(button->hasFocus());
        break;
    case State::Normal:
        break;
    }
    // Checks the colour the button says it has; the pixel check after it shows that this colour is
    // really painted. At y = 27, half of the height of 54, the rounded ends cut nothing away, and
    // x = 14 lies inside the left margin of 18, before any text.
    EXPECT_EQ(hex(button->current_fill()), hex(UI::qcolor(c.fill)));
    // Left of the text, inside the rounded end.
    EXPECT_TRUE(near(page.at(14, 27), c.fill));
    EXPECT_EQ(button->look().text, UI::qcolor(c.text));
}

// Hover and focus share a fill for primary, secondary and round buttons. Red is the exception: it
// lightens under the pointer but keeps its plain fill with focus.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ButtonFill,
    ::testing::Values(
        FillCase{"primary", [] { return UI::button("Play", true); }, State::Normal, Palette::ORANGE, Palette::WHITE},
        FillCase{"primary_hovered", [] { return UI::button("Play", true); }, State::Hovered,
                 Palette::ORANGE.lightened(0.05), Palette::WHITE},
        FillCase{"primary_pressed", [] { return UI::button("Play", true); }, State::Pressed,
                 Palette::ORANGE.darkened(0.07), Palette::WHITE},
        FillCase{"primary_focused", [] { return UI::button("Play", true); }, State::Focused,
                 Palette::ORANGE.lightened(0.05), Palette::WHITE},
        FillCase{"secondary", [] { return UI::button("Back"); }, State::Normal, Palette::PAPER, Palette::INK},
        FillCase{"secondary_hovered", [] { return UI::button("Back"); }, State::Hovered, Palette::PAPER.lightened(0.05),
                 Palette::INK},
        FillCase{"secondary_pressed", [] { return UI::button("Back"); }, State::Pressed, Palette::PAPER.darkened(0.07),
                 Palette::INK},
        FillCase{"secondary_focused", [] { return UI::button("Back"); }, State::Focused, Palette::PAPER.lightened(0.05),
                 Palette::INK},
        FillCase{"round", [] { return UI::round_button("assets/icons/undo.svg"); }, State::Normal, Palette::PAPER,
                 Palette::INK},
        FillCase{"round_hovered", [] { return UI::round_button("assets/icons/undo.svg"); }, State::Hovered,
                 Palette::PAPER.lightened(0.04), Palette::INK},
        FillCase{"round_pressed", [] { return UI::round_button("assets/icons/undo.svg"); }, State::Pressed,
                 Palette::PAPER.darkened(0.06), Palette::INK},
        FillCase{"round_focused", [] { return UI::round_button("assets/icons/undo.svg"); }, State::Focused,
                 Palette::PAPER.lightened(0.04), Palette::INK},
        FillCase{"red", [] { return UI::red_button("Quit"); }, State::Normal, Palette::RED, Palette::WHITE},
        FillCase{"red_hovered", [] { return UI::red_button("Quit"); }, State::Hovered, Palette::RED.lightened(0.07),
                 Palette::WHITE},
        FillCase{"red_pressed", [] { return UI::red_button("Quit"); }, State::Pressed, Palette::RED.darkened(0.1),
                 Palette::WHITE},
        FillCase{"red_focused", [] { return UI::red_button("Quit"); }, State::Focused, Palette::RED, Palette::WHITE}),
    [](const auto& info) { return std::string(info.param.what); });

// The box expected from one builder. With shadow_alpha 0 the test stops after checking that there
// is no shadow, so the size and offset in that row are not read.
struct StyleCase {
    const char* what;
    BoxStyle (*make)();
    Color fill;
    int radius;
    QMargins margins;
    double shadow_alpha;  // of the dark brown; 0 for no shadow
    int shadow_size;
    int shadow_offset;
};

void PrintTo(const StyleCase& c, std::ostream* out) { *out << c.what; }

class BuiltStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(BuiltStyle, HasTheFillCornersMarginsAndShadowOfItsKind)
{
    const StyleCase& c = GetParam();
    const BoxStyle style = c.make();
    EXPECT_EQ(hex(style.fill), hex(UI::qcolor(c.fill)));
    EXPECT_EQ(style.radius, c.radius);
    EXPECT_EQ(style.margins, c.margins);
    // Holds for every row: none of these kinds has a border, unlike the frames tested further
    // down.
    EXPECT_EQ(style.border_width, 0);
    // The remaining checks describe a shadow, so a kind without one is finished here.
    if (c.shadow_alpha == 0) {
        EXPECT_FALSE(style.has_shadow());
        return;
    }
    EXPECT_EQ(style.shadow, UI::qcolor(Color{0.29, 0.20, 0.14, c.shadow_alpha}));
    EXPECT_EQ(style.shadow_size, c.shadow_size);
    EXPECT_EQ(style.shadow_offset, c.shadow_offset);
}

// Takes ownership of a freshly built widget and returns a copy of its style; the copy is made
// before owner deletes the widget. Panels and buttons keep the style in different places, and if
// constexpr compiles just the branch that fits the type.
template <typename Built>
BoxStyle look_of(Built* built)
{
    const std::unique_ptr<Built> owner(built);
    if constexpr (std::is_same_v<Built, Panel>) {
        return owner->box_style();
    } else {
        return owner->look().box;
    }
}

// The heights and sizes passed here, 46 and 44, do not change the corners: buttons have a radius
// of 26 whatever their size. Round buttons have even margins and a smaller, fainter shadow, and
// the last two rows use the style functions directly with other fills.
INSTANTIATE_TEST_SUITE_P(
    Builders, BuiltStyle,
    ::testing::Values(
        StyleCase{"primary_button", [] { return look_of(UI::button("Play", true)); }, Palette::ORANGE, 26,
                  QMargins(18, 10, 18, 10), 0.16, 5, 3},
        StyleCase{"secondary_button", [] { return look_of(UI::button("Back", false, 46)); }, Palette::PAPER, 26,
                  QMargins(18, 10, 18, 10), 0.16, 5, 3},
        StyleCase{"round_button", [] { return look_of(UI::round_button("assets/icons/undo.svg", 44)); },
                  Palette::PAPER, 26, QMargins(10, 10, 10, 10), 0.12, 4, 2},
        StyleCase{"red_button", [] { return look_of(UI::red_button("Quit")); }, Palette::RED, 26,
                  QMargins(16, 10, 16, 10), 0, 0, 0},
        StyleCase{"default_panel", [] { return look_of(UI::panel()); }, Palette::PAPER, UI::RADIUS,
                  QMargins(16, 16, 16, 16), 0.12, 5, 3},
        StyleCase{"cream_panel", [] { return look_of(UI::panel(Palette::CREAM, 24, 10)); }, Palette::CREAM, 24,
                  QMargins(10, 10, 10, 10), 0.12, 5, 3},
        StyleCase{"button_style_of_any_fill", [] { return UI::_button_style(Palette::GOLD); }, Palette::GOLD, 26,
                  QMargins(18, 10, 18, 10), 0.16, 5, 3},
        StyleCase{"round_style_of_any_fill", [] { return UI::_round_style(Palette::WHITE); }, Palette::WHITE, 26,
                  QMargins(10, 10, 10, 10), 0.12, 4, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Button, DrawsItsTextInItsTextColour)
{
    KitButton* button = UI::button("Play", true);
    Page page(button, QSize(160, 54));
    const QImage shot = page.shot();
    // Counts white over the button's whole area, which is 160 by 54 from (20, 20) on the page. The
    // fill is orange and the page cream, so the white found is the text.
    int white = 0;
    for (int x = 20; x < 180; ++x) {
        for (int y = 20; y < 74; ++y) {
            white += within(shot.pixelColor(x, y), Palette::WHITE, 6) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 40);
}

TEST(Button, CastsAShadowDownwardAndTheRedStyleNone)
{
    KitButton* button = UI::button("Play", true);
    Page page(button, QSize(160, 54));
    // The shadow is the box grown by 5 and moved down by 3, so it reaches 8 pixels below the
    // button but just 2 above it. The point 3 below is therefore in shadow, and the point 3 above
    // is clear of it.
    const QColor below = page.at(80, 54 + 3);
    const QColor above = page.at(80, -3);
    EXPECT_LT(below.lightness(), above.lightness());
    EXPECT_LT(below.lightness(), UI::qcolor(Palette::CREAM).lightness());
    EXPECT_NE(BoxShadow::painter_of(button), nullptr);

    KitButton* red = UI::red_button("Quit");
    Page red_page(red, QSize(160, 54));
    EXPECT_EQ(BoxShadow::painter_of(red), nullptr);
    // Reads the same spot as for the primary button, where bare cream shows that nothing was cast.
    EXPECT_TRUE(near(red_page.at(80, 54 + 3), Palette::CREAM));
}

TEST(Shadow, FollowsItsBoxAsItMovesHidesAndChangesParent)
{
    KitButton* button = UI::button("Play");
    Page page(button, QSize(100, 54));
    page.page.show();
    QWidget* shadow = BoxShadow::painter_of(button);
    ASSERT_NE(shadow, nullptr);
    // The painter is a sibling of the button, not its child, because a child would be cut off at
    // the button's edges.
    EXPECT_EQ(shadow->parentWidget(), &page.page);
    // Grown by its size of 5 and moved down by its offset of 3.
    EXPECT_EQ(shadow->geometry(), QRect(15, 18, 110, 64));
    // The shadow reaches beyond the button, so without this it would catch clicks meant for
    // whatever lies there.
    EXPECT_TRUE(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));

    button->move(30, 10);
    // The button is now at (30, 10), so the shadow starts at 30 - 5 = 25 and 10 - 5 + 3 = 8.
    EXPECT_EQ(shadow->geometry().topLeft(), QPoint(25, 8));
    button->hide();
    EXPECT_TRUE(near(page.shot().pixelColor(80, 10 + 54 + 3), Palette::CREAM));

    QWidget other;
    button->setParent(&other);
    // Asked for again after the change of parent, so the test does not depend on the same painter
    // living on.
    ASSERT_NE(BoxShadow::painter_of(button), nullptr);
    EXPECT_EQ(BoxShadow::painter_of(button)->parentWidget(), &other);
}

TEST(Shadow, IsNotDrawnForABoxHiddenBeforeItsWindowFirstShows)
{
    KitButton* button = UI::button("Next", true);
    Page page(button, QSize(100, 54));
    // Hidden before the page has ever been shown, so the page's first show must not bring up the
    // shadow by itself.
    button->hide();
    page.page.show();
    EXPECT_TRUE(near(page.at(50, 54 + 3), Palette::CREAM));
    // Shows the button again, to prove that the shadow was held back and not lost.
    button->show();
    EXPECT_FALSE(near(page.at(50, 54 + 3), Palette::CREAM));
}

TEST(Shadow, LivesAboveClearRowsSoTheirEdgesDoNotCutItButInsideAPanel)
{
    Panel* panel = UI::panel();
    Page page(panel, QSize(200, 120));
    auto* row = new QWidget(panel);
    // The row is clear and the button fills its top left corner, so a shadow kept inside the row
    // would be cut off at the left and top edges.
    row->setGeometry(16, 16, 168, 60);
    KitButton* button = UI::button("Cancel");
    button->setParent(row);
    button->setGeometry(0, 0, 80, 54);
    // The search for a home climbs past the row and stops at the panel, which paints a fill: a
    // shadow placed outside the panel would be covered by it.
    EXPECT_EQ(BoxShadow::painter_of(button)->parentWidget(), panel);
    // In the panel's coordinates: the row is at (16, 16) and the button at its origin, which puts
    // the shadow at (11, 14).
    EXPECT_EQ(BoxShadow::painter_of(button)->geometry().topLeft(), QPoint(16 - 5, 16 + 3 - 5));
}

TEST(Shadow, MovesUpWhenTheClearPageHoldingItsBoxJoinsAWindow)
{
    auto* page = new QWidget;
    auto* row = new QWidget(page);
    KitButton* button = UI::button("Cancel");
    button->setParent(row);
    // With no window yet, the outermost clear widget has to hold the shadow.
    ASSERT_EQ(BoxShadow::painter_of(button)->parentWidget(), page);
    QWidget window;
    // Adding the page to the layout makes it a child of window, which then owns it and gives the
    // shadow a place one level higher.
    UI::column(&window)->addWidget(page);
    window.show();
    EXPECT_EQ(BoxShadow::painter_of(button)->parentWidget(), &window);
}

TEST(RoundButton, IsASquareOfPaperWithItsIconAndNoBaseSize)
{
    KitButton* button = UI::round_button("assets/icons/check.svg", 44);
    EXPECT_EQ(button->minimumSize(), QSize(44, 44));
    // Without a base size apply_scale has no text size to change here; the button holds an icon
    // and no text.
    EXPECT_FALSE(button->property(UI::BASE_FONT_SIZE).isValid());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    Page page(button, QSize(44, 44));
    // (22, 5) is inside the upper margin of 10, above the icon, so the plain fill shows there.
    EXPECT_TRUE(near(page.at(22, 5), Palette::PAPER));
    // The check mark's stroke crosses the middle of the inner area, drawn in ink.
    const QImage shot = page.shot();
    // The button starts at 20 and has margins of 10, so its 24 by 24 inner area covers 30 to 54 on
    // the page in both directions.
    int ink = 0;
    for (int x = 30; x < 54; ++x) {
        for (int y = 30; y < 54; ++y) {
            ink += within(shot.pixelColor(x, y), Palette::INK, 12) ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
}

TEST(RoundButton, LightensWhenHoveredAndDarkensWhenPressed)
{
    std::unique_ptr<KitButton> button(UI::round_button("assets/icons/undo.svg"));
    button->setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(hex(button->current_fill()), hex(UI::qcolor(Palette::PAPER.lightened(0.04))));
    // The button still counts as hovered, so this also shows that pressed wins over hovered.
    button->setDown(true);
    EXPECT_EQ(hex(button->current_fill()), hex(UI::qcolor(Palette::PAPER.darkened(0.06))));
}

TEST(Icon, ShowsItsDrawingInTheColourAskedForAndIgnoresPointerInput)
{
    Picture* icon = UI::icon("assets/icons/star_white.svg", 40, Palette::MUTED);
    EXPECT_EQ(icon->minimumSize(), QSize(40, 40));
    EXPECT_EQ(UI::pointer_mode(icon), UI::PointerMode::Ignore);
    Page page(icon, QSize(40, 40));
    // The star is drawn in WHITE; asked for MUTED, it is MUTED.
    EXPECT_TRUE(near(page.at(20, 22), Palette::MUTED));
    // The corner lies outside the star's shape, so the page must show through: the tint may not
    // fill the clear parts of the drawing.
    EXPECT_TRUE(near(page.at(1, 1), Palette::CREAM));
}

// A drawn pixel and the colour it is multiplied by. The cases cover both being opaque, either one
// being translucent, and both at once.
struct TintCase {
    const char* what;
    QColor drawn;
    QColor tint;
};

void PrintTo(const TintCase& c, std::ostream* out) { *out << c.what; }

class Tint : public ::testing::TestWithParam<TintCase> {};

// Unlike Picture::recoloured, which replaces the drawing's colour, this multiplies by it, so white
// takes the tint exactly and darker pixels get darker still.
TEST_P(Tint, MultipliesEachChannelAlphaIncluded)
{
    const TintCase& c = GetParam();
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, c.drawn);
    const QColor seen = Picture::tinted(image, c.tint).pixelColor(0, 0);
    // Integer division rounds down. For the last case, alpha is 160 × 100 / 255 = 62 and red is
    // 200 × 231 / 255 = 181.
    const auto times = [](int a, int b) { return a * b / 255; };
    EXPECT_NEAR(seen.alpha(), times(c.drawn.alpha(), c.tint.alpha()), 1);
    // Colours are allowed 3 levels where alpha is allowed 1, as rounding shows more in the colour
    // of a translucent pixel.
    EXPECT_NEAR(seen.red(), times(c.drawn.red(), c.tint.red()), 3) << hex(seen);
    EXPECT_NEAR(seen.green(), times(c.drawn.green(), c.tint.green()), 3) << hex(seen);
    EXPECT_NEAR(seen.blue(), times(c.drawn.blue(), c.tint.blue()), 3) << hex(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, Tint,
    ::testing::Values(TintCase{"opaque_on_white", Qt::white, UI::qcolor(Palette::MUTED)},
                      TintCase{"opaque_on_ink", UI::qcolor(Palette::INK), UI::qcolor(Palette::GOLD)},
                      TintCase{"translucent_on_white", Qt::white, QColor(140, 116, 96, 128)},
                      TintCase{"opaque_on_half_clear", QColor(255, 255, 255, 128), UI::qcolor(Palette::MUTED)},
                      TintCase{"translucent_on_half_clear", QColor(200, 180, 160, 160), QColor(231, 180, 92, 100)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Panel, HasItsFillMarginsAndAShadowBelow)
{
    Panel* panel = UI::panel(Palette::PAPER, 14, 8);
    EXPECT_EQ(panel->contentsMargins(), QMargins(8, 8, 8, 8));
    EXPECT_EQ(UI::panel()->contentsMargins(), QMargins(16, 16, 16, 16));
    Page page(panel, QSize(120, 80));
    // The middle of the 120 by 80 panel, well away from the corners and edges.
    EXPECT_TRUE(near(page.at(60, 40), Palette::PAPER));
    // The corner is rounded away: the page shows there.
    EXPECT_TRUE(near(page.at(1, 1), Palette::CREAM));
    // The same points as for the button, 3 pixels below and above the box, and the lower one must
    // be the darker.
    EXPECT_LT(page.at(60, 80 + 3).lightness(), page.at(60, -3).lightness());
}

TEST(Spacer, HasItsHeightNoWidthAndIgnoresPointerInput)
{
    std::unique_ptr<QWidget> spacer(UI::spacer());
    // A minimum width of 0 lets the spacer add height to a column without ever making it wider.
    EXPECT_EQ(spacer->minimumSize(), QSize(0, UI::GAP));
    EXPECT_EQ(std::unique_ptr<QWidget>(UI::spacer(30))->minimumHeight(), 30);
    EXPECT_EQ(UI::pointer_mode(spacer.get()), UI::PointerMode::Ignore);
}

TEST(FrameStyle, TurnsTheFrameDescriptionIntoABox)
{
    const BoxStyle gold = UI::style_for("gold", 56);
    // The fill is fully clear because a frame goes around something that has to stay visible.
    EXPECT_EQ(gold.fill.alpha(), 0);
    EXPECT_EQ(gold.radius, 25);
    EXPECT_EQ(gold.border_width, 4);
    EXPECT_EQ(gold.border, UI::qcolor(Palette::GOLD));
    EXPECT_EQ(gold.margins, QMargins(6, 6, 6, 6));
    EXPECT_EQ(gold.shadow, UI::qcolor(Palette::GOLD));
    EXPECT_EQ(gold.shadow_size, 5);
    EXPECT_EQ(gold.shadow_offset, 2);

    // A name that is not known still gives a usable box: a plain border in WALL, without a shadow.
    const BoxStyle unknown = UI::style_for("no-such-frame", 10);
    EXPECT_EQ(unknown.radius, 6);
    EXPECT_EQ(unknown.border, UI::qcolor(Palette::WALL));
    EXPECT_FALSE(unknown.has_shadow());
}

TEST(FramePanel, DrawsItsBorderAroundAClearMiddle)
{
    Panel* frame = UI::frame_panel("paper", 46);
    EXPECT_EQ(frame->minimumSize(), QSize(46, 46));
    EXPECT_EQ(frame->contentsMargins(), QMargins(5, 5, 5, 5));
    Page page(frame, QSize(46, 46));
    // The first point is on the left border at half height, away from the corners. The second is
    // the centre, where the cream page must show through.
    EXPECT_TRUE(near(page.at(1, 23), Palette::MUTED));
    EXPECT_TRUE(near(page.at(23, 23), Palette::CREAM));
}

TEST(Version, HoldsItsThreeTexts)
{
    EXPECT_EQ(Version::NUMBER, "0.9.0-alpha");
    EXPECT_EQ(Version::BUILD_DATE, "2026-12-05");
    // The label repeats the number and the build date, so a new version means changing all three
    // texts together, here as well as in Version.
    EXPECT_EQ(Version::BUILD_LABEL, "v0.9.0-alpha · build 2026-12-05");
}

}  // namespace
}  // namespace tuckery
