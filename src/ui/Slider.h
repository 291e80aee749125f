#pragma once
// A horizontal slider drawn by the kit: a thin rounded groove, filled up to a round handle. A
// press jumps the handle to the pointer and a drag follows it, one whole step at a time; the
// arrow keys step it too. The wheel never moves it: it scrolls the list the slider lies in.

#include <QAbstractSlider>

#include <functional>

namespace tuckery {

class Slider : public QAbstractSlider {
    Q_OBJECT

public:
    static constexpr int HANDLE = 22;
    static constexpr int GROOVE = 6;
    static constexpr int HEIGHT = 32;

    explicit Slider(QWidget* parent = nullptr);

    // The whole step nearest to x, in the widget's own coordinates.
    int value_at(qreal x) const;
    // Where the handle's centre lies for value.
    qreal x_of(int value) const;
    // What a screen reader hears the slider as: its title and its value in words, "Music volume
    // 70 %"; told again whenever the value changes.
    void set_spoken(const QString& title, std::function<QString(int value)> words);

    QSize sizeHint() const override { return {160, HEIGHT}; }
    QSize minimumSizeHint() const override { return {HANDLE * 3, HEIGHT}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void sliderChange(SliderChange change) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void _speak();

    QString title_;
    std::function<QString(int)> words_;
};

}  // namespace tuckery
