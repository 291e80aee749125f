#pragma once
// The play screen: one board with its top bar, rule strip, legend, status line, Undo and Hint,
// and the win overlay. It plays campaign rooms, the daily room and free play, and saves the
// board for its mode after every change.

#include "core/Json.h"
#include "core/Palette.h"
#include "screens/BoardSounds.h"
#include "ui/SaveListener.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QLabel;

namespace tuckery {

class BoardWidget;
class KitButton;
class LegendChip;
class Overlay;
class RoomClock;
class SaveGame;
class StatusLine;
class WinPanel;

class Game : public QWidget {
    Q_OBJECT

public:
    // English, translated where shown.
    static constexpr const char* DEFAULT_STATUS = QT_TR_NOOP("One guest per room, row and column.");
    // The pause between the solving move and the win overlay, so the last rat is seen landing.
    static constexpr int WIN_DELAY_MS = 450;
    static constexpr int FREE_ROOMS = 30;

    explicit Game(QWidget* parent = nullptr);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The room list: the campaign's, or the 30 free-play rooms while free play runs.
    const json& levels() const { return levels_; }
    // The campaign's rooms, loaded once; the daily room is one of them.
    const json& campaign() const { return campaign_; }

    void start_level(int index, bool daily = false, const std::string& key = "", bool free = false);
    void start_daily(int index, const std::string& key);
    void start_free(std::int64_t seed);
    json snapshot() const;
    // Whether the snapshot was taken up.
    bool restore(const json& snapshot);
    void save_board();
    void clear_saved_board();
    void set_ui_paused(bool value);
    void restart_room();
    void hide_win();

    // The win overlay; the shell reads whether it shows.
    Overlay* overlay() const;
    BoardWidget* board_widget() const { return board_; }
    RoomClock* clock() const { return clock_; }

    // --- What the screen holds now ------------------------------------------------------------
    int level_index() const { return level_index_; }
    const std::string& current_level_id() const { return current_level_id_; }
    bool daily_mode() const { return daily_mode_; }
    const std::string& daily_key() const { return daily_key_; }
    bool free_mode() const { return free_mode_; }
    std::int64_t free_seed() const { return free_seed_; }
    std::int64_t elapsed_ms() const;
    bool win_shown() const { return win_shown_; }
    bool ui_paused() const { return ui_paused_; }
    // "campaign", "daily" or "free": the key of this mode's saved board.
    std::string board_mode() const;

Q_SIGNALS:
    void back_pressed();
    void guest_book_pressed();
    void settings_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _build();
    QWidget* _build_top_bar();
    QWidget* _build_rule_strip();

    // Board signals.
    void _on_changed();
    void _on_solved();
    void _on_mistake();

    void _undo();
    void _hint();
    void _next();
    void _back();
    bool _screen_key(const QKeyEvent* event);

    void _set_status(const QString& text, const Color& color);
    void _rebuild_legend();
    void _mark_legend();
    void _refresh_count();
    json _story_visit(int room_number);
    void _open_win();
    void _clear_win();
    void _make_free_list(std::int64_t seed);

    // The screen's own keys of a snapshot, beside the board's state.
    json _room_keys() const;
    void _read_clock_settings();
    void _fit_status_line();
    // The save's board of the mode in play replaces the one on screen, after a reload.
    void _take_up_saved_board();

    json campaign_ = json::array();
    json levels_ = json::array();
    bool levels_free_ = false;  // levels holds the free-play list

    int level_index_ = 0;
    std::string current_level_id_;
    bool daily_mode_ = false;
    std::string daily_key_;
    bool free_mode_ = false;
    std::int64_t free_seed_ = 0;
    // A monotonic count may be 0 at a room's start, so "a room has started" is kept apart.
    bool room_started_ = false;
    bool win_shown_ = false;
    unsigned win_serial_ = 0;  // one per solve, so only the latest solve's wait opens the overlay
    bool win_parked_ = false;  // the overlay is due when this screen shows again
    bool restoring_ = false;
    bool ui_paused_ = false;

    SaveListener save_listener_;
    SaveGame* save_ = save_listener_.save();

    BoardWidget* board_ = nullptr;
    std::optional<BoardSounds> board_sounds_;
    QLabel* room_label_ = nullptr;
    QLabel* guest_count_ = nullptr;
    RoomClock* clock_ = nullptr;
    QWidget* rule_strip_ = nullptr;
    QWidget* legend_row_ = nullptr;
    std::vector<LegendChip*> legend_;
    StatusLine* status_label_ = nullptr;
    KitButton* undo_button_ = nullptr;
    KitButton* hint_button_ = nullptr;
    WinPanel* win_ = nullptr;
};

}  // namespace tuckery
