#pragma once
// The board on screen: draws a Board and feeds it the pointer, the frame clock and the save
// service's settings. Every rule of a move stays in the Board; this side only translates.

#include "core/Board.h"
#include "core/Palette.h"
#include "core/Signal.h"
#include "ui/BoxStyle.h"
#include "ui/SaveListener.h"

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
    Q_OBJECT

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

    // --- keyboard play ------------------------------------------------------------------------
    // The cell the keys act on: the top-left cell at first, then the last one moved to or touched.
    Cell focus_cell() const { return focus_cell_; }
    void set_focus_cell(Cell cell);
    // Whether the focus cell's ring is drawn: only while the board has focus and a key was used
    // since the last pointer press.
    bool focus_ring_shown() const;
    // What the keys do to a cell: Space marks it as a tap does, Enter checks a guest in or out as
    // a right click does, Backspace or Delete clears it. The cell becomes the focus cell.
    enum class KeyAction { Mark, Place, Clear };
    void key_action(KeyAction action, Cell cell);
    // --- the tiles a hint's reason rests on ----------------------------------------------------
    // Ringed until the board next changes; the rings fade in unless motion is reduced.
    void show_outline(std::vector<Cell> cells);
    const std::vector<Cell>& outline() const { return outline_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void announce_focus_cell();
    void feed(PointerEvent::Kind kind, const QMouseEvent* event);
    void read_settings();
    void follow_frames();
    bool wants_frames() const;
    bool outline_fading() const;
    double outline_strength() const;  // how far the rings have faded in, 0 to 1
    void refresh_region_textures();
    void after_board_change();
    void move_focus(int rows, int cols);
    static bool plays(const QKeyEvent* event);

    const QImage& background(qreal device_ratio);
    void draw_card(QPainter& painter) const;
    void draw_tiles(QPainter& painter) const;
    void draw_marks(QPainter& painter);
    void draw_conflict_rings(QPainter& painter) const;
    void draw_outline(QPainter& painter) const;
    void draw_focus_ring(QPainter& painter) const;
    void draw_hold_ring(QPainter& painter) const;
    enum class Mark { PlayerCross, AutoCross, Rat, ClueRat, Head, ClueHead };
    struct SpriteKey {
        Mark mark;
        qint64 head = 0;  // the picture's cache key, for heads
        auto operator<=>(const SpriteKey&) const = default;
    };
    const QImage& sprite(const SpriteKey& key, const QImage& head, qreal device_ratio);

    Board board_;
    SaveListener save_listener_;
    SaveGame* save_ = save_listener_.save();
    int frame_id_ = 0;
    Cell focus_cell_{0, 0};
    std::string focus_room_;  // the room the focus cell belongs to; another room starts at the top left
    std::vector<Cell> outline_;
    double outline_age_ = 0.0;  // seconds since the outline was shown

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
    Color sprites_gold_ = Palette::GOLD;  // a clue's ring in them: deeper under clearer text
};

}  // namespace tuckery
