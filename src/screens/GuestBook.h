#pragma once
// The Guest Book: every guest's card, locked or checked in, and a detail view of one guest.
// The cards sit in a list that scrolls by dragging, so the book tells a tap from a drag by
// distance, time and scroll movement, and ignores taps for a moment after a drag.

#include "core/Json.h"
#include "screens/GuestCard.h"
#include "ui/Overlay.h"
#include "ui/SaveListener.h"
#include "ui/ScrollArea.h"
#include "ui/StatusLine.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

class QGridLayout;
class QHideEvent;
class QLabel;
class QMouseEvent;
class QVBoxLayout;

namespace tuckery {

class Panel;
class Picture;
class SaveGame;

class GuestBook : public QWidget {
    Q_OBJECT

public:
    static constexpr double TAP_MAX_MOVE = 12.0;
    static constexpr std::int64_t TAP_MAX_MS = 500;
    static constexpr std::int64_t DRAG_SUPPRESS_MS = 180;
    static constexpr std::int64_t DETAIL_CLOSE_GUARD_MS = 250;
    static constexpr int COLUMNS = 3;
    static constexpr int GRID_GAP = 5;
    // The detail panel's least size, and its height for a guest still to check in.
    static constexpr int DETAIL_MIN = 320;
    static constexpr int DETAIL_MAX_HEIGHT = 560;
    static constexpr int DETAIL_WINDOW_ROOM = 80;
    static constexpr int DETAIL_LOCKED_HEIGHT = 340;

    explicit GuestBook(QWidget* parent = nullptr);

    // Redraws Crumb's frame and rebuilds the cards from the save; the list stays where it was.
    void refresh();
    // The detail card's layer; the shell's back action asks whether it is open.
    Overlay* detail_layer() const { return detail_layer_; }
    // Shows a guest's detail card in front of the book.
    void _open_detail(const json& guest);
    // Closes the detail card when it has been open for the guard time; whether it closed.
    bool _try_close_detail();

    // When the detail card opened, in monotonic milliseconds.
    std::int64_t _detail_opened_at = 0;

    // --- What the book shows -------------------------------------------------------------------
    QLabel* progress_label() const { return progress_label_; }
    QLabel* status_label() const { return status_label_; }
    ScrollArea* scroll() const { return scroll_; }
    QWidget* grid() const { return grid_; }
    const QList<GuestCard*>& cards() const { return cards_; }
    // Crumb's selected frame as drawn, and the frame's id.
    Panel* crumb_frame() const { return crumb_frame_; }
    const std::string& crumb_frame_id() const { return crumb_frame_id_; }
    Panel* detail_panel() const;
    QLabel* detail_name() const { return detail_name_; }
    QLabel* detail_role() const { return detail_role_; }
    QLabel* detail_check_in() const { return detail_check_in_; }
    QWidget* detail_story_box() const { return detail_story_box_; }
    Picture* detail_portrait() const { return detail_portrait_; }

Q_SIGNALS:
    void back_pressed();

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    QWidget* _build_title_row();
    QWidget* _build_crumb_card();
    void _build_detail();
    void _refresh_crumb_frame();
    void _take_place(GuestCard* fresh, GuestCard* old);
    void _card_input(GuestCard* card, GuestCard::Input input, const QMouseEvent* event);
    void _tap(const GuestCard& card);
    // A drag or a glide of the list has just ended: taps wait a moment.
    void _scroll_ended();
    int _scroll_offset() const;
    void _fill_story(const json& guest, bool locked);

    SaveListener save_listener_;
    SaveGame* save_ = save_listener_.save();

    QLabel* progress_label_ = nullptr;
    QWidget* frame_holder_ = nullptr;
    Panel* crumb_frame_ = nullptr;
    std::string crumb_frame_id_;
    Picture* crumb_head_ = nullptr;
    StatusLine* status_label_ = nullptr;
    ScrollArea* scroll_ = nullptr;
    QWidget* grid_ = nullptr;
    QGridLayout* grid_layout_ = nullptr;
    QList<GuestCard*> cards_;
    PictureCache pictures_;

    QPointer<Overlay> detail_layer_;
    QScrollArea* detail_scroll_ = nullptr;
    Picture* detail_portrait_ = nullptr;
    QLabel* detail_name_ = nullptr;
    QLabel* detail_role_ = nullptr;
    QLabel* detail_looks_ = nullptr;
    QLabel* detail_sketch_ = nullptr;
    QLabel* detail_snack_ = nullptr;
    QLabel* detail_check_in_ = nullptr;
    QWidget* detail_story_box_ = nullptr;
    bool scrim_pressed_ = false;

    // The tap state, one for the whole screen; times in monotonic milliseconds, positions in
    // screen coordinates.
    bool _press_active = false;
    std::int64_t _press_at = 0;
    QPointF _press_pos;
    int _press_scroll = 0;
    bool _dragged = false;
    std::int64_t _suppress_until = 0;
};

}  // namespace tuckery
