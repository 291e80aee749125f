/*
 * Draws a box from its BoxStyle; set_box_style, which the constructor also calls, keeps margins,
 * shadow and picture in step with that style.
 */
#include "ui/Panel.h"

#include "ui/BoxPainter.h"
#include "ui/BoxShadow.h"

#include <QPainter>

namespace tuckery {

Panel::Panel(const BoxStyle& style, QWidget* parent) : QFrame(parent) { set_box_style(style); }

void Panel::set_box_style(const BoxStyle& style)
{
    style_ = style;
    setContentsMargins(style.margins);
    BoxShadow::apply(this, style);
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BoxPainter::paint(painter, QRectF(rect()), style_, style_.fill);
}

}  // namespace tuckery
