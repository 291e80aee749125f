#pragma once
// Qt's view of the resource store: shipped pictures, vector icons and fonts, their bytes always
// read through ResourceStore, so tests can point it at a folder and the app at its embedded files.

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <string_view>

namespace tuckery {

class Resources {
public:
    Resources() = delete;

    // The colour emoji font every font of the game falls back to (the distribution's package).
    static constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

    // A null image or pixmap when the file is missing or not a picture.
    static QImage image(std::string_view path);
    static QPixmap pixmap(std::string_view path);

    // The picture (SVG or raster, by the file's ending) drawn into a transparent image of
    // size × device_pixel_ratio pixels, centred: Qt::KeepAspectRatio fits it,
    // Qt::KeepAspectRatioByExpanding covers the image (cropping), Qt::IgnoreAspectRatio stretches.
    // Null when the file is missing or not a picture.
    static QImage picture(std::string_view path, QSize size, qreal device_pixel_ratio = 1.0,
                          Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

    // Registers the font file once and gives its first family; empty when it cannot be loaded.
    static QString font_family(std::string_view path);
    // A font from a variable file at a weight of its "wght" axis: the axis set on Qt 6.7 and
    // later, a static instance made at build time before; emoji from EMOJI_FAMILY. Default font
    // when the file is missing.
    static QFont variable_font(std::string_view path, int wght);

    // The file's bytes from the store; empty when it is missing or unreadable.
    static QByteArray bytes(std::string_view path);
};

}  // namespace tuckery
