/*
 * Replaces QLabel's measuring and painting when word wrap is on, and leaves both to QLabel when it
 * is off. _lay_out is the one place where lines are broken: heightForWidth uses it to measure and
 * paintEvent to draw, so the reserved height matches the painted lines. The size hints choose a
 * width first and derive the rest from it.
 */
#include "ui/Label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace tuckery {
namespace {

constexpr int WIDEST_HINT_CHARS = 40;  // a wrapped label asks for lines about this long

// Rounds up so text is not cut, but forgives floating-point noise: 20.2 becomes 21, while
// 20.0000001 stays 20.
int up(qreal value) { return static_cast<int>(std::ceil(value - 1e-6)); }

}  // namespace

// QLabel would otherwise guess whether the text is rich text, while _lay_out shows the characters
// as they are.
Label::Label(const QString& text, QWidget* parent) : QLabel(text, parent) { setTextFormat(Qt::PlainText); }

qreal Label::_lay_out(qreal width, const std::function<void(QTextLayout&)>& draw) const
{
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    // Breaks between words where it can, and inside a word only when that word does not fit a
    // line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    qreal y = 0;
    // QTextLayout does not break lines at a newline character, so each paragraph gets a layout of
    // its own.
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font(), this);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // y runs on across paragraphs, so line positions count from the top of the whole text
            // and each layout can be drawn at the same origin.
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        if (draw) {
            // The layout lives only for this round of the loop, so draw must use it at once and
            // not keep it.
            draw(layout);
        }
    }
    return y;
}

qreal Label::_natural_width() const
{
    const QFontMetricsF metrics(font(), this);
    qreal widest = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(paragraph));
    }
    return widest;
}

bool Label::hasHeightForWidth() const { return wordWrap() || QLabel::hasHeightForWidth(); }

int Label::heightForWidth(int width) const
{
    if (!wordWrap()) {
        return QLabel::heightForWidth(width);
    }
    const QMargins margins = contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right());
    return up(_lay_out(inner)) + margins.top() + margins.bottom();
}

QSize Label::sizeHint() const
{
    if (!wordWrap()) {
        return QLabel::sizeHint();
    }
    const QMargins margins = contentsMargins();
    const qreal cap = QFontMetricsF(font()).averageCharWidth() * WIDEST_HINT_CHARS;
    // With an average letter 7 wide the cap is 280: a text 900 wide asks for 280 and wraps, one
    // 120 wide asks for just 120.
    const int inner = std::max(1, up(std::min(_natural_width(), cap)));
    // heightForWidth takes the margins off again, so it needs the full width and not inner.
    return {inner + margins.left() + margins.right(), heightForWidth(inner + margins.left() + margins.right())};
}

QSize Label::minimumSizeHint() const
{
    if (!wordWrap()) {
        return QLabel::minimumSizeHint();
    }
    // Words break, so a wrapped label can be as narrow as its widest letter.
    const QFontMetricsF metrics(font());
    const QMargins margins = contentsMargins();
    // A very short text can be narrower than the font's widest letter, and then its own width is
    // enough.
    const int inner = std::max(1, up(std::min(_natural_width(), metrics.maxWidth())));
    return {inner + margins.left() + margins.right(), up(metrics.height()) + margins.top() + margins.bottom()};
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRectF area = contentsRect();
    // A first pass only measures, because where the text starts depends on its total height.
    const qreal height = _lay_out(area.width());
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter) {
        // In an area 100 high, text 60 high starts 20 down when centred and 40 down when aligned
        // to the bottom; with neither flag it stays at the top.
        top += (area.height() - height) / 2;
    } else if (alignment() & Qt::AlignBottom) {
        top += area.height() - height;
    }
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    _lay_out(area.width(), [&](QTextLayout& layout) { layout.draw(&painter, QPointF(area.left(), top)); });
}

}  // namespace tuckery
