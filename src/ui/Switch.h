#pragma once
// An on/off switch drawn by the kit: a rounded track with a knob that sits right when on. A tap,
// Space, Return or Enter flips it and sounds the kit's tap; clicked() fires only for the player's
// flips, not for setChecked.

#include <QAbstractButton>

namespace tuckery {

class Switch : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int TRACK_W = 46;
    static constexpr int TRACK_H = 26;
    // Room around the track for the focus ring.
    static constexpr int RING = 3;

    explicit Switch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace tuckery
