/*
 * Paints a small board that illustrates one rule, picked by the mode string: a highlighted row,
 * column or region, or crosses on the cells around the rat. The mode decides the rat's cell and
 * the highlighted cells, and paintEvent stacks the layers from the bottom up. All positions come
 * from square() and cell_rect(), so the drawing scales with the widget. The drawing steps share
 * one painter and leave their pen and brush set, so each step sets what it needs.
 */
#include "ui/MiniDiagram.h"

#include "ui/UI.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tuckery {
namespace {

// The little rat's own colours; the rest come from the palette.
constexpr Color FUR = Color::hex(0x8f6a4a);
constexpr Color EAR_INSIDE = Color::hex(0xe0a29a);
constexpr Color MUZZLE = Color::hex(0xf6e4c6);
constexpr Color NOSE = Color::hex(0xc9736b);

constexpr double CROSS_INSET = 0.3;
constexpr double RING_RADIUS = 0.4;
constexpr int RING_SEGMENTS = 24;

QPen pen(const Color& color, double width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(UI::qcolor(color), width, Qt::SolidLine, cap, Qt::MiterJoin);
}

void disc(QPainter& painter, QPointF centre, double radius, const Color& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(UI::qcolor(color));
    painter.drawEllipse(centre, radius, radius);
}

bool inside(Cell cell)
{
    return cell.row >= 0 && cell.row < MiniDiagram::SIZE && cell.col >= 0 && cell.col < MiniDiagram::SIZE;
}

int region_of(Cell cell)
{
    // Does no range check, so callers must pass a cell on the board.
    return MiniDiagram::REGIONS[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
}

}  // namespace

MiniDiagram::MiniDiagram(const QString& mode, QWidget* parent) : QWidget(parent), mode_(mode)
{
    UI::set_pointer_mode(this, UI::PointerMode::Ignore);
}

void MiniDiagram::set_mode(const QString& mode)
{
    mode_ = mode;
    update();
}

QRectF MiniDiagram::square() const
{
    // The largest square that fits, centred: a widget of 120 by 100 gives a side of 100, starting
    // at x 10 and y 0.
    const double side = std::min(width(), height());
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

QRectF MiniDiagram::cell_rect(Cell cell) const
{
    const QRectF area = square();
    const double size = area.width() / SIZE;
    return {area.left() + cell.col * size, area.top() + cell.row * size, size, size};
}

Cell MiniDiagram::rat_cell() const
{
    // The 2 in the ordinary position is the same row and column that is_highlighted marks, so the
    // rat sits on the band; change them together.
    return mode_ == QLatin1String("region") ? Cell{0, 2} : Cell{2, 2};
}

bool MiniDiagram::is_highlighted(Cell cell) const
{
    if (mode_ == QLatin1String("row")) {
        return cell.row == 2;
    }
    if (mode_ == QLatin1String("col")) {
        return cell.col == 2;
    }
    if (mode_ == QLatin1String("region")) {
        return region_of(cell) == 0;
    }
    // Reached in the touch mode, which has crosses instead of a band, and for any unknown mode.
    return false;
}

void MiniDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The order matters: the highlight tints the cells but not the lines, walls cover the thin
    // grid, and the rat and the marks lie on top.
    draw_cells(painter);
    draw_highlight(painter);
    draw_grid(painter);
    draw_walls(painter);
    draw_rat(painter, rat_cell());
    if (mode_ == QLatin1String("touch")) {
        draw_touch_marks(painter, rat_cell());
    }
}

void MiniDiagram::draw_cells(QPainter& painter) const
{
    // Each square grows by half a unit so antialiased edges leave no seams between cells.
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < SIZE; ++row) {
        for (int col = 0; col < SIZE; ++col) {
            painter.setBrush(UI::qcolor(Palette::region_color(region_of({row, col}))));
            // The outermost cells reach half a unit past the board, which the frame from
            // draw_walls covers.
            painter.drawRect(cell_rect({row, col}).adjusted(-0.5, -0.5, 0.5, 0.5));
        }
    }
}

void MiniDiagram::draw_highlight(QPainter& painter) const
{
    // One filled shape, so the translucent colour does not double up where cells meet.
    QPainterPath band;
    for (int row = 0; row < SIZE; ++row) {
        for (int col = 0; col < SIZE; ++col) {
            if (is_highlighted({row, col})) {
                band.addRect(cell_rect({row, col}));
            }
        }
    }
    // With no cell highlighted the path is empty and nothing is painted.
    painter.fillPath(band.simplified(), UI::qcolor(HIGHLIGHT));
}

void MiniDiagram::draw_grid(QPainter& painter) const
{
    const QRectF area = square();
    const double size = area.width() / SIZE;
    painter.setPen(pen(Palette::GRID, 1.0));
    // Runs to SIZE inclusive, because a row of cells has one more line than it has cells.
    for (int i = 0; i <= SIZE; ++i) {
        const double x = area.left() + i * size;
        const double y = area.top() + i * size;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

void MiniDiagram::draw_walls(QPainter& painter) const
{
    // Square caps close the corners where a wall turns.
    painter.setPen(pen(Palette::WALL, 3.0, Qt::SquareCap));
    for (int row = 0; row < SIZE; ++row) {
        for (int col = 0; col < SIZE; ++col) {
            const Cell cell{row, col};
            const QRectF rect = cell_rect(cell);
            // Each cell looks only right and down, so a wall between two cells is drawn once. The
            // test for the last column comes first and keeps region_of from reading past the
            // table.
            if (col == SIZE - 1 || region_of(cell) != region_of({row, col + 1})) {
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            if (row == SIZE - 1 || region_of(cell) != region_of({row + 1, col})) {
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
            }
        }
    }
    // The frame closes the left and top sides, which the loop does not draw, and lies over the
    // walls on the other two.
    painter.setPen(pen(Palette::WALL, 4.0));
    // Without this the rectangle would be filled with the brush left by draw_cells and hide the
    // board.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(square());
}

void MiniDiagram::draw_rat(QPainter& painter, Cell cell) const
{
    const QRectF rect = cell_rect(cell);
    const QPointF centre = rect.center();
    const double unit = rect.width();
    // Takes offsets from the cell's centre in cell widths, with y pointing down. In a cell 40
    // wide, the left ear at (-0.16, -0.14) lies 6.4 left and 5.6 up.
    const auto at = [&](double x, double y) { return centre + QPointF(x * unit, y * unit); };
    for (const double side : {-1.0, 1.0}) {
        disc(painter, at(0.16 * side, -0.14), 0.12 * unit, FUR);
        disc(painter, at(0.16 * side, -0.14), 0.07 * unit, EAR_INSIDE);
    }
    // Drawn after the ears so the head covers their inner parts and they seem to stand behind it.
    disc(painter, centre, 0.22 * unit, FUR);
    disc(painter, at(0.0, 0.08), 0.12 * unit, MUZZLE);
    for (const double side : {-1.0, 1.0}) {
        disc(painter, at(0.08 * side, -0.02), 0.025 * unit, Palette::INK);
    }
    // Shares the muzzle's centre, so it has to come after it to be seen.
    disc(painter, at(0.0, 0.08), 0.02 * unit, NOSE);
}

void MiniDiagram::draw_touch_marks(QPainter& painter, Cell cell) const
{
    // Needed before the first line, since the discs of the rat leave the painter without a pen.
    painter.setPen(pen(Palette::RED, 2.0, Qt::RoundCap));
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const Cell neighbour{cell.row + dr, cell.col + dc};
            // Leaves out the rat's own cell and neighbours off the board, so a rat at an edge or
            // corner simply gets fewer crosses.
            if ((dr == 0 && dc == 0) || !inside(neighbour)) {
                continue;
            }
            const QRectF rect = cell_rect(neighbour);
            // In a cell 40 wide the inset is 12, which leaves a cross 16 across.
            const double inset = CROSS_INSET * rect.width();
            const QRectF mark = rect.adjusted(inset, inset, -inset, -inset);
            painter.drawLine(mark.topLeft(), mark.bottomRight());
            painter.drawLine(mark.topRight(), mark.bottomLeft());
        }
    }

    const QRectF rect = cell_rect(cell);
    const double radius = RING_RADIUS * rect.width();
    QPolygonF ring;
    for (int i = 0; i < RING_SEGMENTS; ++i) {
        // Steps of 15 degrees; at i = 6 the angle is 90 degrees and the point lies straight below
        // the centre, as y grows downwards.
        const double angle = 2.0 * std::numbers::pi * i / RING_SEGMENTS;
        ring << rect.center() + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    painter.setPen(pen(Palette::RED, 2.5));
    // The brush still holds the nose's colour from draw_rat, which would fill the ring and cover
    // the rat.
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(ring);
}

}  // namespace tuckery
