/*
 * Builds two pieces of a page that the caller then places in its own layout: the title row and the
 * scroll area around its content. Nothing is kept between calls.
 */
#include "screens/PageColumn.h"

#include "ui/KineticScroll.h"
#include "ui/KitButton.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace tuckery {

QWidget* PageColumn::top_row(const QString& title, Qt::Alignment title_alignment, KitButton** back)
{
    auto* top = new QWidget;
    QHBoxLayout* row = UI::row(top, 10);
    row->setContentsMargins(UI::MARGIN, 0, UI::MARGIN, 0);
    KitButton* button = UI::round_button(QStringLiteral("assets/icons/arrow-left.svg"), BACK_SIZE);
    button->setFixedSize(BACK_SIZE, BACK_SIZE);
    button->setAccessibleName(tr("Back"));
    row->addWidget(button);
    QLabel* heading = UI::heading(title, TITLE_SIZE);
    // The vertical centring is added here, so a caller passes just the horizontal part.
    heading->setAlignment(title_alignment | Qt::AlignVCenter);
    row->addWidget(heading, 1);
    if (title_alignment & Qt::AlignHCenter) {
        // As wide as the back button, so the title sits in the middle of the screen.
        row->addSpacing(BACK_SIZE);
    }
    // A caller with no use for the button may pass null; the row still holds it.
    if (back) {
        *back = button;
    }
    return top;
}

ScrollArea* PageColumn::scroll_area(QWidget* content)
{
    ScrollArea* area = UI::scroll_area(content);
    KineticScroll::of(area);
    return area;
}

}  // namespace tuckery
