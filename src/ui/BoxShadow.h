#pragma once
// The soft shadow under a kit box (button, panel, frame). Qt style sheets cannot draw shadows,
// and graphics effects cannot nest (a shadowed button inside a shadowed panel). So the shadow is
// a picture of its own: a feathered rounded rectangle drawn by a sibling widget that sits just
// beneath the box and follows its geometry, outside every layout, so it never changes one.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace tuckery {

struct BoxStyle;

class BoxShadow final : public QObject {
    // Without it, finding a box's shadow among its children would take any child (its layout).
    Q_OBJECT

public:
    // Gives box the shadow of style (none when the style has none), replacing any earlier one.
    static void apply(QWidget* box, const BoxStyle& style);
    // The widget that draws box's shadow, or nullptr (no shadow, or box has no parent yet).
    static QWidget* painter_of(const QWidget* box);
    // True for the widgets that draw shadows: they take no pointer input in any mode.
    static bool is_shadow(const QWidget* widget);

    ~BoxShadow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BoxShadow(QWidget* box, QColor color, int size, int offset, int radius);
    void _follow();
    void _watch(const QList<QWidget*>& chain);
    void _retire_painter();

    QWidget* box_;
    QColor color_;
    int size_;
    int offset_;
    int radius_;
    QPointer<QWidget> painter_;
    QList<QPointer<QWidget>> watched_;  // the box, the clear containers above it and the painter's host
};

}  // namespace tuckery
