#pragma once
// The lobby: the hotel's front desk, from which every part of the game is reached. It shows the
// guests checked in, the hotel event, the daily room and the streak, the mascot card with the
// guest of the day, and emits a signal for each way out; the shell does the navigating.

#include "core/Json.h"
#include "ui/SaveListener.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QLabel;

namespace tuckery {

class ElidedButton;
class KitButton;
class Overlay;
class Panel;

class Home : public QWidget {
    Q_OBJECT

public:
    // Mascot card sizes at text scale 1, in layout units; each is divided by the text scale.
    static constexpr int CARD_BASE = 120;
    static constexpr int PICTURE_BASE = 104;
    static constexpr int CARD_CYCLING_BASE = 104;
    static constexpr int PICTURE_CYCLING_BASE = 90;
    static constexpr int NOTE_WHOLE_MAX = 52;
    static constexpr int NOTE_CUT_AT = 49;
    static constexpr const char* CRUMB_ID = "crumb";

    explicit Home(QWidget* parent = nullptr);
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    // Brings every changing text and picture up to date.
    void refresh();

    // --- What the lobby shows, for the shell's tests -----------------------------------------
    const std::string& mascot_id() const { return mascot_id_; }
    bool mascot_cycling() const { return mascot_cycling_; }
    Panel* mascot_card() const { return mascot_card_; }
    // The card's picture: a Picture of the card art, or the drawn portrait where that is missing.
    QWidget* mascot_picture() const { return mascot_picture_; }
    KitButton* mascot_button() const { return mascot_button_; }
    QLabel* mascot_caption() const { return mascot_caption_; }
    QLabel* mascot_note() const { return mascot_note_; }
    QLabel* hint_label() const { return hint_; }
    KitButton* avatar_button() const { return avatar_button_; }
    Panel* avatar_frame() const { return avatar_frame_; }
    KitButton* settings_button() const { return settings_button_; }
    KitButton* guest_pill() const { return guest_pill_; }
    ElidedButton* event_button() const { return event_button_; }
    ElidedButton* daily_button() const { return daily_button_; }
    ElidedButton* freeplay_button() const { return freeplay_button_; }
    ElidedButton* streak_button() const { return streak_button_; }
    KitButton* main_button() const { return main_button_; }
    KitButton* guest_book_button() const { return guest_book_button_; }
    KitButton* rules_button() const { return rules_button_; }
    Overlay* event_dialog() const { return event_dialog_; }
    QLabel* event_title() const { return event_title_; }
    QLabel* event_body() const { return event_body_; }
    QLabel* event_progress() const { return event_progress_; }
    KitButton* claim_button() const { return claim_button_; }

    // The mascot list: "crumb", then every checked-in guest in catalogue order.
    static std::vector<std::string> _unlocked_mascot_ids();
    // Crumb's fixed record, or the guest's catalogue entry.
    static json _mascot_guest(const std::string& id);
    // A card or picture size for the current text scale: base ÷ scale, cut to a whole number.
    static int _mascot_size(int base);
    // The note under the caption for a record, while cycling or not.
    static QString _mascot_note_text(const json& record, bool cycling);

Q_SIGNALS:
    void play_pressed();
    void guest_book_pressed();
    void settings_pressed();
    void rules_pressed();
    void daily_pressed();
    void freeplay_pressed();
    void profile_pressed();
    void streak_pressed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* _build_top_row();
    QWidget* _build_mascot_card();
    void _build_event_dialog();

    void _apply_mascot_scale();
    void _refresh_mascot();
    void _make_mascot();
    void _on_mascot_pressed();
    void _refresh_avatar();
    void _open_event();
    void _claim_event();

    static QString _daily_text();
    static QString _event_text();
    static QString _main_text();
    static QString _guest_count_text();

    std::string mascot_id_ = CRUMB_ID;
    std::string mascot_art_id_;
    bool mascot_cycling_ = false;
    std::string avatar_frame_id_;
    std::string avatar_portrait_id_;

    Panel* avatar_frame_ = nullptr;
    KitButton* avatar_button_ = nullptr;
    KitButton* settings_button_ = nullptr;
    KitButton* guest_pill_ = nullptr;
    ElidedButton* event_button_ = nullptr;
    ElidedButton* daily_button_ = nullptr;
    ElidedButton* freeplay_button_ = nullptr;
    ElidedButton* streak_button_ = nullptr;
    Panel* mascot_card_ = nullptr;
    QWidget* mascot_picture_ = nullptr;
    KitButton* mascot_button_ = nullptr;
    QLabel* mascot_caption_ = nullptr;
    QLabel* mascot_note_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* kept_copy_line_ = nullptr;
    KitButton* main_button_ = nullptr;
    KitButton* guest_book_button_ = nullptr;
    KitButton* rules_button_ = nullptr;

    Overlay* event_dialog_ = nullptr;
    QLabel* event_title_ = nullptr;
    QLabel* event_body_ = nullptr;
    QLabel* event_progress_ = nullptr;
    KitButton* claim_button_ = nullptr;

    SaveListener save_listener_;
};

}  // namespace tuckery
