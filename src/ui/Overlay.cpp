/*
 * Keeps a shared list of open layers in opening order, which topmost searches from the end to find
 * the layer that should hold a window's focus. Opening saves the earlier focus, lists and shows
 * the layer, moves focus in and then starts the fade; closing takes these steps back. A fade is a
 * FrameClock subscription paired with an opacity effect, and _stop_fade ends both. One watcher for
 * the whole application sends stray focus back to the top layer.
 */
#include "ui/Overlay.h"

#include "ui/FrameClock.h"
#include "ui/LayerAccessible.h"
#include "ui/Panel.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tuckery {
namespace {

// Open layers, oldest first.
QList<QPointer<Overlay>>& open_layers()
{
    static QList<QPointer<Overlay>> layers;
    return layers;
}

void forget(const Overlay* layer)
{
    // Also sweeps out entries whose layer has been destroyed, since their QPointer reads null.
    open_layers().removeIf([layer](const QPointer<Overlay>& open) { return !open || open == layer; });
}

// Focus that lands under the layer on top goes back into it, once the move that put it there is
// over: Qt tells a screen reader of a move when it ends, after any move made during it.
void keep_focus_in_layers()
{
    static QPointer<QObject> watcher;
    if (watcher || !qApp) {
        return;
    }
    // The watcher is a child of qApp and dies with it; the QPointer then reads null, so a later
    // application gets its own.
    watcher = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, watcher, [](QWidget*, QWidget* now) {
        Overlay* layer = now ? Overlay::topmost(now->window()) : nullptr;
        if (layer && !layer->isAncestorOf(now)) {
            QMetaObject::invokeMethod(layer, &Overlay::take_focus, Qt::QueuedConnection);
        }
    });
}

}  // namespace

Overlay::Overlay(QWidget* parent, const Look& look) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_NoSystemBackground);
    keep_focus_in_layers();
    LayerAccessible::install();
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panel_ = UI::panel(look_.panel, look_.radius, look_.margin);
    content_ = UI::column(panel_, look_.spacing);
    outer->addWidget(panel_, 0, Qt::AlignCenter);
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
    hide();
}

// A layer taken down mid-fade must not leave its frame callback behind.
Overlay::~Overlay()
{
    _stop_fade();
    forget(this);
}

void Overlay::open()
{
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
    // Skipped when the layer is already open: focus may then be inside the panel, and saving it
    // would lose the control to return to.
    if (!is_open()) {
        focus_before_ = window()->focusWidget();
        _whoosh();
    }
    // Removing before appending moves a reopened layer to the end without listing it twice.
    forget(this);
    open_layers().append(this);
    show();
    raise();
    _focus_first();
    // A reopen in mid-fade must end the old fade first, or its subscription id would be
    // overwritten and could no longer be cancelled.
    _stop_fade();
    if (UI::motion_reduced()) {
        return;
    }
    // An opacity effect only while fading: kept on, it would redraw the whole layer off-screen.
    fade_effect_ = new QGraphicsOpacityEffect(this);
    fade_effect_->setOpacity(0.0);
    setGraphicsEffect(fade_effect_);
    fade_time_ = 0.0;
    fade_frames_ = FrameClock::instance().subscribe([this](double elapsed) { _fade(elapsed); });
}

void Overlay::close()
{
    if (is_open()) {
        _whoosh();
    }
    _stop_fade();
    // Unlisted and hidden before focus is handed back, so the focus watcher no longer finds this
    // layer on top and pulls the focus in again.
    forget(this);
    hide();
    if (focus_before_ && focus_before_->isVisible()) {
        focus_before_->setFocus(Qt::OtherFocusReason);
    }
    focus_before_ = nullptr;
}

int Overlay::panel_width_within(int min_width, int max_width) const
{
    // With bounds 280 and 420, a window 360 wide gives 328, one of 600 gives 420, and one of 260
    // gives 280, wider than the window itself.
    return std::min(max_width, std::max(min_width, window()->width() - 32));
}

Overlay* Overlay::topmost(const QWidget* window)
{
    const QList<QPointer<Overlay>>& layers = open_layers();
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if (*layer && (*layer)->window() == window && (*layer)->isVisible()) {
            return *layer;
        }
    }
    return nullptr;
}

void Overlay::take_focus()
{
    if (!panel_->isAncestorOf(window()->focusWidget())) {
        _focus_first();
    }
}

void Overlay::_focus_first()
{
    if (const QList<QWidget*> focusable = UI::tab_stops(panel_); !focusable.isEmpty()) {
        focusable.first()->setFocus(Qt::OtherFocusReason);
    }
}

void Overlay::_whoosh() const
{
    if (look_.whooshes) {
        SoundEffects::play(SoundEffects::Effect::Whoosh);
    }
}

bool Overlay::focusNextPrevChild(bool next) { return UI::cycle_focus(panel_, next); }

void Overlay::_fade(double elapsed_seconds)
{
    fade_time_ += elapsed_seconds;
    const double t = std::clamp(fade_time_ * 1000.0 / FADE_MS, 0.0, 1.0);
    if (t >= 1.0) {
        _stop_fade();
        return;
    }
    // Eases out, quick at first: halfway, at 80 ms, t is 0.5 and the opacity already 0.75.
    fade_effect_->setOpacity(1.0 - (1.0 - t) * (1.0 - t));
}

void Overlay::_stop_fade()
{
    if (fade_frames_ != 0) {
        FrameClock::instance().unsubscribe(fade_frames_);
        fade_frames_ = 0;
    }
    if (fade_effect_) {
        setGraphicsEffect(nullptr);  // deletes the effect
        fade_effect_ = nullptr;
    }
}

void Overlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), UI::qcolor(look_.scrim));
}

void Overlay::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // the scrim stops every press from reaching what lies below
    if (look_.closes_on_scrim && event->button() == Qt::LeftButton &&
        !panel_->geometry().contains(event->position().toPoint())) {
        close();
        // Sent after close, so a slot already finds is_open() false. A direct call to close does
        // not send it.
        Q_EMIT dismissed();
    }
}

bool Overlay::eventFilter(QObject* watched, QEvent* event)
{
    // The parent's own layout does not manage this widget, so its resizes are followed here; the
    // event still goes on to the parent.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tuckery
