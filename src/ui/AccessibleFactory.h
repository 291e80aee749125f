#pragma once
// One way for the kit's and the screens' own accessible interfaces to reach Qt: from the first
// call on, every widget of class W reports itself through an Interface made from it. Later calls
// do nothing.

#include <QAccessible>

namespace tuckery {

template <typename W, typename Interface>
void install_accessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            auto* widget = qobject_cast<W*>(object);
            return widget ? new Interface(widget) : nullptr;
        });
        return true;
    }();
    (void)installed;
}

}  // namespace tuckery
