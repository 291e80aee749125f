#include "ui/DecorAccessible.h"

#include "ui/BoxShadow.h"

#include <QWidget>

namespace tuckery {
namespace {

// Asked only where no class of the widget has an interface of its own (Qt's labels and buttons
// answer before it), so a label that lets the pointer through still reads its text.
QAccessibleInterface* decor_factory(const QString& class_name, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (class_name != QLatin1String("QWidget") || !widget || !DecorAccessible::decorates(widget)) {
        return nullptr;
    }
    return new DecorAccessible(widget);
}

}  // namespace

void DecorAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(decor_factory);
        return true;
    }();
    (void)installed;
}

bool DecorAccessible::decorates(const QWidget* widget)
{
    if (BoxShadow::is_shadow(widget)) {
        return true;
    }
    return widget->testAttribute(Qt::WA_TransparentForMouseEvents) && widget->accessibleName().isEmpty() &&
           widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

QRect DecorAccessible::rect() const { return decorates(widget()) ? QRect() : QAccessibleWidget::rect(); }

QAccessible::State DecorAccessible::state() const
{
    if (!decorates(widget())) {
        return QAccessibleWidget::state();
    }
    QAccessible::State state;
    state.invisible = true;
    return state;
}

int DecorAccessible::childCount() const { return decorates(widget()) ? 0 : QAccessibleWidget::childCount(); }

QAccessibleInterface* DecorAccessible::child(int index) const
{
    return decorates(widget()) ? nullptr : QAccessibleWidget::child(index);
}

}  // namespace tuckery
