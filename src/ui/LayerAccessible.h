#pragma once
// A layer (Overlay) as a screen reader meets it: a dialog, named by its own accessible name or
// else by its heading, the first text in its panel ("Leave Tuckery?", "Everyone checked in!",
// a guest's name), so a reader says which dialog the keys went into.

#include <QAccessibleWidget>

namespace tuckery {

class Overlay;

class LayerAccessible final : public QAccessibleWidget {
public:
    explicit LayerAccessible(Overlay* layer);

    // Makes every Overlay report itself through this class; later calls do nothing.
    static void install();

    QString text(QAccessible::Text t) const override;
    // Modal: its scrim takes every press and its panel the keys.
    QAccessible::State state() const override;
};

}  // namespace tuckery
