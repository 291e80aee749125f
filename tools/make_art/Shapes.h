/*
 * Wraps the painter calls for flat filled shapes, round-ended strokes and colour mixing. The
 * drawing helpers set the pen, and where it matters the brush, and leave them set, so callers
 * can't count on an earlier pen or brush surviving a call. Transform, clip, opacity and render
 * hints are left alone and apply as the caller set them.
 */
#pragma once
// Small drawing verbs shared by the painters; every size is in the caller's current units.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>

namespace tuckery::art {

inline void disc(QPainter& p, double x, double y, double r, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(x, y), r, r);
}

inline void ellipse(QPainter& p, double x, double y, double rx, double ry, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QPointF(x, y), rx, ry);
}

// The outline closes itself, so the first point need not be repeated.
inline void polygon(QPainter& p, std::initializer_list<QPointF> points, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
}

inline void fill(QPainter& p, const QPainterPath& path, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
}

// The width scales with the painter's transform like any other length; Qt treats a width of 0 as a
// one-pixel line at every scale.
inline QPen round_pen(const QColor& color, double width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline void line(QPainter& p, QPointF from, QPointF to, const QColor& color, double width)
{
    p.setPen(round_pen(color, width));
    p.drawLine(from, to);
}

inline void stroke(QPainter& p, const QPainterPath& path, const QColor& color, double width)
{
    p.setPen(round_pen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The line straddles the radius: r 0.1 with width 0.02 covers 0.09 to 0.11.
inline void ring(QPainter& p, double x, double y, double r, const QColor& color, double width)
{
    p.setPen(round_pen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y), r, r);
}

inline QPainterPath circle_path(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

// Works on a copy and replaces the alpha instead of multiplying it.
inline QColor with_alpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// The colour moved the fraction t of the way to other.
inline QColor mixed(const QColor& color, const QColor& other, double t)
{
    // Alpha is mixed too. A channel going from 0.2 to 0.6 with t = 0.25 becomes 0.3.
    return QColor::fromRgbF(static_cast<float>(color.redF() + (other.redF() - color.redF()) * t),
                            static_cast<float>(color.greenF() + (other.greenF() - color.greenF()) * t),
                            static_cast<float>(color.blueF() + (other.blueF() - color.blueF()) * t),
                            static_cast<float>(color.alphaF() + (other.alphaF() - color.alphaF()) * t));
}

}  // namespace tuckery::art
