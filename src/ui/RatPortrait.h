#pragma once
// Crumb, the innkeeper rat, drawn from discs and lines with a gentle bob. It stands in where
// Crumb's artwork is missing and lets every press pass to whatever lies beneath it.

#include "core/Palette.h"
#include "ui/FrameClock.h"

#include <QPointF>
#include <QWidget>

#include <optional>

class QPainter;

namespace tuckery {

class RatPortrait : public QWidget {
    Q_OBJECT

public:
    static constexpr Color FUR = Color::hex(0x96704f);
    static constexpr Color DARK_FUR = Color::hex(0x7d5b3f);
    static constexpr Color CREAM = Color::hex(0xf7e6c8);
    static constexpr Color PINK = Color::hex(0xe3a49b);
    static constexpr Color NOSE = Color::hex(0xc9736b);
    static constexpr Color BLUSH = {0.86, 0.52, 0.48, 0.35};
    static constexpr Color WHISKERS = {0.29, 0.2, 0.14, 0.45};

    explicit RatPortrait(QWidget* parent = nullptr);
    ~RatPortrait() override;
    RatPortrait(const RatPortrait&) = delete;
    RatPortrait& operator=(const RatPortrait&) = delete;

    // Seconds of frames seen while shown.
    double time() const { return _time; }
    // The figure's centre at the current size and time; every layer is placed from it.
    QPointF origin() const;
    // The figure at the widget's current size, onto any painter.
    void draw(QPainter& painter) const;

    QSize sizeHint() const override { return {110, 110}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void on_frame(double elapsed_seconds);
    void stop_frames();

    double _time = 0.0;
    bool drawn_still_ = false;  // the last frame's picture was the figure at rest
    std::optional<FrameClock::Id> frames_;
};

}  // namespace tuckery
