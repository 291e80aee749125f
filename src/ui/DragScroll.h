#pragma once
// The pass pointer mode: a widget that passes takes its presses as usual, and a drag that starts
// on it scrolls the scroll area holding it instead (the press is then cancelled, so nothing
// clicks). Touches arrive as mouse events, so one path serves fingers and mice.

#include <QObject>

class QAbstractScrollArea;
class QWidget;

namespace tuckery {

class DragScroll : public QObject {
    Q_OBJECT

public:
    // Movement, in layout units along a direction the area can scroll, that turns a press into a drag.
    static constexpr int DRAG_START = 10;

    // The drag scroll of area, made on first request; it lives as long as area.
    static DragScroll* of(QAbstractScrollArea* area);

    static void watch(QWidget* widget);
    static void unwatch(QWidget* widget);
    static bool watches(const QWidget* widget);

    bool dragging() const { return dragging_; }

Q_SIGNALS:
    void drag_started();
    void drag_finished();

private:
    explicit DragScroll(QAbstractScrollArea* area);
    friend class PassFilter;

    void _set_dragging(bool dragging);

    bool dragging_ = false;
};

}  // namespace tuckery
