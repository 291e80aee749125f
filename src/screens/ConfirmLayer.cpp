/*
 * Builds one confirm dialog that is reused: each ask replaces its texts and its callback.
 * Confirming closes the dialog and then runs the callback, while cancelling drops it.
 */
#include "screens/ConfirmLayer.h"

#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QLabel>

#include <utility>

namespace tuckery {
namespace {

constexpr int BUTTON_H = 46;

}  // namespace

ConfirmLayer::ConfirmLayer(QWidget* parent) : Overlay(parent)
{
    QVBoxLayout* column = content();
    title_ = UI::left_label(QString(), 20, Palette::INK, true);
    body_ = UI::left_label(QString(), 13, Palette::MUTED);
    column->addWidget(title_);
    column->addWidget(body_);

    KitButton* cancel = UI::button(tr("Cancel"), false, BUTTON_H);
    action_button_ = UI::red_button(QString(), BUTTON_H);
    column->addWidget(UI::even_row(cancel, action_button_));
    connect(cancel, &KitButton::clicked, this, &ConfirmLayer::dismiss);
    connect(action_button_, &KitButton::clicked, this, &ConfirmLayer::_run);
    // Also releases the callback, and whatever it captured, when the overlay reports its own
    // dismissal.
    connect(this, &Overlay::dismissed, this, [this] { action_ = nullptr; });
}

void ConfirmLayer::ask(const QString& title, const QString& body, const QString& action_text,
                       std::function<void()> action)
{
    title_->setText(title);
    body_->setText(body);
    action_button_->setText(action_text);
    action_ = std::move(action);
    panel()->setFixedWidth(panel_width_within(MIN_W, MAX_W));
    open();
}

void ConfirmLayer::dismiss()
{
    close();
    action_ = nullptr;
}

void ConfirmLayer::_run()
{
    // Taken out first because dismiss clears action_. Running it last lets the action call ask
    // again without its new callback being wiped.
    std::function<void()> action = std::move(action_);
    dismiss();
    if (action) {
        action();
    }
}

}  // namespace tuckery
