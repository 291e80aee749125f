#pragma once
// The wallpapers behind every screen: a quiet scatter of small hotel motifs in a shade of
// the wallpaper's own base colour, light enough to sit under the app's cream veil.

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace tuckery::art {

enum class Motif { Paw, Leaf, Flower, Star, Cheese };

struct Wallpaper {
    std::string id;
    QColor base;
    Motif motif;
};

class WallpaperPainter {
public:
    static const std::vector<Wallpaper>& wallpapers();

    explicit WallpaperPainter(const Wallpaper& wallpaper);
    QImage paint(int width, int height) const;

private:
    void _motif(QPainter& p, Motif motif, const QColor& color) const;

    const Wallpaper& wallpaper_;
};

}  // namespace tuckery::art
