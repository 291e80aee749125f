#pragma once
// Draws one rat in the game's round, warm style: soft discs, pink-lined ears, a cream
// muzzle, bright eyes and whiskers, dressed in its accessories.

#include "AccessoryPainter.h"
#include "RatLook.h"

#include <QPainter>
#include <QRectF>

namespace tuckery::art {

class RatPainter {
public:
    explicit RatPainter(const RatLook& look);

    // Head and shoulders on a clear ground, all of it inside the round backdrop the board
    // lays under it: board cells and avatars, where the picture is as small as 28 units.
    // Pale guests get a soft outline against that cream backdrop.
    void paint_head(QPainter& p, const QRectF& square) const;
    // The whole rat on its soft round backdrop: card portraits and thumbnails.
    void paint_portrait(QPainter& p, const QRectF& square) const;

private:
    // Everything in figure units: the head's centre near the origin, the body below it.
    // The body stays inside body_clip; the tail shows only where the whole rat does.
    // Carried things are drawn scaled by behind_scale about the head disc's centre.
    void _figure(QPainter& p, const QPainterPath& body_clip, bool with_tail, double behind_scale) const;
    // The figure in a square of the side, shrunk by fit about the disc's centre.
    void _fitted_figure(QPainter& p, double side, double fit) const;
    // The shrink (1 or less) that keeps the ears and what sits on the head inside the disc.
    double _head_fit() const;
    // The ears, the head and what is worn on it, with or without the face.
    void _crown(QPainter& p, bool with_face) const;
    void _tail(QPainter& p) const;
    void _body(QPainter& p) const;
    void _ears(QPainter& p, Ears style) const;
    void _head(QPainter& p) const;
    void _texture(QPainter& p) const;
    void _face(QPainter& p) const;
    void _eyes(QPainter& p) const;
    void _whiskers(QPainter& p) const;
    void _spots(QPainter& p, const QPainterPath& area, const QRectF& bounds, int count, const QColor& color) const;

    const RatLook& look_;
    AccessoryPainter accessories_;
};

}  // namespace tuckery::art
