/*
 * Paints one rat from its look in two ways: a whole portrait straight onto the caller's painter,
 * or a head that is built in off-screen images and cut to a round window. Both set up a transform
 * into shared figure units, with the head near the origin and y pointing down, and then call
 * _figure, which layers carried things, tail, body and crown from back to front. For heads,
 * _head_fit first draws the crown alone to measure how far it must shrink. Later layers cover
 * earlier ones, so the order of calls is part of the drawing.
 */
#include "RatPainter.h"

#include "Shapes.h"

#include "core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tuckery::art {

namespace {

// The head outline, the fur textures and the measuring in _head_fit share the head numbers, and
// the eye patch in _head uses the eye position. Ears, muzzle and whiskers hold their own
// coordinates and don't follow a change here.
constexpr double HEAD_X = 0.0, HEAD_Y = -0.03, HEAD_R = 0.235;
constexpr double EYE_X = 0.085, EYE_Y = -0.06, EYE_R = 0.034;
const QColor BLUSH = QColor::fromRgbF(0.86f, 0.52f, 0.48f, 0.35f);
const QColor INK(0x4a3528);
const QColor HIGHLIGHT(0xfffaf0);

QPainterPath head_path() { return circle_path(HEAD_X, HEAD_Y, HEAD_R); }
QPainterPath body_path() { return circle_path(0, 0.22, 0.30); }

// Points along an arc; angles turn clockwise on screen from the positive x axis.
QPainterPath arc(double cx, double cy, double r, double from, double to, int steps = 16)
{
    // Joins steps + 1 points with straight segments, so steps must be at least 1. As y points
    // down, angles between 0 and pi give the lower half of the circle, which is why the smile and
    // closed eyes use them, and angles between pi and 2 pi give the crown.
    QPainterPath path;
    for (int i = 0; i <= steps; ++i) {
        const double a = from + (to - from) * i / steps;
        const QPointF point(cx + r * std::cos(a), cy + r * std::sin(a));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    return path;
}

// A whisker that waves (curly coats) or runs straight.
QPainterPath whisker(QPointF from, QPointF to, double wave)
{
    QPainterPath path(from);
    constexpr int steps = 18;
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // Unit vector across the whisker; dividing by the length means from and to must differ.
    const QPointF normal(-along.y() / length, along.x() / length);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        // Two and a half waves fit the length. The sine is zero again at t = 1, so the whisker
        // still ends at the point asked for, and a wave of 0 gives a straight line.
        path.lineTo(from + along * t + normal * (wave * std::sin(t * 2.5 * 2 * std::numbers::pi)));
    }
    return path;
}

// Whether much of the drawing is as light as the cream disc it will sit on.
bool is_pale(const QImage& figure)
{
    // Counts the nearly opaque pixels and the pale ones among them. Premultiplied channels are
    // close to their true values at such alphas, so they can be compared directly. With 1000
    // pixels drawn, 141 pale ones are enough and 140 are not; an empty picture is not pale.
    int drawn = 0;
    int pale = 0;
    for (int y = 0; y < figure.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(figure.constScanLine(y));
        for (int x = 0; x < figure.width(); ++x) {
            if (qAlpha(row[x]) < 250) {
                continue;
            }
            ++drawn;
            // The darkest channel decides, so a strong yellow or pink with one low channel doesn't
            // count as pale.
            pale += std::min({qRed(row[x]), qGreen(row[x]), qBlue(row[x])}) > 222 ? 1 : 0;
        }
    }
    return drawn > 0 && pale * 100 > drawn * 14;
}

}  // namespace

// Keeps a reference to the look, not a copy, so the look must outlive the painter.
RatPainter::RatPainter(const RatLook& look) : look_(look), accessories_(look) {}

// On the board a head sits on a backdrop disc of 0.8 / 0.86 of its picture's side.
constexpr double HEAD_SIDE = 0.78;                        // figure units across the picture
// Comes to about 0.363 figure units, or 0.465 of the picture's side.
constexpr double DISC_R = 0.5 * HEAD_SIDE * 0.8 / 0.86;   // the disc, in the same units
constexpr double DISC_Y = -0.07;                          // its centre, above the figure's origin
constexpr double DISC_MARGIN = 0.012;                     // room for the outline and antialiasing

void RatPainter::_fitted_figure(QPainter& p, double side, double fit) const
{
    // Read from the last transform to the first: the disc's centre moves to the origin, figure
    // units grow to the caller's units, and the result lands in the middle of the square. Since
    // fit scales about that centre, shrinking never shifts the figure off the disc.
    const double s = side / HEAD_SIDE * fit;
    p.translate(side / 2, side / 2);
    p.scale(s, s);
    p.translate(0, -DISC_Y);
    // The shoulders run on past the disc, so that its edge cuts through solid cloth and fur.
    const double reach = (DISC_R + 0.03) / fit;
    // Dividing the reach by fit cancels the shrink, so the cut through the shoulders stays at the
    // same place in the picture whatever the fit.
    QPainterPath clip;
    clip.addEllipse(QPointF(0, DISC_Y), reach, reach);
    _figure(p, clip, false, 0.74);
}

double RatPainter::_head_fit() const
{
    // How far the ears, the head and what sits on it reach past the disc, measured on a
    // drawing of them alone; carried things and the shoulders are cut by the disc's edge instead.
    constexpr int SIDE = 240;
    // The measuring picture has a fixed size, so the fit doesn't depend on how large the head is
    // finally painted.
    QImage crown(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    crown.fill(Qt::transparent);
    {
        QPainter p(&crown);
        p.setRenderHint(QPainter::Antialiasing);
        // The same transform as _fitted_figure with a fit of 1; the two must stay in step or the
        // measured reach won't match the drawing.
        const double s = SIDE / HEAD_SIDE;
        p.translate(SIDE / 2.0, SIDE / 2.0);
        p.scale(s, s);
        p.translate(0, -DISC_Y);
        // The face is left out because above the head's middle it stays within the head's outline
        // and can't add to the reach.
        _crown(p, false);
    }
    const double centre = SIDE / 2.0;
    // The row of the head's middle: 120 + 0.04 * 240 / 0.78 is about 132. Only rows down to there
    // are measured, so a garment hanging lower doesn't shrink the head.
    const double head_line = centre + (HEAD_Y - DISC_Y) * SIDE / HEAD_SIDE;
    double reach = 0.0;
    for (int y = 0; y < SIDE && y < head_line; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(crown.constScanLine(y));
        for (int x = 0; x < SIDE; ++x) {
            // Skips the faint antialiased rim, which would overstate the reach.
            if (qAlpha(row[x]) > 60) {
                reach = std::max(reach, std::hypot(x + 0.5 - centre, y + 0.5 - centre));
            }
        }
    }
    const double reach_units = reach * HEAD_SIDE / SIDE;
    const double room = DISC_R - DISC_MARGIN;
    // Top ears on furred rats reach about 0.402 units against a room of 0.351, which gives a fit
    // of about 0.87. The floor of 0.78 takes over beyond a reach of about 0.45; a taller hat is
    // then cut by the round window in paint_head instead of making the face tiny.
    return reach_units <= room ? 1.0 : std::max(0.78, room / reach_units);
}

void RatPainter::paint_head(QPainter& p, const QRectF& square) const
{
    // Only the width is read, so the rectangle has to be a square or the finished head is
    // stretched.
    const double side = square.width();
    // Renders at the caller's device resolution: a side of 48 under a scale of 2 gives 96 pixels.
    // Scales below 1 count as 1, and the final drawImage does the reduction.
    const double scale = std::max(1.0, p.worldTransform().m11());
    const int px = std::max(1, int(std::lround(side * scale)));
    QImage figure(px, px, QImage::Format_ARGB32_Premultiplied);
    figure.fill(Qt::transparent);
    {
        // The block ends this painter before the picture is read by is_pale and drawn into others;
        // the halo and window blocks do the same.
        QPainter f(&figure);
        f.setRenderHint(QPainter::Antialiasing);
        f.scale(scale, scale);
        _fitted_figure(f, side, _head_fit());
    }

    QImage head(px, px, QImage::Format_ARGB32_Premultiplied);
    head.fill(Qt::transparent);
    QPainter h(&head);
    h.setRenderHint(QPainter::Antialiasing);
    if (is_pale(figure)) {
        // White hats and coats would melt into the cream disc: a soft brown edge holds them.
        QImage halo(px, px, QImage::Format_ARGB32_Premultiplied);
        halo.fill(Qt::transparent);
        {
            QPainter o(&halo);
            // Sixteen copies shifted round a circle thicken the silhouette by 1.7 percent of the
            // side, about 3 pixels at 192.
            const double r = 0.017 * px;
            for (int i = 0; i < 16; ++i) {
                const double a = i * std::numbers::pi / 8;
                o.drawImage(QPointF(r * std::cos(a), r * std::sin(a)), figure);
            }
            // SourceIn keeps the alpha already there and replaces the colour, turning the stacked
            // copies into one brown silhouette.
            o.setCompositionMode(QPainter::CompositionMode_SourceIn);
            o.fillRect(halo.rect(), INK);
        }
        h.setOpacity(0.42);
        h.drawImage(0, 0, halo);
        // Has to return to 1, as opacity would also weaken the figure and the masking step below.
        h.setOpacity(1.0);
    }
    h.drawImage(0, 0, figure);
    // Nothing past the disc: its edge is the picture's edge, smooth at every size.
    // (A composition only reaches the pixels its source covers: the mask covers them all.)
    QImage window(px, px, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::transparent);
    {
        QPainter w(&window);
        w.setRenderHint(QPainter::Antialiasing);
        // Black is arbitrary here; the mask works by its alpha alone.
        disc(w, px / 2.0, px / 2.0, DISC_R / HEAD_SIDE * px, Qt::black);
    }
    h.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    h.drawImage(0, 0, window);
    // The painter must let go of head before head is drawn onto p.
    h.end();

    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(square, head);
    p.restore();
}

void RatPainter::paint_portrait(QPainter& p, const QRectF& square) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double side = square.width();
    const QPointF centre = square.center();
    // The rat's accent moved 68 percent towards cream, so each backdrop has its own tint but stays
    // light.
    const QColor ground = mixed(look_.accent, QColor(0xfffaf0), 0.68);
    disc(p, centre.x(), centre.y(), 0.47 * side, ground);
    disc(p, centre.x(), centre.y() - 0.03 * side, 0.4 * side, mixed(ground, QColor(0xfffaf0), 0.3));

    const double s = 0.86 * side;
    p.translate(centre + QPointF(0, 0.06 * side));
    p.scale(s, s);
    QPainterPath clip;
    // In picture terms this is the larger backdrop disc again: the offset of -0.06 / 0.86 undoes
    // the shift of 0.06, and the radius scales back to 0.47 of the side. The body is thus cut at
    // the backdrop's edge, while ears, hats and tail may pass it.
    clip.addEllipse(QPointF(0, -0.06 / 0.86), 0.47 / 0.86, 0.47 / 0.86);
    _figure(p, clip, true, 1.0);
    p.restore();
}

void RatPainter::_figure(QPainter& p, const QPainterPath& body_clip, bool with_tail, double behind_scale) const
{
    p.save();
    // Things carried behind the shoulders, drawn nearer the head where the picture is small.
    p.translate(0, DISC_Y);
    // Scales about the disc's centre, which stays put. At 0.74 a point 0.4 to the side moves in to
    // 0.296.
    p.scale(behind_scale, behind_scale);
    p.translate(0, -DISC_Y);
    accessories_.paint(p, Layer::Behind);
    p.restore();
    if (with_tail && look_.tail) {
        _tail(p);
    }
    p.save();
    // Later clips in _body and _spots must intersect with this one; a replacing clip would let fur
    // spill past the disc.
    p.setClipPath(body_clip);
    _body(p);
    accessories_.paint(p, Layer::Body);
    p.restore();
    // Drawn after the body clip is gone, so head and ears are never cut by it.
    _crown(p, true);
}

void RatPainter::_crown(QPainter& p, bool with_face) const
{
    // Top ears go under the head, which hides their base, while Dumbo ears go over its sides.
    if (look_.ears == Ears::Top) {
        _ears(p, Ears::Top);
    }
    _head(p);
    if (look_.ears == Ears::Dumbo) {
        _ears(p, Ears::Dumbo);
    }
    if (with_face) {
        _face(p);
    }
    accessories_.paint(p, Layer::Front);
}

void RatPainter::_tail(QPainter& p) const
{
    // It curls up from behind the body at the lower right.
    QPainterPath tail(QPointF(0.1, 0.4));
    tail.cubicTo(QPointF(0.42, 0.5), QPointF(0.5, 0.3), QPointF(0.4, 0.16));
    stroke(p, tail, mixed(look_.ear_inner, look_.fur, 0.25), 0.05);
}

void RatPainter::_body(QPainter& p) const
{
    fill(p, body_path(), look_.body);
    p.save();
    p.setClipPath(body_path(), Qt::IntersectClip);
    if (look_.marking == Marking::Hood || look_.marking == Marking::Variegated) {
        // Its centre lies high on the body, so the clip leaves only the part over the shoulders.
        disc(p, 0, -0.02, 0.29, look_.fur);  // the hood over the shoulders
    }
    if (look_.marking == Marking::Spots || look_.marking == Marking::Variegated) {
        const QColor spots = look_.marking == Marking::Spots ? look_.point : look_.fur;
        _spots(p, body_path(), QRectF(-0.26, 0.02, 0.52, 0.46), 7, spots);
    }
    p.restore();
    // Painted last, so hood and spots never cover the belly; it fits inside the body circle and
    // needs no clip of its own.
    disc(p, 0, 0.26, 0.2, look_.belly);
}

void RatPainter::_ears(QPainter& p, Ears style) const
{
    const QColor outer = look_.marking == Marking::Points ? look_.point : look_.fur;
    const bool bare = look_.texture == Texture::Bare;
    for (const int side : {-1, 1}) {
        // Spotted rats often have one coloured ear.
        const bool spotted_ear = look_.marking == Marking::Spots && (look_.seed >> 3) % 2 == (side > 0 ? 1u : 0u);
        const QColor color = spotted_ear ? look_.point : outer;
        if (style == Ears::Dumbo) {
            disc(p, 0.26 * side, -0.05, 0.135, color);
            disc(p, 0.268 * side, -0.045, 0.09, look_.ear_inner);
        } else {
            const double r = bare ? 0.175 : 0.16;
            disc(p, 0.21 * side, -0.19, r, color);
            disc(p, 0.21 * side, -0.19, r * 0.66, look_.ear_inner);
        }
    }
}

void RatPainter::_head(QPainter& p) const
{
    fill(p, head_path(), look_.fur);
    // Drawn before the clip is set, because curls, bristles and cheek tufts have to stick out past
    // the head circle. Markings follow and are clipped to it.
    _texture(p);
    p.save();
    p.setClipPath(head_path(), Qt::IntersectClip);
    if (look_.marking == Marking::Blaze || look_.marking == Marking::Variegated) {
        // The top edge at -0.27 lies just above the head circle, which ends at -0.265, so the clip
        // gives the blaze a rounded top.
        polygon(p, {{-0.03, -0.27}, {0.03, -0.27}, {0.1, 0.06}, {-0.1, 0.06}}, look_.white);
    }
    if (look_.marking == Marking::Spots) {
        _spots(p, head_path(), QRectF(-0.2, -0.24, 0.4, 0.3), 4, look_.point);
        if (look_.seed % 2 == 1) {
            disc(p, -EYE_X, EYE_Y, 0.065, look_.point);  // a patch round one eye
        }
    }
    p.restore();
}

void RatPainter::_texture(QPainter& p) const
{
    const QColor fur = look_.fur;
    switch (look_.texture) {
    case Texture::Curly:
        // Crimped fur shows as a wavy edge round the crown.
        for (int i = 0; i <= 8; ++i) {
            // Runs from 1.05 pi to 1.95 pi, across the top from left to right. The discs are
            // centred on the outline, so about half of each shows as a bump.
            const double a = std::numbers::pi * (1.05 + 0.9 * i / 8);
            disc(p, HEAD_X + HEAD_R * std::cos(a), HEAD_Y + HEAD_R * std::sin(a), 0.038, fur);
        }
        break;
    case Texture::Velvet:
        disc(p, 0, -0.07, 0.19, fur.lighter(106));
        break;
    case Texture::Bristle:
        polygon(p, {{-0.07, -0.25}, {-0.045, -0.32}, {-0.01, -0.255}, {0.02, -0.33}, {0.04, -0.255}, {0.08, -0.31}, {0.09, -0.24}}, fur.darker(112));
        break;
    case Texture::Long:
        // A long, wavy fringe swept to one side and tufts over the cheeks.
        polygon(p, {{-0.2, -0.16}, {-0.1, -0.27}, {0.08, -0.275}, {0.2, -0.19}, {0.05, -0.2}, {-0.04, -0.14}}, fur.darker(108));
        for (const int side : {-1, 1}) {
            ellipse(p, 0.215 * side, 0.06, 0.05, 0.085, fur);
        }
        break;
    case Texture::Silvered:
        for (int i = 0; i < 12; ++i) {
            const double a = std::numbers::pi * (0.95 + 1.1 * i / 11);
            const QPointF edge(HEAD_X + 0.205 * std::cos(a), HEAD_Y + 0.205 * std::sin(a));
            line(p, edge, edge + QPointF(0.035 * std::cos(a), 0.035 * std::sin(a)), QColor(0xfbf8f4), 0.012);
        }
        break;
    case Texture::Satin:
        stroke(p, arc(HEAD_X, HEAD_Y, 0.19, std::numbers::pi * 1.1, std::numbers::pi * 1.38), with_alpha(Qt::white, 0.55), 0.026);
        break;
    case Texture::Bare:
        for (const double y : {-0.2, -0.175}) {
            // The arc's centre lies one radius below y, so the top of each crease sits at y
            // itself.
            stroke(p, arc(0, y + 0.12, 0.12, std::numbers::pi * 1.35, std::numbers::pi * 1.65, 10), fur.darker(118), 0.008);
        }
        break;
    case Texture::Smooth:
        break;
    }
}

void RatPainter::_face(QPainter& p) const
{
    for (const int side : {-1, 1}) {
        disc(p, 0.14 * side, 0.04, 0.055, BLUSH);
    }
    // The muzzle overlaps the inner cheeks and the lower edge of the eyes, so it comes after the
    // blush and before the eyes.
    disc(p, 0, 0.07, 0.135, look_.muzzle);
    _eyes(p);
    disc(p, 0, 0.055, 0.024, look_.nose);
    disc(p, 0.007, 0.048, 0.007, with_alpha(HIGHLIGHT, 0.7));
    if (look_.expression == Expression::Singing) {
        ellipse(p, 0, 0.125, 0.03, 0.036, QColor(0x7a3b35));
        ellipse(p, 0, 0.143, 0.018, 0.013, QColor(0xe08a86));
    } else {
        stroke(p, arc(0, 0.075, 0.045, 0.25, std::numbers::pi - 0.25), INK, 0.013);
    }
    _whiskers(p);
}

void RatPainter::_eyes(QPainter& p) const
{
    for (const int side : {-1, 1}) {
        const double x = EYE_X * side;
        if (look_.expression == Expression::Sleepy) {
            stroke(p, arc(x, EYE_Y - 0.012, 0.03, 0.35, std::numbers::pi - 0.35, 10), INK, 0.014);
            continue;
        }
        const double r = look_.expression == Expression::WideAwake ? EYE_R * 1.18 : EYE_R;
        if (look_.dark_fur()) {
            disc(p, x, EYE_Y, r * 1.3, look_.fur.lighter(170));  // so a dark eye shows on dark fur
        }
        disc(p, x, EYE_Y, r, look_.eye);
        // Offset the same way in both eyes, as if lit from one side; sizes follow r, so wide eyes
        // keep their proportions.
        disc(p, x + r * 0.32, EYE_Y - r * 0.32, r * 0.36, HIGHLIGHT);
        if (look_.expression == Expression::WideAwake) {
            disc(p, x - r * 0.35, EYE_Y + r * 0.35, r * 0.16, HIGHLIGHT);
        }
    }
}

void RatPainter::_whiskers(QPainter& p) const
{
    const bool curly = look_.texture == Texture::Curly || look_.texture == Texture::Velvet || look_.texture == Texture::Bare;
    const double reach = look_.texture == Texture::Bare ? 0.25 : 0.31;
    for (const int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            const QPointF from(0.06 * side, 0.075);
            // The three tips on a side are at y 0.045, 0.08 and 0.115, fanning out from one root.
            const QPointF to(reach * side, 0.045 + 0.035 * i);
            stroke(p, whisker(from, to, curly ? 0.012 : 0.0), look_.whisker, 0.011);
        }
    }
}

void RatPainter::_spots(QPainter& p, const QPainterPath& area, const QRectF& bounds, int count, const QColor& color) const
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    // Seeding from the look gives a rat the same spots at every picture size. Adding the count
    // separates the head's pattern of 4 from the body's 7. Changing the order or number of draws
    // below moves the spots of every spotted rat.
    Random random(look_.seed + static_cast<std::uint32_t>(count));
    for (int i = 0; i < count; ++i) {
        // Draws are hundredths of the bounds: with a left edge of -0.2 and a width of 0.4, a draw
        // of 25 gives x = -0.1. Only centres are bound by this, and the clip trims what overhangs.
        const double x = bounds.left() + bounds.width() * random.uniform(0, 100) / 100.0;
        const double y = bounds.top() + bounds.height() * random.uniform(0, 100) / 100.0;
        disc(p, x, y, random.uniform(25, 50) / 1000.0, color);
    }
    p.restore();
}

}  // namespace tuckery::art
