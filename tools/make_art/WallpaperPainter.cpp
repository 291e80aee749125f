/*
 * Fills a picture with a wallpaper's base colour and scatters its motif over it on a loosely
 * shaken grid. The random sequence is seeded from the wallpaper's id, and paint places, turns and
 * sizes each motif before _motif draws it in a unit-sized space around the origin.
 */
#include "WallpaperPainter.h"

#include "Shapes.h"

#include "core/Random.h"
#include "core/TextHash.h"

#include <cmath>
#include <numbers>

namespace tuckery::art {

// Built once and kept for the whole run, so references to its entries stay valid. The id seeds the
// scatter as well as naming the file, so renaming one also rearranges its motifs.
const std::vector<Wallpaper>& WallpaperPainter::wallpapers()
{
    static const std::vector<Wallpaper> all = {
        {"cream", QColor(0xfbf1df), Motif::Paw},
        {"sage", QColor(0xdce9df), Motif::Leaf},
        {"rose", QColor(0xf6dfdc), Motif::Flower},
        {"dusk", QColor(0xe4dfef), Motif::Star},
        {"gold", QColor(0xf7e7bc), Motif::Cheese},
    };
    return all;
}

// Holds a reference, so the wallpaper must outlive the painter.
WallpaperPainter::WallpaperPainter(const Wallpaper& wallpaper) : wallpaper_(wallpaper) {}

QImage WallpaperPainter::paint(int width, int height) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(wallpaper_.base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Random random(TextHash::of(wallpaper_.id));

    // Motifs on a jittered half-drop grid, so the scatter looks loose but never clumps.
    const double step = width / 6.0;
    const QColor shade = mixed(wallpaper_.base, QColor(0x8a6a4a), 0.09);
    const QColor soft = mixed(wallpaper_.base, QColor(0x8a6a4a), 0.05);
    int row = 0;
    // Rows are 0.866 of a step apart, the height of an equilateral triangle, so neighbours in the
    // next row are also one step away. The dots sit near the middle of such triangles. Rows start
    // above the picture and run past its end, so motifs are cut by the edges instead of stopping
    // short.
    for (double y = -step / 2; y < height + step; y += step * 0.866, ++row) {
        for (double x = (row % 2) * step / 2 - step / 2; x < width + step; x += step) {
            p.save();
            // Moves each motif by up to 18 percent of a step, about 32 pixels at a step of 180.
            p.translate(x + random.uniform(-18, 18) / 100.0 * step, y + random.uniform(-18, 18) / 100.0 * step);
            p.rotate(random.uniform(-35, 35));
            const double size = step * random.uniform(26, 36) / 100.0;
            p.scale(size, size);
            _motif(p, wallpaper_.motif, random.uniform(0, 2) == 0 ? soft : shade);
            p.restore();
            // A small dot in each gap keeps the ground from looking empty.
            disc(p, x + step / 2, y + step * 0.29, step * 0.035, soft);
        }
    }
    return image;
}

void WallpaperPainter::_motif(QPainter& p, Motif motif, const QColor& color) const
{
    switch (motif) {
    case Motif::Paw:
        disc(p, 0, 0.16, 0.3, color);
        // Toes are a mirrored set of four, with the inner pair higher.
        for (const QPointF toe : {QPointF(-0.32, -0.18), QPointF(-0.16, -0.34), QPointF(0.16, -0.34), QPointF(0.32, -0.18)}) {
            disc(p, toe.x(), toe.y(), 0.15, color);
        }
        break;
    case Motif::Leaf: {
        QPainterPath leaf(QPointF(0, -0.5));
        leaf.quadTo(0.42, 0, 0, 0.5);
        leaf.quadTo(-0.42, 0, 0, -0.5);
        fill(p, leaf, color);
        line(p, {0, -0.38}, {0, 0.6}, mixed(color, wallpaper_.base, 0.5), 0.05);
        break;
    }
    case Motif::Flower:
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * std::numbers::pi / 5;
            disc(p, 0.24 * std::cos(a), 0.24 * std::sin(a), 0.2, color);
        }
        // Painting the centre in the base colour makes it look like a hole; the holes in the
        // cheese work the same way.
        disc(p, 0, 0, 0.13, wallpaper_.base);
        break;
    case Motif::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            // Even points lie on the outer radius and odd ones on the inner, starting straight up
            // and turning 36 degrees each time.
            const double r = i % 2 == 0 ? 0.5 : 0.22;
            star << QPointF(r * std::cos(a), r * std::sin(a));
        }
        // An outline in the fill's own colour rounds the tips and adds 0.06 all round.
        p.setPen(round_pen(color, 0.12));
        p.setBrush(color);
        p.drawPolygon(star);
        break;
    }
    case Motif::Cheese:
        p.setPen(round_pen(color, 0.1));
        p.setBrush(color);
        p.drawPolygon(QPolygonF({QPointF(-0.48, -0.3), QPointF(0.48, -0.3), QPointF(0, 0.48)}));
        disc(p, -0.14, -0.08, 0.08, wallpaper_.base);
        disc(p, 0.14, 0.06, 0.055, wallpaper_.base);
        break;
    }
}

}  // namespace tuckery::art
