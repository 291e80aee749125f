#include "screens/GuestCardAccessible.h"

#include "screens/GuestCard.h"

namespace tuckery {
namespace {

QAccessibleInterface* card_factory(const QString&, QObject* object)
{
    if (auto* card = qobject_cast<GuestCard*>(object)) {
        return new GuestCardAccessible(card);
    }
    return nullptr;
}

}  // namespace

GuestCardAccessible::GuestCardAccessible(GuestCard* card) : QAccessibleWidget(card, QAccessible::Button) {}

void GuestCardAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(card_factory);
        return true;
    }();
    (void)installed;
}

QStringList GuestCardAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void GuestCardAccessible::doAction(const QString& name)
{
    if (name == pressAction()) {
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
