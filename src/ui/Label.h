#pragma once
// A text label whose wrapping breaks a word that cannot fit a line alone (QLabel lets it run
// past the edge). Unwrapped labels behave exactly as QLabel.

#include <QLabel>

#include <functional>

class QTextLayout;

namespace tuckery {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString& text, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out at width, calling draw (when given) for each paragraph at its top.
    qreal _lay_out(qreal width, const std::function<void(QTextLayout&)>& draw = {}) const;
    qreal _natural_width() const;
};

}  // namespace tuckery
