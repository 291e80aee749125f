#pragma once
// The settings sheet's wallpaper picker: a card for each wallpaper with its preview, and what a
// locked one needs.

#include "save/SaveGame.h"
#include "screens/Picker.h"

#include <QSize>
#include <QString>

class QGridLayout;

namespace tuckery {

class WallpaperPicker final : public Picker {
    Q_OBJECT

public:
    static constexpr double LOCKED_OPACITY = 0.72;
    static constexpr QSize CARD_MIN = {150, 118};
    static constexpr int GAP = 6;

    explicit WallpaperPicker(QWidget* parent);

    // Opens on the chosen wallpaper.
    void pick();

    // A wallpaper's name, in the player's language.
    static QString name_of(const SaveGame::Theme& theme);
    // What a locked wallpaper card says it needs.
    static QString requirement(const SaveGame::Theme& theme);

private:
    void _build_cards() override;
    void _store() override;

    QGridLayout* grid_ = nullptr;
    QString pending_;
};

}  // namespace tuckery
