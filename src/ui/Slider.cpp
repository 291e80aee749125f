/*
 * Maps whole values to positions along a groove and back, and paints and handles the mouse through
 * that one mapping. A left press marks the slider as down, moves act only while it is down, and
 * the release ends that. Value changes come back through sliderChange(), which renews the spoken
 * name. Mouse events it has no use for are ignored, so Qt offers them to the parent.
 */
#include "ui/Slider.h"

#include "core/Palette.h"
#include "ui/BoxStyle.h"
#include "ui/KeyboardFocus.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tuckery {
namespace {

// The groove stops short of both ends, so the handle stays whole at either end.
constexpr qreal INSET = Slider::HANDLE / 2.0 + 2;

}  // namespace

Slider::Slider(QWidget* parent) : QAbstractSlider(parent)
{
    // QAbstractSlider starts out vertical.
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::watch();
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(HEIGHT);
    setSingleStep(1);
    setPageStep(1);
}

// The inverse of value_at() for whole steps. INSET is 13, so a width of 160 leaves a span of 134,
// and value 5 of 0 to 10 lies at 13 + 67 = 80. Values outside the range are clamped to its ends,
// and an empty range puts the handle at the left end instead of dividing by zero.
qreal Slider::x_of(int value) const
{
    const qreal span = std::max<qreal>(0.0, width() - 2 * INSET);
    const int steps = maximum() - minimum();
    const qreal t = steps > 0 ? qreal(std::clamp(value, minimum(), maximum()) - minimum()) / steps : 0.0;
    return INSET + span * t;
}

void Slider::set_spoken(const QString& title, std::function<QString(int value)> words)
{
    title_ = title;
    words_ = std::move(words);
    _speak();
}

// Also for values set with the signals blocked (a refresh from the settings).
void Slider::sliderChange(SliderChange change)
{
    // The base class schedules the repaint, so this call must stay.
    QAbstractSlider::sliderChange(change);
    if (change == SliderValueChange) {
        _speak();
    }
}

void Slider::_speak()
{
    // Until set_spoken() has supplied the words, the accessible name is left alone.
    if (!words_) {
        return;
    }
    const QString spoken = title_ + QLatin1Char(' ') + words_(value());
    // Setting the name notifies assistive tools, so an unchanged one is not set again.
    if (spoken != accessibleName()) {
        setAccessibleName(spoken);
    }
}

int Slider::value_at(qreal x) const
{
    const qreal span = width() - 2 * INSET;
    const int steps = maximum() - minimum();
    if (span <= 0 || steps <= 0) {
        return minimum();
    }
    // Positions beyond the groove count as its ends. With width 160 and a range of 0 to 10, x 100
    // gives 87 / 134 = 0.649, which rounds to step 6.
    const qreal t = std::clamp((x - INSET) / span, 0.0, 1.0);
    return minimum() + static_cast<int>(std::lround(t * steps));
}

void Slider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal mid = height() / 2.0;
    const qreal handle_x = x_of(sliderPosition());
    const Color active = isEnabled() ? Palette::ORANGE : Palette::MUTED;

    painter.setPen(Qt::NoPen);
    painter.setBrush(BoxStyle::qcolor(Palette::PAPER_DARK));
    const QRectF groove(INSET, mid - GROOVE / 2.0, width() - 2 * INSET, GROOVE);
    painter.drawRoundedRect(groove, GROOVE / 2.0, GROOVE / 2.0);
    painter.setBrush(BoxStyle::qcolor(active));
    // The filled part ends at the handle's centre, where the handle, painted later, covers its
    // round end.
    painter.drawRoundedRect(QRectF(INSET, groove.top(), handle_x - INSET, GROOVE), GROOVE / 2.0, GROOVE / 2.0);

    const QRectF handle(handle_x - HANDLE / 2.0, mid - HANDLE / 2.0, HANDLE, HANDLE);
    if (KeyboardFocus::shows_on(this)) {  // keyboard focus only: a tap leaves no ring
        painter.setPen(QPen(BoxStyle::qcolor(Palette::INK), 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(handle.adjusted(-3, -3, 3, 3));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(BoxStyle::shadow_of(0.18));
    painter.drawEllipse(handle.translated(0, 1));
    painter.setBrush(BoxStyle::qcolor(Palette::WHITE));
    painter.setPen(QPen(BoxStyle::qcolor(active), 3.0));
    // Half of the 3-pixel pen falls outside the ellipse, so shrinking it by 1.5 keeps the outline
    // within HANDLE.
    painter.drawEllipse(handle.adjusted(1.5, 1.5, -1.5, -1.5));
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || maximum() == minimum()) {
        event->ignore();
        return;
    }
    event->accept();
    // Must come before the position is set: sliderMoved() is emitted only while the slider is
    // down.
    setSliderDown(true);
    setSliderPosition(value_at(event->position().x()));
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    event->accept();
    setSliderPosition(value_at(event->position().x()));
}

void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isSliderDown() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // A press cancelled by a scroll drag is released far outside: the handle stays where it was.
    setSliderDown(false);
}

// A list scrolled with the wheel passes under the pointer: its sliders must not change on the way.
void Slider::wheelEvent(QWheelEvent* event) { event->ignore(); }

}  // namespace tuckery
