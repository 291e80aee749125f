#pragma once
// A guest's card as a screen reader meets it: a button named after the guest, whose press opens
// the card as a tap or Return does. Its name says what is drawn on it, so it has no children.

#include <QAccessibleWidget>

namespace tuckery {

class GuestCard;

class GuestCardAccessible final : public QAccessibleWidget {
public:
    explicit GuestCardAccessible(GuestCard* card);

    // Makes every GuestCard report itself through this class; later calls do nothing.
    static void install();

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // QAccessibleActionInterface: press, besides the focus action every widget has.
    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;
};

}  // namespace tuckery
