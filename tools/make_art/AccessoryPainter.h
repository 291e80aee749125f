#pragma once
// Draws what a rat wears or carries, in the rat's figure units, one layer at a time so that
// a walking stick goes behind the shoulders and a hat over the ears.

#include "RatLook.h"

#include <QPainter>

namespace tuckery::art {

enum class Layer { Behind, Body, Front };

class AccessoryPainter {
public:
    explicit AccessoryPainter(const RatLook& look);

    void paint(QPainter& p, Layer layer) const;

private:
    void _behind(QPainter& p, Accessory item) const;
    void _body(QPainter& p, Accessory item) const;
    void _front(QPainter& p, Accessory item) const;

    void _apron(QPainter& p, const QColor& cloth, const QColor& edge) const;
    void _brimmed_hat(QPainter& p, const QColor& straw, double brim, double crown_top) const;
    void _peaked_cap(QPainter& p, const QColor& crown, const QColor& band, const QColor& peak) const;
    void _glasses(QPainter& p, double spread, double y, double r, const QColor& frame, const QColor& glass) const;
    void _stripes(QPainter& p, const QPainterPath& shape, const QColor& a, const QColor& b, double angle) const;
    void _strap_bag(QPainter& p, QPointF from, QPointF to, const QColor& strap, const QRectF& bag, const QColor& cloth) const;

    const RatLook& look_;
};

}  // namespace tuckery::art
