#pragma once
// What the page screens share: a top row with a round back button and a title, over a column
// that scrolls vertically by dragging anywhere on it, with a glide after a flick.

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace tuckery {

class KitButton;
class ScrollArea;

class PageColumn {
    Q_DECLARE_TR_FUNCTIONS(PageColumn)

public:
    PageColumn() = delete;

    static constexpr int BACK_SIZE = 40;
    static constexpr int TITLE_SIZE = 22;
    // Room below a page's last panel for its shadow; the sides keep the screen margin (UI::MARGIN).
    static constexpr int BOTTOM_ROOM = 18;

    // The top row, inside the screen margin; back receives the row's back button. A centred title
    // stays centred on the row.
    static QWidget* top_row(const QString& title, Qt::Alignment title_alignment, KitButton** back);
    // A borderless, see-through area over content that scrolls only vertically, by drags and the wheel.
    static ScrollArea* scroll_area(QWidget* content);
};

}  // namespace tuckery
