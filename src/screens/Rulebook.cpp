/*
 * Builds the rules page: one scrolling column of text, rule diagrams and a small playable room
 * with its own Reset and Hint buttons. The page is laid out first, then the board's signal is
 * connected, and the room is loaded last. Moves, resets and hints all act on the one board inside
 * the board widget. Their outcome ends up in a single status line, and a flag remembers whether
 * that line still shows the placing hint, which depends on the player's settings.
 */
#include "screens/Rulebook.h"

#include "core/Json.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/ExplainedHint.h"
#include "screens/PageColumn.h"
#include "ui/BoardWidget.h"
#include "ui/KitButton.h"
#include "ui/MiniDiagram.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>

#include <array>
#include <optional>

namespace tuckery {
namespace {

constexpr int HEADING_SIZE = 18;
constexpr int BODY_SIZE = 12;
constexpr int RULE_TITLE_SIZE = 14;
constexpr int RULE_DETAIL_SIZE = 10;
constexpr int STATUS_SIZE = 10;
constexpr int BUTTON_FONT = 15;
constexpr QSize BUTTON_MIN = {100, 44};
constexpr int CONTENT_SPACING = 6;

// Holds source text, not translations, because the table is constant and exists before a language
// is chosen; rule_row translates it when the page is built.
struct RuleRow {
    const char* title;
    const char* detail;
    const char* mode;
};

// The context string has to match the class whose tr looks the text up, or the lookup finds
// nothing and the English shows. The last value of each row goes to the diagram and is not
// translated.
constexpr std::array<RuleRow, 4> RULE_ROWS = {{
    {QT_TRANSLATE_NOOP("tuckery::Rulebook", "One guest per room"),
     QT_TRANSLATE_NOOP("tuckery::Rulebook", "Each coloured room holds exactly one rat."), "region"},
    {QT_TRANSLATE_NOOP("tuckery::Rulebook", "One guest per floor"),
     QT_TRANSLATE_NOOP("tuckery::Rulebook", "Each row holds exactly one rat."), "row"},
    {QT_TRANSLATE_NOOP("tuckery::Rulebook", "One guest per corridor"),
     QT_TRANSLATE_NOOP("tuckery::Rulebook", "Each column holds exactly one rat."), "col"},
    {QT_TRANSLATE_NOOP("tuckery::Rulebook", "No shared walls or corners"),
     QT_TRANSLATE_NOOP("tuckery::Rulebook", "Rats cannot touch, not even diagonally."), "touch"},
}};

constexpr const char* WELCOME_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "Crumb the innkeeper runs a cosy little hotel for travelling rats, and tonight you are helping at the "
    "front desk. Every guest wants a room of their own, well away from the neighbours, and it is up to you "
    "to find everyone a bed.");

constexpr const char* ENCOURAGE_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "Nobody minds a change of plan, so undo any move as often as you like. When you are stuck, ask Crumb "
    "for a hint and a guest is shown to the right room.");

// These counts describe the room file: one guest already placed and four to find. A different room
// needs different words here.
constexpr const char* TINY_ROOM_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "One guest is already checked in, wearing a gold ring. Can you find rooms for the other four?");

constexpr const char* TIPS_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "Begin with the smallest room, or the one with the fewest open cells: its guest has the fewest places "
    "to go. When every open cell of a room lies on one floor, that room's guest takes that floor, so cross "
    "off the rest of the floor. Every puzzle has exactly one answer, and you can always reach it by "
    "reasoning, without a single guess.");

// Question and answer share one string, split by a line break, so a single label shows both and a
// translation has to keep the break.
constexpr const char* TOUCH_ANSWER_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "Why may the rats not touch?\n"
    "Rats are friendly by day, but at night every guest wants to sleep without a neighbour's whiskers "
    "tickling through the wall. Even a shared corner is too close for a light sleeper.");

constexpr const char* GOLD_ANSWER_TEXT = QT_TRANSLATE_NOOP(
    "tuckery::Rulebook",
    "What do the gold rings mean?\n"
    "Those guests arrived early and are already settled in. They belong to the puzzle and cannot be "
    "moved, so plan around them.");

// Every heading but the first keeps a little more room above it than below, so it reads with
// the section it opens.
constexpr int SECTION_GAP = 8;

QLabel* page_heading(const QString& text, bool first = false)
{
    QLabel* heading = UI::left_aligned(UI::heading(text, HEADING_SIZE));
    heading->setContentsMargins(0, first ? 0 : SECTION_GAP, 0, 0);
    return heading;
}

QLabel* page_body(const QString& text) { return UI::left_aligned(UI::label(text, BODY_SIZE, Palette::MUTED)); }

QWidget* rule_row(const RuleRow& rule)
{
    Panel* panel = UI::panel(Palette::PAPER, 14, 7);
    QHBoxLayout* layout = UI::row(panel, 10);
    auto* diagram = new MiniDiagram(QString::fromLatin1(rule.mode));
    diagram->setFixedSize(72, 72);
    layout->addWidget(diagram);

    auto* words = new QWidget;
    QVBoxLayout* column = UI::column(words, 2);
    column->addStretch();
    const QString title = Rulebook::tr(rule.title);
    const QString detail = Rulebook::tr(rule.detail);
    column->addWidget(UI::left_aligned(UI::heading(title, RULE_TITLE_SIZE)));
    column->addWidget(UI::left_aligned(UI::label(detail, RULE_DETAIL_SIZE, Palette::MUTED)));
    column->addStretch();
    layout->addWidget(words, 1);

    // The row is announced by its title and the diagram by its detail, so the picture's meaning is
    // also there for a screen reader.
    panel->setAccessibleName(title);
    diagram->setAccessibleName(detail);
    return panel;
}

// The room in the store, or none when the file is missing, unreadable or not one JSON object.
std::optional<json> read_tutorial()
{
    // A failed read ends here, before its bytes reach the parser.
    const ResourceStore::Read read = ResourceStore::read(Rulebook::TUTORIAL_PATH);
    if (read.status != ResourceStore::Status::Ok) {
        return std::nullopt;
    }
    std::optional<json> room = Json::parse(read.bytes);
    // Valid JSON can also be a list or a bare number, while a level is read as an object, so those
    // are turned away too.
    if (!room || !room->is_object()) {
        return std::nullopt;
    }
    return room;
}

}  // namespace

Rulebook::Rulebook(QWidget* parent) : QWidget(parent)
{
    // Has to come first: it creates the board widget and the scroll area that the rest of the
    // constructor uses.
    _build();
    board_sounds_.emplace(tutorial_board_->board());

    // A hint can place the last guest, so this may run in the middle of _hint. The flag tells
    // _hint that the closing message is already up.
    tutorial_board_->board().solved.connect([this] {
        SoundEffects::play(SoundEffects::Effect::RoomSolved);
        solved_during_hint_ = true;
        _show_status(tr("Everyone checked in. Nicely done."), Palette::INK);
    });

    // The check-in text and the placing hint name either a double tap or a hold, so both are
    // worded again when the settings change.
    save_listener_.on(&SaveGame::settings_changed, [this] { _refresh_hints(); });

    _load_tutorial();
    // A swipe anywhere on the page scrolls it; the board keeps its own gestures.
    UI::pass_scroll_input(scroll_->widget(), {tutorial_board_});
}

QString Rulebook::_checkin_text()
{
    // The two texts differ in the gesture that checks a guest in; a change to the shared sentences
    // belongs in both.
    return UI::double_tap_place()
               ? tr("Tap or left-click an empty cell to mark it with an X: no guest sleeps there. Tap an X or a guest "
                    "to clear it again. Double-tap or right-click to check a guest in. Guests with a gold ring are "
                    "already checked in.")
               : tr("Tap or left-click an empty cell to mark it with an X: no guest sleeps there. Tap an X or a guest "
                    "to clear it again. Hold or right-click to check a guest in. Guests with a gold ring are already "
                    "checked in.");
}

// Ctrl+Z takes the tiny room's last move back from any control of the page, not only the board's.
void Rulebook::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        // Returning without the base class keeps the key event accepted, so it does not travel on
        // to the parent widget.
        tutorial_board_->board().undo();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Rulebook::_refresh_hints()
{
    checkin_body_->setText(_checkin_text());
    // Another message, such as the one for a solved room, stays as it is when the settings change.
    if (status_shows_hint_) {
        _show_place_hint();
    }
}

void Rulebook::_build()
{
    QVBoxLayout* layout = UI::column(this, 8);
    layout->setContentsMargins(0, UI::safe_top(), 0, UI::safe_bottom());
    layout->addWidget(PageColumn::top_row(tr("House Rules"), Qt::AlignLeft, &back_button_));
    connect(back_button_, &QPushButton::clicked, this, &Rulebook::back_pressed);

    // Building the content also sets the board, button and status members, so none of them can be
    // used before this call.
    scroll_ = PageColumn::scroll_area(_build_content());
    layout->addWidget(scroll_, 1);
}

QWidget* Rulebook::_build_content()
{
    auto* content = new QWidget;
    QVBoxLayout* column = UI::column(content, CONTENT_SPACING);
    column->setContentsMargins(UI::MARGIN, 0, UI::MARGIN, PageColumn::BOTTOM_ROOM);

    column->addWidget(page_heading(tr("Welcome to the Rat Hotel"), true));
    column->addWidget(page_body(tr(WELCOME_TEXT)));

    column->addWidget(page_heading(tr("The four house rules")));
    for (const RuleRow& rule : RULE_ROWS) {
        column->addWidget(rule_row(rule));
    }

    column->addWidget(page_heading(tr("Checking in")));
    // Kept in a member because _refresh_hints replaces its text later; the other paragraphs stay
    // as built.
    checkin_body_ = page_body(_checkin_text());
    column->addWidget(checkin_body_);
    column->addWidget(page_body(tr(ENCOURAGE_TEXT)));

    column->addWidget(page_heading(tr("Try a tiny room")));
    column->addWidget(page_body(tr(TINY_ROOM_TEXT)));

    tutorial_board_ = new BoardWidget;
    tutorial_board_->setFixedSize(BOARD_SIDE, BOARD_SIDE);
    tutorial_board_->setAccessibleName(tr("Tiny practice room"));
    column->addWidget(tutorial_board_, 0, Qt::AlignHCenter);

    auto* buttons = new QWidget;
    QHBoxLayout* button_row = UI::row(buttons, 12);
    reset_button_ = UI::button(tr("Reset"), false, BUTTON_MIN.height());
    hint_button_ = UI::button(tr("Hint"), true, BUTTON_MIN.height());
    for (KitButton* button : {reset_button_, hint_button_}) {
        button->setMinimumWidth(BUTTON_MIN.width());
        UI::set_font_size(button, BUTTON_FONT);
        button->setAccessibleName(button->text());
    }
    button_row->addStretch();
    button_row->addWidget(reset_button_);
    button_row->addWidget(hint_button_);
    button_row->addStretch();
    connect(reset_button_, &QPushButton::clicked, this, &Rulebook::_reset);
    connect(hint_button_, &QPushButton::clicked, this, &Rulebook::_hint);
    column->addWidget(buttons);

    tutorial_status_ = UI::status_line(UI::place_hint(), STATUS_SIZE, Palette::MUTED);
    // The line is created with the hint already in it, without passing through _show_place_hint,
    // so the flag is set by hand.
    status_shows_hint_ = true;
    column->addWidget(tutorial_status_);

    column->addWidget(page_heading(tr("Housekeeping tips")));
    column->addWidget(page_body(tr(TIPS_TEXT)));

    column->addWidget(page_heading(tr("Questions")));
    column->addWidget(page_body(tr(TOUCH_ANSWER_TEXT)));
    column->addWidget(page_body(tr(GOLD_ANSWER_TEXT)));
    column->addStretch();
    return content;
}

void Rulebook::_load_tutorial()
{
    // Without a readable room the board is left without a level and the rest of the page still
    // works.
    if (const std::optional<json> room = read_tutorial()) {
        tutorial_board_->board().set_level(*room);
    }
}

void Rulebook::_reset()
{
    Board& board = tutorial_board_->board();
    // The restart needs a room to go back to; the status line returns to the placing hint either
    // way.
    if (board.has_room()) {
        board_sounds_->quietly([&board] { board.restart(); });
    }
    _show_place_hint();
}

void Rulebook::_hint()
{
    // Cleared before the hint is asked for, so a true value afterwards can only come from this
    // press and not from an earlier win.
    solved_during_hint_ = false;
    const ExplainedHint::Given given = ExplainedHint::hint(*tutorial_board_, *board_sounds_);
    // The solved message is already showing, and the hint's own words would overwrite it.
    if (solved_during_hint_) {
        return;
    }
    const QString plain = given.placed ? tr("Crumb tapped the right room.") : tr("Everyone is already checked in.");
    // The hint's explanation is preferred; the plain sentence stands in when there is none, worded
    // by whether a guest was placed.
    _show_status(given.explained.value_or(plain), Palette::MUTED);
}

void Rulebook::_show_place_hint()
{
    _show_status(UI::place_hint(), Palette::MUTED);
    // Set after the call, because _show_status clears the flag; the other way round the hint would
    // no longer follow the settings.
    status_shows_hint_ = true;
}

void Rulebook::_show_status(const QString& text, const Color& color)
{
    // Any message counts as something other than the placing hint until _show_place_hint says
    // otherwise, so new messages need no extra care here.
    status_shows_hint_ = false;
    tutorial_status_->say(text, color);
}

}  // namespace tuckery
