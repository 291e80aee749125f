#pragma once
// A push button drawn by the kit: a rounded box whose fill follows the state (normal, hovered,
// pressed, focused), with centred text or a picture fitted into its inner area. A click taps. Its
// text stays on one line unless told to wrap; it may look different while disabled.

#include "ui/BoxStyle.h"

#include <QImage>
#include <QPushButton>

#include <optional>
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
        // The colours clearer text shows instead, where they differ.
        struct Clear {
            QColor fill;
            QColor hovered;
            QColor pressed;
            QColor focused;
            QColor text;
        };
        std::optional<Clear> clear = std::nullopt;
    };

    KitButton(const QString& text, const Look& look, QWidget* parent = nullptr);

    const Look& look() const { return look_; }
    // The fill and the text colour for the state the button is in now.
    QColor current_fill() const;
    QColor current_text() const;

    // A picture from the resource store instead of text, fitted into the inner area.
    void set_picture(std::string_view path);
    const std::string& picture() const { return picture_; }

    struct DisabledLook {
        QColor fill;
        QColor text;
    };
    void set_disabled_look(const DisabledLook& look);

    // A text too long for the button's width goes on over more lines, at word boundaries, and the
    // button grows to hold them; it never cuts the text.
    void set_word_wrap(bool wrap);
    bool word_wrap() const { return wrap_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Wrapped text, or a layout of lines inside the button (a card), asks for its height.
    bool hasHeightForWidth() const override { return wrap_ || QPushButton::hasHeightForWidth(); }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int _text_flags() const;

    Look look_;
    std::optional<DisabledLook> disabled_look_;
    bool wrap_ = false;
    std::string picture_;
    QImage drawn_picture_;  // the picture at the last inner size and pixel ratio
};

}  // namespace tuckery
