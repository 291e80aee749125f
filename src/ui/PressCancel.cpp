#include "ui/PressCancel.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace tuckery {
namespace {

// Owned by the application object; gone with it, so a later application starts afresh.
QPointer<PressCancel>& instance()
{
    static QPointer<PressCancel> watcher;
    return watcher;
}

}  // namespace

void PressCancel::watch()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || instance()) {
        return;
    }
    instance() = new PressCancel(app);
    app->installEventFilter(instance());
}

void PressCancel::release_outside(QWidget* target)
{
    const QPointF outside(-1e6, -1e6);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

bool PressCancel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchCancel: touch_cancelled_ = true; break;
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress: touch_cancelled_ = false; break;
    case QEvent::MouseButtonRelease:
        // Taken where it reaches the widget that holds the press, not on its way through the window.
        if (touch_cancelled_ && watched->isWidgetType() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            touch_cancelled_ = false;
            release_outside(static_cast<QWidget*>(watched));
            return true;
        }
        break;
    default: break;
    }
    return false;
}

}  // namespace tuckery
