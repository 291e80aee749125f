/*
 * Draws the diagram widget into images and compares single pixels with the colours that each rule
 * mode, the rooms, the walls and the rat should give. Sample points are written as fractions of a
 * cell and turned into device pixels only at lookup, so one set of spots serves several pixel
 * ratios. The mode tests share a table that names, for each mode, the rat's cell, the highlighted
 * cells and whether the touch marks appear. Later tests cover walls, the rat's parts, a change of
 * mode, oblong sizes and a click that must pass through the diagram.
 */
#include "ui/MiniDiagram.h"

#include "Pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <ostream>
#include <tuple>

namespace tuckery {
namespace {

// Big enough that every sample below sits clear of antialiased edges: cells of 40.
constexpr int SIDE = 200;
// 200 / 5.0 = 40 units. The 5 here must agree with MiniDiagram::SIZE, which bounds the loops over
// the cells; otherwise the samples land in the wrong cells.
constexpr double CELL = SIDE / 5.0;

// Sample points in units of a cell from its top-left corner, placed clear of each other's marks.
constexpr QPointF CLEAR_SPOT{0.15, 0.15};   // only the cell's colour (and highlight)
constexpr QPointF HEAD_SPOT{0.5, 0.33};     // the rat's head, above its muzzle
constexpr QPointF CROSS_SPOT{0.4, 0.4};     // on a cross's diagonal
// On the ring, right, left, above and below the rat.
constexpr QPointF RING_SPOTS[] = {{0.875, 0.5}, {0.1, 0.5}, {0.5, 0.1}, {0.5, 0.875}};

// The rat's colours are spelled out here, not read from the widget, so a deliberate change of its
// colours has to be repeated here.
constexpr Color RAT_FUR = Color::hex(0x8f6a4a);
constexpr Color RAT_EAR_INSIDE = Color::hex(0xe0a29a);
constexpr Color RAT_MUZZLE = Color::hex(0xf6e4c6);
constexpr Color RAT_NOSE = Color::hex(0xc9736b);

using testing::near;
using testing::over;
using testing::render;

// The pixel ratio travels with the image because a lookup needs it to get from the widget's units
// to device pixels.
struct Picture {
    QImage image;
    double dpr;

    QColor at(Cell cell, QPointF spot) const
    {
        // The column goes with x and the row with y. For cell (2, 2), HEAD_SPOT and a ratio of 2,
        // x is 2.5 * 40 * 2 = 200 and y is 2.33 * 40 * 2 = 186.4, cut to 186.
        const double x = (cell.col + spot.x()) * CELL * dpr;
        const double y = (cell.row + spot.y()) * CELL * dpr;
        return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
    }
};

// Diagonal neighbours count, the cell itself does not: (1, 1) touches (2, 2), while (2, 4) is two
// columns away and does not.
bool touches(Cell a, Cell b) { return !(a == b) && std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1; }

struct ModeCase {
    const char* mode;
    Cell rat;
    // Says for each cell whether the mode's highlight lies over it.
    std::function<bool(Cell)> highlighted;
    // Covers both the crosses around the rat and the ring in its own cell.
    bool touch_marks;
};

// Lets gtest name the mode in a failure instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << '"' << c.mode << '"'; }

// In "region" the band is the whole top row plus (1, 4), six cells. "touch" and "diagonal"
// highlight nothing, and only "touch" brings the red marks.
const ModeCase MODES[] = {
    {"row", {2, 2}, [](Cell c) { return c.row == 2; }, false},
    {"col", {2, 2}, [](Cell c) { return c.col == 2; }, false},
    {"region", {0, 2}, [](Cell c) { return c.row == 0 || (c.row == 1 && c.col == 4); }, false},
    {"touch", {2, 2}, [](Cell) { return false; }, true},
    {"diagonal", {2, 2}, [](Cell) { return false; }, false},
};

class MiniDiagramMode : public ::testing::TestWithParam<std::tuple<ModeCase, double>> {
protected:
    const ModeCase& mode() const { return std::get<0>(GetParam()); }

    Picture picture() const
    {
        MiniDiagram diagram(QString::fromLatin1(mode().mode));
        diagram.resize(SIDE, SIDE);
        const double dpr = std::get<1>(GetParam());
        return {render(diagram, dpr), dpr};
    }

    static void for_each_cell(const std::function<void(Cell)>& visit)
    {
        for (int row = 0; row < MiniDiagram::SIZE; ++row) {
            for (int col = 0; col < MiniDiagram::SIZE; ++col) {
                visit({row, col});
            }
        }
    }
};

TEST_P(MiniDiagramMode, EveryCellShowsItsRoomColourWithTheHighlightOnlyOverTheRuleBand)
{
    const Picture shown = picture();
    for_each_cell([&](Cell cell) {
        const Color room = Palette::region_color(MiniDiagram::REGIONS[cell.row][cell.col]);
        // The highlight is blended over the room's colour, so a highlighted cell still depends on
        // its room. The other cells must match the plain room colour, which also catches a
        // highlight that spills over.
        const Color expected = mode().highlighted(cell) ? over(MiniDiagram::HIGHLIGHT, room) : room;
        EXPECT_TRUE(near(shown.at(cell, CLEAR_SPOT), expected)) << "cell (" << cell.row << ", " << cell.col << ")";
    });
}

TEST_P(MiniDiagramMode, TheRatStandsInTheModesCellAndNowhereElse)
{
    const Picture shown = picture();
    for_each_cell([&](Cell cell) {
        // Comparing the two truths checks both directions: fur in the rat's cell, and none at that
        // spot in any other cell.
        EXPECT_EQ(near(shown.at(cell, HEAD_SPOT), RAT_FUR), cell == mode().rat)
            << "cell (" << cell.row << ", " << cell.col << ")";
    });
}

TEST_P(MiniDiagramMode, RedCrossesAndTheRingAppearOnlyWhenTouchingIsShown)
{
    const Picture shown = picture();
    const Cell rat = mode().rat;
    for_each_cell([&](Cell cell) {
        // With the rat at (2, 2), "touch" expects eight crosses. The rat's own cell must not be
        // red at this spot, since its ring is sampled separately below.
        EXPECT_EQ(near(shown.at(cell, CROSS_SPOT), Palette::RED), mode().touch_marks && touches(cell, rat))
            << "cell (" << cell.row << ", " << cell.col << ")";
    });
    for (const QPointF spot : RING_SPOTS) {
        EXPECT_EQ(near(shown.at(rat, spot), Palette::RED), mode().touch_marks) << spot.x() << ", " << spot.y();
    }
}

INSTANTIATE_TEST_SUITE_P(AtOneAndTwoDevicePixels, MiniDiagramMode,
                         ::testing::Combine(::testing::ValuesIn(MODES), ::testing::Values(1.0, 2.0)));

// Walls run where neighbouring cells lie in different rooms, the outline all round; inside one
// room only the faint grid line separates the cells.
class MiniDiagramWalls : public ::testing::TestWithParam<double> {};

TEST_P(MiniDiagramWalls, StandBetweenRoomsAndAroundTheSquareOnly)
{
    const double dpr = GetParam();
    // A name that matches none of the modes above. The expected grid colours include no highlight,
    // so a highlighted band would upset them.
    MiniDiagram diagram(QStringLiteral("no such rule"));
    diagram.resize(SIDE, SIDE);
    const QImage shown = render(diagram, dpr);
    const auto label = [](int row, int col) { return MiniDiagram::REGIONS[row][col]; };
    // From two device pixels per unit, the 1-wide grid line covers whole pixels on both sides of its edge.
    const auto at = [&](double x, double y) { return shown.pixelColor(int(x * dpr), int(y * dpr)); };
    // Used only where both neighbours share a room, so either cell's colour would do as the base.
    const auto grid_over = [&](int row, int col) { return over(Palette::GRID, Palette::region_color(label(row, col))); };

    for (int row = 0; row < MiniDiagram::SIZE; ++row) {
        for (int col = 0; col + 1 < MiniDiagram::SIZE; ++col) {
            // The last column has no right-hand neighbour, so the edges sampled lie at x = 40, 80,
            // 120 and 160, each halfway down its row and clear of the crossing lines.
            const bool wall = label(row, col) != label(row, col + 1);
            EXPECT_TRUE(near(at((col + 1) * CELL, (row + 0.5) * CELL), wall ? Palette::WALL : grid_over(row, col)))
                << "right of (" << row << ", " << col << ")";
        }
    }
    for (int row = 0; row + 1 < MiniDiagram::SIZE; ++row) {
        for (int col = 0; col < MiniDiagram::SIZE; ++col) {
            const bool wall = label(row, col) != label(row + 1, col);
            EXPECT_TRUE(near(at((col + 0.5) * CELL, (row + 1) * CELL), wall ? Palette::WALL : grid_over(row, col)))
                << "below (" << row << ", " << col << ")";
        }
    }
    for (int i = 0; i < MiniDiagram::SIZE; ++i) {
        const double middle = (i + 0.5) * CELL;
        // Only the inner half of the outline falls inside the image, about 2 units deep, hence
        // samples at 1 and at SIDE - 2 = 198.
        EXPECT_TRUE(near(at(1, middle), Palette::WALL)) << "left outline " << i;
        EXPECT_TRUE(near(at(SIDE - 2, middle), Palette::WALL)) << "right outline " << i;
        EXPECT_TRUE(near(at(middle, 1), Palette::WALL)) << "top outline " << i;
        EXPECT_TRUE(near(at(middle, SIDE - 2), Palette::WALL)) << "bottom outline " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(AtTwoAndFourDevicePixels, MiniDiagramWalls, ::testing::Values(2.0, 4.0));

struct RatPart {
    const char* part;
    QPointF offset;  // from the centre of the rat's cell, in units of a cell
    Color color;
};

std::ostream& operator<<(std::ostream& out, const RatPart& part) { return out << part.part; }

// Each spot shows one part alone; the inner ears show only where they rise above the head.
const RatPart RAT_PARTS[] = {
    {"left inner ear", {-0.188, -0.165}, RAT_EAR_INSIDE},
    {"right inner ear", {0.188, -0.165}, RAT_EAR_INSIDE},
    {"outer ear", {0.233, -0.204}, RAT_FUR},
    {"head", {0.15, 0.0}, RAT_FUR},
    {"muzzle", {0.0, 0.15}, RAT_MUZZLE},
    {"left eye", {-0.08, -0.02}, Palette::INK},
    {"right eye", {0.08, -0.02}, Palette::INK},
    {"nose", {0.0, 0.08}, RAT_NOSE},
};

class MiniDiagramRat : public ::testing::TestWithParam<RatPart> {};

TEST_P(MiniDiagramRat, ShowsThePartInItsColour)
{
    constexpr int side = 500;  // cells of 100, so that the smallest part spans whole pixels
    MiniDiagram diagram(QStringLiteral("col"));
    diagram.resize(side, side);
    const QImage shown = render(diagram);
    // The "col" mode puts the rat in the middle cell, whose centre is (250, 250) here. The left
    // eye's offset of (-0.08, -0.02) thus samples pixel (242, 248).
    const QPointF spot = QPointF(2.5, 2.5) * (side / 5.0) + GetParam().offset * (side / 5.0);
    EXPECT_TRUE(near(shown.pixelColor(static_cast<int>(spot.x()), static_cast<int>(spot.y())), GetParam().color));
}

INSTANTIATE_TEST_SUITE_P(Parts, MiniDiagramRat, ::testing::ValuesIn(RAT_PARTS));

TEST(MiniDiagram, StartsAsTheRowRuleAndRedrawsInANewMode)
{
    MiniDiagram diagram;
    diagram.resize(SIDE, SIDE);
    EXPECT_EQ(diagram.mode(), QStringLiteral("row"));
    const QImage row = render(diagram);
    diagram.set_mode(QStringLiteral("touch"));
    EXPECT_EQ(diagram.mode(), QStringLiteral("touch"));
    // Both images have the same size and pixel ratio, so a difference can come only from the new
    // mode.
    EXPECT_NE(render(diagram), row);
}

// The wall outline is 4 wide on the square's edge, so it reaches 2 beyond it.
constexpr int OUTLINE_REACH = 2;

struct Oblong {
    QSize size;
};

std::ostream& operator<<(std::ostream& out, const Oblong& o) { return out << o.size.width() << "x" << o.size.height(); }

class MiniDiagramOblong : public ::testing::TestWithParam<Oblong> {};

TEST_P(MiniDiagramOblong, DrawsACentredSquareOfTheShorterSide)
{
    const QSize size = GetParam().size;
    const int side = std::min(size.width(), size.height());
    // For 300x100 the side is 100 and the corner (100, 0). Integer division would round an odd
    // difference down.
    const QPoint corner((size.width() - side) / 2, (size.height() - side) / 2);

    MiniDiagram oblong(QStringLiteral("region"));
    oblong.resize(size);
    MiniDiagram square(QStringLiteral("region"));
    square.resize(side, side);

    EXPECT_EQ(oblong.square(), QRectF(corner, QSizeF(side, side)));
    const QImage drawn = render(oblong);
    // The oblong's middle must match a square widget pixel for pixel, antialiased edges included,
    // which works because the corner lies on whole pixels.
    EXPECT_EQ(drawn.copy(QRect(corner, QSize(side, side))), render(square));

    const QRect reach =
        QRect(corner, QSize(side, side)).adjusted(-OUTLINE_REACH, -OUTLINE_REACH, OUTLINE_REACH, OUTLINE_REACH);
    int painted_outside = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Counts pixels with any paint beyond the outline's reach; for 300x100 that means
            // columns below 98 or above 201. It relies on the rendered image staying transparent
            // where nothing is drawn.
            painted_outside += !reach.contains(x, y) && drawn.pixelColor(x, y).alpha() != 0;
        }
    }
    EXPECT_EQ(painted_outside, 0);
}

INSTANTIATE_TEST_SUITE_P(WideAndTall, MiniDiagramOblong, ::testing::Values(Oblong{{300, 100}}, Oblong{{100, 300}}));

TEST(MiniDiagram, APressOnItReachesTheButtonBeneath)
{
    // Declared before its children, so they are destroyed first and the window never deletes
    // objects that live on the stack.
    QWidget window;
    window.resize(120, 120);
    QPushButton chip(&window);
    chip.setGeometry(0, 0, 120, 120);
    MiniDiagram diagram(QStringLiteral("touch"), &window);
    diagram.setGeometry(24, 24, 72, 72);
    diagram.raise();
    window.show();
    // The native window exists only once the widget has been shown, and the click below needs it.
    ASSERT_NE(window.windowHandle(), nullptr);

    QSignalSpy clicked(&chip, &QPushButton::clicked);
    // The click goes to the window, not to a widget, so Qt itself picks the receiver. The point
    // (60, 60) lies inside the raised diagram, which spans 24 to 96, and the button must still get
    // the click.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(clicked.count(), 1);
}

}  // namespace
}  // namespace tuckery
