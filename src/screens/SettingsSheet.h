#pragma once
// The settings sheet: rises over the current screen with every setting, the pickers, and in
// game mode the room's actions. Every change goes straight to the save service; navigation is
// asked of the shell through signals.

#include "core/Json.h"
#include "core/Palette.h"
#include "save/SaveGame.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QGridLayout;

namespace tuckery {

class KitButton;
class Overlay;
class Panel;
class Slider;
class Switch;

class SettingsSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int SHEET_HEIGHT = 610;
    static constexpr int CORNER = 26;
    static constexpr Color SCRIM = {0.18, 0.12, 0.08, 0.55};
    // The rise from the column's bottom; reduce_motion shows the sheet in place at once.
    static constexpr int SLIDE_MS = 180;
    static constexpr double STEP = 0.05;
    static constexpr double HOLD_MIN = 0.2;
    static constexpr double HOLD_MAX = 0.5;
    static constexpr double HOLD_FADED = 0.45;
    static constexpr double LOCKED_OPACITY = 0.72;
    static constexpr double SCALE_TOLERANCE = 0.01;

    struct Difficulty {
        std::string_view id;
        std::string_view detail;
    };
    static constexpr Difficulty DIFFICULTIES[] = {
        {"zen", "No timer. Rule strip always shown. Take your time."},
        {"easy", "Timer visible. Rule strip always shown."},
        {"normal", "Timer visible. Rule strip only in the first rooms."},
    };
    static constexpr double TEXT_SIZES[] = {1.0, 1.15, 1.3};

    explicit SettingsSheet(QWidget* parent = nullptr);
    ~SettingsSheet() override;

    // "home" or "game".
    void open_sheet(const QString& mode);
    bool is_open() const { return !isHidden(); }
    // Sets every control from the stored settings.
    void refresh();
    // The Restart / Reset confirm.
    Overlay* confirm_layer() const { return confirm_layer_; }
    // Closes the confirm and forgets its pending action.
    void _hide_confirm();

    bool game_mode() const { return game_mode_; }
    // Settings key → its switch.
    const QMap<QString, Switch*>& toggles() const { return toggles_; }
    Slider* hold_slider() const { return hold_slider_; }
    Slider* volume_slider() const { return volume_slider_; }
    QLabel* hold_value_label() const { return hold_value_; }
    QWidget* hold_row() const { return hold_row_; }
    QWidget* sheet_panel() const { return panel_; }
    QScrollArea* list() const { return list_; }
    Overlay* difficulty_picker() const { return difficulty_picker_; }
    Overlay* wallpaper_picker() const { return wallpaper_picker_; }
    QList<KitButton*> difficulty_cards() const { return difficulty_cards_; }
    QList<KitButton*> wallpaper_cards() const { return wallpaper_cards_; }
    // Whether the rise is still running (it holds the frame clock only then).
    bool sliding() const { return slide_frames_ != 0; }
    // How far below its place the sheet is drawn now; the sheet itself is in place from the start.
    int slide_offset() const;

    // The card detail of a difficulty id; an unknown id gets the "normal" one.
    static QString difficulty_detail(const QString& id);
    // The id with its first letter in upper case.
    static QString title_case(const QString& id);
    // "Normal", "Large" or "Extra large" for a text scale.
    static QString text_size_name(double scale);
    // The scale after the given one in the cycle; one not in the list is followed by the first.
    static double next_text_size(double scale);
    // What a locked wallpaper card says it needs.
    static QString _theme_requirement(const SaveGame::Theme& theme);
    // A value snapped to the nearest whole step of 0.05.
    static double snapped(double value);

Q_SIGNALS:
    void closed();
    void restart_requested();
    void lobby_requested();
    void rules_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _build();
    QWidget* _build_list();
    // The picker's heading, its scrolled cards and Cancel / Apply; returns the scroll area.
    QScrollArea* _build_picker(Overlay* picker, const QString& heading, QWidget* cards, void (SettingsSheet::*apply)());
    void _build_difficulty_picker();
    void _build_wallpaper_picker();
    void _build_confirm();
    Panel* _switch_row(const QString& key, const QString& title, const QString& detail);
    Panel* _slider_row(const QString& title, const QString& detail, Slider* slider, QLabel* value = nullptr);

    void _close();
    void _place_panel();
    void _slide(double elapsed_seconds);
    void _stop_slide();
    void _draw_slide();
    void _update_hold_availability();
    void _cycle_text_size();
    void _open_difficulty_picker();
    void _open_wallpaper_picker();
    void _rebuild_difficulty_cards();
    void _rebuild_wallpaper_cards();
    void _apply_difficulty();
    void _apply_theme();
    void _show_confirm(const QString& title, const QString& body, const QString& action_text,
                       std::function<void()> action);
    void _run_confirm();
    void _reset();
    void _size_layer(Overlay* layer, int width, int height) const;

    bool game_mode_ = false;
    QMap<QString, Switch*> toggles_;
    json pending_difficulty_;
    QString pending_theme_;
    std::function<void()> pending_action_;

    QWidget* panel_ = nullptr;
    QScrollArea* list_ = nullptr;
    Slider* hold_slider_ = nullptr;
    Slider* volume_slider_ = nullptr;
    QLabel* hold_value_ = nullptr;
    QWidget* hold_row_ = nullptr;
    KitButton* text_size_button_ = nullptr;
    KitButton* difficulty_button_ = nullptr;
    KitButton* wallpaper_button_ = nullptr;
    QWidget* reset_row_ = nullptr;
    QLabel* reset_status_ = nullptr;
    QWidget* game_actions_ = nullptr;
    KitButton* bottom_button_ = nullptr;

    Overlay* difficulty_picker_ = nullptr;
    QVBoxLayout* difficulty_list_ = nullptr;
    QList<KitButton*> difficulty_cards_;
    Overlay* wallpaper_picker_ = nullptr;
    QGridLayout* wallpaper_grid_ = nullptr;
    QScrollArea* wallpaper_scroll_ = nullptr;
    QList<KitButton*> wallpaper_cards_;

    Overlay* confirm_layer_ = nullptr;
    QLabel* confirm_title_ = nullptr;
    QLabel* confirm_body_ = nullptr;
    KitButton* confirm_action_ = nullptr;

    int slide_frames_ = 0;
    double slide_time_ = 0.0;
    double slide_progress_ = 1.0;
};

}  // namespace tuckery
