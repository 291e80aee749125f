/*
 * Builds the guest book's widgets once, then keeps them in step with the save: a progress signal
 * runs the refresh, which replaces just the cards whose record or locked state changed. Cards hand
 * their presses, moves, releases and key activations to one handler here, which decides whether a
 * tap took place. A tap on a locked card changes the status line; one on an unlocked card fills a
 * single reused overlay and opens it. The close button and the scrim close it through a time
 * guard, hiding the book closes it directly. Without a save, guests count as locked and the plain
 * frame is drawn.
 */
#include "screens/GuestBook.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "collections/Guests.h"
#include "core/Clock.h"
#include "save/SaveGame.h"
#include "screens/PageColumn.h"
#include "ui/DragScroll.h"
#include "ui/KineticScroll.h"
#include "ui/KitButton.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/ShippedText.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QHideEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace tuckery {
namespace {

// The head is centred in the frame, so (56 - 44) / 2 = 6 pixels of the frame stay in view on each
// side.
constexpr int CRUMB_FRAME = 56;
constexpr int CRUMB_HEAD = 44;
constexpr int DETAIL_PORTRAIT = 180;
constexpr int CLOSE_HEIGHT = 44;
// Visits that reveal the story lines, in order; any line after the third waits for the last.
constexpr std::array<int, 3> STORY_THRESHOLDS = {0, 3, 7};
constexpr Color DETAIL_SCRIM = {0.18, 0.12, 0.08, 0.52};

// A function and not a constant, so the text is translated at the time of the call and not before
// a translator can be installed.
QString tap_hint() { return GuestBook::tr("Tap a guest to read their card."); }

QString text_of(const json& guest, const char* key) { return ShippedText::of(ShippedText::GUESTS, guest, key); }

std::string id_of(const json& record) { return Json::to_text(Json::get(record, "id")); }

// Tap and guard times are compared with each other, so they must all come from this one monotonic
// clock; a wall clock could jump between a press and its release.
std::int64_t now_ms() { return Clock::now().monotonic_ms(); }

// A soft fade of the panel's cream over the bottom of a scrolling area while more lies below,
// so a story that runs past the fold says so. It takes no pointer input.
class MoreBelow final : public QWidget {
    Q_OBJECT

public:
    static constexpr int HEIGHT = 28;
    // Less than this left below is only the area's bottom margin, not more to read.
    static constexpr int SLACK = 12;

    explicit MoreBelow(QScrollArea* area) : QWidget(area), area_(area)
    {
        setObjectName(QStringLiteral("more_below"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The strip sits in no layout, so nothing moves it when the area changes size; the filter
        // catches the resize, and the two scroll bar signals cover scrolling and a change of
        // content height.
        area->installEventFilter(this);
        QScrollBar* bar = area->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, [this] { _follow(); });
        connect(bar, &QScrollBar::rangeChanged, this, [this] { _follow(); });
        _follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == area_ && event->type() == QEvent::Resize) {
            _follow();
        }
        // The area must still handle its own resize, so the event is watched and never consumed.
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        QLinearGradient fade(0, 0, 0, height());
        // Starts from cream with zero alpha, not from transparent black, so the fade keeps its hue
        // all the way down and shows no grey band.
        fade.setColorAt(0.0, UI::qcolor(Palette::CREAM.with_alpha(0.0)));
        fade.setColorAt(1.0, UI::qcolor(Palette::CREAM));
        QPainter(this).fillRect(rect(), fade);
    }

private:
    // Pins the strip to the bottom edge and shows it while more than SLACK is left. With a maximum
    // of 200, a value of 187 leaves 13 and shows it, while 188 leaves 12 and hides it. The raise
    // keeps it above the area's other children.
    void _follow()
    {
        const QScrollBar* bar = area_->verticalScrollBar();
        setGeometry(0, area_->height() - HEIGHT, area_->width(), HEIGHT);
        setVisible(bar->maximum() - bar->value() > SLACK);
        raise();
    }

    QScrollArea* area_;
};

}  // namespace

// The widgets must exist before the first refresh, which fills them. The listener is connected
// after the build, and the direct call gives the screen its content without waiting for a change
// in the save.
GuestBook::GuestBook(QWidget* parent) : QWidget(parent)
{
    _build();
    save_listener_.on(&SaveGame::progress_changed, [this] { refresh(); });
    refresh();
}

// --- Building ------------------------------------------------------------------------------------

void GuestBook::_build()
{
    QVBoxLayout* column = UI::column(this, 10);
    column->setContentsMargins(0, UI::safe_top(), 0, UI::safe_bottom());
    // Gives a widget the page's side margins through a holder. The title row and the list are
    // added without it; the list carries its margins in its own grid layout.
    const auto inset = [](QWidget* widget) {
        auto* holder = new QWidget;
        UI::column(holder)->addWidget(widget);
        holder->setContentsMargins(UI::MARGIN, 0, UI::MARGIN, 0);
        return holder;
    };
    column->addWidget(_build_title_row());
    column->addWidget(inset(_build_crumb_card()));

    status_label_ = UI::status_line(tap_hint(), 10, Palette::MUTED);
    status_label_->setMinimumHeight(20);
    column->addWidget(inset(status_label_));

    grid_ = new QWidget;
    grid_layout_ = new QGridLayout(grid_);
    // The side margins live inside the list, so the cards' shadows are not cut at its edges.
    grid_layout_->setContentsMargins(UI::MARGIN, 2, UI::MARGIN, UI::GAP);
    grid_layout_->setSpacing(GRID_GAP);
    // Equal stretch shares the width evenly among the columns, whatever the cards in them hold.
    for (int c = 0; c < COLUMNS; ++c) {
        grid_layout_->setColumnStretch(c, 1);
    }
    grid_layout_->setAlignment(Qt::AlignTop);
    scroll_ = PageColumn::scroll_area(grid_);
    scroll_->setAccessibleName(tr("Guests"));
    column->addWidget(scroll_, 1);

    // Both signals mark the drag, so a release that reaches the card after the drag has finished
    // is still no tap. The start alone matters too: a drag can begin without moving a list that is
    // already at its end.
    connect(DragScroll::of(scroll_), &DragScroll::drag_started, this, [this] { _dragged = true; });
    connect(DragScroll::of(scroll_), &DragScroll::drag_finished, this, [this] {
        _dragged = true;
        _scroll_ended();
    });
    // A glide goes on after the finger has left, so its end starts the quiet period again.
    connect(KineticScroll::of(scroll_), &KineticScroll::glide_finished, this, &GuestBook::_scroll_ended);

    _build_detail();
}

QWidget* GuestBook::_build_title_row()
{
    KitButton* back = nullptr;
    QWidget* row = PageColumn::top_row(tr("The Guest Book"), Qt::AlignLeft, &back);
    connect(back, &QPushButton::clicked, this, &GuestBook::back_pressed);
    // The cast is unchecked: it relies on the top row being laid out by a QHBoxLayout.
    auto* layout = static_cast<QHBoxLayout*>(row->layout());
    progress_label_ = UI::label(QString(), 10, Palette::MUTED);
    progress_label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progress_label_->setWordWrap(false);
    layout->addWidget(progress_label_);
    return row;
}

QWidget* GuestBook::_build_crumb_card()
{
    Panel* card = UI::panel(Palette::PAPER, 18, 10);
    QHBoxLayout* layout = UI::row(card, 12);

    frame_holder_ = new QWidget;
    frame_holder_->setFixedSize(CRUMB_FRAME, CRUMB_FRAME);
    UI::column(frame_holder_);
    // Made without a parent here; _refresh_crumb_frame puts it into the frame and moves it on to
    // the next one whenever the frame changes.
    crumb_head_ = new Picture(Avatars::CRUMB_HEAD);
    crumb_head_->setFixedSize(CRUMB_HEAD, CRUMB_HEAD);
    layout->addWidget(frame_holder_, 0, Qt::AlignVCenter);

    auto* texts = new QWidget;
    QVBoxLayout* lines = UI::column(texts, 2);
    const QString name = ShippedText::translated(ShippedText::GUESTS, Avatars::CRUMB_NAME);
    const QString role = ShippedText::translated(ShippedText::GUESTS, Avatars::CRUMB_ROLE);
    lines->addWidget(UI::left_aligned(UI::heading(name, 16)));
    lines->addWidget(UI::left_label(tr("%1 · always in").arg(role), 10, Palette::MUTED));
    layout->addWidget(texts, 1, Qt::AlignVCenter);
    card->setAccessibleName(tr("%1, %2, always in").arg(name, role));
    return card;
}

// Builds the overlay once, with empty labels that _open_detail fills for the guest at hand. The
// close button sits outside the scrolling body, so it stays in reach however long the story is.
void GuestBook::_build_detail()
{
    Overlay::Look look;
    look.scrim = DETAIL_SCRIM;
    // A release on the scrim closes the card, through the guard; a press alone does nothing.
    look.closes_on_scrim = false;
    // The scrim dims the whole window, not just the book's column.
    detail_layer_ = new Overlay(parentWidget() ? parentWidget() : this, look);
    detail_layer_->installEventFilter(this);
    // The width stays at DETAIL_MIN; the height is only a starting value, since _open_detail sets
    // it anew on each opening.
    detail_layer_->panel()->setFixedSize(DETAIL_MIN, DETAIL_MIN);

    auto* body = new QWidget;
    QVBoxLayout* column = UI::column(body, 6);
    column->setContentsMargins(2, 2, 2, 8);
    detail_portrait_ = new Picture("");
    detail_portrait_->setFixedSize(DETAIL_PORTRAIT, DETAIL_PORTRAIT);
    column->addWidget(detail_portrait_, 0, Qt::AlignHCenter);
    detail_name_ = UI::heading(QString(), 22);
    column->addWidget(detail_name_);
    detail_role_ = UI::label(QString(), 13);
    column->addWidget(detail_role_);
    detail_looks_ = UI::label(QString(), 11, Palette::MUTED);
    column->addWidget(detail_looks_);
    detail_sketch_ = UI::label(QString(), 12);
    detail_sketch_->setMinimumHeight(38);
    column->addWidget(detail_sketch_);
    detail_snack_ = UI::label(QString(), 11, Palette::MUTED);
    column->addWidget(detail_snack_);
    detail_check_in_ = UI::label(QString(), 10, Palette::MUTED);
    column->addWidget(detail_check_in_);
    column->addSpacing(6);
    column->addWidget(UI::left_aligned(UI::heading(tr("Story"), 16)));
    detail_story_box_ = new QWidget;
    UI::column(detail_story_box_, 8);
    column->addWidget(detail_story_box_);
    column->addStretch(1);

    detail_scroll_ = PageColumn::scroll_area(body);
    UI::pass_scroll_input(body);
    // No pointer is kept: the scroll area is its parent and deletes it.
    new MoreBelow(detail_scroll_);
    detail_layer_->content()->addWidget(detail_scroll_, 1);

    KitButton* close = UI::button(tr("Close"), false, CLOSE_HEIGHT);
    UI::set_font_size(close, 16);
    connect(close, &QPushButton::clicked, this, [this] { _try_close_detail(); });
    detail_layer_->content()->addWidget(close);
}

// --- Refresh -------------------------------------------------------------------------------------

void GuestBook::refresh()
{
    if (!grid_) {
        return;
    }
    _refresh_crumb_frame();

    const int kept = _scroll_offset();
    const json& guests = Guests::all();
    progress_label_->setText(
        tr("%1/%2").arg(save_ ? save_->unlocked_count(guests) : 0).arg(static_cast<int>(guests.size())));
    progress_label_->setAccessibleName(tr("%1 guests checked in").arg(progress_label_->text()));

    // Every card is built afresh from the save, except one that would come out the same as the
    // card already in its place: showing the book then costs nothing it does not need.
    const auto handler = [this](GuestCard* card, GuestCard::Input input, QMouseEvent* event) {
        _card_input(card, input, event);
    };
    QList<GuestCard*> built;
    int index = 0;
    for (const json& record : guests) {
        // Without a save nothing can have been unlocked, so the guest is shown as locked.
        const bool locked = !save_ || !save_->is_guest_unlocked(id_of(record));
        GuestCard* card = index < cards_.size() ? cards_[index] : nullptr;
        if (!card || card->locked() != locked || card->guest() != record) {
            auto* fresh = new GuestCard(record, locked, pictures_, handler);
            // Fills the grid row by row: index 7 with three columns goes to row 7 / 3 = 2, column
            // 7 % 3 = 1.
            grid_layout_->addWidget(fresh, index / COLUMNS, index % COLUMNS);
            if (card) {
                _take_place(fresh, card);
            }
            // The old card goes only after _take_place has read its position from it. On the first
            // refresh it is null, and the delete does nothing.
            delete card;
            card = fresh;
            card->show();  // at once, not on the next pass of the event loop: it takes taps now
        }
        built.append(card);
        ++index;
    }
    // Cards beyond the last record are left over when there are now fewer records than before.
    for (qsizetype extra = index; extra < cards_.size(); ++extra) {
        delete cards_[extra];
    }
    cards_ = built;
    // Done on each refresh, since the grid may hold cards that did not exist at the last call.
    UI::pass_scroll_input(grid_);
    // The list goes back to where it was at once, in the range of the cards as they are now.
    scroll_->fit_content();
    scroll_->verticalScrollBar()->setValue(kept);
}

// A new card would come last for a screen reader and for Tab; it goes where the old one stood.
void GuestBook::_take_place(GuestCard* fresh, GuestCard* old)
{
    fresh->stackUnder(old);
    // Walks back from the old card to the nearest widget that Tab can reach and places the new
    // card right after it. The focus chain is a ring, so arriving back at the old card means that
    // no other widget takes Tab and there is no order to set.
    QWidget* before = old->previousInFocusChain();
    while (before != old && !(before->focusPolicy() & Qt::TabFocus)) {
        before = before->previousInFocusChain();
    }
    if (before != old) {
        QWidget::setTabOrder(before, fresh);
    }
}

void GuestBook::_refresh_crumb_frame()
{
    const std::string selected = save_ ? save_->selected_frame() : std::string(Frames::PLAIN_ID);
    // The pointer is tested as well as the id, so the first call builds a frame whatever the id
    // is.
    if (crumb_frame_ && selected == crumb_frame_id_) {
        return;
    }
    Panel* frame = UI::frame_panel(selected, CRUMB_FRAME);
    frame->setFixedSize(CRUMB_FRAME, CRUMB_FRAME);
    // Adding the head to the new frame's layout makes that frame its parent. This must come before
    // the old frame is deleted, or the head would be deleted with it. Qt hides a widget that
    // changes parent, hence the show.
    UI::column(frame)->addWidget(crumb_head_, 0, Qt::AlignCenter);
    crumb_head_->show();
    frame_holder_->layout()->addWidget(frame);
    delete crumb_frame_;
    crumb_frame_ = frame;
    crumb_frame_id_ = selected;
}

// --- Telling taps from drags ---------------------------------------------------------------------

int GuestBook::_scroll_offset() const { return scroll_->verticalScrollBar()->value(); }

// Taking the later time means that a drag's end and a glide's end can come in either order without
// shortening the wait. An end at 1000 ms blocks taps until 1180.
void GuestBook::_scroll_ended() { _suppress_until = std::max(_suppress_until, now_ms() + DRAG_SUPPRESS_MS); }

// Turns raw card input into taps. A press records time, place and scroll offset; a move can only
// spoil the tap; the release judges it. The event is null for Activate, so that case must return
// before the event is read.
void GuestBook::_card_input(GuestCard* card, GuestCard::Input input, const QMouseEvent* event)
{
    if (input == GuestCard::Input::Activate) {
        _tap(*card);  // keys cannot drag
        return;
    }
    const QPointF at = event->globalPosition();
    // Moves come before the button test because Qt reports no button for a move. Passing the limit
    // once is enough: a pointer that wanders 20 pixels off and returns to its start is still a
    // drag.
    if (input == GuestCard::Input::Move) {
        if (_press_active && std::hypot(at.x() - _press_pos.x(), at.y() - _press_pos.y()) > TAP_MAX_MOVE) {
            _dragged = true;
        }
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const std::int64_t now = now_ms();
    if (input == GuestCard::Input::Press) {
        _press_active = true;
        _press_at = now;
        _press_pos = at;
        _press_scroll = _scroll_offset();
        _dragged = false;
        return;
    }
    // A release with no press on record has nothing to be measured against.
    if (!_press_active) {
        return;
    }
    _press_active = false;
    const double moved = std::hypot(at.x() - _press_pos.x(), at.y() - _press_pos.y());
    // A difference of one scroll unit is tolerated, so a tiny shift under the finger does not cost
    // the tap.
    const bool scrolled = _dragged || std::abs(_scroll_offset() - _press_scroll) > 1;
    // All four conditions must hold. Pressed at 1000 ms and released at 1400 after 5 pixels is a
    // tap; released at 1501 it is not, nor if a drag's quiet period runs until 1450.
    const bool tap = !scrolled && moved <= TAP_MAX_MOVE && now - _press_at <= TAP_MAX_MS && now >= _suppress_until;
    if (scrolled) {
        _suppress_until = now + DRAG_SUPPRESS_MS;
    }
    if (tap) {
        _tap(*card);
    }
}

void GuestBook::_tap(const GuestCard& card)
{
    if (card.locked()) {
        const int room = Json::to_int(Json::get(card.guest(), "unlock_room"), 0);
        status_label_->say(tr("Check in a guest from Room %1 to meet them.").arg(room), Palette::RED);
        return;
    }
    status_label_->say(tap_hint(), Palette::MUTED);
    // A copy: the card may be rebuilt while its detail card is open.
    _open_detail(json(card.guest()));
}

// --- The detail card -----------------------------------------------------------------------------

Panel* GuestBook::detail_panel() const { return detail_layer_->panel(); }

// Fills the shared overlay from the record and reads the locked state from the save, not from a
// card, so it can be called without one. Where locked is false, save_ is known to be non-null,
// which the visit count and the story rely on.
void GuestBook::_open_detail(const json& guest)
{
    const std::string id = id_of(guest);
    const bool locked = !save_ || !save_->is_guest_unlocked(id);
    const QColor accent = GuestCard::accent_of(guest);

    detail_portrait_->set_path(Guests::portrait(id, "cards"));
    detail_name_->setText(text_of(guest, "name"));
    detail_role_->setText(tr("%1 · %2").arg(text_of(guest, "role"), text_of(guest, "pronouns")));
    UI::set_text_color(detail_role_, UI::color_of(accent));
    detail_looks_->setText(tr("%1 coat · %2").arg(text_of(guest, "variety"), text_of(guest, "coat")));
    detail_sketch_->setText(text_of(guest, "personality"));
    detail_snack_->setText(tr("Favourite snack: %1").arg(text_of(guest, "snack")));
    const int room = Json::to_int(Json::get(guest, "unlock_room"), 0);
    QString check_in = room == 0 ? tr("Resident · always in") : tr("Checked in · Room %1").arg(room);
    if (!locked) {
        check_in = tr("%1 · %n visit(s)", nullptr, save_->guest_visits(id)).arg(check_in);
    }
    detail_check_in_->setText(check_in);

    const int window_height = window() ? window()->height() : height();
    // A window 600 high gives 600 - 80 = 520, one of 900 is capped at 560, and one of 350 gets the
    // least size of 320 instead of 270.
    const int tall = std::max(DETAIL_MIN, std::min(DETAIL_MAX_HEIGHT, window_height - DETAIL_WINDOW_ROOM));
    detail_layer_->panel()->setFixedHeight(locked ? DETAIL_LOCKED_HEIGHT : tall);
    _fill_story(guest, locked);
    // The scroll area is reused, so it would otherwise open where the last guest's story was left.
    detail_scroll_->verticalScrollBar()->setValue(0);

    _detail_opened_at = now_ms();
    detail_layer_->open();
}

void GuestBook::_fill_story(const json& guest, bool locked)
{
    QLayout* lines = detail_story_box_->layout();
    // Deleting a layout item does not delete the widget it holds, so both are deleted to clear out
    // the last guest's lines.
    while (QLayoutItem* item = lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const auto add = [lines](const QString& text, int size, const Color& color) {
        lines->addWidget(UI::left_label(text, size, color));
    };
    if (locked) {
        const int room = Json::to_int(Json::get(guest, "unlock_room"), 0);
        add(tr("??? — check in from Room %1 to hear their story.").arg(room), 11, Palette::MUTED);
    } else {
        const json& stories = Json::get(guest, "stories");
        const int revealed = save_->story_line_count(id_of(guest));
        int i = 0;
        // A record whose stories are not an array gives no lines.
        for (const json& story : stories.is_array() ? stories : json::array()) {
            if (i < revealed) {
                add(ShippedText::translated(ShippedText::GUESTS, Json::to_text(story)), 11, Palette::INK);
            } else {
                // With one line revealed out of four, the other three name 3, 7 and 7 visits:
                // index 3 is held to the last entry. The table only words the hint, while the save
                // decides what is revealed, so the two have to agree.
                const int threshold = STORY_THRESHOLDS[std::min<std::size_t>(std::size_t(i), STORY_THRESHOLDS.size() - 1)];
                add(tr("??? · Unlocks after %n visits", nullptr, threshold), 10, Palette::MUTED);
            }
            ++i;
        }
    }
    UI::pass_scroll_input(detail_story_box_);
}

bool GuestBook::_try_close_detail()
{
    // Keeps the tail of a quick double tap from closing the card it has just opened. Opened at
    // 1000 ms, it refuses until 1250. A card that is already closed also gives false.
    if (!detail_layer_->is_open() || now_ms() - _detail_opened_at < DETAIL_CLOSE_GUARD_MS) {
        return false;
    }
    detail_layer_->close();
    return true;
}

void GuestBook::hideEvent(QHideEvent* event)
{
    // The layer lies over the shell: it leaves with the book (not when the window is minimised).
    if (!event->spontaneous() && detail_layer_) {
        detail_layer_->close();
    }
    QWidget::hideEvent(event);
}

// Watches the layer for a left click that begins on the scrim and passes the events on. The press
// decides: one on the panel clears the flag, so a drag from the card out to the scrim does not
// close it.
bool GuestBook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == detail_layer_ && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        if (type == QEvent::MouseButtonPress) {
            // Presses on the panel are the panel's own; only the scrim's release tries to close.
            scrim_pressed_ = !detail_layer_->panel()->geometry().contains(mouse->position().toPoint());
        } else if (scrim_pressed_) {
            scrim_pressed_ = false;
            _try_close_detail();
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tuckery

#include "GuestBook.moc"
