#pragma once
// A container drawn as a flat rounded box (panels and profile frames). Its inner margins are
// its contents margins, so give it a layout without margins of its own (UI::column, UI::row).

#include "ui/BoxStyle.h"

#include <QFrame>

namespace tuckery {

class Panel : public QFrame {
    Q_OBJECT

public:
    explicit Panel(const BoxStyle& style, QWidget* parent = nullptr);

    const BoxStyle& box_style() const { return style_; }
    void set_box_style(const BoxStyle& style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxStyle style_;
};

}  // namespace tuckery
