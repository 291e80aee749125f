/*
 * Turns a left press on a watched widget into scrolling once the pointer has moved far enough. A
 * single application-wide event filter records the press, lets it through to the widget, and then
 * measures each move against it. Crossing the threshold cancels the widget's press, and from there
 * moves and the final release are swallowed while the scroll bars follow the pointer. The
 * DragScroll kept on each scroll area holds the dragging flag and signals its changes, while the
 * filter holds the state of the press itself.
 */
#include "ui/DragScroll.h"

#include "ui/PressCancel.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace tuckery {
namespace {

constexpr const char* PASSES = "tuckery_pointer_pass";

// Climbs from the parent upwards, so with nested areas the innermost one wins. The viewport test
// leaves out widgets that belong to an area but do not scroll with it, such as its scroll bars.
QAbstractScrollArea* area_holding(QWidget* widget)
{
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(up);
        if (area && area->viewport()->isAncestorOf(widget)) {
            return area;
        }
    }
    return nullptr;
}

}  // namespace

// One pointer presses at a time, so one filter follows the press for every watched widget. A press
// travels up from the widget under the pointer through its parents; each event is handled at the
// first watched widget it reaches.
class PassFilter final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    static PassFilter* instance()
    {
        // The application owns the filter and deletes it; the QPointer then turns null, so a later
        // call makes a new one instead of using a dangling pointer.
        static QPointer<PassFilter> filter;
        if (!filter) {
            filter = new PassFilter(qApp);
        }
        return filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        // A press soon after a tap on the same spot comes as a double click; it may drag all the same.
        case QEvent::MouseButtonDblClick:
            return on_press(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        case QEvent::MouseMove:
            return on_move(static_cast<QMouseEvent*>(event));
        case QEvent::MouseButtonRelease:
            return on_release(static_cast<QMouseEvent*>(event));
        default:
            return false;
        }
    }

private:
    bool on_press(QWidget* widget, const QMouseEvent* event)
    {
        if (cancelling_ || event->button() != Qt::LeftButton) {
            return false;
        }
        if (pressed_ && event->timestamp() == press_time_ && event->globalPosition() == press_at_) {
            return false;  // the same press, passed up to a parent
        }
        QAbstractScrollArea* area = area_holding(widget);
        pressed_ = area != nullptr;
        if (!area) {
            return false;
        }
        area_ = area;
        target_ = widget;
        press_at_ = event->globalPosition();
        press_time_ = event->timestamp();
        // Both bar values are kept because moves are applied to this starting point, not added up
        // step by step, so rounding never accumulates.
        start_ = QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        return false;
    }

    bool on_move(const QMouseEvent* event)
    {
        if (!pressed_ || cancelling_ || !area_) {
            return false;
        }
        const QPointF moved = event->globalPosition() - press_at_;
        QScrollBar* across = area_->horizontalScrollBar();
        QScrollBar* down = area_->verticalScrollBar();
        const bool scrolls_across = across->maximum() > across->minimum();
        const bool scrolls_down = down->maximum() > down->minimum();
        DragScroll* scroll = DragScroll::of(area_);
        if (!scroll->dragging()) {
            // Only a direction with room to scroll counts, and the distance must exceed
            // DRAG_START: 10 units down is still a tap, 11 starts a drag.
            const bool far_enough = (scrolls_down && std::abs(moved.y()) > DragScroll::DRAG_START) ||
                                    (scrolls_across && std::abs(moved.x()) > DragScroll::DRAG_START);
            if (!far_enough) {
                return false;
            }
            // Cancelled before the flag is set, so the widget has lost its press by the time
            // drag_started is heard.
            cancel_press();
            scroll->_set_dragging(true);
        }
        if (scrolls_across) {
            across->setValue(start_.x() - static_cast<int>(std::lround(moved.x())));
        }
        if (scrolls_down) {
            // Content follows the pointer, so the sign is reversed: from 200, moving 30 up (-30)
            // gives 230. The bar clamps values beyond its range.
            down->setValue(start_.y() - static_cast<int>(std::lround(moved.y())));
        }
        return true;
    }

    bool on_release(const QMouseEvent* event)
    {
        if (!pressed_ || cancelling_ || event->button() != Qt::LeftButton) {
            return false;
        }
        pressed_ = false;
        DragScroll* scroll = area_ ? DragScroll::of(area_) : nullptr;
        if (!scroll || !scroll->dragging()) {
            return false;  // a tap: the widget has it
        }
        // The widget's press was already ended when the drag began, so this release is swallowed.
        scroll->_set_dragging(false);
        return true;
    }

    void cancel_press()
    {
        if (!target_) {
            return;
        }
        // While set, the handlers ignore mouse events, so any that pass through here during the
        // cancelling cannot alter the recorded press.
        cancelling_ = true;
        PressCancel::release_outside(target_);
        cancelling_ = false;
    }

    bool pressed_ = false;
    bool cancelling_ = false;
    QPointer<QAbstractScrollArea> area_;
    QPointer<QWidget> target_;
    QPointF press_at_;
    quint64 press_time_ = 0;
    QPoint start_;
};

DragScroll::DragScroll(QAbstractScrollArea* area) : QObject(area) {}

DragScroll* DragScroll::of(QAbstractScrollArea* area)
{
    if (auto* existing = area->findChild<DragScroll*>(QString(), Qt::FindDirectChildrenOnly)) {
        return existing;
    }
    return new DragScroll(area);
}

void DragScroll::_set_dragging(bool dragging)
{
    // Set before the signal, so a slot that asks dragging() sees the new state.
    dragging_ = dragging;
    if (dragging) {
        Q_EMIT drag_started();
    } else {
        Q_EMIT drag_finished();
    }
}

void DragScroll::watch(QWidget* widget)
{
    if (!watches(widget)) {
        widget->installEventFilter(PassFilter::instance());
        widget->setProperty(PASSES, true);
    }
}

void DragScroll::unwatch(QWidget* widget)
{
    if (watches(widget)) {
        widget->removeEventFilter(PassFilter::instance());
        // An invalid QVariant removes the dynamic property, so watches() is false again and
        // watch() can reinstall the filter.
        widget->setProperty(PASSES, QVariant());
    }
}

bool DragScroll::watches(const QWidget* widget) { return widget->property(PASSES).toBool(); }

}  // namespace tuckery

#include "DragScroll.moc"
