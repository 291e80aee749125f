#pragma once
// What only decorates, as a screen reader meets it: a box's shadow, or a picture, fade or spacer
// that lets the pointer through and has no name. It is neither shown to a reader nor has a place
// on the screen, so pointing at a control finds the control and not what is drawn around it.
// Qt keeps the interface it first made for a widget, so this one asks afresh each time: once the
// widget is named or holds a control, it answers as any widget.

#include <QAccessibleWidget>

namespace tuckery {

class DecorAccessible final : public QAccessibleWidget {
public:
    explicit DecorAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    // Makes every decorating widget report itself through this class; later calls do nothing.
    static void install();
    // Whether widget only decorates, as the kit builds it.
    static bool decorates(const QWidget* widget);

    QRect rect() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
};

}  // namespace tuckery
