#pragma once
// A modal layer: a scrim over the whole of its parent with a centred cream panel. A press on the
// scrim outside the panel closes it (unless told otherwise); opening brings it to the front.
// It opens and closes with a soft whoosh unless told otherwise. The quit confirm, the win
// overlay and every screen's dialogs are made of one of these.

#include "core/Palette.h"

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVBoxLayout;

namespace tuckery {

class Panel;

class Overlay : public QWidget {
    Q_OBJECT

public:
    static constexpr Color SCRIM = {0.18, 0.12, 0.08, 0.62};
    // The fade-in after opening; reduce_motion shows the layer at once.
    static constexpr int FADE_MS = 160;

    struct Look {
        Color scrim = SCRIM;
        Color panel = Palette::CREAM;
        int radius = 24;
        int margin = 16;
        int spacing = 10;
        bool closes_on_scrim = true;
        // Off for a layer whose own sound says more.
        bool whooshes = true;
    };

    // Covers parent and follows its size; hidden until opened.
    explicit Overlay(QWidget* parent, const Look& look);
    explicit Overlay(QWidget* parent) : Overlay(parent, Look{}) {}
    ~Overlay() override;

    Panel* panel() const { return panel_; }
    // How wide the panel is on its window: the window's width less 16 each side, within bounds.
    int panel_width_within(int min_width, int max_width) const;
    // The panel's column: add the layer's content here.
    QVBoxLayout* content() const { return content_; }

    // Visible, on top and taking input at once; only the drawing fades in. Keyboard focus moves
    // into the panel while it is open (Tab cycles inside it) and goes back where it was after.
    void open();
    void close();
    bool is_open() const { return !isHidden(); }

    // The layer on top in window: of those open and showing, the one opened last; null if none.
    static Overlay* topmost(const QWidget* window);
    // Keyboard focus into the panel, to its first control unless it is inside already. Focus
    // sent under the layer on top comes back this way by itself.
    void take_focus();

Q_SIGNALS:
    // The scrim was pressed outside the panel and the layer closed itself.
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _focus_first();
    void _whoosh() const;
    void _fade(double elapsed_seconds);
    void _stop_fade();

    Look look_;
    Panel* panel_ = nullptr;
    QVBoxLayout* content_ = nullptr;
    QGraphicsOpacityEffect* fade_effect_ = nullptr;
    int fade_frames_ = 0;
    double fade_time_ = 0.0;
    QPointer<QWidget> focus_before_;
};

}  // namespace tuckery
