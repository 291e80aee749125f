#include "ui/ScrollArea.h"

#include "ui/KeyboardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>

namespace tuckery {

ScrollArea::ScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Not a tab stop of its own: it draws no focus, and it scrolls to each control Tab reaches.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setWidget(content);
    content->setAutoFillBackground(false);
    KeyboardFocus::watch();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { _follow_focus(now); });
}

void ScrollArea::fit_content()
{
    if (widget() && widget()->layout()) {
        widget()->layout()->activate();
    }
    // What the area does on its own a pass of the event loop later: size the content to its layout.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

void ScrollArea::_follow_focus(QWidget* now)
{
    // Only for the keys: a press that gives a control focus must not move the list under it.
    if (now && KeyboardFocus::visible() && widget() && widget()->isAncestorOf(now)) {
        ensureWidgetVisible(now, 0, FOCUS_ROOM);
    }
}

}  // namespace tuckery
