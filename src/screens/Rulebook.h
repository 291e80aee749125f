#pragma once
// The rulebook: the house rules in words and pictures, and a small room to try them in.

#include <QWidget>

namespace tuckery {

class Rulebook : public QWidget {
    Q_OBJECT

public:
    explicit Rulebook(QWidget* parent = nullptr);

Q_SIGNALS:
    void back_pressed();
};

}  // namespace tuckery
