#pragma once
// A push button drawn by the kit: a rounded box whose fill follows the state (normal, hovered,
// pressed, focused), with centred text or a picture fitted into its inner area. A click taps.

#include "ui/BoxStyle.h"

#include <QImage>
#include <QPushButton>

#include <string>
#include <string_view>

namespace tuckery {

class KitButton : public QPushButton {
    Q_OBJECT

public:
    struct Look {
        BoxStyle box;  // box.fill is the normal fill
        QColor hovered;
        QColor pressed;
        QColor focused;
        QColor text;
    };

    KitButton(const QString& text, const Look& look, QWidget* parent = nullptr);

    const Look& look() const { return look_; }
    // The fill for the state the button is in now.
    QColor current_fill() const;

    // A picture from the resource store instead of text, fitted into the inner area.
    void set_picture(std::string_view path);
    const std::string& picture() const { return picture_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Look look_;
    std::string picture_;
    QImage drawn_picture_;  // the picture at the last inner size and pixel ratio
};

}  // namespace tuckery
