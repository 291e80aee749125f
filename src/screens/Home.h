#pragma once
// The lobby: the hotel's front desk, from which every part of the game is reached.

#include <QWidget>

namespace tuckery {

class Home : public QWidget {
    Q_OBJECT

public:
    explicit Home(QWidget* parent = nullptr);

    void refresh();

Q_SIGNALS:
    void play_pressed();
    void guest_book_pressed();
    void settings_pressed();
    void rules_pressed();
    void daily_pressed();
    void freeplay_pressed();
    void profile_pressed();
    void streak_pressed();
};

}  // namespace tuckery
