/*
 * Shows a fixed table of difficulties as cards and holds the choice in pending_ until _store
 * writes it to the save. pick fills pending_ before building the cards, since the card marked as
 * chosen is the one whose id equals it.
 */
#include "screens/DifficultyPicker.h"

#include "save/SaveGame.h"
#include "ui/KitButton.h"
#include "ui/UI.h"

#include <QBoxLayout>

#include <algorithm>

namespace tuckery {

DifficultyPicker::DifficultyPicker(QWidget* parent) : Picker(parent, tr("Difficulty"))
{
    list_ = UI::column(cards_host(), 6);
    // The stretch stays last and keeps the cards at the top; _build_cards inserts them before it
    // by index.
    list_->addStretch(1);
    scroll()->setMinimumHeight(190);
}

namespace {

const DifficultyPicker::Difficulty* difficulty_of(const QString& id)
{
    for (const DifficultyPicker::Difficulty& difficulty : DifficultyPicker::DIFFICULTIES) {
        if (id == QLatin1String(difficulty.id.data(), qsizetype(difficulty.id.size()))) {
            return &difficulty;
        }
    }
    return nullptr;
}

}  // namespace

QString DifficultyPicker::detail(const QString& id)
{
    const Difficulty* difficulty = difficulty_of(id);
    // The fallback calls itself once and ends only because "normal" is in the table; without that
    // entry it would recurse forever.
    return difficulty ? tr(difficulty->detail) : detail(QStringLiteral("normal"));
}

QString DifficultyPicker::name(const QString& id)
{
    if (const Difficulty* difficulty = difficulty_of(id)) {
        return tr(difficulty->name);
    }
    return id.left(1).toUpper() + id.mid(1);
}

void DifficultyPicker::pick()
{
    const SaveGame* save = SaveGame::instance();
    pending_ = save ? save->get_setting("difficulty") : json("normal");
    _build_cards();
    // The window height less 96, held between 260 and 330: a window of 400 gives 304, one of 300
    // gives 260.
    _open_sized(std::max(260, std::min(330, window()->height() - 96)));
}

void DifficultyPicker::_build_cards()
{
    _clear_cards();
    // A stored value that is not text leaves no card marked.
    const QString pending = pending_.is_string() ? QString::fromStdString(pending_.get<std::string>()) : QString();
    int at = 0;
    for (const Difficulty& difficulty : DIFFICULTIES) {
        const QString id = QString::fromUtf8(difficulty.id.data(), qsizetype(difficulty.id.size()));
        KitButton* card = _add_card(id == pending);
        card->setMinimumHeight(62);
        card->setAccessibleName(name(id));
        auto* column = static_cast<QVBoxLayout*>(card->layout());
        column->addStretch(1);
        column->addWidget(UI::left_label(name(id), 14));
        column->addWidget(UI::left_label(detail(id), 10, Palette::MUTED));
        column->addStretch(1);
        // The id is captured by value, as the loop's own copy is gone by the time the card is
        // pressed.
        _choose_on_press(card, [this, id] { pending_ = id.toStdString(); });
        list_->insertWidget(at++, card);
        UI::pass_scroll_input(card);
    }
}

void DifficultyPicker::_store()
{
    if (auto* save = SaveGame::instance()) {
        save->set_setting("difficulty", pending_);
    }
}

}  // namespace tuckery
