#pragma once
// The board on screen: draws a Board and feeds it the pointer, the frame clock and the save
// service's settings. Every rule of a move stays in the Board; this side only translates.

#include "core/Board.h"
#include "core/Signal.h"
#include "ui/BoxStyle.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <vector>

class QPainter;

namespace tuckery {

class SaveGame;

class BoardWidget : public QWidget {
public:
    explicit BoardWidget(QWidget* parent = nullptr);
    ~BoardWidget() override;

    Board& board() { return board_; }
    const Board& board() const { return board_; }

    // The mascot's head, shown on rats of regions without a portrait; null when not shipped.
    const QImage& rat_texture() const { return rat_texture_; }
    // Region label → that region's guest head, only for heads that exist (the game screen's legend).
    const std::map<int, QImage>& region_textures() const { return region_textures_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void feed(PointerEvent::Kind kind, const QMouseEvent* event);
    void read_settings();
    void follow_frames();
    void refresh_region_textures();

    const QImage& background(qreal device_ratio);
    void draw_card(QPainter& painter) const;
    void draw_tiles(QPainter& painter) const;
    void draw_marks(QPainter& painter);
    void draw_conflict_rings(QPainter& painter) const;
    void draw_hold_ring(QPainter& painter) const;
    enum class Mark { PlayerCross, AutoCross, Rat, ClueRat, Head, ClueHead };
    struct SpriteKey {
        Mark mark;
        qint64 head = 0;  // the picture's cache key, for heads
        auto operator<=>(const SpriteKey&) const = default;
    };
    const QImage& sprite(const SpriteKey& key, const QImage& head, qreal device_ratio);

    Board board_;
    SaveGame* save_ = nullptr;
    Signal::Id settings_link_ = 0;
    int frame_id_ = 0;

    QImage rat_texture_;
    std::map<int, QImage> region_textures_;
    std::vector<std::string> textured_rats_;  // the region_rats the textures were loaded for

    // What the cached background was drawn for.
    struct BackgroundKey {
        QSize size;
        qreal device_ratio = 0.0;
        bool patterns = false;
        Grid regions;
        bool operator==(const BackgroundKey&) const = default;
    };

    // Styles built once per board; the background and the scaled heads follow the board's size.
    BoxStyle card_style_;
    std::array<BoxStyle, 8> tile_styles_;  // one per region colour
    QImage background_;
    BackgroundKey background_key_;
    std::map<SpriteKey, QImage> sprites_;
    double sprites_cell_ = 0.0;
    qreal sprites_ratio_ = 0.0;
};

}  // namespace tuckery
