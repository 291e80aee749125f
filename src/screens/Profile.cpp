/*
 * Builds the page once, then redraws it from the save and from two pending ids, one for the avatar
 * and one for the frame. refresh() sets both ids to the saved look, at the start and on each
 * progress_changed. A card press goes through the lock check in _press_card to a queued _preview,
 * which changes the pending ids but not the save; _confirm hands them over and _cancel drops them.
 * Without a save the page shows defaults. The rename dialog may lie on the parent widget, so the
 * show and hide events park and reopen it.
 */
#include "screens/Profile.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "core/Json.h"
#include "save/SaveDocument.h"
#include "save/SaveGame.h"
#include "screens/NameLimit.h"
#include "screens/PageColumn.h"
#include "screens/ProfileCard.h"
#include "screens/Requirement.h"
#include "ui/KitButton.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/ShippedText.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <array>
#include <utility>
#include <string_view>

namespace tuckery {
namespace {

constexpr int NAME_SIZE = 20;
constexpr int ID_SIZE = 10;
constexpr int ROLE_SIZE = 11;
constexpr QSize EDIT_BUTTON = {52, 32};
constexpr int EDIT_FONT = 11;
constexpr int STAT_TITLE_SIZE = 10;
constexpr int STAT_VALUE_SIZE = 16;
constexpr int STREAK_BUTTON_H = 40;
constexpr int STREAK_BUTTON_FONT = 14;
constexpr int HEADING_SIZE = 18;
constexpr int ACHIEVEMENT_SIZE = 11;
constexpr int TAB_H = 38;
constexpr int TAB_FONT = 15;
constexpr int GRID_GAP = 12;
constexpr int STATUS_SIZE = 11;
constexpr int STATUS_MIN_H = 22;
constexpr int ACTION_H = 46;
constexpr int ACTION_FONT = 17;
constexpr int RENAME_PANEL_MIN_W = 300;
constexpr QSize RENAME_FIELD = {260, 44};
constexpr int RENAME_FIELD_FONT = 16;
constexpr int RENAME_BUTTON_H = 44;
constexpr int RENAME_TITLE_SIZE = 20;

// key finds the entry in the save's achievements; label is the untranslated source text, which
// goes through tr() when the row is written.
struct Achievement {
    std::string_view key;
    const char* label;
};

// The order here is the order of the rows, and _show_achievements finds a row's widgets by the
// same index. The context named in each entry has to be the one Profile's tr() looks up, or the
// label stays untranslated.
constexpr std::array<Achievement, 8> ACHIEVEMENTS = {{
    {"first_room", QT_TRANSLATE_NOOP("tuckery::Profile", "First room checked in")},
    {"ten_rooms", QT_TRANSLATE_NOOP("tuckery::Profile", "Ten rooms complete")},
    {"thirty_rooms", QT_TRANSLATE_NOOP("tuckery::Profile", "All thirty rooms")},
    {"all_guests", QT_TRANSLATE_NOOP("tuckery::Profile", "Meet every guest")},
    {"streak_3", QT_TRANSLATE_NOOP("tuckery::Profile", "Three-day streak")},
    {"streak_7", QT_TRANSLATE_NOOP("tuckery::Profile", "Seven-day streak")},
    {"daily_10", QT_TRANSLATE_NOOP("tuckery::Profile", "Ten daily rooms")},
    {"week_gift", QT_TRANSLATE_NOOP("tuckery::Profile", "Opened the week gift")},
}};

// refresh() fills the values by position: 0 is rooms, 1 the streak, 2 the best streak. A change of
// order here has to be made there too.
constexpr const char* STAT_TITLES[] = {QT_TRANSLATE_NOOP("tuckery::Profile", "Rooms"),
                                       QT_TRANSLATE_NOOP("tuckery::Profile", "Streak"),
                                       QT_TRANSLATE_NOOP("tuckery::Profile", "Best")};

// Progress with nothing done: what a tool without a save service shows.
class NoProgress final : public ProgressView {
public:
    bool is_guest_unlocked(std::string_view) const override { return false; }
    int rooms_completed() const override { return 0; }
    int best_streak() const override { return 0; }
    std::vector<std::string> claimed_event_frames() const override { return {}; }
};

const ProgressView& progress_of(const SaveGame* save)
{
    static const NoProgress none;
    return save ? static_cast<const ProgressView&>(*save) : none;
}

QString text_of(const std::string& text) { return QString::fromStdString(text); }

QString pick_text() { return Profile::tr("Pick a look, then confirm."); }

// The look is fixed when the button is made, which is why _build_tabs makes two buttons for each
// tab and swaps them instead of restyling one.
KitButton* tab_button(const QString& text, bool current)
{
    auto* button = new KitButton(text, UI::button_look(current ? Palette::GOLD : Palette::PAPER, Palette::INK));
    button->setMinimumHeight(TAB_H);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFont(UI::heading_font());
    UI::set_font_size(button, TAB_FONT);
    // Colour alone marks the current tab on screen, so its spoken name says it in words.
    button->setAccessibleName(current ? Profile::tr("%1 (shown)").arg(text) : text);
    return button;
}

// Both fields hold untranslated text marked with QT_TR_NOOP; button_pair translates them.
struct Action {
    const char* text;
    const char* spoken;
};

// The callers unpack this by position, so the order of the fields matters: the row, then the plain
// button, then the primary one.
struct ButtonPair {
    QWidget* row;
    KitButton* plain;
    KitButton* primary;
};

// A plain and a primary button side by side, of equal width.
ButtonPair button_pair(const Action& plain, const Action& primary, int height)
{
    // The row starts as null because it can be made only once both buttons exist.
    ButtonPair pair{nullptr, UI::button(Profile::tr(plain.text), false, height),
                    UI::button(Profile::tr(primary.text), true, height)};
    for (const auto& [button, action] : {std::pair{pair.plain, plain}, std::pair{pair.primary, primary}}) {
        UI::set_font_size(button, ACTION_FONT);
        button->setAccessibleName(Profile::tr(action.spoken));
    }
    pair.row = UI::even_row(pair.plain, pair.primary);
    return pair;
}

}  // namespace

Profile::Profile(QWidget* parent) : QWidget(parent)
{
    // Comes first because refresh() writes into the labels, panels and grids made here.
    _build();
    save_listener_.on(&SaveGame::progress_changed, [this] { refresh(); });
    refresh();
}

Profile::~Profile()
{
    // The dialog lives on the window, not in this screen, yet belongs to it.
    delete rename_;
}

// --- Building ------------------------------------------------------------------------------------

void Profile::_build()
{
    QVBoxLayout* layout = UI::column(this, 8);
    // No side margins here: the title row, the scrolled column and the action row each set their
    // own, and the scroll area reaches both edges.
    layout->setContentsMargins(0, UI::safe_top(), 0, UI::safe_bottom());
    KitButton* back = nullptr;
    layout->addWidget(PageColumn::top_row(tr("Profile"), Qt::AlignLeft, &back));
    connect(back, &QPushButton::clicked, this, &Profile::back_pressed);

    auto* content = new QWidget;
    QVBoxLayout* column = UI::column(content, 10);
    column->setContentsMargins(UI::MARGIN, 4, UI::MARGIN, PageColumn::BOTTOM_ROOM);
    column->addWidget(_build_identity());
    column->addWidget(_build_stats());

    KitButton* streak = UI::button(tr("View daily streak ›"), false, STREAK_BUTTON_H);
    UI::set_font_size(streak, STREAK_BUTTON_FONT);
    // Leaves out the arrow sign that ends the visible text.
    streak->setAccessibleName(tr("View daily streak"));
    connect(streak, &QPushButton::clicked, this, &Profile::streak_pressed);
    column->addWidget(streak);

    column->addWidget(_build_achievements());
    column->addSpacing(4);
    column->addWidget(_build_tabs());
    column->addWidget(_build_grids());

    status_ = UI::status_line(pick_text(), STATUS_SIZE, Palette::MUTED);
    status_->setMinimumHeight(STATUS_MIN_H);
    column->addWidget(status_);
    column->addStretch();

    scroll_ = PageColumn::scroll_area(content);
    layout->addWidget(scroll_, 1);
    // The action row is added beside the scroll area and not inside it, so Cancel and Confirm stay
    // in view while the page scrolls.
    layout->addWidget(_build_actions());

    // The avatar cards are made up front. Frame cards are made by _rebuild_grid when their tab is
    // first shown, and a grid that already has cards is left as it is.
    _make_cards(Tab::avatar);
    UI::pass_scroll_input(content);
    _build_rename();
}

QWidget* Profile::_build_identity()
{
    auto* identity = new QWidget;
    QVBoxLayout* column = UI::column(identity, 2);

    // A starting look only; _show_portrait puts the pending frame and head in place.
    portrait_ = UI::frame_panel(Frames::PLAIN_ID, PORTRAIT);
    portrait_->setFixedSize(PORTRAIT, PORTRAIT);
    portrait_->setAccessibleName(tr("Your portrait"));
    portrait_head_ = new Picture(Avatars::CRUMB_HEAD);
    portrait_head_->setFixedSize(PORTRAIT_HEAD, PORTRAIT_HEAD);
    UI::column(portrait_)->addWidget(portrait_head_, 0, Qt::AlignCenter);
    column->addWidget(portrait_, 0, Qt::AlignHCenter);
    column->addSpacing(8);

    auto* name_row = new QWidget;
    QHBoxLayout* row = UI::row(name_row, 8);
    name_ = UI::left_aligned(UI::heading(QString(), NAME_SIZE));
    // The name is the player's own text. Left to detect the format itself, QLabel could take typed
    // HTML for rich text.
    name_->setTextFormat(Qt::PlainText);
    row->addWidget(name_, 1);
    KitButton* edit = UI::button(tr("Edit"), false, EDIT_BUTTON.height());
    edit->setFixedSize(EDIT_BUTTON);
    UI::set_font_size(edit, EDIT_FONT);
    edit->setAccessibleName(tr("Edit name"));
    connect(edit, &QPushButton::clicked, this, &Profile::_open_rename);
    row->addWidget(edit, 0, Qt::AlignVCenter);
    column->addWidget(name_row);

    player_id_ = UI::left_aligned(UI::label(QString(), ID_SIZE, Palette::MUTED));
    column->addWidget(player_id_);
    role_ = UI::left_aligned(UI::label(QString(), ROLE_SIZE, Palette::MUTED));
    column->addWidget(role_);
    return identity;
}

QWidget* Profile::_build_stats()
{
    auto* stats = new QWidget;
    QHBoxLayout* row = UI::row(stats, 8);
    for (const char* title : STAT_TITLES) {
        Panel* card = UI::panel(Palette::PAPER, 14, 8);
        QVBoxLayout* lines = UI::column(card, 0);
        lines->addWidget(UI::label(tr(title), STAT_TITLE_SIZE, Palette::MUTED));
        QLabel* value = UI::heading(QString(), STAT_VALUE_SIZE);
        lines->addWidget(value);
        // Appended in the order of STAT_TITLES, which refresh() relies on when it writes by index.
        stat_values_.append(value);
        row->addWidget(card, 1);
    }
    return stats;
}

QWidget* Profile::_build_achievements()
{
    auto* box = new QWidget;
    QVBoxLayout* column = UI::column(box, 6);
    column->addWidget(UI::left_aligned(UI::heading(tr("Achievements"), HEADING_SIZE)));
    for (std::size_t i = 0; i < ACHIEVEMENTS.size(); ++i) {
        Panel* panel = UI::panel(Palette::WHITE, 12, 9);
        QLabel* line = UI::left_aligned(UI::label(QString(), ACHIEVEMENT_SIZE, Palette::MUTED));
        UI::column(panel)->addWidget(line);
        column->addWidget(panel);
        // The panel and its line go into two parallel lists, so index i in both belongs to
        // ACHIEVEMENTS[i].
        achievement_panels_.append(panel);
        achievement_rows_.append(line);
    }
    return box;
}

QWidget* Profile::_build_tabs()
{
    auto* tabs = new QWidget;
    QHBoxLayout* row = UI::row(tabs, 10);
    // pair is a reference to the member array being filled and is used only during the call. The
    // click handler copies this and tab, so it holds nothing that ends with this function.
    const auto add_pair = [this, row](const QString& text, Tab tab, KitButton* (&pair)[2]) {
        auto* slot = new QWidget;
        QHBoxLayout* inside = UI::row(slot);
        // Slot 0 gets the look of the current tab and slot 1 the look of the other: current = 1
        // fills pair[0], then current = 0 fills pair[1]. Both share one slot widget, and
        // _style_tabs shows one of them.
        for (int current = 1; current >= 0; --current) {
            pair[1 - current] = tab_button(text, current == 1);
            inside->addWidget(pair[1 - current]);
        }
        // Pressing the tab already shown does nothing.
        connect(pair[1], &QPushButton::clicked, this, [this, tab] { _switch_tab(tab); });
        row->addWidget(slot, 1);
    };
    add_pair(tr("Avatar"), Tab::avatar, avatar_tab_);
    add_pair(tr("Frame"), Tab::frame, frame_tab_);
    // Only one of each pair from the start: the page is never laid out as wide as all four.
    _style_tabs();
    return tabs;
}

QWidget* Profile::_build_grids()
{
    auto* grids = new QWidget;
    QVBoxLayout* column = UI::column(grids);
    for (Tab tab : {Tab::avatar, Tab::frame}) {
        Grid& grid = _grid(tab);
        grid.box = new QWidget;
        // _make_cards casts this box's layout back to QGridLayout without a check, so the type has
        // to stay the same.
        auto* layout = new QGridLayout(grid.box);
        layout->setContentsMargins(0, 4, 0, 4);
        layout->setSpacing(GRID_GAP);
        // Centred by empty columns at the sides rather than by an alignment, which would hold
        // the cards to their least height even where their lines need more.
        layout->setColumnStretch(0, 1);
        // Columns 0 and 3 stay empty; _make_cards puts the cards in columns 1 and 2.
        layout->setColumnStretch(3, 1);
        column->addWidget(grid.box);
    }
    return grids;
}

QWidget* Profile::_build_actions()
{
    // The names bind by position to row, plain and primary, so cancel is the plain button and
    // confirm the primary one.
    const auto [actions, cancel, confirm] = button_pair({QT_TR_NOOP("Cancel"), QT_TR_NOOP("Cancel the new look")},
                                                          {QT_TR_NOOP("Confirm"), QT_TR_NOOP("Confirm the new look")}, ACTION_H);
    actions->layout()->setContentsMargins(UI::MARGIN, 4, UI::MARGIN, 0);
    connect(cancel, &QPushButton::clicked, this, &Profile::_cancel);
    connect(confirm, &QPushButton::clicked, this, &Profile::_confirm);
    return actions;
}

void Profile::_build_rename()
{
    // The layer dims the whole window, not just the screen's column, so it lies on the screen's
    // parent when there is one; it shows only while this screen does.
    rename_ = new Overlay(parentWidget() ? parentWidget() : this);
    rename_->panel()->setMinimumWidth(RENAME_PANEL_MIN_W);
    QVBoxLayout* content = rename_->content();
    content->addWidget(UI::heading(tr("Edit name"), RENAME_TITLE_SIZE));

    name_field_ = new QLineEdit;
    name_field_->setFixedSize(RENAME_FIELD);
    name_field_->setFont(UI::body_font());
    UI::set_font_size(name_field_, RENAME_FIELD_FONT);
    // QLineEdit does not take ownership of a validator, so the field is also given as its parent
    // and deletes it.
    name_field_->setValidator(new NameLimit(NAME_FIELD_CHARS, name_field_));
    name_field_->setAccessibleName(tr("Name"));
    // QColor::name() gives the #rrggbb form that a style sheet reads.
    const auto hex = [](const Color& color) { return UI::qcolor(color).name(); };
    name_field_->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 2px solid %3;"
                                              " border-radius: 12px; padding: 0 12px; selection-background-color: %4; }"
                                              " QLineEdit:focus { border-color: %5; }")
                                   .arg(hex(Palette::WHITE), hex(Palette::INK), hex(Palette::PAPER_DARK),
                                        hex(Palette::GOLD), hex(Palette::ORANGE)));
    content->addWidget(name_field_, 0, Qt::AlignHCenter);
    // QLineEdit sends returnPressed only while its validator finds the text acceptable. NameLimit
    // shortens the text and then accepts it, so Enter works for any text, an empty one included.
    connect(name_field_, &QLineEdit::returnPressed, this, &Profile::_save_name);

    const auto [buttons, cancel, save] = button_pair({QT_TR_NOOP("Cancel"), QT_TR_NOOP("Keep the old name")},
                                                   {QT_TR_NOOP("Save"), QT_TR_NOOP("Save the name")}, RENAME_BUTTON_H);
    content->addWidget(buttons);
    // Typed text needs no reset here, because _open_rename fills the field again.
    connect(cancel, &QPushButton::clicked, rename_, &Overlay::close);
    connect(save, &QPushButton::clicked, this, &Profile::_save_name);
}

// Fills a tab's grid once, with one card for each entry and in the entries' order. _rebuild_grid
// pairs cards with entries by index, so no entry may be skipped here. The grid's box and layout
// must already exist.
void Profile::_make_cards(Tab tab)
{
    Grid& grid = _grid(tab);
    if (!grid.cards.empty()) {
        return;
    }
    const json entries = tab == Tab::avatar ? Avatars::all() : Frames::all();
    auto* layout = static_cast<QGridLayout*>(grid.box->layout());
    for (const json& entry : entries) {
        const std::string id = Json::to_text(Json::get(entry, "id"));
        // On the frame tab every card shows the same head, so the cards differ by their frames.
        const std::string head = tab == Tab::avatar ? Avatars::head_path(id) : std::string(Avatars::CRUMB_HEAD);
        auto* card = new ProfileCard(id, head);
        const int at = static_cast<int>(grid.cards.size());
        // Two cards to a row, starting at column 1: card 0 goes to row 0, column 1; card 3 to row
        // 1, column 2; card 4 to row 2, column 1.
        layout->addWidget(card, at / 2, 1 + at % 2);
        grid.cards.push_back(card);
        // tab and id are copied into the handler, which lives on after the loop's own variables
        // are gone.
        connect(card, &QPushButton::clicked, this, [this, tab, id] { _press_card(tab, id); });
    }
    UI::pass_scroll_input(grid.box);
}

// --- Showing -------------------------------------------------------------------------------------

void Profile::refresh()
{
    // Starts again from the saved look, so a preview not yet confirmed is dropped whenever the
    // save reports progress. The steps below read these two ids and have to follow.
    pending_avatar_ = save_ ? save_->selected_avatar() : std::string(Avatars::CRUMB_ID);
    pending_frame_ = save_ ? save_->selected_frame() : std::string(Frames::PLAIN_ID);

    stat_values_[0]->setText(tr("%1 / 30").arg(save_ ? save_->rooms_completed() : 0));
    stat_values_[1]->setText(QString::number(save_ ? save_->daily_streak() : 0));
    stat_values_[2]->setText(QString::number(save_ ? save_->best_streak() : 0));
    name_->setText(text_of(save_ ? save_->player_name() : std::string(SaveDocument::DEFAULT_NAME)));
    player_id_->setText(text_of(save_ ? save_->player_id() : std::string()));
    const std::string avatar_name = Json::to_text(Json::get(Avatars::by_id(pending_avatar_), "name"), Avatars::CRUMB_NAME);
    // Written only here, where the pending avatar equals the saved one. A preview does not touch
    // this line, so it goes on naming the saved avatar.
    role_->setText(tr("Avatar: %1").arg(ShippedText::translated(ShippedText::GUESTS, avatar_name)));

    _show_status(pick_text(), false);
    _style_tabs();
    _show_portrait();
    _rebuild_grid();
    _show_achievements();
}

void Profile::_show_status(const QString& text, bool alert)
{
    status_->say(text, alert ? Palette::RED : Palette::MUTED);
}

void Profile::_show_portrait()
{
    // Skips the restyling when neither id has changed since the last drawing. The shown ids record
    // that drawing, so they are updated together with the widgets below.
    if (pending_avatar_ == shown_avatar_ && pending_frame_ == shown_frame_) {
        return;
    }
    portrait_->set_box_style(UI::style_for(pending_frame_, PORTRAIT));
    portrait_head_->set_path(Avatars::head_path(pending_avatar_));
    shown_avatar_ = pending_avatar_;
    shown_frame_ = pending_frame_;
}

// Shows one button of each pair and hides its twin. It touches both pairs, so both must have been
// built.
void Profile::_style_tabs()
{
    avatar_tab_[0]->setVisible(current_tab_ == Tab::avatar);
    avatar_tab_[1]->setVisible(current_tab_ != Tab::avatar);
    frame_tab_[0]->setVisible(current_tab_ == Tab::frame);
    frame_tab_[1]->setVisible(current_tab_ != Tab::frame);
}

void Profile::_rebuild_grid()
{
    // Comes before the cards are read below, since this may be the first time the tab is shown.
    // Later calls restyle the same cards, so their pointers stay valid.
    _make_cards(current_tab_);
    avatar_grid_.box->setVisible(current_tab_ == Tab::avatar);
    frame_grid_.box->setVisible(current_tab_ == Tab::frame);
    const ProgressView& progress = progress_of(save_);
    const bool avatars = current_tab_ == Tab::avatar;
    const std::string& choice = avatars ? pending_avatar_ : pending_frame_;
    const json entries = avatars ? Avatars::all() : Frames::all();
    const std::vector<ProfileCard*>& cards = _grid(current_tab_).cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ProfileCard* card = cards[i];
        // The cards were made one for each entry, in the same order.
        const json& entry = entries[i];
        const std::string& id = card->id();
        ProfileCard::State state;
        // The lock is worked out afresh from the progress on each rebuild, so a new unlock shows
        // at the next refresh().
        state.locked = !(avatars ? Avatars::is_unlocked(id, progress) : Frames::is_unlocked(id, progress));
        // Only avatars are veiled; a locked frame keeps its look and its name.
        state.veiled = avatars && state.locked;
        // Avatar cards wear the pending frame, while each frame card wears its own. A frame picked
        // on the other tab therefore appears around the avatars once that tab is rebuilt.
        state.frame = avatars ? pending_frame_ : id;
        const std::string english = Json::to_text(Json::get(entry, "name"), id);
        const QString name = avatars ? ShippedText::translated(ShippedText::GUESTS, english)
                                     : QCoreApplication::translate("Frames", english.c_str());
        state.name = state.veiled ? QStringLiteral("???") : name;
        state.chosen = id == choice;
        // The choice is tested before the lock, so the chosen card reads as selected in either
        // case.
        if (state.chosen) {
            state.detail = tr("Selected");
            state.detail_color = Palette::GOLD;
        } else if (!state.locked) {
            state.detail = tr("Unlocked");
            state.detail_color = Palette::MUTED;
        } else {
            // For an avatar whose entry has room 12 this reads "Room 12"; a frame shows its
            // requirement instead.
            state.detail =
                avatars ? tr("Room %1").arg(Json::to_int(Json::get(entry, "room"))) : Requirement::of_frame(id);
            state.detail_color = Palette::RED;
        }
        // A veiled card speaks the requirement without the name, in keeping with the question
        // marks it shows. A locked frame speaks both, and an open card its name and detail, the
        // latter in lower case.
        if (state.veiled) {
            state.spoken = tr("Locked avatar: %1").arg(Requirement::of_avatar(id));
        } else if (state.locked) {
            state.spoken = tr("%1, locked: %2").arg(name, state.detail);
        } else {
            state.spoken = tr("%1, %2").arg(name, state.detail.toLower());
        }
        card->set_state(state);
    }
}

void Profile::_show_achievements()
{
    // Without a save the object is empty and every row reads as locked. It is kept in a local
    // because the entries read below may refer into it.
    const json states = save_ ? save_->achievements() : json::object();
    for (std::size_t i = 0; i < ACHIEVEMENTS.size(); ++i) {
        const json& state = Json::get(states, ACHIEVEMENTS[i].key);
        // Only a JSON true counts as done. A missing key, a null or a number such as 1 leaves the
        // row locked.
        const bool done = state.is_boolean() && state.get<bool>();
        const QString label = tr(ACHIEVEMENTS[i].label);
        QLabel* line = achievement_rows_[static_cast<qsizetype>(i)];
        line->setText((done ? tr("%1 · Done") : tr("%1 · Locked")).arg(label));
        UI::set_text_color(line, done ? Palette::INK : Palette::MUTED);
        Panel* panel = achievement_panels_[static_cast<qsizetype>(i)];
        const Color fill = done ? Palette::PAPER : Palette::WHITE;
        // The fill alone tells the two styles apart, since the radius of 12 and the padding of 9
        // are those the panel was built with. An unchanged panel is not restyled.
        if (panel->box_style().fill != UI::qcolor(fill)) {
            panel->set_box_style(UI::_panel_style(fill, 12, 9));
        }
    }
}

const std::vector<ProfileCard*>& Profile::cards() const { return _grid(current_tab_).cards; }

// Searches the current tab only: the id of a card on the other tab gives null, as does an unknown
// id.
ProfileCard* Profile::card(const std::string& id) const
{
    for (ProfileCard* card : cards()) {
        if (card->id() == id) {
            return card;
        }
    }
    return nullptr;
}

// --- Choosing a look -----------------------------------------------------------------------------

void Profile::_press_card(Tab tab, const std::string& id)
{
    const ProgressView& progress = progress_of(save_);
    const bool avatars = tab == Tab::avatar;
    // Asks the progress at the moment of the press and not the card's last state. A locked card
    // changes nothing but the status line, which tells what it takes.
    if (!(avatars ? Avatars::is_unlocked(id, progress) : Frames::is_unlocked(id, progress))) {
        _show_status(tr("Locked: %1.").arg(avatars ? Requirement::of_avatar(id) : Requirement::of_frame(id)), true);
        return;
    }
    // The grid is restyled only once this press has been delivered to the card in full.
    QMetaObject::invokeMethod(this, [this, tab, id] { _preview(tab, id); }, Qt::QueuedConnection);
}

void Profile::_preview(Tab tab, const std::string& id)
{
    (tab == Tab::avatar ? pending_avatar_ : pending_frame_) = id;
    // The portrait and the cards are both redrawn from the pending ids, so the new id has to be in
    // place by now.
    _show_portrait();
    _rebuild_grid();
    _show_status(tr("Preview only — press Confirm to save."), false);
}

void Profile::_switch_tab(Tab tab)
{
    if (tab == current_tab_) {
        return;
    }
    // Both pending ids outlast the switch, so an avatar and a frame can be picked in turn and
    // confirmed together.
    current_tab_ = tab;
    _style_tabs();
    _rebuild_grid();
}

void Profile::_cancel()
{
    // Both ids go back to the saved look, including the one picked on the tab not shown now.
    pending_avatar_ = save_ ? save_->selected_avatar() : std::string(Avatars::CRUMB_ID);
    pending_frame_ = save_ ? save_->selected_frame() : std::string(Frames::PLAIN_ID);
    _show_portrait();
    _rebuild_grid();
    _show_status(tr("Changes discarded."), false);
}

void Profile::_confirm()
{
    if (!save_) {
        return;
    }
    // Hands over both ids in one call, whichever tab is shown. With a save present, they come from
    // the save itself or have passed the lock check in _press_card.
    save_->apply_profile(pending_avatar_, pending_frame_);
    // Has to follow the call above: if that sets off progress_changed, refresh() puts the opening
    // hint in the status line and would wipe this message.
    _show_status(tr("Profile updated."), false);
}

// --- Renaming ------------------------------------------------------------------------------------

void Profile::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (rename_parked_) {
        rename_parked_ = false;
        // Opened directly and not through _open_rename, which would replace what the player had
        // typed with the current name.
        rename_->open();  // the shell then leaves the keys in it, on the name
    }
}

void Profile::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Back leaves the screen with the dialog open: it waits for the player to come back.
    if (rename_->parentWidget() != this && rename_->is_open()) {
        // A dialog on the parent is not hidden along with this screen and would stay over whatever
        // comes next. When it is a child of this screen, it hides and returns with it, and nothing
        // is parked.
        rename_->close();
        rename_parked_ = true;
    }
}

void Profile::_open_rename()
{
    // Starts from the name on show, so text left from a cancelled edit does not come back.
    name_field_->setText(name_->text());
    rename_->open();
    name_field_->setFocus(Qt::OtherFocusReason);
    // Puts the cursor at the end with nothing selected, so typing adds to the name instead of
    // replacing it.
    name_field_->end(false);
}

void Profile::_save_name()
{
    // Enter and the Save button both lead here; once the dialog is closed, a further call does
    // nothing.
    if (!rename_->is_open()) {
        return;
    }
    // Held in a local because the view passed below points into its bytes; a temporary would be
    // gone before the call.
    const QByteArray name = name_field_->text().toUtf8();
    rename_->close();
    if (save_) {
        // The length is in UTF-8 bytes and not in characters: a name of the single letter é passes
        // 2.
        save_->set_player_name(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
    }
}

}  // namespace tuckery
