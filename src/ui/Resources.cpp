/*
 * Turns files of the resource store into Qt images, pixmaps and fonts. Requests start in bytes(),
 * which reduces every failed read to an empty array; decoding and font registration then turn that
 * into a null image or an empty family. The exception is a weighted font before Qt 6.7, whose data
 * comes from an embedded static instance. Families that registered are cached in function-local
 * maps for the life of the process, while images are decoded anew on each call.
 */
#include "ui/Resources.h"

#include "core/ResourceStore.h"

#include <QFontDatabase>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include <map>
#include <string>

namespace tuckery {
namespace {

// The length test comes first because size() - 4 would wrap round on a shorter path and make
// substr throw. The match is case-sensitive: "a.SVG" is treated as a raster file.
bool ends_with_svg(std::string_view path) { return path.size() >= 4 && path.substr(path.size() - 4) == ".svg"; }

// Gives the first family of the font data, or an empty string when there is no data, when Qt
// refuses it (a negative id) or when it holds no family. Each successful call registers the data
// again, so callers cache the result.
QString register_font(const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return {};
    }
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.front();
}

// Names may hold emoji, which neither of our fonts draws: the colour emoji font comes next, ahead
// of whatever the system would pick (often a monochrome one, or none at all).
QFont with_emoji(const QString& family)
{
    QFont font;
    font.setFamilies({family, QString::fromLatin1(Resources::EMOJI_FAMILY)});
    return font;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
// Qt before 6.7 shows only a variable font's default instance, so the build makes a static
// instance per weight the game uses and embeds it next to the code (src/ui/FontInstances.cmake).
QByteArray static_instance(std::string_view path, int wght)
{
    // The folder part of the path stays in the name: "fonts/A.ttf" at 700 opens
    // ":/font-instances/fonts/A-wght700.ttf".
    std::string_view stem = path;
    if (stem.ends_with(".ttf")) {
        stem.remove_suffix(4);
    }
    const QString name = QString::fromUtf8(stem.data(), static_cast<qsizetype>(stem.size()));
    QFile file(QStringLiteral(":/font-instances/%1-wght%2.ttf").arg(name).arg(wght));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
#endif

}  // namespace

QByteArray Resources::bytes(std::string_view path)
{
    const ResourceStore::Read read = ResourceStore::read(path);
    if (read.status != ResourceStore::Status::Ok) {
        return {};
    }
    // This constructor copies, so the result outlives the local read. An empty file and a failed
    // read look the same to callers.
    return QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
}

QImage Resources::image(std::string_view path) { return QImage::fromData(bytes(path)); }

QPixmap Resources::pixmap(std::string_view path) { return QPixmap::fromImage(image(path)); }

QImage Resources::picture(std::string_view path, QSize size, qreal device_pixel_ratio, Qt::AspectRatioMode mode)
{
    if (size.isEmpty()) {
        return {};
    }
    const QByteArray data = bytes(path);
    QSvgRenderer renderer;
    QImage raster;
    QSizeF natural;
    if (ends_with_svg(path)) {
        if (!renderer.load(data)) {
            return {};
        }
        natural = renderer.viewBoxF().size();
    } else {
        raster = QImage::fromData(data);
        natural = raster.size();
    }
    if (natural.isEmpty()) {
        return {};
    }
    // The pixels are size times the ratio, but once the ratio is set the painter works in units of
    // size: 100 × 50 at 1.5 has 150 × 75 pixels and is still drawn on as 100 × 50.
    QImage out(size * device_pixel_ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(device_pixel_ratio);
    out.fill(Qt::transparent);
    const QSizeF drawn = natural.scaled(QSizeF(size), mode);
    // Half the leftover goes on each side. A 200 × 100 picture in a 100 × 100 size is drawn 100 ×
    // 50 at y 25 when kept inside; when expanding it is 200 × 100 at x -50, and the image's edges
    // cut it.
    const QRectF target(QPointF((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2), drawn);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // A raster that failed to decode has already returned through its empty natural size, so a
    // null one here means an SVG.
    if (raster.isNull()) {
        renderer.render(&painter, target);
    } else {
        painter.drawImage(target, raster);
    }
    return out;
}

QString Resources::font_family(std::string_view path)
{
    static std::map<std::string, QString, std::less<>> families;
    if (const auto it = families.find(path); it != families.end()) {
        return it->second;
    }
    const QString family = register_font(bytes(path));
    // A failure is not cached, so the next call tries the file again.
    if (!family.isEmpty()) {
        families.emplace(std::string(path), family);
    }
    return family;
}

QFont Resources::variable_font(std::string_view path, int wght)
{
    if (!ResourceStore::exists(path)) {
        return {};
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QString family = font_family(path);
    if (family.isEmpty()) {
        return {};
    }
    QFont font = with_emoji(family);
    font.setVariableAxis(QFont::Tag("wght"), static_cast<float>(wght));
    return font;
#else
    static std::map<std::pair<std::string, int>, QString> families;
    // Each weight is a font file of its own here, so the weight is part of the key.
    const auto key = std::make_pair(std::string(path), wght);
    auto it = families.find(key);
    if (it == families.end()) {
        const QString family = register_font(static_instance(path, wght));
        if (family.isEmpty()) {
            return {};
        }
        it = families.emplace(key, family).first;
    }
    QFont font = with_emoji(it->second);
    // The instance declares this weight, so Qt picks it as it is and adds no fake bold.
    font.setWeight(static_cast<QFont::Weight>(wght));
    return font;
#endif
}

}  // namespace tuckery
