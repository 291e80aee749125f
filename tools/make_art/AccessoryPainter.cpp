/*
 * Paints the things a rat wears or carries, in small fractions around the origin with y growing
 * downwards, so hats lie at negative y and aprons at positive y. Each paint call handles one
 * layer: it goes through the look's accessories in list order, skips those of other layers and
 * hands the rest to the layer's own method. The caller therefore paints the layers from back to
 * front, with a call for each. Later shapes cover earlier ones, so the order of calls within a
 * case is part of the drawing.
 */
#include "AccessoryPainter.h"

#include "Shapes.h"

#include "core/Random.h"

#include <cmath>
#include <numbers>

namespace tuckery::art {

namespace {

// Shades are derived from these by percentage: lighter(130) makes a colour's brightness 1.3 times
// as high, and darker(125) divides it by 1.25.
const QColor INK(0x4a3528);
const QColor GOLD(0xe7b45c);
const QColor BRASS(0xc99a45);
const QColor PAPER(0xf2e0c2);
const QColor PAPER_DARK(0xe7d0ac);
const QColor LINEN(0xf8f5ee);
const QColor LINEN_SHADE(0xded5c6);
const QColor WOOD(0xc8945c);
const QColor LEATHER(0x8a5a32);
const QColor STRAW(0xe6c77c);
const QColor RAIN_YELLOW(0xf2c230);

// Decides in which pass an item is drawn. An accessory not named here lands in Front, and if
// _front has no case for it, nothing appears and nothing complains. A new one therefore needs a
// case in the method of its layer, and a line here unless that layer is Front.
Layer layer_of(Accessory item)
{
    switch (item) {
    case Accessory::FeatherDuster: case Accessory::Wrench: case Accessory::MapTube: case Accessory::WalkingStick:
    case Accessory::FlourSack: case Accessory::Umbrella: case Accessory::Drumsticks:
        return Layer::Behind;
    case Accessory::Apron: case Accessory::FlouryApron: case Accessory::Smock: case Accessory::Raincoat:
    case Accessory::Waistcoat: case Accessory::Telescope: case Accessory::Notebook: case Accessory::Satchel: case Accessory::BookBag: case Accessory::ToolBelt:
        return Layer::Body;
    default:
        return Layer::Front;
    }
}

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A small old-fashioned key hanging from its bow.
void key(QPainter& p, QPointF bow, double angle)
{
    p.save();
    // With the origin at the bow, the key is drawn straight down and the rotation swings it. A
    // positive angle turns clockwise on screen: at 35 degrees the tip at (0, 0.11) moves to about
    // (-0.063, 0.09), down and to the left.
    p.translate(bow);
    p.rotate(angle);
    ring(p, 0, 0.018, 0.018, BRASS, 0.012);
    line(p, {0, 0.036}, {0, 0.11}, BRASS, 0.016);
    line(p, {0, 0.092}, {0.028, 0.092}, BRASS, 0.013);
    line(p, {0, 0.108}, {0.02, 0.108}, BRASS, 0.013);
    p.restore();
}

}  // namespace

AccessoryPainter::AccessoryPainter(const RatLook& look) : look_(look) {}

// Call it with each layer in turn. Items of the same layer cover one another in list order.
void AccessoryPainter::paint(QPainter& p, Layer layer) const
{
    for (const Accessory item : look_.accessories) {
        // The lantern hangs in front from a pole that runs behind.
        if (item == Accessory::Lantern && layer == Layer::Behind) {
            // It starts behind the body, so no end of it shows below.
            line(p, {0.08, 0.35}, {0.33, -0.39}, QColor(0xb9a25c), 0.024);
        }
        // Comes after the pole, because the lantern itself belongs to Front and would be skipped
        // here in the Behind pass.
        if (layer_of(item) != layer) {
            continue;
        }
        switch (layer) {
        case Layer::Behind: _behind(p, item); break;
        case Layer::Body: _body(p, item); break;
        case Layer::Front: _front(p, item); break;
        }
    }
}

// Draws what the body will later cover in part, so the lower ends of handles may run in behind the
// rat.
void AccessoryPainter::_behind(QPainter& p, Accessory item) const
{
    switch (item) {
    case Accessory::FeatherDuster: {
        line(p, {0.08, 0.4}, {0.3, -0.27}, WOOD, 0.032);
        const QColor feathers[] = {look_.accent, QColor(0xa39a8f), QColor(0xefe2c8), look_.accent.lighter(130), QColor(0x7d6a58)};
        for (int i = 0; i < 5; ++i) {
            p.save();
            p.translate(0.31, -0.31);
            // Five feathers at -50, -25, 0, 25 and 50 degrees. Each is centred 0.085 above the
            // pivot with a half-length of 0.095, so they all overlap at the top of the handle.
            p.rotate(-50 + 25 * i);
            ellipse(p, 0, -0.085, 0.038, 0.095, feathers[i]);
            // Undoes the turn, as the next angle is counted from upright and not from the last
            // feather.
            p.restore();
        }
        break;
    }
    case Accessory::Wrench: {
        const QColor steel(0x8d949b);
        line(p, {-0.06, 0.36}, {-0.29, -0.27}, steel, 0.05);
        p.setPen(round_pen(steel, 0.045));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
        // arc starts at 150 and spans 290 degrees, which leaves a gap from 80 to 150: the jaw,
        // opening along the line of the handle.
        p.drawArc(QRectF(-0.37, -0.39, 0.13, 0.13), 150 * 16, 290 * 16);
        break;
    }
    case Accessory::MapTube: {
        line(p, {0.4, 0.3}, {-0.36, -0.36}, QColor(0xa0693a), 0.075);
        // The two end caps are wider than the tube, 0.085 against 0.075, and overlap its ends.
        line(p, {-0.33, -0.335}, {-0.37, -0.37}, QColor(0x6e4424), 0.085);
        line(p, {0.37, 0.275}, {0.41, 0.31}, QColor(0x6e4424), 0.085);
        break;
    }
    case Accessory::WalkingStick: {
        // It ends on the ground line of the picture, clear of the card's bottom edge.
        const QColor stick(0x8a6238);
        const QPointF foot(0.304, 0.44);
        const QPointF top(0.36, -0.36);
        line(p, foot, top, stick, 0.036);
        for (const double t : {0.25, 0.5, 0.75}) {
            // Knots at a quarter, half and three quarters of the way from foot to top; the middle
            // one falls at (0.332, 0.04).
            disc(p, foot.x() + (top.x() - foot.x()) * t, foot.y() + (top.y() - foot.y()) * t, 0.024, stick.darker(112));
        }
        disc(p, foot.x(), foot.y(), 0.02, stick.darker(125));
        disc(p, 0.362, -0.38, 0.045, stick.darker(118));
        break;
    }
    case Accessory::FlourSack: {
        p.save();
        p.translate(-0.3, 0.02);
        p.rotate(18);
        fill(p, rounded(QRectF(-0.12, -0.14, 0.24, 0.3), 0.09), QColor(0xd9c29a));
        // The gathered neck widens from 0.1 at the cord to 0.16 at the top; the cord is drawn next
        // and covers the join.
        polygon(p, {{-0.05, -0.14}, {0.05, -0.14}, {0.08, -0.22}, {-0.08, -0.22}}, QColor(0xd9c29a));
        line(p, {-0.06, -0.145}, {0.06, -0.145}, QColor(0x8a6a3e), 0.02);
        for (const double x : {-0.05, 0.03}) {
            disc(p, x, -0.02 + x, 0.028, with_alpha(Qt::white, 0.7));  // flour dust
        }
        p.restore();
        break;
    }
    case Accessory::Umbrella: {
        // Held upright beside the ear, so the whole shaft shows in one piece from the canopy
        // down to its hooked handle.
        const QColor shaft(0x3c3a40);
        const QPointF top(-0.37, -0.33);
        const QPointF bottom(-0.49, 0.35);
        line(p, top, bottom, shaft, 0.022);
        p.save();
        // The canopy gets its own origin at the top of the shaft, so its tilt and its scale leave
        // the shaft as it is. Its half-width of 0.24 shrinks to about 0.18.
        p.translate(top);
        p.rotate(-12);
        p.scale(0.74, 0.74);
        QPainterPath canopy;
        canopy.moveTo(-0.24, 0);
        canopy.cubicTo(-0.22, -0.2, 0.22, -0.2, 0.24, 0);
        // Scalloped hem, back from right to left, one scallop between each pair of ribs.
        for (int k = 1; k <= 4; ++k) {
            // The ends run 0.12, 0, -0.12 and -0.24, so the last scallop meets the point where the
            // outline began and closes it.
            const double end = 0.24 - 0.12 * k;
            canopy.quadTo(end + 0.06, -0.05, end, 0);
        }
        fill(p, canopy, look_.accent);
        // The patch it was mended with.
        fill(p, rounded(QRectF(0.02, -0.11, 0.08, 0.07), 0.01), RAIN_YELLOW.darker(105));
        // The canopy's curve peaks at three quarters of its control height of -0.2, which is
        // -0.15, so the spike starts right on the crown.
        line(p, {0, -0.15}, {0, -0.19}, shaft, 0.026);
        p.restore();
        QPainterPath hook(bottom);
        // Drawn after the restore, in the same coordinates as the shaft, so the hook begins
        // exactly at the shaft's lower end.
        hook.cubicTo(bottom + QPointF(-0.005, 0.06), bottom + QPointF(0.075, 0.07), bottom + QPointF(0.075, 0.015));
        stroke(p, hook, RAIN_YELLOW.darker(108), 0.034);
        break;
    }
    case Accessory::Drumsticks: {
        const QColor wood(0xe2c28f);
        line(p, {0.1, -0.1}, {0.38, -0.39}, wood, 0.026);
        line(p, {0.3, -0.05}, {0.17, -0.41}, wood, 0.026);
        // Round tips, drawn over the upper ends of the two crossed sticks.
        disc(p, 0.38, -0.39, 0.022, wood.darker(110));
        disc(p, 0.17, -0.41, 0.022, wood.darker(110));
        break;
    }
    default:
        break;
    }
}

// Draws clothes and bags that lie on the body. Smock, raincoat and waistcoat all cover the same
// disc, centred at (0, 0.22) with radius 0.305, so a change of the body's size concerns all three.
void AccessoryPainter::_body(QPainter& p, Accessory item) const
{
    switch (item) {
    case Accessory::Apron:
        _apron(p, PAPER, PAPER_DARK);
        polygon(p, {{0.08, 0.22}, {0.17, 0.22}, {0.15, 0.29}, {0.09, 0.29}}, GOLD);  // a cheese wedge on the pocket
        disc(p, 0.115, 0.25, 0.012, PAPER);
        break;
    case Accessory::FlouryApron:
        _apron(p, LINEN, LINEN_SHADE);
        for (const QPointF dust : {QPointF(-0.09, 0.3), QPointF(0.1, 0.36), QPointF(-0.02, 0.4)}) {
            disc(p, dust.x(), dust.y(), 0.03, with_alpha(LINEN_SHADE, 0.7));
        }
        break;
    case Accessory::Smock: {
        disc(p, 0, 0.22, 0.305, QColor(0xf1ebe0));
        polygon(p, {{-0.1, 0.1}, {0, 0.2}, {0.1, 0.1}}, QColor(0xdcd3c4));
        // Seeded from the rat's own look, so its spots come out the same each time it is painted.
        // The order of the draws counts as well: swapping x, y and r below would move the spots.
        Random random(look_.seed + 7);
        const QColor paints[] = {QColor(0x3f7fc4), QColor(0xe8c04a), QColor(0xd9534f), look_.accent, QColor(0x9b59b6)};
        // Spots only where the smock is, whole, never beside it.
        for (int i = 0; i < 9;) {
            const double x = random.uniform(-25, 25) / 100.0;
            const double y = random.uniform(15, 48) / 100.0;
            const double r = random.uniform(14, 30) / 1000.0;
            // A spot must lie wholly within 0.28 of the centre, a little inside the smock's 0.305.
            // At (0.25, 0.15) the distance is about 0.26, so a radius of 0.014 fits and one of
            // 0.03 is thrown away.
            if (std::hypot(x, y - 0.22) + r > 0.28) {
                continue;
            }
            disc(p, x, y, r, paints[i % 5]);
            // Counts placed spots only; a rejected one is drawn afresh. There are thus always
            // nine, and the five colours come round in turn without gaps.
            ++i;
        }
        break;
    }
    case Accessory::Raincoat:
        disc(p, 0, 0.22, 0.305, RAIN_YELLOW);
        line(p, {0, 0.2}, {0, 0.55}, RAIN_YELLOW.darker(115), 0.012);
        for (const double y : {0.3, 0.4}) {
            disc(p, 0.035, y, 0.016, QColor(0x3c3a40));
        }
        break;
    case Accessory::Waistcoat:
        disc(p, 0, 0.22, 0.305, look_.accent);
        // A wedge in the belly colour cuts the neckline out of the full disc, so it has to follow
        // the disc and match the belly.
        polygon(p, {{-0.13, -0.1}, {0.13, -0.1}, {0, 0.34}}, look_.belly);
        for (const double y : {0.36, 0.44}) {
            disc(p, 0, y, 0.016, GOLD);
        }
        break;
    case Accessory::Telescope:
        // Peeking out of the waistcoat pocket.
        p.save();
        p.translate(0.16, 0.34);
        p.rotate(-20);
        fill(p, rounded(QRectF(-0.025, -0.14, 0.05, 0.14), 0.01), BRASS);
        fill(p, rounded(QRectF(-0.032, -0.16, 0.064, 0.035), 0.01), BRASS.darker(120));
        p.restore();
        // The pocket comes last and hides the telescope's lower end, which sits at y 0.34 while
        // the pocket begins at 0.33.
        fill(p, rounded(QRectF(0.1, 0.33, 0.13, 0.06), 0.015), look_.accent.darker(130));
        break;
    case Accessory::Notebook:
        // The tiny book of cheese notes, held to the chest with a pencil.
        p.save();
        p.translate(-0.1, 0.34);
        p.rotate(-12);
        fill(p, rounded(QRectF(-0.08, -0.06, 0.16, 0.12), 0.012), QColor(0xb5473a));
        // The page is 0.015 smaller than the cover on each side, which leaves the cover showing as
        // a border.
        fill(p, rounded(QRectF(-0.065, -0.045, 0.13, 0.09), 0.006), QColor(0xfbf3e2));
        for (const double y : {-0.02, 0.0, 0.02}) {
            line(p, {-0.045, y}, {0.045, y}, with_alpha(INK, 0.35), 0.006);
        }
        p.restore();
        line(p, {0.02, 0.4}, {0.1, 0.26}, QColor(0xe9b93a), 0.018);
        for (const int side : {-1, 1}) {
            // After the restore, so the paws are not tilted with the book, and last, so they lie
            // over its lower edge at x -0.185 and -0.015.
            disc(p, -0.1 + 0.085 * side, 0.37, 0.035, look_.fur.lighter(108));  // paws
        }
        break;
    case Accessory::Satchel:
        _strap_bag(p, {-0.24, 0.02}, {0.22, 0.44}, LEATHER, QRectF(0.12, 0.34, 0.22, 0.16), LEATHER.lighter(115));
        break;
    case Accessory::BookBag: {
        // Never quite closed: the books show at the top.
        const QRectF bag(-0.34, 0.33, 0.24, 0.17);
        const QColor spines[] = {look_.accent, QColor(0xc65b4e), QColor(0x5f8a4e)};
        for (int i = 0; i < 3; ++i) {
            // Three spines, each 0.05 wide with 0.01 between them. They reach 0.05 above the bag
            // and 0.02 into it; the bag is drawn afterwards and hides the lower part.
            polygon(p, {{bag.left() + 0.03 + 0.06 * i, bag.top() + 0.02}, {bag.left() + 0.08 + 0.06 * i, bag.top() + 0.02},
                        {bag.left() + 0.08 + 0.06 * i, bag.top() - 0.05}, {bag.left() + 0.03 + 0.06 * i, bag.top() - 0.05}},
                    spines[i]);
        }
        // The strap crosses from the other shoulder than the satchel's, as this bag hangs at
        // negative x.
        _strap_bag(p, {0.24, 0.02}, {-0.22, 0.44}, QColor(0xb9a57c), bag, QColor(0xd8c7a0));
        break;
    }
    case Accessory::ToolBelt: {
        fill(p, rounded(QRectF(-0.32, 0.4, 0.64, 0.06), 0.01), LEATHER);
        // The two pouches hang from the belt and reach below it, mirrored about the middle, and
        // the buckle covers the belt's centre.
        fill(p, rounded(QRectF(-0.22, 0.43, 0.1, 0.09), 0.015), LEATHER.lighter(118));
        fill(p, rounded(QRectF(0.12, 0.43, 0.1, 0.09), 0.015), LEATHER.lighter(118));
        fill(p, rounded(QRectF(-0.03, 0.405, 0.06, 0.05), 0.01), GOLD);
        line(p, {0.15, 0.44}, {0.17, 0.36}, QColor(0x8d949b), 0.018);  // a screwdriver in its pocket
        break;
    }
    default:
        break;
    }
}

// Draws what lies over the finished rat: hats, glasses, neckwear and the lantern. Several cases
// leave the painter's pen and brush changed, so a new case should set its own before drawing
// directly.
void AccessoryPainter::_front(QPainter& p, Accessory item) const
{
    const QColor accent = look_.accent;
    switch (item) {
    case Accessory::ChefHat: {
        for (const QPointF puff : {QPointF(-0.1, -0.34), QPointF(0.1, -0.34), QPointF(0, -0.355)}) {
            disc(p, puff.x(), puff.y(), 0.085, LINEN);
        }
        const QPainterPath band = rounded(QRectF(-0.16, -0.31, 0.32, 0.09), 0.02);
        // The band goes over the lower parts of the three puffs, which reach down to -0.255, so
        // they seem to swell out of it.
        fill(p, band, LINEN);
        stroke(p, band, LINEN_SHADE, 0.008);
        for (const double x : {-0.06, 0.06}) {
            line(p, {x, -0.3}, {x, -0.36}, LINEN_SHADE, 0.008);
        }
        break;
    }
    case Accessory::PillboxCap: {
        p.save();
        p.translate(0.07, -0.28);
        // Turned around the cap's own centre, to which the origin has just been moved, so the cap
        // tilts without sliding off its place.
        p.rotate(-14);
        fill(p, rounded(QRectF(-0.11, -0.05, 0.22, 0.1), 0.015), accent);
        ellipse(p, 0, -0.05, 0.11, 0.03, accent.lighter(125));
        p.setBrush(GOLD);
        p.drawRect(QRectF(-0.11, 0.015, 0.22, 0.03));
        disc(p, 0, -0.05, 0.016, GOLD);
        p.restore();
        break;
    }
    case Accessory::Beret: {
        p.save();
        p.translate(-0.03, -0.255);
        p.rotate(-10);
        ellipse(p, 0, 0, 0.22, 0.085, accent);
        disc(p, -0.17, 0.04, 0.07, accent);  // the floppy side
        line(p, {0.01, -0.08}, {0.02, -0.11}, accent.darker(125), 0.022);
        p.restore();
        break;
    }
    case Accessory::CaptainCap: {
        p.save();
        // Turned around the picture's origin, not the cap's centre, so the cap leans and also
        // shifts: the badge at (0, -0.265) moves about 0.018 to the right.
        p.rotate(4);
        ellipse(p, 0, -0.305, 0.22, 0.075, QColor(0xefebe2));
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(-0.17, -0.295, 0.34, 0.06));
        QPainterPath peak;
        peak.moveTo(-0.17, -0.235);
        // The curve only goes halfway to its control point: the peak's lowest point is at about
        // -0.198, not at -0.16.
        peak.quadTo(0, -0.16, 0.17, -0.235);
        peak.closeSubpath();
        fill(p, peak, QColor(0x2a2a33));
        disc(p, 0, -0.265, 0.025, GOLD);
        line(p, {-0.12, -0.228}, {0.12, -0.228}, GOLD, 0.01);
        p.restore();
        break;
    }
    case Accessory::SunHat:
        _brimmed_hat(p, STRAW, 0.37, -0.4);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRect(QRectF(-0.15, -0.3, 0.3, 0.045));
        for (int i = 0; i < 8; ++i) {  // a daisy in the hatband
            const double a = i * std::numbers::pi / 4;
            // Eight petals, 45 degrees apart on a ring of 0.03. Neighbouring centres are about
            // 0.023 apart and each petal is 0.036 wide, so they merge into one flower, whose heart
            // is drawn last.
            ellipse(p, 0.11 + 0.03 * std::cos(a), -0.28 + 0.03 * std::sin(a), 0.018, 0.018, QColor(0xfffdf7));
        }
        disc(p, 0.11, -0.28, 0.018, QColor(0xe9b93a));
        break;
    case Accessory::TopHat: {
        p.save();
        p.translate(0, -0.2);
        p.rotate(5);
        const QColor black(0x2d2a30);
        // The origin lies at the brim and the crown rises from it to -0.21, so the whole hat leans
        // from where it sits on the head.
        ellipse(p, 0, 0, 0.25, 0.05, black);
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        p.drawRect(QRectF(-0.17, -0.21, 0.34, 0.2));
        p.setBrush(accent);
        p.drawRect(QRectF(-0.17, -0.07, 0.34, 0.05));
        ellipse(p, 0, -0.21, 0.17, 0.032, QColor(0x3f3b44));
        line(p, {-0.12, -0.17}, {-0.12, -0.1}, with_alpha(Qt::white, 0.18), 0.02);
        p.restore();
        break;
    }
    case Accessory::StrawHat: {
        const QColor straw(0xd8b466);
        _brimmed_hat(p, straw, 0.34, -0.39);
        p.setPen(Qt::NoPen);
        p.setBrush(LEATHER);
        p.drawRect(QRectF(-0.15, -0.3, 0.3, 0.035));
        // A frayed brim: loose straws all round.
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2 * std::numbers::pi / 14 + 0.2;
            // The same ellipse as the brim that _brimmed_hat draws: half-width 0.34, half-height
            // 0.085, centre at -0.265. Change one without the other and the loose straws leave the
            // edge.
            const QPointF edge(0.34 * std::cos(a), -0.265 + 0.085 * std::sin(a));
            line(p, edge, edge + QPointF(0.04 * std::cos(a), 0.025 * std::sin(a) + 0.01), straw.darker(118), 0.009);
        }
        break;
    }
    case Accessory::PeakedCap:
        _peaked_cap(p, accent, accent.darker(125), accent.darker(165));
        p.setPen(Qt::NoPen);
        p.setBrush(GOLD);
        p.drawRect(QRectF(-0.035, -0.32, 0.07, 0.045));
        line(p, {-0.035, -0.32}, {0, -0.3}, accent, 0.008);
        line(p, {0.035, -0.32}, {0, -0.3}, accent, 0.008);
        break;
    case Accessory::BeeHat: {
        const QColor veil = with_alpha(QColor(0xfffdf7), 0.6);
        _brimmed_hat(p, QColor(0xf1e8d2), 0.36, -0.39);
        // The veil, lifted and rolled up over the brim.
        const QPainterPath net = rounded(QRectF(-0.3, -0.31, 0.6, 0.06), 0.03);
        fill(p, net, veil);
        p.save();
        // Keeps the crossed threads inside the rolled veil with its rounded ends. It also hides a
        // last pair of threads, should the rounding of the steps let x stop just short of 0.3.
        // Intersecting respects a clip already set by the caller.
        p.setClipPath(net, Qt::IntersectClip);
        for (double x = -0.3; x < 0.3; x += 0.03) {
            line(p, {x, -0.31}, {x + 0.03, -0.25}, with_alpha(INK, 0.18), 0.004);
            line(p, {x + 0.03, -0.31}, {x, -0.25}, with_alpha(INK, 0.18), 0.004);
        }
        // Lifts the clip, otherwise the bee that follows would be cut away, as it sits above the
        // veil.
        p.restore();
        p.save();
        p.translate(0.27, -0.4);
        ellipse(p, -0.01, -0.03, 0.022, 0.016, with_alpha(Qt::white, 0.9));
        ellipse(p, 0.015, -0.03, 0.022, 0.016, with_alpha(Qt::white, 0.9));
        ellipse(p, 0, 0, 0.038, 0.026, QColor(0xe9b93a));
        for (const double x : {-0.01, 0.012}) {
            line(p, {x, -0.022}, {x, 0.022}, QColor(0x3a3030), 0.01);
        }
        p.restore();
        break;
    }
    case Accessory::Nightcap: {
        QPainterPath cap(QPointF(-0.2, -0.23));
        // Rises from the left of the head, arches over and droops to the tip at (0.34, -0.2); the
        // next curve brings the underside back to the right of the head. The pompom below has to
        // follow that tip.
        cap.cubicTo(QPointF(-0.16, -0.5), QPointF(0.28, -0.5), QPointF(0.34, -0.2));
        cap.cubicTo(QPointF(0.28, -0.3), QPointF(0.2, -0.3), QPointF(0.2, -0.23));
        cap.closeSubpath();
        _stripes(p, cap, QColor(0xf6f1e6), accent, 35);
        // Covers the cap's straight lower edge at -0.23, and with it the cut ends of the stripes.
        fill(p, rounded(QRectF(-0.22, -0.275, 0.44, 0.07), 0.035), QColor(0xf6f1e6));
        disc(p, 0.34, -0.19, 0.045, QColor(0xfdfaf3));
        break;
    }
    case Accessory::Goggles: {
        p.save();
        // Cuts the strap to a circle, so its ends curve with the head instead of running straight
        // out to 0.25. Its upper edge is left with a half-width of about 0.14 and its lower edge
        // with about 0.18.
        p.setClipPath(circle_path(0, -0.03, 0.24), Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7a5230));
        p.drawRect(QRectF(-0.25, -0.225, 0.5, 0.04));
        p.restore();
        for (const int side : {-1, 1}) {
            disc(p, 0.085 * side, -0.205, 0.06, QColor(0xa9d3e0));
            ring(p, 0.085 * side, -0.205, 0.06, BRASS, 0.024);
            line(p, {0.085 * side - 0.02, -0.225}, {0.085 * side + 0.005, -0.235}, with_alpha(Qt::white, 0.8), 0.01);
        }
        break;
    }
    case Accessory::ClothesPeg: {
        p.save();
        p.translate(-0.3, -0.3);
        p.rotate(-40);
        // Two legs with a gap of 0.008 between them, held together by the spring drawn on top.
        fill(p, rounded(QRectF(-0.04, -0.11, 0.036, 0.22), 0.014), QColor(0xc99a62));
        fill(p, rounded(QRectF(0.004, -0.11, 0.036, 0.22), 0.014), QColor(0xb5854f));
        disc(p, 0, 0.02, 0.022, QColor(0x8d949b));
        p.restore();
        break;
    }
    case Accessory::Sunglasses:
        // Frame and glass have the same dark colour, so only the glints below break up the lenses.
        _glasses(p, 0.085, -0.06, 0.058, QColor(0x2b2630), QColor(0x2b2630));
        for (const int side : {-1, 1}) {
            line(p, {0.085 * side - 0.025, -0.08}, {0.085 * side, -0.088}, with_alpha(Qt::white, 0.55), 0.01);
        }
        break;
    case Accessory::Monocle: {
        // The chain begins inside the lens, about 0.054 from its centre, and is drawn first, so
        // the rim at 0.064 covers its start.
        QPainterPath chain(QPointF(0.13, -0.03));
        chain.quadTo(QPointF(0.24, 0.1), QPointF(0.18, 0.22));
        stroke(p, chain, GOLD, 0.008);
        disc(p, 0.085, -0.06, 0.064, with_alpha(Qt::white, 0.3));
        ring(p, 0.085, -0.06, 0.064, GOLD, 0.024);
        break;
    }
    case Accessory::ReadingGlasses: {
        const QColor tortoise(0x8a5a2b);
        _glasses(p, 0.075, -0.005, 0.05, tortoise, with_alpha(Qt::white, 0.22));  // low, on the end of the nose
        for (const int side : {-1, 1}) {  // the mottle of tortoiseshell
            for (const double a : {0.6, 2.4, 4.0}) {
                // Sits on the rim itself: spread 0.075, height -0.005 and radius 0.05 repeat the
                // values given to _glasses and must change with them.
                disc(p, 0.075 * side + 0.05 * std::cos(a), -0.005 + 0.05 * std::sin(a), 0.008, QColor(0xd9a441));
            }
        }
        break;
    }
    case Accessory::PaintSpots:
        disc(p, -0.12, -0.15, 0.018, QColor(0x3f7fc4));
        disc(p, 0.15, -0.12, 0.016, QColor(0xe8c04a));
        disc(p, 0.07, 0.15, 0.014, QColor(0xd9534f));
        break;
    case Accessory::Bandana: {
        polygon(p, {{-0.2, 0.15}, {0.2, 0.15}, {0.0, 0.34}}, accent);
        // The rolled edge covers the top of the triangle, and the knot at its right end covers
        // where the loose corner starts.
        fill(p, rounded(QRectF(-0.21, 0.13, 0.42, 0.05), 0.025), accent);
        disc(p, 0.19, 0.155, 0.032, accent.darker(115));
        polygon(p, {{0.2, 0.16}, {0.29, 0.2}, {0.24, 0.23}}, accent.darker(115));
        for (const QPointF dot : {QPointF(-0.08, 0.2), QPointF(0.06, 0.21), QPointF(0, 0.27), QPointF(-0.13, 0.16), QPointF(0.12, 0.165)}) {
            disc(p, dot.x(), dot.y(), 0.011, QColor(0xfff6ea));
        }
        break;
    }
    case Accessory::BowTie: {
        const QColor cloth = accent.lighter(150);
        polygon(p, {{0, 0.215}, {-0.12, 0.16}, {-0.12, 0.27}}, cloth);
        polygon(p, {{0, 0.215}, {0.12, 0.16}, {0.12, 0.27}}, cloth);
        for (const QPointF dot : {QPointF(-0.08, 0.19), QPointF(-0.09, 0.245), QPointF(0.08, 0.19), QPointF(0.09, 0.245)}) {
            disc(p, dot.x(), dot.y(), 0.013, QColor(0xfff6ea));
        }
        // Hides the point at (0, 0.215) where the two loops meet.
        fill(p, rounded(QRectF(-0.03, 0.19, 0.06, 0.05), 0.015), accent);
        break;
    }
    case Accessory::StripedScarf: {
        QPainterPath scarf = rounded(QRectF(-0.26, 0.13, 0.52, 0.14), 0.065);
        QPainterPath end;
        end.addRoundedRect(QRectF(0.06, 0.2, 0.13, 0.24), 0.03, 0.03);
        QTransform tilt;
        tilt.rotate(-8);
        // Only the hanging end is tilted. Uniting it with the neck part gives a single outline, so
        // the stripes run through both without a seam.
        scarf = scarf.united(tilt.map(end));
        _stripes(p, scarf, QColor(0xf1e2c8), accent, 0);
        for (int i = 0; i < 5; ++i) {
            // Mapped with the same tilt as the scarf's end, whose hem lies at 0.2 + 0.24 = 0.44,
            // so the threads start on the hem. From there they hang straight down.
            const QPointF fringe = tilt.map(QPointF(0.075 + 0.025 * i, 0.44));
            line(p, fringe, fringe + QPointF(0, 0.035), accent, 0.009);
        }
        break;
    }
    case Accessory::SilkScarf: {
        QPainterPath tail(QPointF(0.12, 0.19));
        // The loose end flutters out to the side but stays inside the picture.
        tail.cubicTo(QPointF(0.28, 0.1), QPointF(0.34, 0.3), QPointF(0.47, 0.17));
        stroke(p, tail, accent, 0.06);
        stroke(p, tail, with_alpha(Qt::white, 0.25), 0.012);
        // Comes after the loose end and covers its start at x 0.12.
        fill(p, rounded(QRectF(-0.2, 0.16, 0.4, 0.065), 0.03), accent);
        break;
    }
    case Accessory::FeatherBoa:
        for (int i = 0; i <= 16; ++i) {
            const double x = -0.32 + 0.64 * i / 16;
            // A parabola through 17 puffs: the ends lie at y 0.1 and the middle one, with i = 8,
            // at 0.26. They are 0.04 apart across and 0.096 wide, so no gap shows.
            const double y = 0.1 + 0.16 * (1 - (x / 0.32) * (x / 0.32));
            disc(p, x, y, 0.048, i % 2 ? accent.lighter(135) : accent.lighter(160));
        }
        break;
    case Accessory::Pearls:
        for (int i = 0; i <= 8; ++i) {
            const double x = -0.16 + 0.32 * i / 8;
            // The same kind of curve, flatter: 0.175 at the ends and 0.225 in the middle. At 0.04
            // apart and 0.038 wide the nine pearls almost touch.
            const double y = 0.175 + 0.05 * (1 - (x / 0.16) * (x / 0.16));
            disc(p, x, y, 0.019, QColor(0xf7f2ea));
            disc(p, x + 0.006, y - 0.006, 0.006, Qt::white);
        }
        break;
    case Accessory::Compass:
        line(p, {-0.12, 0.15}, {0, 0.25}, LEATHER, 0.008);
        line(p, {0.12, 0.15}, {0, 0.25}, LEATHER, 0.008);
        // The case is drawn over the cord, whose two halves meet behind it at (0, 0.25).
        disc(p, 0, 0.27, 0.052, BRASS);
        disc(p, 0, 0.27, 0.038, QColor(0xfbf3e2));
        polygon(p, {{-0.011, 0.27}, {0.011, 0.27}, {0, 0.24}}, QColor(0xc65b4e));
        polygon(p, {{-0.011, 0.27}, {0.011, 0.27}, {0, 0.3}}, QColor(0x8d949b));
        break;
    case Accessory::KeyRing:
        ring(p, 0.17, 0.25, 0.05, BRASS, 0.016);
        for (const double angle : {35.0, 0.0, -35.0}) {
            // QPainter turns by degrees but std::sin wants radians, hence both. At 35 degrees the
            // bow sits on the ring at about (0.141, 0.291), in the direction in which key() lets
            // the key hang, so each key points away from the ring's centre.
            const double a = angle * std::numbers::pi / 180;
            key(p, QPointF(0.17 - 0.05 * std::sin(a), 0.25 + 0.05 * std::cos(a)), angle);
        }
        break;
    case Accessory::RaincoatCollar:
        for (const int side : {-1, 1}) {
            // Mirrored by the sign of side. The collar is an item of its own because it lies in
            // front while the coat belongs to the body, so a rat in a full raincoat needs both in
            // its list.
            polygon(p, {{0.25 * side, 0.11}, {0.02 * side, 0.2}, {0.1 * side, 0.3}, {0.29 * side, 0.22}}, RAIN_YELLOW.darker(104));
        }
        break;
    case Accessory::Lantern: {
        const QPointF at(0.29, -0.26);
        line(p, at + QPointF(0.02, -0.12), at + QPointF(0.0, -0.08), INK, 0.008);
        disc(p, at.x(), at.y(), 0.11, with_alpha(accent.lighter(170), 0.35));  // its glow
        ellipse(p, at.x(), at.y(), 0.08, 0.07, QColor(0xf0a048));
        for (const double dy : {-0.035, 0.0, 0.035}) {
            // Half the width of the lantern at that height, from the equation of an ellipse; 0.075
            // instead of 0.08 keeps the ribs off the edge. At dy 0.035 it gives about 0.065. A dy
            // beyond 0.07 would put a negative number under the root.
            const double half = 0.075 * std::sqrt(1 - dy * dy / (0.07 * 0.07));
            line(p, at + QPointF(-half, dy), at + QPointF(half, dy), with_alpha(accent, 0.5), 0.007);
        }
        fill(p, rounded(QRectF(at.x() - 0.03, at.y() - 0.085, 0.06, 0.02), 0.005), QColor(0x3c3a40));
        fill(p, rounded(QRectF(at.x() - 0.03, at.y() + 0.065, 0.06, 0.02), 0.005), QColor(0x3c3a40));
        break;
    }
    default:
        break;
    }
}

// Shared by the plain and the floury apron, which add their own details on top. It widens from
// 0.36 at the chest to 0.48 at the hem.
void AccessoryPainter::_apron(QPainter& p, const QColor& cloth, const QColor& edge) const
{
    const QPolygonF apron({{-0.18, 0.14}, {0.18, 0.14}, {0.24, 0.43}, {-0.24, 0.43}});
    p.setPen(round_pen(edge, 0.008));
    p.setBrush(cloth);
    p.drawPolygon(apron);
}

// The parameter brim is the half-width of the brim, and crown_top is the y of the crown's top. It
// has to lie above -0.255, where the crown ends: -0.4 gives a crown 0.145 high. The crown is
// filled last and hides the part of the brim's outline that runs behind it.
void AccessoryPainter::_brimmed_hat(QPainter& p, const QColor& straw, double brim, double crown_top) const
{
    ellipse(p, 0, -0.265, brim, 0.085, straw);
    p.setPen(round_pen(straw.darker(112), 0.01));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -0.265), brim, 0.085);
    fill(p, rounded(QRectF(-0.15, crown_top, 0.3, -0.255 - crown_top), 0.07), straw);
}

void AccessoryPainter::_peaked_cap(QPainter& p, const QColor& crown, const QColor& band, const QColor& peak) const
{
    QPainterPath top;
    top.moveTo(-0.2, -0.25);
    top.cubicTo(-0.2, -0.4, 0.2, -0.4, 0.2, -0.25);
    top.closeSubpath();
    fill(p, top, crown);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(-0.2, -0.27, 0.4, 0.045));
    QPainterPath visor;
    visor.moveTo(-0.17, -0.228);
    // Runs from -0.17 to 0.23, so the visor points a little to the right. It is drawn last, over
    // the lower edge of the band.
    visor.quadTo(0.03, -0.15, 0.23, -0.228);
    visor.closeSubpath();
    fill(p, visor, peak);
}

// Mirrors lens, rim and side arm by the sign of side. The arms run to a fixed x of 0.2 and the
// bridge to a fixed 0.03, so spread plus r must stay below 0.2, and spread minus r near 0.03: the
// sunglasses have 0.143 and 0.027.
void AccessoryPainter::_glasses(QPainter& p, double spread, double y, double r, const QColor& frame, const QColor& glass) const
{
    for (const int side : {-1, 1}) {
        const double x = spread * side;
        disc(p, x, y, r, glass);
        ring(p, x, y, r, frame, 0.014);
        line(p, {x + r * side, y - 0.01}, {0.2 * side, y - 0.03}, frame, 0.012);
    }
    QPainterPath bridge(QPointF(-0.03, y - 0.005));
    bridge.quadTo(QPointF(0, y - 0.03), QPointF(0.03, y - 0.005));
    stroke(p, bridge, frame, 0.014);
}

void AccessoryPainter::_stripes(QPainter& p, const QPainterPath& shape, const QColor& a, const QColor& b, double angle) const
{
    fill(p, shape, a);
    p.save();
    // Set before the rotation, so the shape stays where it is and only the stripes turn.
    p.setClipPath(shape, Qt::IntersectClip);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    // A stripe of 0.04 every 0.08 leaves half of the ground colour showing. The field reaches 0.8
    // from the origin on all sides, so it still covers shapes within that distance at any angle.
    for (double y = -0.8; y < 0.8; y += 0.08) {
        p.drawRect(QRectF(-0.8, y, 1.6, 0.04));
    }
    p.restore();
}

// The strap goes first, so the bag hides its lower end; the point to must therefore lie inside
// bag. The flap takes the upper 45 percent: for the satchel, 0.16 high from y 0.34, the flap ends
// at 0.412, and the button sits on that edge.
void AccessoryPainter::_strap_bag(QPainter& p, QPointF from, QPointF to, const QColor& strap, const QRectF& bag,
                                  const QColor& cloth) const
{
    line(p, from, to, strap, 0.045);
    fill(p, rounded(bag, 0.03), cloth);
    fill(p, rounded(QRectF(bag.left(), bag.top(), bag.width(), bag.height() * 0.45), 0.03), strap);
    disc(p, bag.center().x(), bag.top() + bag.height() * 0.45, 0.014, GOLD);
}

}  // namespace tuckery::art
