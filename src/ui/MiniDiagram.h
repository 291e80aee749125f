#pragma once
// A small drawn illustration of one house rule on a fixed 5 × 5 sample grid. It takes no
// pointer input, so a press on it reaches whatever lies beneath (a rule chip, a page).

#include "core/Palette.h"
#include "core/Rules.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>

class QPainter;

namespace tuckery {

class MiniDiagram : public QWidget {
    Q_OBJECT

public:
    static constexpr int SIZE = 5;
    static constexpr std::array<std::array<int, SIZE>, SIZE> REGIONS = {{
        {0, 0, 0, 0, 0},
        {1, 1, 1, 1, 0},
        {3, 1, 4, 2, 2},
        {3, 3, 4, 2, 2},
        {3, 4, 4, 4, 2},
    }};
    static constexpr Color HIGHLIGHT = {0.91, 0.71, 0.36, 0.38};

    // "row", "col", "region" or "touch"; any other text draws the grid and the rat alone.
    explicit MiniDiagram(const QString& mode = QStringLiteral("row"), QWidget* parent = nullptr);

    const QString& mode() const { return mode_; }
    void set_mode(const QString& mode);

    // The centred square the grid fills, in widget coordinates.
    QRectF square() const;

    QSize sizeHint() const override { return {72, 72}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF cell_rect(Cell cell) const;
    Cell rat_cell() const;
    bool is_highlighted(Cell cell) const;
    void draw_cells(QPainter& painter) const;
    void draw_highlight(QPainter& painter) const;
    void draw_grid(QPainter& painter) const;
    void draw_walls(QPainter& painter) const;
    void draw_rat(QPainter& painter, Cell cell) const;
    void draw_touch_marks(QPainter& painter, Cell cell) const;

    QString mode_;
};

}  // namespace tuckery
