#pragma once
// The rulebook: the house rules in words and pictures, and a small room to try them in.

#include "core/Palette.h"
#include "screens/BoardSounds.h"
#include "ui/SaveListener.h"
#include "ui/StatusLine.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;

namespace tuckery {

class BoardWidget;
class KitButton;

class Rulebook : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* TUTORIAL_PATH = "data/tutorial.json";
    static constexpr int BOARD_SIDE = 264;

    explicit Rulebook(QWidget* parent = nullptr);

    // --- What the page holds, for the shell and for tests -------------------------------------
    BoardWidget* tutorial_board() const { return tutorial_board_; }
    QLabel* tutorial_status() const { return tutorial_status_; }
    QLabel* checkin_body() const { return checkin_body_; }
    QScrollArea* scroll() const { return scroll_; }
    KitButton* back_button() const { return back_button_; }
    KitButton* reset_button() const { return reset_button_; }
    KitButton* hint_button() const { return hint_button_; }

    // The check-in paragraph for the current placement mode.
    static QString _checkin_text();
    // Follows a change of the placement mode: the paragraph, and the hint if it is showing.
    void _refresh_hints();

Q_SIGNALS:
    void back_pressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _build();
    QWidget* _build_content();
    void _load_tutorial();
    void _reset();
    void _hint();
    void _show_place_hint();
    void _show_status(const QString& text, const Color& color);

    BoardWidget* tutorial_board_ = nullptr;
    StatusLine* tutorial_status_ = nullptr;
    QLabel* checkin_body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    KitButton* back_button_ = nullptr;
    KitButton* reset_button_ = nullptr;
    KitButton* hint_button_ = nullptr;

    // Set when the room is solved while a hint runs, so the hint keeps the solve message.
    bool solved_during_hint_ = false;
    // The status line shows the placement hint, which follows the placement mode.
    bool status_shows_hint_ = false;

    SaveListener save_listener_;
    std::optional<BoardSounds> board_sounds_;
};

}  // namespace tuckery
