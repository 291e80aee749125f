#pragma once
// The kit's scrolled list: borderless, see-through, vertical only and without bars (the screens
// scroll by drags, the wheel and the keys). A control that the keys move to, from inside the list
// or from outside it, is scrolled into sight.

#include <QScrollArea>

namespace tuckery {

class ScrollArea : public QScrollArea {
    Q_OBJECT

public:
    // Room kept above and below a control scrolled into sight, for its focus ring and a glimpse
    // of what lies beyond.
    static constexpr int FOCUS_ROOM = 16;

    explicit ScrollArea(QWidget* content, QWidget* parent = nullptr);

    // Lays the content out now and sizes it to its layout, so the scroll range is the new one at
    // once (for a list rebuilt in place that wants its old offset back).
    void fit_content();

private:
    void _follow_focus(QWidget* now);
};

}  // namespace tuckery
