/*
 * Checks the portrait in two ways: its motion, by ticking the shared FrameClock by hand and
 * reading origin() and time(), and its drawing, by rendering to an image and reading pixels.
 * Expected positions follow from two rules: the shorter side of the widget sets the figure's size,
 * and the figure rests at half the width and 0.52 of the height. Whether it bobs depends on the
 * reduce_motion setting, which the fixture writes through a save made on first use. Parameterised
 * suites repeat the bob, layer and zero-size checks over several sizes or pixel ratios.
 */
#include "ui/RatPortrait.h"

#include "save/SaveGame.h"
#include "support/TempDir.h"

#include "Pixels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <tuple>

namespace tuckery {
namespace {

// In seconds, about 3.927: the time a wave that advances 1.6 radians a second needs for a full
// turn.
constexpr double PERIOD = 2.0 * std::numbers::pi / 1.6;

using testing::near;
using testing::over;
using testing::render;

// Equal but for antialiasing rounding: a shifted figure may land one level apart on an edge.
bool looks_the_same(const QImage& a, const QImage& b)
{
    // Compared first, because the loop reads both images at the same coordinates and b must have
    // every pixel that a has.
    if (a.size() != b.size()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int apart = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // The channel that differs most decides, alpha included: a difference of 2 passes and
            // one of 3 fails.
            if (apart > 2) {
                return false;
            }
        }
    }
    return true;
}

// Looks at alpha alone, so one faint pixel is enough to fail. An image without pixels counts as
// blank.
bool is_blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) {
                return false;
            }
        }
    }
    return true;
}

// A save service for the portrait to read reduce_motion from; none until asked for.
class RatPortraitTest : public ::testing::Test {
protected:
    void reduce_motion(bool on)
    {
        // Made on the first call only, so a test that does not call this runs without any save
        // service, and later calls change the setting of the same save.
        if (!save_) {
            save_ = std::make_unique<SaveGame>(folder_.path());
        }
        save_->set_setting("reduce_motion", on);
    }

    // Frames reach a portrait only while it is shown.
    static void frames(int count, double seconds)
    {
        for (int i = 0; i < count; ++i) {
            FrameClock::instance().tick(seconds);
        }
    }

    // Declared before save_, so the directory outlives the save that was built on its path.
    testing::TempDir folder_;
    std::unique_ptr<SaveGame> save_;
};

TEST_F(RatPortraitTest, WithReducedMotionTheFigureStaysStillFromFrameToFrame)
{
    reduce_motion(true);
    RatPortrait portrait;
    portrait.resize(110, 110);
    portrait.show();
    const QImage first = render(portrait);
    // Twelve frames of 0.37 s cover 4.44 s, more than one full period of 3.927 s, so a figure that
    // still bobbed would be caught away from its rest.
    for (int i = 0; i < 12; ++i) {
        frames(1, 0.37);
        EXPECT_EQ(portrait.origin(), QPointF(55.0, 110 * 0.52));
        EXPECT_EQ(render(portrait), first);
    }
    // Time goes on counting under reduced motion; only the figure stands still.
    EXPECT_NEAR(portrait.time(), 12 * 0.37, 1e-9);
}

TEST_F(RatPortraitTest, AStillFigureIsPaintedOnceAtRestAndThenNoMore)
{
    reduce_motion(false);
    RatPortrait portrait;
    portrait.resize(110, 110);
    portrait.show();
    QApplication::processEvents();
    // Installed after the events of show() have been handled, so the first paint of the widget is
    // not counted.
    testing::PaintCounter counter(portrait);
    frames(1, 0.1);
    // A repaint asked for during a tick is only queued, so events have to run before the count is
    // read.
    QApplication::processEvents();
    const int moving = counter.paints;
    EXPECT_GE(moving, 1);

    reduce_motion(true);
    frames(1, 0.1);
    QApplication::processEvents();
    const int at_rest = counter.paints;
    EXPECT_GT(at_rest, moving) << "the frame after motion stops draws the figure at rest";
    frames(5, 0.1);
    QApplication::processEvents();
    // Five more frames added no paint: once the figure is at rest, the clock alone does not cause
    // a redraw.
    EXPECT_EQ(counter.paints, at_rest);

    reduce_motion(false);
    frames(1, 0.1);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, at_rest) << "the bob starts again";
}

// Both values used below, no save service and the setting off, leave the bob running, so motion is
// on by default.
struct BobCase {
    QSize size;
    std::optional<bool> reduce_motion;  // nullopt: no save service at all
};

// GoogleTest prints a parameter through this operator when a case fails; without it the output
// would be raw bytes.
std::ostream& operator<<(std::ostream& out, const BobCase& c)
{
    out << c.size.width() << "x" << c.size.height() << ", ";
    return c.reduce_motion ? out << "reduce_motion " << (*c.reduce_motion ? "on" : "off") : out << "no save service";
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has.
class RatPortraitBob : public RatPortraitTest, public ::testing::WithParamInterface<BobCase> {};

TEST_P(RatPortraitBob, BobsWithinOnePointTwoPercentOfItsSizeAroundItsRest)
{
    if (GetParam().reduce_motion) {
        reduce_motion(*GetParam().reduce_motion);
    }
    RatPortrait portrait;
    portrait.resize(GetParam().size);
    portrait.show();
    const double s = std::min(portrait.width(), portrait.height());
    const double rest = portrait.height() * 0.52;
    // At 330x110 the shorter side is 110, so the figure moves at most 1.32 either way from a rest
    // at 57.2. At 110x330 the reach is the same but the rest lies at 171.6.
    const double reach = s * 0.012;

    double highest = rest;
    double lowest = rest;
    // 240 frames of a sixtieth of a second make 4 s, just over one period, so both turning points
    // are passed.
    for (int i = 0; i < 240; ++i) {
        frames(1, 1.0 / 60.0);
        const QPointF o = portrait.origin();
        EXPECT_DOUBLE_EQ(o.x(), portrait.width() * 0.5);
        EXPECT_LE(std::abs(o.y() - rest), reach + 1e-9);
        // Widget coordinates grow downwards, so the highest position is the smallest y.
        highest = std::min(highest, o.y());
        lowest = std::max(lowest, o.y());
    }
    // A frame may fall just beside a turning point. It advances the wave by about 0.027 radians,
    // so the nearest one misses the peak by far less than the 1% allowed.
    EXPECT_NEAR(lowest - rest, reach, reach * 0.01);
    EXPECT_NEAR(rest - highest, reach, reach * 0.01);
}

TEST_P(RatPortraitBob, RepeatsEveryTwoPiOverOnePointSixSeconds)
{
    if (GetParam().reduce_motion) {
        reduce_motion(*GetParam().reduce_motion);
    }
    RatPortrait portrait;
    portrait.resize(GetParam().size);
    portrait.show();
    const double rest = portrait.height() * 0.52;

    frames(1, 0.7);
    const double y = portrait.origin().y();
    // A figure that never moved would pass both comparisons below, so it has to be clearly away
    // from its rest first.
    ASSERT_GT(std::abs(y - rest), 0.1);
    frames(1, PERIOD / 2.0);
    EXPECT_NEAR(portrait.origin().y() - rest, rest - y, 1e-9);  // half a period: the mirror image
    frames(1, PERIOD / 2.0);
    EXPECT_NEAR(portrait.origin().y(), y, 1e-9);
}

// The wide and the tall size tell the two rules apart: the shorter side sets the reach, the height
// sets the rest.
INSTANTIATE_TEST_SUITE_P(MotionOn, RatPortraitBob,
                         ::testing::Values(BobCase{{110, 110}, std::nullopt}, BobCase{{220, 220}, false},
                                           BobCase{{330, 110}, false}, BobCase{{110, 330}, std::nullopt}));

struct Layer {
    const char* part;
    QPointF offset;  // from the origin, in units of the figure's size
    // For a translucent part this is the blend with the layer beneath it, worked out by over().
    // The whisker tip lies over nothing and keeps its own alpha, because render() starts from a
    // transparent image.
    Color color;
};

std::ostream& operator<<(std::ostream& out, const Layer& layer) { return out << layer.part; }

// Each spot shows one layer alone, clear of the edges of the layers around it.
const Layer LAYERS[] = {
    {"body", {0.27, 0.30}, RatPortrait::DARK_FUR},
    {"belly below the apron", {0.0, 0.448}, RatPortrait::CREAM},
    {"apron", {0.0, 0.38}, Palette::PAPER},
    {"cheese", {0.13, 0.27}, Palette::GOLD},
    {"cheese hole", {0.115, 0.25}, Palette::PAPER},
    {"outer ear", {0.34, -0.19}, RatPortrait::FUR},
    {"inner ear", {-0.25, -0.25}, RatPortrait::PINK},
    {"head", {0.0, -0.15}, RatPortrait::FUR},
    {"cheek", {-0.14, 0.035}, over(RatPortrait::BLUSH, RatPortrait::FUR)},
    {"muzzle", {0.05, 0.12}, RatPortrait::CREAM},
    {"eye", {-0.095, -0.05}, Palette::INK},
    {"eye highlight", {0.094, -0.069}, Palette::WHITE},
    {"nose", {0.0, 0.05}, RatPortrait::NOSE},
    {"mouth", {0.0, 0.075 + 0.045 * std::cos((std::numbers::pi - 0.5) / 30.0)}, Palette::INK},
    {"whisker tip over nothing", {0.28, 0.075 - 0.03 * 0.22 / 0.25}, RatPortrait::WHISKERS},
    // Where two layers overlap, the later one shows.
    {"head over the inner ear", {-0.15, -0.15}, RatPortrait::FUR},
    {"muzzle over the cheek", {-0.1, 0.05}, RatPortrait::CREAM},
    {"middle whisker over the muzzle", {0.12, 0.075 + 0.005 * 0.06 / 0.25}, over(RatPortrait::WHISKERS, RatPortrait::CREAM)},
};

// Each of the 18 spots is checked at both pixel ratios, which makes 36 cases.
class RatPortraitLayers : public RatPortraitTest, public ::testing::WithParamInterface<std::tuple<Layer, double>> {};

TEST_P(RatPortraitLayers, EachPartShowsItsColourInItsPlace)
{
    const auto& [layer, dpr] = GetParam();
    reduce_motion(true);
    RatPortrait portrait;
    portrait.resize(220, 220);
    const QImage shown = render(portrait, dpr);
    // The cheese at ratio 2, for example: x is (110 + 0.13 * 220) * 2 = 277.2 and y is (114.4 +
    // 0.27 * 220) * 2 = 347.6, so pixel (277, 347) is read.
    const QPointF spot = (QPointF(110.0, 220 * 0.52) + layer.offset * 220.0) * dpr;
    EXPECT_TRUE(near(shown.pixelColor(static_cast<int>(spot.x()), static_cast<int>(spot.y())), layer.color));
}

// From two device pixels per unit, the thinnest lines cover whole pixels along their middle.
INSTANTIATE_TEST_SUITE_P(AtTwoAndThreeDevicePixels, RatPortraitLayers,
                         ::testing::Combine(::testing::ValuesIn(LAYERS), ::testing::Values(2.0, 3.0)));

TEST_F(RatPortraitTest, AWideWidgetSizesTheFigureByItsHeightAndCentresIt)
{
    reduce_motion(true);
    RatPortrait wide;
    wide.resize(330, 110);
    RatPortrait square;
    square.resize(110, 110);

    const QImage drawn = render(wide);
    // The figure is 110 wide and centred at 165. The copy starts at 110, which puts the centre at
    // 55, just where the square portrait has it.
    EXPECT_TRUE(looks_the_same(drawn.copy(110, 0, 110, 110), render(square)));
    EXPECT_TRUE(is_blank(drawn.copy(0, 0, 110, 110)));
    EXPECT_TRUE(is_blank(drawn.copy(220, 0, 110, 110)));
}

struct Flat {
    QSize size;
};

std::ostream& operator<<(std::ostream& out, const Flat& f) { return out << f.size.width() << "x" << f.size.height(); }

class RatPortraitFlat : public RatPortraitTest, public ::testing::WithParamInterface<Flat> {};

TEST_P(RatPortraitFlat, DrawsNothingWithoutWidthOrHeight)
{
    RatPortrait portrait;
    portrait.resize(GetParam().size);
    // Makes sure the widget really took the zero side, since a size raised by some minimum would
    // leave the case testing nothing.
    ASSERT_EQ(portrait.size(), GetParam().size);
    QImage image(110, 110, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Called directly, because Qt sends no paint event to a widget without area.
    portrait.draw(painter);
    painter.end();
    EXPECT_TRUE(is_blank(image));
}

INSTANTIATE_TEST_SUITE_P(ZeroSides, RatPortraitFlat, ::testing::Values(Flat{{0, 110}}, Flat{{110, 0}}, Flat{{0, 0}}));

// The portrait is held by pointer so that the test can destroy it while it is shown and then look
// at the clock.
TEST_F(RatPortraitTest, FollowsTheFrameClockOnlyWhileShown)
{
    auto portrait = std::make_unique<RatPortrait>();
    portrait->resize(110, 110);
    frames(3, 0.5);
    EXPECT_EQ(portrait->time(), 0.0);
    EXPECT_FALSE(FrameClock::instance().running());

    portrait->show();
    EXPECT_TRUE(FrameClock::instance().running());
    frames(2, 0.5);
    EXPECT_DOUBLE_EQ(portrait->time(), 1.0);

    portrait->hide();
    EXPECT_FALSE(FrameClock::instance().running());
    frames(2, 0.5);
    EXPECT_DOUBLE_EQ(portrait->time(), 1.0);

    portrait->show();
    frames(1, 0.25);
    // Showing it again carries on from 1.0 and does not start over; the second that passed while
    // it was hidden is not made up.
    EXPECT_DOUBLE_EQ(portrait->time(), 1.25);
    portrait.reset();
    EXPECT_FALSE(FrameClock::instance().running());
    frames(1, 0.25);  // a destroyed portrait is not called
}

TEST_F(RatPortraitTest, HidingTheWindowThatHoldsItStopsItsFrames)
{
    QWidget window;
    auto* portrait = new RatPortrait(&window);
    portrait->resize(110, 110);
    window.show();
    EXPECT_TRUE(FrameClock::instance().running());
    // Only the window is hidden here, so the portrait has to notice that it went out of sight
    // along with its parent.
    window.hide();
    EXPECT_FALSE(FrameClock::instance().running());
    frames(1, 0.5);
    EXPECT_EQ(portrait->time(), 0.0);
}

TEST_F(RatPortraitTest, APressOnItReachesTheButtonBeneath)
{
    QWidget window;
    window.resize(160, 160);
    // Made after the window and therefore destroyed before it. Each child then leaves its parent
    // in time, and the window does not try to delete an object on the stack.
    QPushButton card(&window);
    card.setGeometry(0, 0, 160, 160);
    RatPortrait portrait(&window);
    portrait.setGeometry(25, 25, 110, 110);
    portrait.raise();
    window.show();
    ASSERT_NE(window.windowHandle(), nullptr);

    QSignalSpy clicked(&card, &QPushButton::clicked);
    // Sent to the window so that Qt chooses the receiver. The point (80, 80) lies within both
    // widgets and the portrait is on top, so the card is clicked only if the portrait lets the
    // press through.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(80, 80));
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace tuckery
