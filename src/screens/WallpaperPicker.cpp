/*
 * Keeps the player's choice in pending_ while a card for each entry of SaveGame::THEMES is on
 * show. pick() loads pending_ from the save, builds the cards and opens the sheet; pressing an
 * unlocked card changes only pending_, and _store() writes it to the save. With no SaveGame
 * instance, cream is the selected and only unlocked wallpaper, and _store() does nothing.
 */
#include "screens/WallpaperPicker.h"

#include "screens/Requirement.h"
#include "ui/KitButton.h"
#include "ui/Picture.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace tuckery {

WallpaperPicker::WallpaperPicker(QWidget* parent) : Picker(parent, tr("Wallpapers"))
{
    auto* holder = UI::column(cards_host(), 0);
    auto* grid_host = new QWidget;
    grid_ = new QGridLayout(grid_host);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(GAP);
    holder->addWidget(grid_host);
    holder->addStretch(1);
}

QString WallpaperPicker::name_of(const SaveGame::Theme& theme)
{
    return QCoreApplication::translate("Themes", std::string(theme.name).c_str());
}

// Gold is tied to the gift, so its room and streak numbers are not read here.
QString WallpaperPicker::requirement(const SaveGame::Theme& theme)
{
    return theme.id == "gold" ? tr("Open the 7-day gift") : Requirement::of_progress(theme.rooms, theme.streak);
}

void WallpaperPicker::pick()
{
    const SaveGame* save = SaveGame::instance();
    pending_ = QString::fromStdString(save ? save->theme_id() : std::string("cream"));
    // Needs pending_ set first, since the cards take their "Selected" mark from it.
    _build_cards();
    // A window 400 high gives 304, raised to 320, and the scroll area then keeps 180 instead of
    // 150. A window 600 high is capped at 470, which leaves the scroll area 300.
    const int height = std::max(320, std::min(470, window()->height() - 96));
    scroll()->setMinimumHeight(std::max(180, height - 170));
    _open_sized(height);
}

void WallpaperPicker::_build_cards()
{
    _clear_cards();
    const SaveGame* save = SaveGame::instance();
    // Two cards side by side where they fit, else one below the other: never past the panel.
    const int columns = _cards_width() >= 2 * CARD_MIN.width() + GAP ? 2 : 1;
    int at = 0;
    for (const SaveGame::Theme& theme : SaveGame::THEMES) {
        const QString id = QString::fromUtf8(theme.id.data(), qsizetype(theme.id.size()));
        const QString name = name_of(theme);
        const bool marked = id == pending_;
        const bool unlocked = save ? save->is_theme_unlocked(theme.id) : theme.id == "cream";
        KitButton* card = _add_card(marked);
        card->setMinimumSize(CARD_MIN);

        auto* preview = new Picture("assets/backgrounds/" + std::string(theme.id) + ".png");
        preview->set_mode(Qt::IgnoreAspectRatio);
        preview->setMinimumHeight(68);
        preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        card->layout()->addWidget(preview);
        QLabel* title = UI::left_label(name, 11);
        title->setWordWrap(false);
        card->layout()->addWidget(title);
        const QString state = marked ? tr("Selected") : unlocked ? tr("Unlocked") : requirement(theme);
        const Color state_color = marked ? Palette::GOLD_DEEP : unlocked ? Palette::MUTED : Palette::RED;
        card->layout()->addWidget(UI::left_label(state, 9, state_color));
        card->setAccessibleName(unlocked ? tr("%1, %2").arg(name, state) : tr("%1, locked: %2").arg(name, state));
        if (!unlocked) {
            UI::set_locked_opacity(card, LOCKED_OPACITY);
        } else {
            // Captures id by value, because the loop's own copy is gone by the time of a press.
            // Locked cards get no handler and so cannot change pending_.
            _choose_on_press(card, [this, id] { pending_ = id; });
        }
        // With two columns the third card (at = 2) lands in row 1, column 0.
        grid_->addWidget(card, at / columns, at % columns);
        ++at;
        UI::pass_scroll_input(card);
    }
}

void WallpaperPicker::_store()
{
    if (auto* save = SaveGame::instance()) {
        save->select_theme(pending_.toStdString());
    }
}

}  // namespace tuckery
