/*
 * Draws a resource picture from a cached copy that already has its tint applied. The setters only
 * empty the cache and ask for a repaint; paintEvent then loads and colours the picture again. A
 * change of widget size or pixel ratio has the same effect, noticed when painting.
 */
#include "ui/Picture.h"

#include "ui/Resources.h"

#include <QPainter>

#include <utility>

namespace tuckery {

Picture::Picture(std::string_view path, QWidget* parent) : QWidget(parent), path_(path) {}

void Picture::set_path(std::string_view path)
{
    path_ = path;
    drawn_ = {};
    update();
}

void Picture::set_tint(const QColor& tint, TintMode mode)
{
    tint_ = tint;
    tint_mode_ = mode;
    drawn_ = {};
    update();
}

void Picture::set_mode(Qt::AspectRatioMode mode)
{
    mode_ = mode;
    drawn_ = {};
    update();
}

QImage Picture::tinted(QImage image, const QColor& tint)
{
    // Only opaque white counts here: QColor compares alpha too, so a translucent white still fades
    // the picture.
    if (tint == QColor(Qt::white) || image.isNull()) {
        return image;
    }
    // A premultiplied channel carries the alpha too, so it takes the tint's alpha along with its own
    // colour; that keeps every channel within the new alpha.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int a = tint.alpha();
    const int r = tint.red() * a;
    const int g = tint.green() * a;
    const int b = tint.blue() * a;
    constexpr int FULL = 255 * 255;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Colour is divided by 255 twice, for the tint's channel and its alpha. An opaque
            // pixel with red 200 under a tint of red 128, alpha 128 gets red 200 * 16384 / 65025 =
            // 50 and alpha 128.
            line[x] = qRgba(qRed(p) * r / FULL, qGreen(p) * g / FULL, qBlue(p) * b / FULL, qAlpha(p) * a / 255);
        }
    }
    return image;
}

QImage Picture::recoloured(QImage image, const QColor& colour)
{
    if (colour == QColor(Qt::white) || image.isNull()) {
        return image;
    }
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int a = colour.alpha();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Premultiplied: the colour's channels scaled by the pixel's new alpha.
            const int alpha = qAlpha(line[x]) * a / 255;
            // The pixel's own colour is never read, only its alpha. At pixel alpha 128, an opaque
            // colour with red 200 stores 200 * 128 / 255 = 100.
            line[x] = qRgba(colour.red() * alpha / 255, colour.green() * alpha / 255, colour.blue() * alpha / 255, alpha);
        }
    }
    return image;
}

void Picture::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // The logical size alone would miss a move to a screen with another pixel ratio, so both are
    // compared.
    if (drawn_.deviceIndependentSize().toSize() != size() || drawn_.devicePixelRatio() != ratio) {
        QImage picture = Resources::picture(path_, size(), ratio, mode_);
        drawn_ = tint_mode_ == TintMode::recolour ? recoloured(std::move(picture), tint_)
                                                  : tinted(std::move(picture), tint_);
    }
    if (!drawn_.isNull()) {
        QPainter(this).drawImage(QPointF(0, 0), drawn_);
    }
}

}  // namespace tuckery
