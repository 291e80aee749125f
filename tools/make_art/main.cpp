// make_art: draws every shipped picture (Crumb, the guests, the wallpapers) from
// data/guests.json. Run from the project root; the contact sheet goes to build/.

#include "ContactSheet.h"
#include "RatLook.h"
#include "RatPainter.h"
#include "WallpaperPainter.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/ResourceStore.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QPainter>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace tuckery;
using namespace tuckery::art;

namespace {

// Twice the largest size the game shows each picture at, so they stay crisp on phones.
constexpr int HEAD = 192;    // shown at 28 to 96 units (the profile preview)
constexpr int CARD = 400;    // shown at 180 x 180
constexpr int THUMB_W = 200; // shown at 94 x 96
constexpr int THUMB_H = 204;

bool save_png(const QImage& image, const std::string& path)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    QImageWriter writer(QString::fromStdString(path), "png");
    writer.setQuality(0);  // the PNG writer's strongest compression
    if (!writer.write(image)) {
        Log::error("make_art: could not write " + path + ": " + writer.errorString().toStdString());
        return false;
    }
    std::cout << "wrote " << path << "\n";
    return true;
}

// A picture of few colours as an indexed one of exactly those colours: the same pixels, and a
// third of the data for the game to inflate as it starts. One of more colours stays as it is.
QImage with_palette(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, uchar> index;
    QList<QRgb> colours;
    QImage indexed(pixels.size(), QImage::Format_Indexed8);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        uchar* to = indexed.scanLine(y);
        for (int x = 0; x < pixels.width(); ++x) {
            auto found = index.constFind(from[x]);
            if (found == index.constEnd()) {
                if (colours.size() == 256) {
                    return image;
                }
                found = index.insert(from[x], static_cast<uchar>(colours.size()));
                colours.append(from[x]);
            }
            to[x] = *found;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage head(const RatLook& look)
{
    QImage image = canvas(HEAD, HEAD);
    QPainter p(&image);
    RatPainter(look).paint_head(p, QRectF(0, 0, HEAD, HEAD));
    return image;
}

QImage card(const RatLook& look)
{
    QImage image = canvas(CARD, CARD);
    QPainter p(&image);
    RatPainter(look).paint_portrait(p, QRectF(0, 0, CARD, CARD));
    return image;
}

QImage thumb(const RatLook& look)
{
    QImage image = canvas(THUMB_W, THUMB_H);
    QPainter p(&image);
    RatPainter(look).paint_portrait(p, QRectF(0, (THUMB_H - THUMB_W) / 2.0, THUMB_W, THUMB_W));
    return image;
}

std::vector<RatLook> guest_looks()
{
    const ResourceStore::Read read = ResourceStore::read("data/guests.json");
    const std::optional<json> guests = read.status == ResourceStore::Status::Ok ? Json::parse(read.bytes) : std::nullopt;
    std::vector<RatLook> looks;
    if (!guests || !guests->is_array()) {
        Log::error("make_art: data/guests.json is missing or not a list of guests");
        return looks;
    }
    for (const json& guest : *guests) {
        if (!Json::to_text(Json::get(guest, "id")).empty()) {
            looks.push_back(RatLook::for_guest(guest));
        }
    }
    return looks;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bool ok = true;

    const RatLook crumb = RatLook::crumb();
    ok &= save_png(head(crumb), "art/crumb_head.png");
    ok &= save_png(card(crumb), "art/guests/cards/crumb.png");

    const std::vector<RatLook> guests = guest_looks();
    ok &= !guests.empty();
    for (const RatLook& look : guests) {
        ok &= save_png(head(look), "art/guests/heads/" + look.id + ".png");
        ok &= save_png(card(look), "art/guests/cards/" + look.id + ".png");
        ok &= save_png(thumb(look), "art/guests/thumbs/" + look.id + ".png");
    }

    for (const Wallpaper& wallpaper : WallpaperPainter::wallpapers()) {
        ok &= save_png(with_palette(WallpaperPainter(wallpaper).paint(1080, 1920)),
                       "assets/backgrounds/" + wallpaper.id + ".png");
    }

    std::vector<RatLook> cast{crumb};
    cast.insert(cast.end(), guests.begin(), guests.end());
    ok &= save_png(ContactSheet(cast).paint(), "build/art_contact_sheet.png");
    ok &= save_png(ContactSheet(cast).paint_heads(), "build/art_heads_on_discs.png");
    return ok ? 0 : 1;
}
