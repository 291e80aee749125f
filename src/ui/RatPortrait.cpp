/*
 * Paints a figure from simple shapes whose places and radii are fractions of the widget's smaller
 * side, so it scales as one piece. While the widget is shown, a FrameClock subscription adds to
 * _time and asks for repaints; origin turns that time into a small vertical bob, and draw places
 * every shape from origin. Hiding or destroying the widget ends the subscription. With reduced
 * motion the time still runs, but the bob is zero and repaints stop after one resting picture.
 */
#include "ui/RatPortrait.h"

#include "save/SaveGame.h"
#include "ui/UI.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace tuckery {
namespace {

// A full bob takes 2 * pi / 1.6, about 3.9 seconds.
constexpr double BOB_SPEED = 1.6;       // radians of the bob per second
constexpr double BOB_HEIGHT = 0.012;    // of the figure's size, above and below its rest
constexpr double REST_HEIGHT = 0.52;    // of the widget's height
constexpr int MOUTH_POINTS = 16;

QPen line_pen(const Color& color, double width)
{
    return QPen(UI::qcolor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Positions and radii in units of the figure's size s, offset from its origin.
class Figure {
public:
    Figure(QPainter& painter, QPointF origin, double s) : painter_(painter), origin_(origin), s_(s) {}

    // At size 110, (0.21, -0.19) lies 23.1 to the right of the origin and 20.9 above it.
    QPointF at(double x, double y) const { return origin_ + QPointF(x * s_, y * s_); }

    void disc(double x, double y, double radius, const Color& color) const
    {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(UI::qcolor(color));
        painter_.drawEllipse(at(x, y), radius * s_, radius * s_);
    }

    QPolygonF polygon(std::initializer_list<QPointF> corners) const
    {
        QPolygonF shape;
        for (const QPointF& corner : corners) {
            shape << at(corner.x(), corner.y());
        }
        return shape;
    }

    void fill(const QPolygonF& shape, const Color& color) const
    {
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(UI::qcolor(color));
        painter_.drawPolygon(shape);
    }

    void outline(const QPolygonF& shape, const Color& color, double width) const
    {
        // The width is passed on as it is, not multiplied by s_, so lines keep their thickness
        // when the figure grows or shrinks.
        painter_.setPen(line_pen(color, width));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPolygon(shape);
    }

    void polyline(const QPolygonF& points, const Color& color, double width) const
    {
        painter_.setPen(line_pen(color, width));
        painter_.drawPolyline(points);
    }

    // Angles turn clockwise on screen from the positive x axis, since y grows downward.
    QPolygonF arc(double x, double y, double radius, double from, double to, int points) const
    {
        QPolygonF curve;
        for (int i = 0; i < points; ++i) {
            // Dividing by points - 1 puts a point on both ends of the arc; points must be at least
            // 2, or this divides zero by zero.
            const double angle = from + (to - from) * i / (points - 1);
            curve << at(x + std::cos(angle) * radius, y + std::sin(angle) * radius);
        }
        return curve;
    }

private:
    QPainter& painter_;
    QPointF origin_;
    double s_;
};

}  // namespace

RatPortrait::RatPortrait(QWidget* parent) : QWidget(parent)
{
    UI::set_pointer_mode(this, UI::PointerMode::Ignore);
}

RatPortrait::~RatPortrait() { stop_frames(); }

QPointF RatPortrait::origin() const
{
    // The smaller side sets the scale, so a wide or tall widget gets space around the figure
    // instead of a stretched one.
    const double s = std::min(width(), height());
    // At size 110 the bob reaches 1.32 either way.
    const double bob = UI::motion_reduced() ? 0.0 : std::sin(BOB_SPEED * _time) * s * BOB_HEIGHT;
    return {width() * 0.5, height() * REST_HEIGHT + bob};
}

void RatPortrait::draw(QPainter& painter) const
{
    const double s = std::min(width(), height());
    if (s <= 0.0) {
        return;
    }
    // The painter may belong to a caller, so its pen, brush and render hints are put back at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Figure crumb(painter, origin(), s);

    // Later shapes cover earlier ones, so the order runs from back to front: the head hides the
    // inner edges of the ears, and the muzzle lies over the cheeks.
    crumb.disc(0.0, 0.22, 0.30, DARK_FUR);  // body
    crumb.disc(0.0, 0.26, 0.20, CREAM);     // belly
    const QPolygonF apron = crumb.polygon({{-0.18, 0.14}, {0.18, 0.14}, {0.24, 0.43}, {-0.24, 0.43}});
    crumb.fill(apron, Palette::PAPER);
    crumb.outline(apron, Palette::PAPER_DARK, 1.5);
    crumb.fill(crumb.polygon({{0.08, 0.22}, {0.17, 0.22}, {0.15, 0.29}, {0.09, 0.29}}), Palette::GOLD);  // cheese
    crumb.disc(0.115, 0.25, 0.012, Palette::PAPER);                                                      // its hole
    // The sign of side mirrors each shape about the vertical axis.
    for (const double side : {-1.0, 1.0}) {
        crumb.disc(0.21 * side, -0.19, 0.16, FUR);
        crumb.disc(0.21 * side, -0.19, 0.105, PINK);
    }
    crumb.disc(0.0, -0.03, 0.235, FUR);  // head
    crumb.disc(-0.14, 0.04, 0.055, BLUSH);
    crumb.disc(0.14, 0.04, 0.055, BLUSH);
    crumb.disc(0.0, 0.07, 0.135, CREAM);  // muzzle
    for (const double side : {-1.0, 1.0}) {
        crumb.disc(0.085 * side, -0.06, 0.028, Palette::INK);
        // The glint is shifted by the same amount for both eyes, not mirrored, so the light seems
        // to come from one side.
        crumb.disc(0.085 * side + 0.009, -0.069, 0.009, Palette::WHITE);
    }
    crumb.disc(0.0, 0.055, 0.022, NOSE);
    // The angles run through pi / 2, which points down on screen, so the curve sags in the middle
    // and reads as a smile.
    crumb.polyline(crumb.arc(0.0, 0.075, 0.045, 0.25, std::numbers::pi - 0.25, MOUTH_POINTS), Palette::INK, 2.0);
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // polygon serves only to scale the two points; polyline leaves the shape open. The
            // outer ends fan out at heights 0.045, 0.08 and 0.115.
            crumb.polyline(crumb.polygon({{0.06 * side, 0.075}, {0.31 * side, 0.045 + 0.035 * i}}), WHISKERS, 1.5);
        }
    }
    painter.restore();
}

void RatPortrait::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter);
}

void RatPortrait::showEvent(QShowEvent*)
{
    // A show event can come again without a hide between; subscribing twice would overwrite the
    // first id and leave that callback running.
    if (!frames_) {
        frames_ = FrameClock::instance().subscribe([this](double elapsed) { on_frame(elapsed); });
    }
}

void RatPortrait::hideEvent(QHideEvent*) { stop_frames(); }

void RatPortrait::on_frame(double elapsed_seconds)
{
    // Kept across hiding, so the bob goes on from where it stopped when the widget is shown again.
    _time += elapsed_seconds;
    // A still figure looks the same every frame: one more picture when motion stops puts it
    // at rest, and after that it costs nothing to paint.
    const bool still = UI::motion_reduced();
    if (!still || !drawn_still_) {
        update();
    }
    // Falls back to false once motion resumes, so the next stop gets its resting picture as well.
    drawn_still_ = still;
}

void RatPortrait::stop_frames()
{
    // The callback holds this, so it must not outlive the widget. Clearing the id makes a second
    // call, from the destructor after a hide, do nothing.
    if (frames_) {
        FrameClock::instance().unsubscribe(*frames_);
        frames_.reset();
    }
}

}  // namespace tuckery
