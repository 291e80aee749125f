#pragma once
// The streak screen: the daily streak, this week's rooms, the seven-day gift and sharing.

#include <QWidget>

namespace tuckery {

class Streak : public QWidget {
    Q_OBJECT

public:
    explicit Streak(QWidget* parent = nullptr);

Q_SIGNALS:
    void back_pressed();
};

}  // namespace tuckery
