#pragma once
// A kit button whose text is cut off with "…" where it meets the button's inner edge: a long
// text never widens the button, spills past it or wraps. The whole text stays the button's
// accessible name and, while cut, its tooltip.

#include "ui/KitButton.h"

namespace tuckery {

class ElidedButton : public KitButton {
    Q_OBJECT

public:
    ElidedButton(const QString& text, const Look& look, QWidget* parent = nullptr);

    // The kit's secondary or primary button, at least min_height tall, its text at base size
    // font_size; margins, unless null, replace the kit's inner margins (small buttons need less).
    static ElidedButton* make(const QString& text, bool primary, int min_height, int font_size,
                              const QMargins& margins = {});

    void set_full_text(const QString& text);
    const QString& full_text() const { return full_text_; }
    bool is_elided() const { return text() != full_text_; }

    // The width asks for the margins only, so the text never decides how wide the button is.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _elide();

    QString full_text_;
};

}  // namespace tuckery
