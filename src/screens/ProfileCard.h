#pragma once
// One card of the profile's look grid: a flat button holding a badge (a head inside a frame) and
// two lines, its name and what it is to the player (selected, unlocked, or what unlocks it).
// Cards are made once per tab and restyled on every change, so their pictures load only once.
// A card grows taller than its size when its lines need it (large text, a longer language).

#include "core/Palette.h"
#include "ui/KitButton.h"

#include <string>

class QLabel;

namespace tuckery {

class Panel;
class Picture;

class ProfileCard : public KitButton {
    Q_OBJECT

public:
    static constexpr QSize SIZE = {148, 92};
    static constexpr int BADGE = 46;
    static constexpr int HEAD = 30;
    static constexpr int NAME_SIZE = 12;
    static constexpr int DETAIL_SIZE = 9;
    static constexpr int VEIL_TEXT_SIZE = 12;
    static constexpr double VEIL_ALPHA = 0.82;
    static constexpr double LOCKED_OPACITY = 0.55;

    struct State {
        std::string frame;  // the badge's frame
        QString name;
        QString detail;
        Color detail_color = Palette::MUTED;
        bool locked = false;
        bool veiled = false;  // a locked avatar hides its head
        bool chosen = false;  // the tab's pending choice
        QString spoken;       // the accessible name
    };

    // id is the avatar's or the frame's; head is the badge's picture.
    ProfileCard(std::string id, const std::string& head);

    const std::string& id() const { return id_; }
    bool locked() const { return state_.locked; }
    const State& state() const { return state_; }
    void set_state(const State& state);

    QLabel* name_line() const { return name_; }
    QLabel* detail_line() const { return detail_; }
    Panel* veil() const { return veil_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string id_;
    State state_;
    bool styled_ = false;
    Panel* badge_ = nullptr;
    Picture* head_ = nullptr;
    Panel* veil_ = nullptr;
    Panel* ring_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* detail_ = nullptr;
};

}  // namespace tuckery
