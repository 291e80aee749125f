#pragma once
// The game screen's win overlay: Crumb, the room's result, a new guest and their story when one
// checked in for the first time, Next and the Guest Book.

#include "core/Json.h"
#include "ui/Overlay.h"

#include <string>

class QLabel;

namespace tuckery {

class KitButton;
class Picture;

class WinPanel final : public Overlay {
    Q_OBJECT

public:
    // Lighter than a dialog's scrim: the solved board shows through.
    static constexpr Color SCRIM = {0.18, 0.12, 0.08, 0.48};

    // Covers host and follows its width; side_margin is kept clear on each side of the panel.
    WinPanel(QWidget* host, int side_margin);

    // The result's lines and the next button's text.
    void set_result(const QString& title, const QString& detail, const QString& next);
    // The guest who checked in for the first time (with id, for the portrait), with the first
    // line of their story when they have one.
    void show_new_guest(const json& guest, const std::string& id);
    void hide_new_guest();
    // Opens as wide as the window allows, less the side margins: a large text scale keeps the
    // title on one line where it can, and a long story line wraps instead of running off.
    void open_fitted();

Q_SIGNALS:
    void next_pressed();
    void guest_book_pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _fit();

    int side_margin_;
    QLabel* title_ = nullptr;
    QLabel* detail_ = nullptr;
    QWidget* new_guest_row_ = nullptr;
    Picture* new_guest_thumb_ = nullptr;
    QLabel* new_guest_label_ = nullptr;
    QLabel* story_label_ = nullptr;
    KitButton* next_ = nullptr;
};

}  // namespace tuckery
