#pragma once
// One guest's card in the Guest Book: the thumbnail (veiled while the guest is still to check in),
// the name and a second line. Its pointer events go to the book, which tells taps from drags.

#include "core/Json.h"
#include "ui/Panel.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>
#include <map>
#include <string>
#include <tuple>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

namespace tuckery {

// Pictures drawn at a size and pixel ratio, read from the resource store once for each and kept,
// so cards rebuilt on every refresh never read their thumbnails again.
class PictureCache {
public:
    const QImage& get(const std::string& path, QSize size, qreal device_pixel_ratio);
    std::size_t size() const { return images_.size(); }

private:
    std::map<std::tuple<std::string, int, int, qreal>, QImage> images_;
};

class GuestCard final : public Panel {
    Q_OBJECT

public:
    static constexpr int MIN_WIDTH = 105;
    static constexpr int MIN_HEIGHT = 148;
    static constexpr QSize PORTRAIT = {94, 96};
    static constexpr const char* DEFAULT_ACCENT = "#8c7460";

    // Activate: Space or Enter on the focused card, which opens it as a tap would.
    enum class Input { Press, Move, Release, Activate };
    // The event is null for Activate.
    using Handler = std::function<void(GuestCard* card, Input input, QMouseEvent* event)>;

    GuestCard(json guest, bool locked, PictureCache& pictures, Handler handler);

    const json& guest() const { return guest_; }
    bool locked() const { return locked_; }
    // What Space, Enter and a screen reader's press do: the book opens the card as for a tap.
    void activate();
    // The record's accent, or the default when it has none a colour can be read from.
    static QColor accent_of(const json& guest);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _forward(Input input, QMouseEvent* event);

    json guest_;
    bool locked_ = false;
    Handler handler_;
};

}  // namespace tuckery
