#pragma once
// Reading the pixels of rendered widgets: render at a pixel ratio, blend, compare within a tolerance.

#include "core/Palette.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QWidget>

#include <cmath>

namespace tuckery::testing {

// A translucent colour laid over an opaque one.
inline Color over(const Color& top, const Color& bottom)
{
    const auto mix = [&](double t, double b) { return t * top.a + b * (1.0 - top.a); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 1.0};
}

// Within levels of 255 per channel, alpha included.
inline bool within(const QColor& actual, const Color& expected, int levels)
{
    const double tolerance = levels / 255.0;
    return std::abs(actual.redF() - expected.r) <= tolerance && std::abs(actual.greenF() - expected.g) <= tolerance &&
           std::abs(actual.blueF() - expected.b) <= tolerance && std::abs(actual.alphaF() - expected.a) <= tolerance;
}

// Within 4 levels: antialiasing and rounding, no more.
inline ::testing::AssertionResult near(const QColor& actual, const Color& expected)
{
    if (within(actual, expected, 4)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << actual.name(QColor::HexArgb).toStdString() << ", expected rgba("
                                         << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                         << expected.a << ")";
}

// The widget and its children on a transparent image of its size times dpr.
inline QImage render(QWidget& widget, double dpr = 1.0)
{
    QImage image(widget.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

// Counts the paint events a widget receives from the moment it is made.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

}  // namespace tuckery::testing
