#pragma once
// The profile: the player's look (avatar and frame), name and id, stats and achievements.

#include <QWidget>

namespace tuckery {

class Profile : public QWidget {
    Q_OBJECT

public:
    explicit Profile(QWidget* parent = nullptr);

Q_SIGNALS:
    void back_pressed();
    void streak_pressed();
};

}  // namespace tuckery
