#pragma once
// One region of the board in the game screen's legend: the region's colour with its guest's
// portrait, named in its tooltip, and a gold border once the region holds a rat. A screen reader
// hears all three in its name.

#include <QImage>
#include <QString>
#include <QWidget>

namespace tuckery {

class LegendChip : public QWidget {
    Q_OBJECT

public:
    static constexpr int SIZE = 32;
    static constexpr int PORTRAIT = 28;
    static constexpr int RADIUS = 9;
    static constexpr int BORDER = 1;
    static constexpr int TAKEN_BORDER = 3;

    explicit LegendChip(QWidget* parent = nullptr);

    // The region's label picks its colour; a null portrait leaves the colour alone.
    void set_region(int label, const QImage& portrait, const QString& guest_name);
    int region() const { return region_; }
    void set_taken(bool taken);
    bool taken() const { return taken_; }

    QSize sizeHint() const override { return {SIZE, SIZE}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _name();

    int region_ = 0;
    QString guest_name_;
    bool taken_ = false;
    QImage portrait_;
    QImage drawn_;  // the portrait at PORTRAIT units for the last pixel ratio
};

}  // namespace tuckery
