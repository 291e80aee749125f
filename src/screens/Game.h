#pragma once
// The play screen: one board with its top bar, rule strip, legend, status line, Undo and Hint,
// and the win overlay. It plays campaign rooms, the daily room and free play, and saves the
// board for its mode after every change.

#include "core/Json.h"

#include <QWidget>

#include <cstdint>
#include <string>

namespace tuckery {

class BoardWidget;
class Overlay;

class Game : public QWidget {
    Q_OBJECT

public:
    explicit Game(QWidget* parent = nullptr);
    ~Game() override;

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
    Overlay* overlay() const { return overlay_; }
    BoardWidget* board_widget() const { return board_; }

Q_SIGNALS:
    void back_pressed();
    void guest_book_pressed();
    void settings_pressed();

private:
    json campaign_ = json::array();
    json levels_ = json::array();
    BoardWidget* board_ = nullptr;
    Overlay* overlay_ = nullptr;
};

}  // namespace tuckery
