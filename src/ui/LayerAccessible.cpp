/*
 * Presents an Overlay to assistive tools as a modal dialog and finds it a name when it has none of
 * its own. The name is looked up at each request, so it follows changes to the panel's labels.
 */
#include "ui/LayerAccessible.h"

#include "ui/AccessibleFactory.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"

#include <QLabel>

namespace tuckery {

LayerAccessible::LayerAccessible(Overlay* layer) : QAccessibleWidget(layer, QAccessible::Dialog) {}

void LayerAccessible::install() { install_accessible<Overlay, LayerAccessible>(); }

QAccessible::State LayerAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = true;
    return state;
}

QString LayerAccessible::text(QAccessible::Text t) const
{
    const QString own = QAccessibleWidget::text(t);
    // Only an empty name falls back to a label; descriptions and other texts pass through as they
    // are.
    if (t != QAccessible::Name || !own.isEmpty()) {
        return own;
    }
    // The search covers nested children too, and skips empty labels.
    for (const QLabel* label : static_cast<Overlay*>(widget())->panel()->findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            return label->text();
        }
    }
    return own;
}

}  // namespace tuckery
