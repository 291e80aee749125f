#pragma once
// Whether focus should be drawn: true from the last key press until the next pointer press,
// anywhere in the app. Buttons and the board draw their focus only then, so a player who
// plays with the pointer or by touch never sees a focus ring.

#include <QObject>
#include <QRectF>

class QKeyEvent;
class QPainter;
class QWidget;

namespace tuckery {

class KeyboardFocus final : public QObject {
    Q_OBJECT

public:
    // Starts watching the application's input, once; later calls do nothing.
    static void watch();
    // True once a key was used and no pointer has been pressed since.
    static bool visible();
    // Whether widget has focus and that focus should be drawn.
    static bool shows_on(const QWidget* widget);
    // The focus ring: a dark band with a light edge inside it, so it reads on every fill the
    // game uses; its outer edge runs along rect with corners of radius.
    static void paint_ring(QPainter& painter, const QRectF& rect, qreal radius);
    // Whether a key presses the focused button as Space does: Return or Enter, the desktop
    // convention. For a button's keyPressEvent.
    static bool presses_button(const QKeyEvent& event);

    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardFocus(QObject* parent);
    void _set_visible(bool visible);

    bool visible_ = false;
};

}  // namespace tuckery
