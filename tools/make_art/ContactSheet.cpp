/*
 * Lays the cast out row by row on one opaque image, in two forms that share the same helpers. Both
 * size the sheet from the number of rats, open a painter on it and work out a cell's corner from
 * the rat's index. Portraits go straight onto the sheet, while a head is first painted into a
 * picture of its own and then laid over a tile and disc. The rat's id is written last, as the
 * label.
 */
#include "ContactSheet.h"

#include "RatPainter.h"
#include "Shapes.h"

#include "core/Palette.h"

#include <QFont>

#include <algorithm>

namespace tuckery::art {

namespace {

constexpr int COLUMNS = 6;
constexpr int CELL_W = 240;
constexpr int CELL_H = 300;

// A head drawn large and then shrunk, as the game does when it scales the picture down.
QImage head_at(const RatLook& look, int size)
{
    // Sizes below 160 are painted at 160 and shrunk smoothly; a larger one is painted as it is.
    const int drawn = std::max(160, size);
    QImage big(drawn, drawn, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this rubbish would show round the head.
    big.fill(Qt::transparent);
    QPainter p(&big);
    RatPainter(look).paint_head(p, QRectF(0, 0, drawn, drawn));
    p.end();
    return big.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A sheet of the cream page colour, and a painter over it with the label font.
QImage blank_sheet(int width, int height)
{
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xfbf1df));
    return sheet;
}

void prepare(QPainter& p, int font_pixels)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(font_pixels);
    p.setFont(font);
}

}  // namespace

// Keeps a reference, so the vector must outlive the sheet.
ContactSheet::ContactSheet(const std::vector<RatLook>& cast) : cast_(cast) {}

QImage ContactSheet::paint() const
{
    // Rounds up: 13 rats need (13 + 5) / 6 = 3 rows.
    const int rows = (static_cast<int>(cast_.size()) + COLUMNS - 1) / COLUMNS;
    QImage sheet = blank_sheet(COLUMNS * CELL_W, rows * CELL_H);
    QPainter p(&sheet);
    prepare(p, 14);
    for (std::size_t i = 0; i < cast_.size(); ++i) {
        const RatLook& look = cast_[i];
        const QPointF corner(int(i % COLUMNS) * CELL_W, int(i / COLUMNS) * CELL_H);
        RatPainter(look).paint_portrait(p, QRectF(corner + QPointF(30, 6), QSizeF(180, 180)));
        // Heads on region tiles with the board's backdrop disc, at 44 and 28 units.
        double x = corner.x() + 20;
        for (const int size : {44, 28}) {
            for (int tile = 0; tile < 2; ++tile) {
                // The head takes 86% of its tile, so 44 gives a tile about 51.2 wide. x runs on
                // through both loops, and the four tiles end near 203, inside the 240 cell.
                const double cell = size / 0.86;
                const QColor colour = tile == 0 ? QColor(0xe9a66b) : QColor(0x93b5a8);
                // The label of the rat before left a pen set, which would outline this tile.
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawRoundedRect(QRectF(x, corner.y() + 196, cell, cell), 7, 7);
                disc(p, x + cell / 2, corner.y() + 196 + cell / 2, 0.4 * cell, QColor::fromRgbF(1.0f, 0.98f, 0.93f, 0.92f));
                p.drawImage(QPointF(x + (cell - size) / 2, corner.y() + 196 + (cell - size) / 2), head_at(look, size));
                x += cell + 4;
            }
        }
        p.setPen(QColor(0x4a3528));
        p.drawText(QRectF(corner.x(), corner.y() + 264, CELL_W, 24), Qt::AlignCenter, QString::fromStdString(look.id));
    }
    return sheet;
}

QImage ContactSheet::paint_heads() const
{
    constexpr int SIZE = 150;  // the head picture; the tile is SIZE / 0.86
    constexpr double CELL = SIZE / 0.86;
    constexpr int COLS = 7;
    const int rows = (static_cast<int>(cast_.size()) + COLS - 1) / COLS;
    QImage sheet = blank_sheet(int(COLS * (CELL + 8)), int(rows * (CELL + 30)));
    QPainter p(&sheet);
    prepare(p, 13);
    for (std::size_t i = 0; i < cast_.size(); ++i) {
        const QPointF corner(int(i % COLS) * (CELL + 8) + 4, int(i / COLS) * (CELL + 30) + 4);
        p.setPen(Qt::NoPen);
        // Seven columns is an odd number, so the colours alternate down the sheet as well as
        // across.
        p.setBrush(i % 2 == 0 ? QColor(0xe9a66b) : QColor(0x93b5a8));
        p.drawRoundedRect(QRectF(corner, QSizeF(CELL, CELL)), 12, 12);
        disc(p, corner.x() + CELL / 2, corner.y() + CELL / 2, 0.4 * CELL, QColor::fromRgbF(1.0f, 0.98f, 0.93f, 0.92f));
        p.drawImage(corner + QPointF((CELL - SIZE) / 2, (CELL - SIZE) / 2), head_at(cast_[i], SIZE));
        p.setPen(QColor(0x4a3528));
        p.drawText(QRectF(corner.x(), corner.y() + CELL + 2, CELL, 22), Qt::AlignCenter,
                   QString::fromStdString(cast_[i].id));
    }
    return sheet;
}

}  // namespace tuckery::art
