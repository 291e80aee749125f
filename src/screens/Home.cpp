/*
 * Builds the lobby as one column of widgets and keeps its texts and pictures in step with the
 * save. The constructor makes the widgets, many of them empty, and refresh fills them; it runs
 * once at the end of construction, again on both save signals and after a gift is claimed. The
 * save service may be absent, and each text then has a default. The mascot shows the guest of the
 * day until the first tap, after which taps step through the guests checked in. The event dialog
 * is filled only when it opens, not by refresh.
 */
#include "screens/Home.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "collections/Guests.h"
#include "content/Daily.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/ElidedButton.h"
#include "ui/KitButton.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RatPortrait.h"
#include "ui/ShippedText.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"
#include "ui/Version.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QLabel>

#include <algorithm>

namespace tuckery {
namespace {

// A 44 button centred in the 56 frame leaves 6 of the frame visible on each side.
constexpr int AVATAR_SIZE = 44;
constexpr int AVATAR_FRAME_SIZE = 56;
constexpr int SETTINGS_SIZE = 44;
// Only the width is a minimum set on the pill; the height goes to UI::button. MAIN_MIN and
// SIDE_MIN are used the same way.
constexpr QSize PILL_MIN = {130, 34};
constexpr int PILL_FONT = 13;
constexpr int TITLE_FONT = 38;
constexpr int SUBTITLE_FONT = 13;
constexpr int EVENT_BUTTON_H = 30;
constexpr int EVENT_BUTTON_FONT = 12;
constexpr int ENTRY_H = 36;
constexpr int ENTRY_FONT = 11;
constexpr int ENTRY_SPACING = 8;
constexpr int ENTRY_ROW_SPACING = 6;
constexpr int CARD_RADIUS = 26;
constexpr int CARD_MARGIN = 12;
constexpr int CAPTION_FONT = 11;
constexpr int NOTE_FONT = 9;
constexpr int HINT_FONT = 10;
constexpr QSize MAIN_MIN = {300, 48};
constexpr QSize SIDE_MIN = {146, 40};
constexpr int SIDE_FONT = 15;
constexpr int SIDE_SPACING = 8;
constexpr int TAGLINE_FONT = 9;
constexpr int BUILD_FONT = 8;

constexpr int DIALOG_MAX = 340;
constexpr int DIALOG_MIN = 280;
constexpr int DIALOG_TITLE_FONT = 20;
constexpr int DIALOG_BODY_FONT = 12;
constexpr int DIALOG_BODY_MIN_H = 90;
constexpr int DIALOG_PROGRESS_FONT = 11;
constexpr int DIALOG_BUTTON_H = 44;

// The small buttons keep the kit's look with less room around their text, so it fits their height.
constexpr QMargins EVENT_BUTTON_MARGINS = {12, 4, 12, 4};
// Three entries share one row, so they give up side room: 6 where the event button has 12. Of the
// height of 36, 4 above and 4 below leave 28 for the text.
constexpr QMargins ENTRY_MARGINS = {6, 4, 6, 4};

// May return null, so callers test the pointer before using it.
SaveGame* save_service() { return SaveGame::instance(); }

// A function and not a constant, so the translation is looked up at each call. The dialog uses it
// both when it opens on a claimed gift and right after a claim, so the words agree.
QString claimed_text() { return Home::tr("Gift claimed ✓"); }

// The whole event as the save service sees it today; an empty object when there is none.
json current_event()
{
    const SaveGame* save = save_service();
    return save ? save->current_event() : json::object();
}

std::string event_id(const json& event) { return Json::to_text(Json::get(event, "id")); }

// Pairs with current_event, whose empty object means that no event is on.
bool has_event(const json& event) { return event.is_object() && !event.empty(); }

// A button without any look of its own: the avatar's and the mascot card's tap areas.
KitButton* bare_button(const QColor& pressed)
{
    // Only the pressed colour differs between the two users: the avatar darkens slightly, with
    // black at an alpha of 24 out of 255, and the mascot card shows nothing.
    const KitButton::Look look{BoxStyle{}, Qt::transparent, pressed, Qt::transparent, UI::qcolor(Palette::INK)};
    return new KitButton(QString(), look);
}

QLabel* muted_line(const QString& text, int size) { return UI::label(text, size, Palette::MUTED); }

}  // namespace

Home::Home(QWidget* parent) : QWidget(parent)
{
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(UI::MARGIN, UI::safe_top(), UI::MARGIN, UI::safe_bottom());
    // No common spacing: each gap in the column is added by hand, so a line that hides can take
    // its own gap with it.
    page->setSpacing(0);

    page->addWidget(_build_top_row());
    page->addSpacing(10);

    page->addWidget(UI::heading(tr("Tuckery"), TITLE_FONT));
    page->addWidget(muted_line(tr("A cozy rat hotel puzzle"), SUBTITLE_FONT));
    page->addSpacing(14);
    // Looked up only here, so a line not made now is never made later and kept_copy_line_ stays
    // null, which hideEvent allows for.
    if (const SaveGame* save = save_service(); save && !save->kept_damaged_save().empty()) {
        // Said once: the line goes with the first time the lobby does.
        const QString name = QString::fromStdString(save->kept_damaged_save().filename().string());
        kept_copy_line_ = muted_line(tr("A copy of the old save was kept as %1.").arg(name), HINT_FONT);
        kept_copy_line_->setWordWrap(true);
        // Its gap below is its own margin, so the lobby closes up when the line goes.
        kept_copy_line_->setContentsMargins(0, 0, 0, ENTRY_SPACING);
        page->addWidget(kept_copy_line_);
    }

    event_button_ = ElidedButton::make(tr("Hotel event"), false, EVENT_BUTTON_H, EVENT_BUTTON_FONT,
                                       EVENT_BUTTON_MARGINS);
    connect(event_button_, &QPushButton::clicked, this, &Home::_open_event);
    page->addWidget(event_button_);
    page->addSpacing(ENTRY_SPACING);

    auto* entries = new QWidget;
    QHBoxLayout* entry_row = UI::row(entries, ENTRY_ROW_SPACING);
    daily_button_ = ElidedButton::make(tr("Daily room"), false, ENTRY_H, ENTRY_FONT, ENTRY_MARGINS);
    freeplay_button_ = ElidedButton::make(tr("Free play"), false, ENTRY_H, ENTRY_FONT, ENTRY_MARGINS);
    streak_button_ = ElidedButton::make(tr("Streak ›"), false, ENTRY_H, ENTRY_FONT, ENTRY_MARGINS);
    // Equal stretch lets the three entries share the row's spare width evenly, whatever their
    // texts.
    for (ElidedButton* entry : {daily_button_, freeplay_button_, streak_button_}) {
        entry_row->addWidget(entry, 1);
    }
    connect(daily_button_, &QPushButton::clicked, this, &Home::daily_pressed);
    connect(freeplay_button_, &QPushButton::clicked, this, &Home::freeplay_pressed);
    connect(streak_button_, &QPushButton::clicked, this, &Home::streak_pressed);
    page->addWidget(entries);

    // This stretch and the one after the hint split the spare height, which keeps the mascot block
    // midway between the entries above and the main button below.
    page->addStretch(1);
    page->addWidget(_build_mascot_card(), 0, Qt::AlignHCenter);
    page->addSpacing(8);
    mascot_caption_ = muted_line(QString(), CAPTION_FONT);
    page->addWidget(mascot_caption_);
    page->addSpacing(2);
    mascot_note_ = muted_line(QString(), NOTE_FONT);
    page->addWidget(mascot_note_);
    page->addSpacing(10);
    hint_ = muted_line(UI::place_hint(), HINT_FONT);
    page->addWidget(hint_);
    page->addStretch(1);

    main_button_ = UI::button(tr("Check in"), true, MAIN_MIN.height());
    main_button_->setMinimumWidth(MAIN_MIN.width());
    connect(main_button_, &QPushButton::clicked, this, &Home::play_pressed);
    UI::set_entry_focus(this, main_button_);  // the lobby opens on the way into the next room
    page->addWidget(main_button_, 0, Qt::AlignHCenter);
    page->addSpacing(10);

    auto* sides = new QWidget;
    QHBoxLayout* side_row = UI::row(sides, SIDE_SPACING);
    guest_book_button_ = UI::button(tr("Guest Book"), false, SIDE_MIN.height());
    rules_button_ = UI::button(tr("House Rules"), false, SIDE_MIN.height());
    side_row->addStretch(1);
    for (KitButton* side : {guest_book_button_, rules_button_}) {
        side->setMinimumWidth(SIDE_MIN.width());
        UI::set_font_size(side, SIDE_FONT);
        side_row->addWidget(side);
    }
    side_row->addStretch(1);
    connect(guest_book_button_, &QPushButton::clicked, this, &Home::guest_book_pressed);
    connect(rules_button_, &QPushButton::clicked, this, &Home::rules_pressed);
    page->addWidget(sides);
    page->addSpacing(12);

    page->addWidget(muted_line(tr("No ads. No lives. Just rats."), TAGLINE_FONT));
    page->addSpacing(2);
    page->addWidget(muted_line(QString::fromUtf8(Version::BUILD_LABEL.data(), Version::BUILD_LABEL.size()), BUILD_FONT));

    // The dialog must exist before the lobby can be hidden, since hideEvent closes it without a
    // null check.
    _build_event_dialog();

    // Both signals lead to the full refresh, so a text may depend on settings and progress alike
    // without a listener of its own.
    save_listener_.on(&SaveGame::settings_changed, [this] { refresh(); });
    save_listener_.on(&SaveGame::progress_changed, [this] { refresh(); });
    // Has to come last: refresh writes to the hint, mascot, entry, avatar, pill and main button
    // widgets without null checks. This first call also creates the mascot picture.
    refresh();
}

// --- Building ------------------------------------------------------------------------------------

QWidget* Home::_build_top_row()
{
    auto* top = new QWidget;
    QHBoxLayout* row = UI::row(top);

    // Both ends take the frame's width, so the pill sits in the middle of the column.
    avatar_frame_ = UI::frame_panel(Frames::PLAIN_ID, AVATAR_FRAME_SIZE);
    avatar_frame_->setFixedSize(AVATAR_FRAME_SIZE, AVATAR_FRAME_SIZE);
    avatar_button_ = bare_button(QColor(0, 0, 0, 24));
    avatar_button_->setFixedSize(AVATAR_SIZE, AVATAR_SIZE);
    avatar_button_->setToolTip(tr("Profile"));
    avatar_button_->setAccessibleName(tr("Profile"));
    connect(avatar_button_, &QPushButton::clicked, this, &Home::profile_pressed);
    UI::column(avatar_frame_)->addWidget(avatar_button_, 0, Qt::AlignCenter);
    row->addWidget(avatar_frame_);
    row->addStretch(1);

    guest_pill_ = UI::button(_guest_count_text(), false, PILL_MIN.height());
    guest_pill_->setMinimumWidth(PILL_MIN.width());
    UI::set_font_size(guest_pill_, PILL_FONT);
    connect(guest_pill_, &QPushButton::clicked, this, &Home::guest_book_pressed);
    row->addWidget(guest_pill_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    // The holder is as wide as the avatar's frame, 56, around a button of 44. Aligned right, the
    // button leaves 12 free on its left and still ends at the column's edge.
    auto* settings_holder = new QWidget;
    settings_holder->setFixedWidth(AVATAR_FRAME_SIZE);
    QHBoxLayout* settings_row = UI::row(settings_holder);
    settings_button_ = UI::round_button(QStringLiteral("assets/icons/settings.svg"), SETTINGS_SIZE);
    settings_button_->setFixedSize(SETTINGS_SIZE, SETTINGS_SIZE);
    settings_button_->setToolTip(tr("Settings"));
    settings_button_->setAccessibleName(tr("Settings"));
    connect(settings_button_, &QPushButton::clicked, this, &Home::settings_pressed);
    settings_row->addWidget(settings_button_, 0, Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(settings_holder);
    return top;
}

// Leaves the card without a size or a picture. The first refresh adds both, through _make_mascot
// and _apply_mascot_scale.
QWidget* Home::_build_mascot_card()
{
    // The picture and the tap area are placed by hand: both are squares centred on the card,
    // the tap area covering all of it.
    mascot_card_ = UI::panel(Palette::CREAM, CARD_RADIUS, CARD_MARGIN);
    mascot_button_ = bare_button(Qt::transparent);
    // The button gets the card as its parent but joins no layout, so _apply_mascot_scale has to
    // set its geometry whenever the card's size changes.
    mascot_button_->setParent(mascot_card_);
    mascot_button_->setAccessibleName(tr("Next guest"));
    connect(mascot_button_, &QPushButton::clicked, this, &Home::_on_mascot_pressed);
    return mascot_card_;
}

void Home::hideEvent(QHideEvent* event)
{
    // The dialog lies over the shell: it leaves with the lobby (not when the window is minimised),
    // and so does the line about a kept copy, for good.
    if (!event->spontaneous()) {
        event_dialog_->close();
        if (kept_copy_line_) {
            kept_copy_line_->hide();
        }
    }
    QWidget::hideEvent(event);
}

// Makes the dialog's widgets once. _open_event writes the event's texts into them at each opening,
// so the texts given here are only placeholders.
void Home::_build_event_dialog()
{
    Overlay::Look look;
    look.spacing = 8;
    // Over the whole window, so its veil reaches past the column on a wide one.
    event_dialog_ = new Overlay(parentWidget() ? parentWidget() : this, look);
    QVBoxLayout* content = event_dialog_->content();

    event_title_ = UI::heading(tr("Hotel event"), DIALOG_TITLE_FONT);
    content->addWidget(event_title_);
    event_body_ = UI::label(QString(), DIALOG_BODY_FONT);
    event_body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A short description still takes a height of 90, so the progress line and buttons below do
    // not move up for it.
    event_body_->setMinimumHeight(DIALOG_BODY_MIN_H);
    content->addWidget(event_body_);
    event_progress_ = muted_line(QString(), DIALOG_PROGRESS_FONT);
    content->addWidget(event_progress_);

    // The gift's whole name, over two lines where one does not hold it: a player sees what they claim.
    claim_button_ = UI::button(QString(), true, DIALOG_BUTTON_H);
    claim_button_->set_word_wrap(true);
    // The disabled button still has something to say, either the gift's name or that it is
    // claimed, so that state gets colours of its own.
    claim_button_->set_disabled_look({UI::qcolor(Palette::PAPER_DARK), UI::qcolor(Palette::INK)});
    connect(claim_button_, &QPushButton::clicked, this, &Home::_claim_event);
    content->addWidget(claim_button_);

    KitButton* close = UI::button(tr("Close"), false, DIALOG_BUTTON_H);
    connect(close, &QPushButton::clicked, event_dialog_, &Overlay::close);
    content->addWidget(close);
}

// --- Refresh -------------------------------------------------------------------------------------

void Home::refresh()
{
    hint_->setText(UI::place_hint());
    _refresh_mascot();  // sizes the card for the text scale too
    daily_button_->set_full_text(_daily_text());
    event_button_->set_full_text(_event_text());
    _refresh_avatar();
    guest_pill_->setText(_guest_count_text());
    guest_pill_->setAccessibleName(guest_pill_->text());
    main_button_->setText(_main_text());
}

// Without a save, the plain frame and Crumb are shown. The remembered ids start empty, so the
// first refresh with a real id always applies it.
void Home::_refresh_avatar()
{
    const SaveGame* save = save_service();
    const std::string frame = save ? save->selected_frame() : std::string(Frames::PLAIN_ID);
    const std::string avatar = save ? save->selected_avatar() : std::string(Avatars::CRUMB_ID);
    // Restyled in place, not rebuilt: a new button would fall to the end of the tab order.
    if (frame != avatar_frame_id_) {
        avatar_frame_id_ = frame;
        avatar_frame_->set_box_style(UI::style_for(frame, AVATAR_FRAME_SIZE));
    }
    if (avatar != avatar_portrait_id_) {
        avatar_portrait_id_ = avatar;
        avatar_button_->set_picture(Avatars::head_path(avatar));
    }
}

QString Home::_guest_count_text()
{
    const SaveGame* save = save_service();
    const json& guests = Guests::all();
    const int checked_in = save ? save->unlocked_count(guests) : 0;
    // The catalogue's size goes in as %n, which lets a translation choose its plural form; the
    // checked-in count then fills %1. With 3 of 30 guests the text is "3 / 30 guests". A catalogue
    // that is not an array counts as 0.
    return tr("%1 / %n guests", nullptr, guests.is_array() ? int(guests.size()) : 0).arg(checked_in);
}

QString Home::_daily_text()
{
    const SaveGame* save = save_service();
    if (!save) {
        return tr("Daily room");
    }
    const int streak = save->daily_streak();
    // Tested before the streak, so a finished day shows as done whatever the number. With a streak
    // of 5 the text is "Daily done · 5d" after today's room and "Daily · 5d streak" before it;
    // with 0 and no room done it is "Daily room".
    if (save->daily_completed_today()) {
        return tr("Daily done · %1d").arg(streak);
    }
    return streak > 0 ? tr("Daily · %1d streak").arg(streak) : tr("Daily room");
}

QString Home::_event_text()
{
    const json event = current_event();
    const SaveGame* save = save_service();
    if (!save || !has_event(event)) {
        return tr("Hotel event");
    }
    const std::string id = event_id(event);
    QString state;
    // The order decides the text: a gift that can be claimed wins, then one already claimed, and
    // only otherwise is the progress towards EVENT_GOAL shown.
    if (save->event_claimable(id)) {
        state = tr("Gift ready");
    } else if (save->event_claimed(id)) {
        state = tr("Gift claimed");
    } else {
        state = tr("%1/%n daily rooms", nullptr, SaveGame::EVENT_GOAL).arg(save->event_progress(id));
    }
    // Both values go into one arg call, which replaces the markers in a single pass. In chained
    // calls, a "%2" inside an event's name would be taken for a marker.
    return tr("%1 · %2").arg(ShippedText::of(ShippedText::EVENTS, event, "name", tr("Event")), state);
}

QString Home::_main_text()
{
    const SaveGame* save = save_service();
    // A missing save reads as room 0, the same as a player who has not finished a room.
    const int last_room = save ? Json::to_int(Json::get(save->data(), "last_room"), 0) : 0;
    if (last_room <= 0) {
        return tr("Check in");
    }
    // Room 30 is the last one offered. A last_room of 7 gives "Continue Room 8", 29 gives
    // "Continue Room 30", and 30 or more gives the replay text instead of a room 31.
    if (last_room >= 30) {
        return tr("Replay Room 30");
    }
    return tr("Continue Room %1").arg(last_room + 1);
}

// --- The mascot ----------------------------------------------------------------------------------

std::vector<std::string> Home::_unlocked_mascot_ids()
{
    // Crumb is there with or without a save, so the list is never empty. _refresh_mascot and
    // _on_mascot_pressed rely on that when they take a remainder by its size.
    std::vector<std::string> ids{CRUMB_ID};
    const SaveGame* save = save_service();
    if (!save) {
        return ids;
    }
    for (const std::string& id : Guests::ids()) {
        // Crumb is already at the front; the id test keeps a catalogue entry of the same id from
        // appearing a second time and being met twice in one round of taps.
        if (id != CRUMB_ID && save->is_guest_unlocked(id)) {
            ids.push_back(id);
        }
    }
    return ids;
}

json Home::_mascot_guest(const std::string& id)
{
    // This record has no stories, which is why _mascot_note_text has a line for a guest without
    // any.
    if (id == CRUMB_ID) {
        return {{"id", CRUMB_ID}, {"name", Avatars::CRUMB_NAME}, {"role", Avatars::CRUMB_ROLE}};
    }
    return Guests::by_id(id);
}

// A larger text scale gives a smaller card, leaving the texts more of the column. At scale 1.3, a
// base of 120 gives 92.3, cut to 92, and 104 gives 80. The result is at least 1.
int Home::_mascot_size(int base)
{
    // The nudge keeps a quotient such as 104 / 1.3 on the whole number it means to be.
    const double size = base / UI::ui_scale() + 1e-9;
    return std::max(1, static_cast<int>(size));
}

QString Home::_mascot_note_text(const json& record, bool cycling)
{
    if (!cycling) {
        return tr("Guest of the day · tap to cycle");
    }
    const json& stories = Json::get(record, "stories");
    // Crumb's fixed record ends up here, as does a guest whose story list is empty.
    if (!stories.is_array() || stories.empty()) {
        return tr("Always in · tap to cycle");
    }
    // Counted in characters, not bytes or UTF-16 units.
    const QList<uint> line = ShippedText::translated(ShippedText::GUESTS, Json::to_text(stories.front())).toUcs4();
    // A story of 52 characters is shown whole. One of 53 is cut to its first 49 plus the ellipsis,
    // 50 in all, so a cut line is never longer than the limit.
    if (line.size() <= NOTE_WHOLE_MAX) {
        // toUcs4 gives uint while fromUcs4 takes char32_t. Both hold one 32-bit code point, hence
        // the cast, and the cut can't split a surrogate pair.
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(line.constData()), line.size());
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(line.constData()), NOTE_CUT_AT) + QStringLiteral("…");
}

// Needs mascot_cycling_ and mascot_picture_ up to date, so _refresh_mascot calls it after both are
// settled.
void Home::_apply_mascot_scale()
{
    const int card = _mascot_size(mascot_cycling_ ? CARD_CYCLING_BASE : CARD_BASE);
    const int picture = _mascot_size(mascot_cycling_ ? PICTURE_CYCLING_BASE : PICTURE_BASE);
    mascot_card_->setFixedSize(card, card);
    mascot_button_->setGeometry(0, 0, card, card);
    if (mascot_picture_) {
        // Half the difference on each side centres the picture: (120 - 104) / 2 = 8 at scale 1,
        // (104 - 90) / 2 = 7 while cycling, and (92 - 80) / 2 = 6 at scale 1.3 when not cycling.
        mascot_picture_->setGeometry((card - picture) / 2, (card - picture) / 2, picture, picture);
    }
}

void Home::_refresh_mascot()
{
    const std::vector<std::string> ids = _unlocked_mascot_ids();
    if (!mascot_cycling_) {
        const int count = static_cast<int>(ids.size());
        const int day = Daily::day_number(Daily::today_key());
        // The second remainder keeps the index in range for a negative day number, as C++ gives
        // the remainder the dividend's sign. With 4 guests, day 10 gives 2; day -1 gives -1, then
        // 3 after adding 4. A newly checked-in guest changes the count and so may change today's
        // pick.
        mascot_id_ = ids[static_cast<std::size_t>(((day % count) + count) % count)];
    } else if (std::find(ids.begin(), ids.end(), mascot_id_) == ids.end()) {
        mascot_id_ = CRUMB_ID;
    }
    // A refresh for some other change keeps the picture it has. mascot_art_id_ starts empty, so
    // the first pass always makes one.
    if (mascot_art_id_ != mascot_id_) {
        _make_mascot();
        mascot_art_id_ = mascot_id_;
    }
    // Runs even when the picture is kept, since the text scale or the cycling state may have
    // changed, and after _make_mascot, since a new picture has no geometry yet.
    _apply_mascot_scale();

    const json record = _mascot_guest(mascot_id_);
    const QString name = ShippedText::of(ShippedText::GUESTS, record, "name", QString::fromStdString(mascot_id_));
    const QString caption = tr("%1 · %2").arg(name, ShippedText::of(ShippedText::GUESTS, record, "role", tr("Guest")));
    mascot_caption_->setText(caption);
    mascot_note_->setText(_mascot_note_text(record, mascot_cycling_));
    // The button's accessible name stays "Next guest", which says what a tap does; the description
    // tells who is shown now.
    mascot_button_->setAccessibleDescription(caption);
}

void Home::_make_mascot()
{
    // Deleting null is harmless on the first call. The pointer is set again on both paths below,
    // so it does not stay dangling.
    delete mascot_picture_;
    const std::string path =
        mascot_id_ == CRUMB_ID ? std::string("art/guests/cards/crumb.png") : Guests::portrait(mascot_id_, "cards");
    if (ResourceStore::exists(path)) {
        auto* picture = new Picture(path, mascot_card_);
        UI::set_pointer_mode(picture, UI::PointerMode::Ignore);
        mascot_picture_ = picture;
    } else {
        // Drawn Crumb; it bobs only while the lobby is on screen.
        mascot_picture_ = new RatPortrait(mascot_card_);
    }
    // A child added to a parent already on screen stays hidden until it is shown.
    mascot_picture_->show();
    // A new child is stacked above its older siblings, so the tap area has to be brought back to
    // the top to receive the taps.
    mascot_button_->raise();
}

void Home::_on_mascot_pressed()
{
    const std::vector<std::string> ids = _unlocked_mascot_ids();
    const auto found = std::find(ids.begin(), ids.end(), mascot_id_);
    // Not found counts as the place before the first entry.
    const std::size_t next = found == ids.end() ? 0 : (std::size_t(found - ids.begin()) + 1) % ids.size();
    // Has to be set before the refresh, which would otherwise put the guest of the day back.
    // Nothing here clears it, so the smaller card and the story note stay from the first tap on.
    mascot_cycling_ = true;
    mascot_id_ = ids[next];
    UI::haptic(false);
    _refresh_mascot();
}

// --- The hotel event -----------------------------------------------------------------------------

void Home::_open_event()
{
    const json event = current_event();
    const SaveGame* save = save_service();
    // Without a save or an event the tap does nothing and the dialog stays closed.
    if (!save || !has_event(event)) {
        return;
    }
    const std::string id = event_id(event);
    event_title_->setText(ShippedText::of(ShippedText::EVENTS, event, "name", tr("Hotel event")));

    const json featured = Guests::by_id(Json::to_text(Json::get(event, "featured_guest")));
    const QString crumb = ShippedText::translated(ShippedText::GUESTS, Avatars::CRUMB_NAME);
    // Crumb stands in when the event's featured guest is not found in the catalogue, and also when
    // the guest found has no name to show.
    const QString featured_name =
        featured.is_object() && !featured.empty() ? ShippedText::of(ShippedText::GUESTS, featured, "name", crumb) : crumb;
    event_body_->setText(tr("%1\n\nFeatured guest: %2").arg(ShippedText::of(ShippedText::EVENTS, event, "description"),
                                                           featured_name));
    event_progress_->setText(
        tr("Daily rooms during this visit: %1 / %2").arg(save->event_progress(id)).arg(SaveGame::EVENT_GOAL));

    const bool claimed = save->event_claimed(id);
    const QString gift = ShippedText::of(ShippedText::EVENTS, event, "gift", tr("Treat"));
    claim_button_->setText(claimed ? claimed_text() : tr("Claim: %1").arg(gift));
    // Disabled both before the goal is reached and after the claim; the text tells the two apart.
    claim_button_->setEnabled(save->event_claimable(id) && !claimed);

    // Worked out afresh at each opening, with 280 and 340 as bounds, and set before the dialog
    // appears.
    event_dialog_->panel()->setFixedWidth(event_dialog_->panel_width_within(DIALOG_MIN, DIALOG_MAX));
    event_dialog_->open();
}

void Home::_claim_event()
{
    SaveGame* save = save_service();
    // The event is read again at the press, not remembered from the opening. When claim_event
    // returns false, the method stops with no sound and leaves the button as it was.
    if (!save || !save->claim_event(event_id(current_event()))) {
        return;
    }
    SoundEffects::play(SoundEffects::Effect::RewardClaimed);
    // Set by hand because refresh does not touch the dialog, which stays open after the claim.
    claim_button_->setText(claimed_text());
    claim_button_->setEnabled(false);
    // Brings the event button in the lobby behind the dialog from "Gift ready" to its new state.
    refresh();
}

}  // namespace tuckery
