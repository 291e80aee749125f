/*
 * Lays a heading, a scrolled list and a Cancel / Apply row into an overlay, and leaves the cards
 * and the storing to subclasses. The constructor builds no cards, so a subclass fills the list
 * before _open_sized, which looks for the checked one. A press queues the choice and then a
 * rebuild, so pointers taken from cards() last only until _clear_cards deletes them.
 */
#include "screens/Picker.h"

#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <QBoxLayout>

#include <algorithm>
#include <utility>

namespace tuckery {
namespace {

constexpr int BUTTON_H = 46;

// A card: a flat kit button whose content is a small column of its own, sized by it.
class CardButton final : public KitButton {
    Q_OBJECT

public:
    using KitButton::KitButton;

    QSize sizeHint() const override
    {
        // The column inside sets the size, but never below a minimum set on the card. Without a
        // layout the plain button size applies.
        return layout() ? layout()->sizeHint().expandedTo(minimumSize()) : KitButton::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        return layout() ? layout()->minimumSize().expandedTo(minimumSize()) : KitButton::minimumSizeHint();
    }
};

BoxStyle card_style(const Color& fill)
{
    return {.fill = UI::qcolor(fill), .radius = 12, .margins = QMargins(6, 6, 6, 6)};
}

}  // namespace

Picker::Picker(QWidget* parent, const QString& heading) : Overlay(parent)
{
    QVBoxLayout* column = content();
    column->addWidget(UI::left_label(heading, 20, Palette::INK, true));
    scroll_ = UI::scroll_area(new QWidget);
    column->addWidget(scroll_, 1);
    KitButton* cancel = UI::button(tr("Cancel"), false, BUTTON_H);
    KitButton* apply = UI::button(tr("Apply"), true, BUTTON_H);
    column->addWidget(UI::even_row(cancel, apply));
    connect(cancel, &KitButton::clicked, this, &Overlay::close);
    connect(apply, &KitButton::clicked, this, [this] {
        // The choice is stored and the picker closed before applied() goes out, so a listener sees
        // both done.
        _store();
        close();
        Q_EMIT applied();
    });
}

QWidget* Picker::cards_host() const { return scroll_->widget(); }

void Picker::_open_sized(int height)
{
    panel()->setFixedSize(panel_width_within(MIN_W, MAX_W), height);
    open();
    const auto chosen = std::find_if(cards_.begin(), cards_.end(), [](const KitButton* card) { return card->isChecked(); });
    if (chosen != cards_.end()) {
        // Opening may leave the new sizes pending; the layout is settled first so that scrolling
        // to the card uses its real position.
        layout()->activate();
        scroll_->fit_content();
        scroll_->ensureWidgetVisible(*chosen, 0, ScrollArea::FOCUS_ROOM);
        (*chosen)->setFocus(Qt::OtherFocusReason);
    }
}

int Picker::_cards_width() const
{
    const QMargins margins = panel()->contentsMargins();
    // Uses the same bounds as _open_sized, so the result matches the panel that will be opened.
    return panel_width_within(MIN_W, MAX_W) - margins.left() - margins.right();
}

void Picker::_clear_cards()
{
    qDeleteAll(cards_);
    cards_.clear();
}

KitButton* Picker::_add_card(bool marked)
{
    const Color fill = marked ? Palette::GOLD : Palette::PAPER;
    const QColor hovered = UI::qcolor(Palette::PAPER_DARK);
    // Focus keeps the fill, so the choice shows whichever card the keys are on; the ring marks those.
    const KitButton::Look look{card_style(fill), hovered, hovered, UI::qcolor(fill), UI::qcolor(Palette::INK)};
    auto* card = new CardButton(QString(), look);
    // One choice of several, as a screen reader says it; the gold tells the eye the same.
    card->setCheckable(true);
    // Auto-exclusion works among buttons with the same parent, so the cards belong side by side in
    // one host.
    card->setAutoExclusive(true);
    card->setChecked(marked);
    QVBoxLayout* column = UI::column(card, 3);
    column->setContentsMargins(6, 6, 6, 6);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cards_.append(card);
    return card;
}

void Picker::_choose_on_press(KitButton* card, std::function<void()> choose)
{
    // choose is copied into the queued call, since the rebuild may delete the card whose
    // connection holds it.
    connect(card, &KitButton::pressed, this, [this, choose = std::move(choose)] {
        QMetaObject::invokeMethod(
            this,
            [this, choose] {
                choose();
                _build_cards();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace tuckery

#include "Picker.moc"
