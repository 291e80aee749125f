/*
 * Offers a guest card to screen readers as a button whose press calls the card's activate, and
 * leaves every other action to QAccessibleWidget.
 */
#include "screens/GuestCardAccessible.h"

#include "screens/GuestCard.h"
#include "ui/AccessibleFactory.h"

namespace tuckery {

GuestCardAccessible::GuestCardAccessible(GuestCard* card) : QAccessibleWidget(card, QAccessible::Button) {}

void GuestCardAccessible::install() { install_accessible<GuestCard, GuestCardAccessible>(); }

QStringList GuestCardAccessible::actionNames() const
{
    // Press goes first, ahead of the inherited actions.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void GuestCardAccessible::doAction(const QString& name)
{
    if (name == pressAction()) {
        // The cast holds because the constructor takes nothing but a GuestCard, so the widget
        // behind this object is one.
        static_cast<GuestCard*>(widget())->activate();
        return;
    }
    QAccessibleWidget::doAction(name);
}

QStringList GuestCardAccessible::keyBindingsForAction(const QString& name) const
{
    if (name == pressAction()) {
        return {QStringLiteral("Space"), QStringLiteral("Return")};
    }
    return QAccessibleWidget::keyBindingsForAction(name);
}

}  // namespace tuckery
