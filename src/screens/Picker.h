#pragma once
// A picker over the settings sheet: its heading, a scrolled list of cards and Cancel / Apply. A
// press on a card makes its choice the pending one; Apply stores it.

#include "ui/Overlay.h"
#include "ui/ScrollArea.h"

#include <QList>

#include <functional>

namespace tuckery {

class KitButton;

class Picker : public Overlay {
    Q_OBJECT

public:
    static constexpr int MAX_W = 360;
    static constexpr int MIN_W = 280;

    QList<KitButton*> cards() const { return cards_; }

Q_SIGNALS:
    // Apply stored the pending choice and closed the picker.
    void applied();

protected:
    // Lies over parent with heading above the scrolled cards.
    Picker(QWidget* parent, const QString& heading);

    ScrollArea* scroll() const { return scroll_; }
    // What scrolls: each picker lays its cards out in it.
    QWidget* cards_host() const;
    // Opens at the window's width within bounds and at height, on the chosen card: the keys
    // start there, as in any group of choices, and the list shows it whole.
    void _open_sized(int height);
    // How wide the cards' column is at the window's width.
    int _cards_width() const;
    // Takes the cards down before they are built again.
    void _clear_cards();
    // A new card, gold and checked when marked, with an empty column for its content (its
    // layout); it is listed among the cards.
    KitButton* _add_card(bool marked);
    // A press on card runs choose, then builds the cards again, once the press has been delivered
    // (the pressed card is still handling it).
    void _choose_on_press(KitButton* card, std::function<void()> choose);
    virtual void _build_cards() = 0;
    virtual void _store() = 0;

private:
    ScrollArea* scroll_ = nullptr;
    QList<KitButton*> cards_;
};

}  // namespace tuckery
