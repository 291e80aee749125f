#pragma once
// The settings sheet: rises over the current screen with every setting, the pickers, and in
// game mode the room's actions. Every change goes straight to the save service; navigation is
// asked of the shell through signals.

#include "core/Palette.h"

#include <QMap>
#include <QString>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace tuckery {

class ConfirmLayer;
class DifficultyPicker;
class KitButton;
class Overlay;
class Panel;
class Slider;
class StatusLine;
class Switch;
class WallpaperPicker;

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
    static constexpr double SCALE_TOLERANCE = 0.01;
    static constexpr double TEXT_SIZES[] = {1.0, 1.15, 1.3};

    explicit SettingsSheet(QWidget* parent = nullptr);
    ~SettingsSheet() override;

    // "home" or "game".
    void open_sheet(const QString& mode);
    bool is_open() const { return !isHidden(); }
    // Sets every control from the stored settings.
    void refresh();
    // The Restart / Reset confirm.
    Overlay* confirm_layer() const;
    // Closes the confirm and forgets its pending action.
    void _hide_confirm();

    bool game_mode() const { return game_mode_; }
    // Settings key → its switch.
    const QMap<QString, Switch*>& toggles() const { return toggles_; }
    Slider* hold_slider() const { return hold_slider_; }
    Slider* volume_slider() const { return volume_slider_; }
    Slider* effects_volume_slider() const { return effects_volume_slider_; }
    QLabel* hold_value_label() const { return hold_value_; }
    QWidget* hold_row() const { return hold_row_; }
    QWidget* sheet_panel() const { return panel_; }
    QScrollArea* list() const { return list_; }
    DifficultyPicker* difficulty_picker() const { return difficulty_picker_; }
    WallpaperPicker* wallpaper_picker() const { return wallpaper_picker_; }
    // Whether the rise is still running (it holds the frame clock only then).
    bool sliding() const { return slide_frames_ != 0; }
    // How far below its place the sheet is drawn now; the sheet itself is in place from the start.
    int slide_offset() const;

    // "Normal", "Large" or "Extra large" for a text scale.
    static QString text_size_name(double scale);
    // The scale after the given one in the cycle; one not in the list is followed by the first.
    static double next_text_size(double scale);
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
    Panel* _switch_row(const QString& key, const QString& title, const QString& detail);
    Panel* _slider_row(const QString& title, const QString& detail, Slider* slider, QLabel* value = nullptr);
    // A slider from 0 to 1 in steps of 0.05 whose every step writes the volume setting key.
    Slider* _volume_slider(const char* key, const QString& name);

    void _close();
    void _place_panel();
    void _slide(double elapsed_seconds);
    void _stop_slide();
    void _draw_slide();
    void _update_hold_availability();
    void _cycle_text_size();
    void _reset();

    bool game_mode_ = false;
    QMap<QString, Switch*> toggles_;

    QWidget* panel_ = nullptr;
    QScrollArea* list_ = nullptr;
    Slider* hold_slider_ = nullptr;
    Slider* volume_slider_ = nullptr;
    Slider* effects_volume_slider_ = nullptr;
    QLabel* hold_value_ = nullptr;
    QWidget* hold_row_ = nullptr;
    KitButton* text_size_button_ = nullptr;
    KitButton* difficulty_button_ = nullptr;
    KitButton* wallpaper_button_ = nullptr;
    QWidget* reset_row_ = nullptr;
    StatusLine* reset_status_ = nullptr;
    QWidget* game_actions_ = nullptr;
    KitButton* bottom_button_ = nullptr;

    DifficultyPicker* difficulty_picker_ = nullptr;
    WallpaperPicker* wallpaper_picker_ = nullptr;
    ConfirmLayer* confirm_ = nullptr;

    int slide_frames_ = 0;
    double slide_time_ = 0.0;
    double slide_progress_ = 1.0;
};

}  // namespace tuckery
