/*
 * Builds the win overlay once and refills it for each result. The constructor lays out a fixed
 * column in which the guest row and the story line start hidden; set_result() fills the texts, and
 * show_new_guest() or hide_new_guest() decides on the guest part. open_fitted() then sets the
 * panel's width limit before opening, and the event filter renews that limit when the host is
 * resized. Both buttons only pass their clicks on as signals, so the receiver decides what happens
 * next.
 */
#include "screens/WinPanel.h"

#include "collections/Avatars.h"
#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RatPortrait.h"
#include "ui/ShippedText.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace tuckery {
namespace {

constexpr int RADIUS = 26;
constexpr int MARGIN = 18;
// Used twice, as the panel's minimum width and as the floor in _fit(), so the maximum never drops
// below the minimum.
constexpr int MIN_W = 320;
constexpr int HEAD = 110;
constexpr int TITLE_SIZE = 26;
constexpr int DETAIL_SIZE = 13;
constexpr int LINE_SIZE = 12;
constexpr int GUEST_THUMB = 42;
constexpr int GUEST_TEXT_SIZE = 11;
constexpr int GUEST_LABEL_MIN_W = 190;
constexpr int NEXT_H = 48;
constexpr int NEXT_FONT = 17;
constexpr int GUEST_BOOK_H = 42;
constexpr int GUEST_BOOK_FONT = 15;

QString text_of(const json& guest, const char* key) { return ShippedText::of(ShippedText::GUESTS, guest, key); }

}  // namespace

WinPanel::WinPanel(QWidget* host, int side_margin)
    : Overlay(host, Overlay::Look{.scrim = SCRIM,
                                  .panel = Palette::CREAM,
                                  .radius = RADIUS,
                                  .margin = MARGIN,
                                  .spacing = 8,
                                  .closes_on_scrim = false,
                                  .whooshes = false}),
      side_margin_(side_margin)
{
    setObjectName(QStringLiteral("overlay"));
    panel()->setMinimumWidth(MIN_W);
    QVBoxLayout* column = content();

    QWidget* head = nullptr;
    // Falls back to RatPortrait when the picture isn't among the resources, so the column has a
    // head of the same size either way.
    if (ResourceStore::exists(Avatars::CRUMB_HEAD)) {
        head = new Picture(Avatars::CRUMB_HEAD);
        UI::set_pointer_mode(head, UI::PointerMode::Ignore);
    } else {
        head = new RatPortrait;
    }
    head->setFixedSize(HEAD, HEAD);
    column->addWidget(head, 0, Qt::AlignHCenter);

    title_ = UI::heading(QString(), TITLE_SIZE);
    title_->setObjectName(QStringLiteral("win_title"));
    column->addWidget(title_);
    detail_ = UI::label(QString(), DETAIL_SIZE, Palette::MUTED);
    detail_->setObjectName(QStringLiteral("win_detail"));
    column->addWidget(detail_);
    column->addWidget(UI::label(tr("Sweet dreams, little guests."), LINE_SIZE, Palette::MUTED));

    new_guest_row_ = new QWidget;
    new_guest_row_->setObjectName(QStringLiteral("new_guest_row"));
    QHBoxLayout* guest_row = UI::row(new_guest_row_, 10);
    guest_row->setAlignment(Qt::AlignCenter);
    new_guest_thumb_ = new Picture("");
    new_guest_thumb_->setFixedSize(GUEST_THUMB, GUEST_THUMB);
    UI::set_pointer_mode(new_guest_thumb_, UI::PointerMode::Ignore);
    guest_row->addWidget(new_guest_thumb_);
    new_guest_label_ = UI::left_aligned(UI::label(QString(), GUEST_TEXT_SIZE, Palette::INK));
    new_guest_label_->setObjectName(QStringLiteral("new_guest_label"));
    new_guest_label_->setMinimumWidth(GUEST_LABEL_MIN_W);
    guest_row->addWidget(new_guest_label_);
    // An explicitly hidden child stays hidden when its parent is shown, so opening the panel does
    // not bring up an empty guest row. The story line below relies on the same rule.
    new_guest_row_->hide();
    column->addWidget(new_guest_row_);

    story_label_ = UI::label(QString(), GUEST_TEXT_SIZE, Palette::MUTED);
    story_label_->setObjectName(QStringLiteral("story_label"));
    story_label_->hide();
    column->addWidget(story_label_);

    column->addSpacing(4);
    next_ = UI::button(tr("Next room"), true, NEXT_H);
    next_->setObjectName(QStringLiteral("win_next"));
    next_->setAccessibleName(next_->text());
    UI::set_font_size(next_, NEXT_FONT);
    connect(next_, &QPushButton::clicked, this, &WinPanel::next_pressed);
    column->addWidget(next_);

    KitButton* guest_book = UI::button(tr("Guest Book"), false, GUEST_BOOK_H);
    guest_book->setAccessibleName(guest_book->text());
    UI::set_font_size(guest_book, GUEST_BOOK_FONT);
    connect(guest_book, &QPushButton::clicked, this, &WinPanel::guest_book_pressed);
    column->addWidget(guest_book);
}

void WinPanel::set_result(const QString& title, const QString& detail, const QString& next)
{
    title_->setText(title);
    detail_->setText(detail);
    next_->setText(next);
    // An accessible name that was set by hand no longer follows the button's text, so both have to
    // change together.
    next_->setAccessibleName(next);
}

// Shows the story line but never hides it: a guest without stories leaves story_label_ as it was.
// When the panel is reused, hide_new_guest() has to come first.
void WinPanel::show_new_guest(const json& guest, const std::string& id)
{
    // Passing both texts to one arg() call fills them in a single pass, so a "%2" inside a name
    // would not be taken for a placeholder.
    new_guest_label_->setText(tr("New guest: %1 the %2").arg(text_of(guest, "name"), text_of(guest, "role")));
    new_guest_thumb_->set_path(Guests::portrait(id, "thumbs"));
    new_guest_row_->show();
    const json& stories = Json::get(guest, "stories");
    if (stories.is_array() && !stories.empty()) {
        story_label_->setText(ShippedText::translated(ShippedText::GUESTS, Json::to_text(stories[0])));
        story_label_->show();
    }
}

void WinPanel::hide_new_guest()
{
    // The story line sits in the column beside the row, not inside it, so each is hidden on its
    // own.
    new_guest_row_->hide();
    story_label_->hide();
}

void WinPanel::open_fitted()
{
    // Comes before open() so that the panel is first laid out with the host's current width.
    _fit();
    open();
}

void WinPanel::_fit()
{
    // With a side margin of 16, a host 400 wide allows 368; one 340 wide would allow 308, which is
    // raised to 320. Without a parent the limit is MIN_W.
    const int room = parentWidget() ? parentWidget()->width() - 2 * side_margin_ : MIN_W;
    panel()->setMaximumWidth(std::max(MIN_W, room));
}

bool WinPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        _fit();
    }
    // The event goes on to Overlay even after a refit, so the base class still does its own
    // handling of the host's events.
    return Overlay::eventFilter(watched, event);
}

}  // namespace tuckery
