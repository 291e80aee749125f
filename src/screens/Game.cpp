/*
 * Plays one room at a time and ties the board to the clock, the save and the win panel. Every way
 * into a room, whether daily, free, restored, restarted or next, ends in start_level(), which sets
 * the mode, loads the board and refreshes the widgets around it. From then on the board's signals
 * drive the screen: a change updates status, count and legend and saves the board, while a solve
 * stops the clock, drops the saved board, records the result and opens the win panel after a short
 * wait. win_shown_ marks the time from the solve until _clear_win(), and saving, the clock and the
 * change handler all obey it.
 */
#include "screens/Game.h"

#include "collections/Guests.h"
#include "content/FreePlay.h"
#include "content/Levels.h"
#include "core/Board.h"
#include "core/Rules.h"
#include "save/SaveGame.h"
#include "screens/ExplainedHint.h"
#include "screens/LegendChip.h"
#include "screens/RoomClock.h"
#include "screens/WinPanel.h"
#include "ui/BoardWidget.h"
#include "ui/KitButton.h"
#include "ui/MiniDiagram.h"
#include "ui/OneShot.h"
#include "ui/Panel.h"
#include "ui/ShippedText.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tuckery {
namespace {

constexpr int SIDE_MARGIN = 12;
constexpr int SECTION_GAP = 10;
constexpr int TOP_BAR_H = 44;
constexpr int ROUND_BUTTON = 44;
constexpr int ROOM_LABEL_SIZE = 18;
constexpr int TOP_BAR_SMALL = 11;
constexpr int RULE_CHIP_W = 104;
constexpr int RULE_CHIP_H = 42;
constexpr int RULE_DIAGRAM = 30;
constexpr int RULE_CAPTION_SIZE = 10;
constexpr int RULE_CAPTION_W = 58;
constexpr int RULE_GAP = 6;
constexpr int LEGEND_GAP = 6;
constexpr int BOARD_MIN = 300;
constexpr int STATUS_SIZE = 12;
// The floor for the status line; _fit_status_line() raises it when the font or a second line needs
// more.
constexpr int STATUS_MIN_H = 26;
constexpr int ACTION_H = 48;
constexpr int ACTION_FONT = 17;

// The caption is the English source text, translated when the chip is built; the diagram is the
// name handed to MiniDiagram.
struct RuleChip {
    const char* caption;
    const char* diagram;
};
// The context given to the macro must stay the one Game::tr() looks up, or the captions are shown
// untranslated.
constexpr std::array<RuleChip, 3> RULE_CHIPS = {{
    {QT_TRANSLATE_NOOP("tuckery::Game", "1 per room"), "region"},
    {QT_TRANSLATE_NOOP("tuckery::Game", "Row & col"), "row"},
    {QT_TRANSLATE_NOOP("tuckery::Game", "No touching"), "touch"},
}};

// Flags of a stored snapshot: true/false, or a number that is not zero.
bool flag_of(const json& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Any other type, such as null or a text, reads as false, so the text "true" does not switch a
    // flag on.
    return value.is_number() && Json::to_real(value) != 0.0;
}

// A snapshot: the board's state and the screen's own keys.
json snapshot_of(const Board::Saved& board, const json& room_keys)
{
    json state = board.snapshot();
    // update() overwrites keys that are already there, so on a clash of names the screen's key
    // wins over the board's.
    state.update(room_keys);
    return state;
}

// Null without a save, so callers check the type before they read the value.
json setting(const SaveGame* save, std::string_view key)
{
    return save ? save->get_setting(key) : json();
}

std::string difficulty(const SaveGame* save)
{
    const json value = setting(save, "difficulty");
    // A missing save or a value that is not a text falls back to "normal".
    return value.is_string() ? value.get<std::string>() : std::string("normal");
}

Panel* rule_chip(const RuleChip& rule)
{
    const QString caption = Game::tr(rule.caption);
    Panel* chip = UI::panel(Palette::PAPER, 12, 5);
    chip->setMinimumSize(RULE_CHIP_W, RULE_CHIP_H);
    chip->setAccessibleName(caption);
    chip->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QHBoxLayout* row = UI::row(chip, 4);
    auto* diagram = new MiniDiagram(QString::fromLatin1(rule.diagram));
    diagram->setFixedSize(RULE_DIAGRAM, RULE_DIAGRAM);
    row->addWidget(diagram, 0, Qt::AlignVCenter);
    QLabel* text = UI::left_aligned(UI::label(caption, RULE_CAPTION_SIZE, Palette::MUTED));
    text->setMinimumWidth(RULE_CAPTION_W);
    row->addWidget(text, 1);
    return chip;
}

// Hands the same button back, so a button can be made and named in one expression.
KitButton* named(KitButton* button, const QString& name)
{
    button->setAccessibleName(name);
    return button;
}

}  // namespace

Game::Game(QWidget* parent) : QWidget(parent)
{
    campaign_ = Levels::load_all();
    if (!campaign_.is_array()) {
        campaign_ = json::array();
    }
    // A working copy: free play replaces levels_ with its own list, and campaign_ stays whole to
    // go back to.
    levels_ = campaign_;
    // Must come before the rest of the constructor, which uses board_, clock_ and status_label_.
    _build();

    Board& board = board_->board();
    board_sounds_.emplace(board);
    board.changed.connect([this] { _on_changed(); });
    board.solved.connect([this] { _on_solved(); });
    board.mistake.connect([this] { _on_mistake(); });
    save_listener_.on(&SaveGame::settings_changed, [this] {
        _read_clock_settings();
        _fit_status_line();
    });
    // Taken up once the change that found the save again has been handled.
    save_listener_.on(&SaveGame::reloaded, [this] {
        // With this screen as the context object, a queued call that is still waiting is dropped
        // if the screen is destroyed first.
        QMetaObject::invokeMethod(this, &Game::_take_up_saved_board, Qt::QueuedConnection);
    });
    _read_clock_settings();
    _fit_status_line();
}

// --- Building ------------------------------------------------------------------------------------

void Game::_build()
{
    QVBoxLayout* column = UI::column(this, SECTION_GAP);
    column->setContentsMargins(SIDE_MARGIN, UI::safe_top(), SIDE_MARGIN, UI::safe_bottom());

    column->addWidget(_build_top_bar());
    column->addWidget(_build_rule_strip());

    legend_row_ = new QWidget;
    legend_row_->setObjectName(QStringLiteral("legend_row"));
    legend_row_->setFixedHeight(LegendChip::SIZE);
    auto* legend_layout = UI::row(legend_row_, LEGEND_GAP);
    legend_layout->setAlignment(Qt::AlignCenter);
    column->addWidget(legend_row_);

    board_ = new BoardWidget;
    board_->setMinimumSize(BOARD_MIN, BOARD_MIN);
    board_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Lets eventFilter() see the board's key presses before the board does, so H and undo work
    // while it has the focus.
    board_->installEventFilter(this);
    // The board is the one row with a stretch factor, so spare height goes to it.
    column->addWidget(board_, 1);
    UI::set_entry_focus(this, board_);  // the keys play from the moment the screen shows

    status_label_ = UI::status_line(tr(DEFAULT_STATUS), STATUS_SIZE, Palette::MUTED);
    status_label_->setObjectName(QStringLiteral("status_label"));
    status_label_->setMinimumHeight(STATUS_MIN_H);
    column->addWidget(status_label_);

    auto* actions = new QWidget;
    QHBoxLayout* action_row = UI::row(actions, UI::GAP);
    undo_button_ = named(UI::button(tr("Undo"), false, ACTION_H), tr("Undo"));
    hint_button_ = named(UI::button(tr("Hint"), true, ACTION_H), tr("Hint"));
    for (KitButton* button : {undo_button_, hint_button_}) {
        UI::set_font_size(button, ACTION_FONT);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        action_row->addWidget(button, 1);
    }
    connect(undo_button_, &QPushButton::clicked, this, [this] { _undo(); });
    connect(hint_button_, &QPushButton::clicked, this, [this] { _hint(); });
    column->addWidget(actions);

    // The veil covers the whole window, not just the screen's column, so it lies on the screen's
    // parent when there is one; it still shows only while this screen does.
    win_ = new WinPanel(parentWidget() ? parentWidget() : this, SIDE_MARGIN);
    connect(win_, &WinPanel::next_pressed, this, [this] { _next(); });
    connect(win_, &WinPanel::guest_book_pressed, this, &Game::guest_book_pressed);
}

QWidget* Game::_build_top_bar()
{
    auto* bar = new QWidget;
    bar->setFixedHeight(TOP_BAR_H);
    QHBoxLayout* row = UI::row(bar, 8);

    KitButton* back = named(UI::round_button(QStringLiteral("assets/icons/arrow-left.svg"), ROUND_BUTTON), tr("Back"));
    back->setFixedSize(ROUND_BUTTON, ROUND_BUTTON);
    connect(back, &QPushButton::clicked, this, [this] { _back(); });
    row->addWidget(back);

    auto* middle = new QWidget;
    QVBoxLayout* lines = UI::column(middle, 0);
    // Stands in until start_level() writes the real title, as do the count and the clock's "00:00"
    // below.
    room_label_ = UI::label(tr("Room %1").arg(1), ROOM_LABEL_SIZE);
    room_label_->setObjectName(QStringLiteral("room_label"));
    room_label_->setWordWrap(false);
    lines->addWidget(room_label_);
    auto* counts = new QWidget;
    QHBoxLayout* count_row = UI::row(counts, 10);
    count_row->setAlignment(Qt::AlignCenter);
    guest_count_ = UI::label(QStringLiteral("0 / 8"), TOP_BAR_SMALL, Palette::MUTED);
    guest_count_->setObjectName(QStringLiteral("guest_count"));
    guest_count_->setWordWrap(false);
    QLabel* clock_label = UI::status_line(QStringLiteral("00:00"), TOP_BAR_SMALL, Palette::MUTED, StatusLine::Kind::Readout);
    clock_label->setObjectName(QStringLiteral("clock"));
    clock_label->setWordWrap(false);
    // The condition under which time runs. It reads three flags of the screen, so code that
    // changes one of them must call follow() afterwards, as set_ui_paused(), _on_solved() and
    // _clear_win() do.
    clock_ = new RoomClock(clock_label, this, [this] { return room_started_ && !ui_paused_ && !win_shown_; });
    count_row->addWidget(guest_count_);
    count_row->addWidget(clock_label);
    lines->addWidget(counts);
    row->addWidget(middle, 1);

    KitButton* settings = named(UI::round_button(QStringLiteral("assets/icons/settings.svg"), ROUND_BUTTON), tr("Settings"));
    settings->setFixedSize(ROUND_BUTTON, ROUND_BUTTON);
    connect(settings, &QPushButton::clicked, this, [this] { Q_EMIT settings_pressed(); });
    row->addWidget(settings);
    return bar;
}

QWidget* Game::_build_rule_strip()
{
    // Kept as a member because start_level() shows or hides the strip for each room.
    rule_strip_ = new QWidget;
    rule_strip_->setObjectName(QStringLiteral("rule_strip"));
    QHBoxLayout* row = UI::row(rule_strip_, RULE_GAP);
    for (const RuleChip& rule : RULE_CHIPS) {
        row->addWidget(rule_chip(rule), 1);
    }
    return rule_strip_;
}

// --- Operations for the shell --------------------------------------------------------------------

void Game::start_level(int index, bool daily, const std::string& key, bool free)
{
    // Leaving free play puts the campaign list back. With free set, the list must already have
    // been made by _make_free_list(), as this method plays whatever levels_ holds.
    if (!free && levels_free_) {
        levels_ = campaign_;
        levels_free_ = false;
    }
    // An empty list would give the clamp below an upper bound of -1, under its lower bound, and
    // leave no room to read.
    if (levels_.empty()) {
        _set_status(tr("No rooms yet."), Palette::RED);
        return;
    }
    free_mode_ = free;
    // Free play wins when both are asked for, so the two modes are never on together after this.
    daily_mode_ = daily && !free;
    daily_key_ = key;
    // An index out of range lands on the nearest room: with 30 rooms, 40 becomes 29 and -1 becomes
    // 0.
    level_index_ = std::clamp(index, 0, static_cast<int>(levels_.size()) - 1);
    // A reference into levels_, so the list must not be replaced before this method is done with
    // the room.
    const json& room = levels_.at(static_cast<std::size_t>(level_index_));
    current_level_id_ = Json::to_text(Json::get(room, "id"));

    room_started_ = true;
    clock_->set_time(0);

    // Loading a room is no move of the player, so it runs inside quietly().
    board_sounds_->quietly([&] { board_->board().set_level(room); });

    const int number = level_index_ + 1;
    room_label_->setText(daily_mode_  ? tr("Daily room")
                         : free_mode_ ? tr("Free room %1").arg(number)
                                      : tr("Room %1").arg(number));

    // Closes the win of the room before. It also calls follow(), which the clock needs now that
    // room_started_ is set.
    _clear_win();
    win_->hide_new_guest();

    const std::string level = difficulty(save_);
    // Indexes 0 to 2 are the first three rooms of the list in play, so free play shows the strip
    // on its first three as well. Later rooms show it on "easy" or "zen" or as the daily room.
    rule_strip_->setVisible(level == "easy" || level == "zen" || daily_mode_ || level_index_ < 3);
    _read_clock_settings();

    const json& clues = Json::get(room, "clues");
    const bool has_clues = clues.is_array() && !clues.empty();
    _set_status(has_clues ? tr("Gold rings are already in.") : tr(DEFAULT_STATUS), Palette::MUTED);

    // Order matters: the legend must have a chip for each of this room's regions before
    // _mark_legend() sets them, and both read the board loaded above.
    _rebuild_legend();
    _mark_legend();
    _refresh_count();
}

void Game::start_daily(int index, const std::string& key) { start_level(index, true, key); }

void Game::_make_free_list(std::int64_t seed)
{
    // A snapshot stores this seed and a room index, not the rooms, so restore() relies on
    // variant() giving the same room again for the same seed and number.
    free_seed_ = seed;
    levels_ = json::array();
    const json sources = FreePlay::all_source_levels();
    for (int i = 0; i < FREE_ROOMS; ++i) {
        json room = FreePlay::variant(sources, seed, i);
        // An empty variant is left out, so the list can be shorter than FREE_ROOMS and later rooms
        // move up a place.
        if (!room.empty()) {
            levels_.push_back(std::move(room));
        }
    }
    levels_free_ = true;
}

void Game::start_free(std::int64_t seed)
{
    // The list comes first, because start_level() with free set does not build it.
    _make_free_list(seed);
    free_mode_ = true;
    daily_mode_ = false;
    daily_key_.clear();
    start_level(0, false, "", true);
}

json Game::snapshot() const { return snapshot_of(board_->board().saved(), _room_keys()); }

json Game::_room_keys() const
{
    // restore() reads these keys back by name, so a key renamed here must be renamed there too,
    // and boards already saved would no longer match.
    return {{"level_index", level_index_}, {"daily_mode", daily_mode_},   {"daily_key", daily_key_},
            {"free_mode", free_mode_},     {"free_seed", free_seed_},     {"elapsed_ms", clock_->elapsed_ms()}};
}

bool Game::restore(const json& snapshot)
{
    // Refused before anything is touched, so the room on screen stays as it was.
    if (!snapshot.is_object() || snapshot.empty()) {
        return false;
    }
    const bool free = flag_of(Json::get(snapshot, "free_mode"));
    if (free) {
        // The list is rebuilt from the seed before the index is clamped, as the clamp needs its
        // length.
        _make_free_list(Json::to_int64(Json::get(snapshot, "free_seed")));
    } else {
        levels_ = campaign_;
        levels_free_ = false;
    }
    if (levels_.empty()) {
        return false;
    }
    const int index = std::clamp(Json::to_int(Json::get(snapshot, "level_index")), 0, static_cast<int>(levels_.size()) - 1);
    // While this is set save_board() does nothing, so a change signalled during the load cannot
    // overwrite the stored board with a half-restored one.
    restoring_ = true;
    // The fresh room has to be in place first; restore_state() then puts the saved state on it.
    start_level(index, flag_of(Json::get(snapshot, "daily_mode")), Json::to_text(Json::get(snapshot, "daily_key")), free);
    bool taken = false;
    board_sounds_->quietly([&] { taken = board_->board().restore_state(snapshot); });
    restoring_ = false;
    // A refused state leaves the freshly started room on screen with its clock at zero, and the
    // caller learns of it from the result.
    if (!taken) {
        return false;
    }
    // Comes after start_level(), which sets the clock to zero. A negative stored time counts as
    // zero.
    clock_->set_time(std::max<std::int64_t>(0, Json::to_int64(Json::get(snapshot, "elapsed_ms"))));
    return true;
}

void Game::_take_up_saved_board()
{
    // No room has been started, or there is no save to read from, so there is nothing to replace.
    if (current_level_id_.empty() || !save_) {
        return;
    }
    // Only a board of the room kind in play: another day's daily board stays where it is.
    const json saved = save_->load_board(board_mode());
    if (!saved.empty() && Json::to_text(Json::get(saved, "daily_key")) == daily_key_) {
        restore(saved);
    }
}

std::string Game::board_mode() const
{
    // The mode's name is also the key its board is stored under, so the campaign, the daily room
    // and free play each keep a board of their own.
    return free_mode_ ? "free" : daily_mode_ ? "daily" : "campaign";
}

void Game::save_board()
{
    // A finished board is not stored: _on_solved() has cleared the saved one, and a later save
    // would bring it back.
    if (restoring_ || win_shown_ || !save_) {
        return;
    }
    // Must come before _room_keys() below, which copies the elapsed time into the snapshot.
    clock_->refresh();
    // The snapshot's JSON is made on the save's writer thread, from a copy of the board's state:
    // the move never waits for it.
    save_->save_board(board_mode(), [board = board_->board().saved(), keys = _room_keys()] {
        // Works on captured copies alone, so the writer thread reads neither the widgets nor this
        // screen.
        return snapshot_of(board, keys);
    });
}

void Game::clear_saved_board()
{
    if (save_) {
        // Clears the entry of the mode in play; boards saved for the other modes stay.
        save_->clear_board(board_mode());
    }
}

void Game::set_ui_paused(bool value)
{
    if (value) {
        clock_->take_time();  // the display stands still from here
    }
    // The flag is set before follow(), since the clock's running condition reads it.
    ui_paused_ = value;
    clock_->follow();
}

void Game::restart_room()
{
    clear_saved_board();
    // daily_key_ goes in by reference and is assigned to itself inside start_level(), which
    // std::string allows.
    start_level(level_index_, daily_mode_, daily_key_, free_mode_);
}

void Game::hide_win() { _clear_win(); }

Overlay* Game::overlay() const { return win_; }

std::int64_t Game::elapsed_ms() const { return clock_->elapsed_ms(); }

// --- Board signals -------------------------------------------------------------------------------

void Game::_on_changed()
{
    // After a solve the status keeps "Everyone checked in." and nothing is saved. _undo()
    // therefore clears the win before it touches the board.
    if (win_shown_) {
        return;
    }
    _set_status(tr(DEFAULT_STATUS), Palette::MUTED);
    _refresh_count();
    _mark_legend();
    save_board();
}

void Game::_on_mistake()
{
    _set_status(tr("That room's taken — undo or try again."), Palette::RED);
}

void Game::_on_solved()
{
    // A second solved signal before _clear_win() must not record the room twice.
    if (win_shown_) {
        return;
    }
    // The time is brought up to date while the clock's condition still holds; the next line ends
    // it.
    clock_->refresh();
    win_shown_ = true;
    const unsigned serial = ++win_serial_;
    clock_->follow();
    UI::haptic(true);
    // Daily and free rooms never count as the last one, even at the end of their list. In a
    // campaign of 40 rooms this is index 39.
    const bool last_campaign_room = !daily_mode_ && !free_mode_ && level_index_ + 1 == static_cast<int>(levels_.size());
    SoundEffects::play(last_campaign_room ? SoundEffects::Effect::CampaignFinished : SoundEffects::Effect::RoomSolved);
    clear_saved_board();
    _set_status(tr("Everyone checked in."), Palette::INK);
    _mark_legend();

    win_->hide_new_guest();
    const std::int64_t elapsed = clock_->elapsed_ms();
    const QString clock = RoomClock::format(elapsed);
    const int number = level_index_ + 1;
    if (daily_mode_) {
        // The save takes whole seconds, so 61500 ms is stored as 61. Without a save the result is
        // false and the replay wording is used.
        const bool extended = save_ && save_->complete_daily(daily_key_, static_cast<int>(elapsed / 1000));
        _story_visit(number);
        const int streak = save_ ? save_->daily_streak() : 0;
        // The time shows on the solve that counts as on a replay, as every other win shows it.
        const QString detail =
            extended ? tr("Streak: %n day(s) · %1", nullptr, streak) : tr("Replay · %n day(s) · %1", nullptr, streak);
        // tr() has already put the streak in for %n; the %1 that is left takes the clock's text
        // here.
        win_->set_result(tr("Daily room complete!"), detail.arg(clock), tr("Back to lobby"));
    } else if (free_mode_) {
        // Free play records nothing: neither a completed room nor a guest's visit.
        win_->set_result(tr("Free room complete!"), tr("No progress saved · %1").arg(clock), tr("Next room"));
    } else {
        win_->set_result(tr("Everyone checked in!"), tr("Room %1 · %2").arg(number).arg(clock), tr("Next room"));
        // Must run before _story_visit(), which records a visit only for a guest that is unlocked,
        // and this call may be what unlocks the guest.
        const std::string unlocked = save_ ? save_->complete_room(current_level_id_, number) : std::string();
        json guest = _story_visit(number);
        if (!unlocked.empty()) {
            // The room's own guest is shown when its visit was recorded; otherwise the record is
            // looked up by the unlocked id.
            win_->show_new_guest(guest.empty() ? Guests::by_id(unlocked) : guest, unlocked);
        }
    }

    OneShot::after(this, WIN_DELAY_MS, [this, serial] {
        // A solve gets serial 1, the player undoes it and solves again within the 450 ms for
        // serial 2: the first wait finds 1 against 2 and does nothing. An undo alone is caught by
        // win_shown_.
        if (win_shown_ && serial == win_serial_) {
            _open_win();
        }
    });
}

// The room's guest gets a visit when it is checked in; the guest record, or empty.
json Game::_story_visit(int room_number)
{
    const json guest = Guests::for_room(room_number);
    const std::string id = Json::to_text(Json::get(guest, "id"));
    // An empty object tells the caller that no visit was recorded, be it for want of a save, a
    // guest or the unlock.
    if (!save_ || id.empty() || !save_->is_guest_unlocked(id)) {
        return json::object();
    }
    save_->record_guest_visit(id);
    return guest;
}

void Game::_open_win()
{
    if (isVisible()) {
        win_->open_fitted();
    } else {
        win_parked_ = true;  // the wait ended while another screen shows
    }
}

void Game::_clear_win()
{
    // Lowering this also disarms a wait that is still running, as its callback checks the flag
    // before it opens the panel.
    win_shown_ = false;
    win_parked_ = false;
    win_->close();
    clock_->follow();
}

// --- Buttons and keys ----------------------------------------------------------------------------

void Game::_undo()
{
    // Comes before the undo, because _on_changed() ignores changes while a win is shown and the
    // board taken back would not be saved.
    _clear_win();
    board_->board().undo();
}

void Game::_hint()
{
    const ExplainedHint::Given given = ExplainedHint::hint(*board_, *board_sounds_);
    if (win_shown_) {
        return;  // the hint solved the room, and the win says so
    }
    const QString plain = given.placed ? tr("Crumb found a guest.") : tr("Everyone is already checked in.");
    // Written after the hint has changed the board, as _on_changed() puts the default line back.
    _set_status(given.explained.value_or(plain), Palette::MUTED);
}

void Game::_next()
{
    // At index 29 of 30 rooms the test is 30 < 30, so the last room leads back, as the daily room
    // does.
    if (!daily_mode_ && level_index_ + 1 < static_cast<int>(levels_.size())) {
        start_level(level_index_ + 1, false, "", free_mode_);
        return;
    }
    _back();
}

void Game::_back()
{
    _clear_win();
    Q_EMIT back_pressed();
}

// "H" asks for a hint and Ctrl+Z takes the last move back, from the board or any control of the
// screen, never through a layer over them.
bool Game::_screen_key(const QKeyEvent* event)
{
    // Shift is not in the mask, so Shift+H still asks for a hint while Ctrl+H does not. A held H
    // gives one hint, but a held undo key goes on repeating.
    constexpr Qt::KeyboardModifiers CHORDS = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool undo = event->matches(QKeySequence::Undo);
    const bool hint = event->key() == Qt::Key_H && !(event->modifiers() & CHORDS) && !event->isAutoRepeat();
    if (!undo && !hint) {
        return false;
    }
    if (win_->is_open() || ui_paused_) {
        return true;  // taken, so nothing beneath acts on it either
    }
    if (undo) {
        _undo();
    } else {
        _hint();
    }
    return true;
}

void Game::keyPressEvent(QKeyEvent* event)
{
    // Qt passes a key that a focused child ignores up to its parent, which is how keys pressed on
    // the buttons arrive here.
    if (!_screen_key(event)) {
        QWidget::keyPressEvent(event);
    }
}

bool Game::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so the board does not handle the same key as well.
    if (watched == board_ && event->type() == QEvent::KeyPress && _screen_key(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- What the screen shows -----------------------------------------------------------------------

void Game::_set_status(const QString& text, const Color& color)
{
    status_label_->say(text, color);
}

void Game::_refresh_count()
{
    const Board& board = board_->board();
    // %n becomes the board's size and %1 the guests placed: three guests on a board of eight read
    // "3 / 8 guests".
    const QString text = tr("%1 / %n guests", nullptr, board.n()).arg(Rules::count_rats(board.cells()));
    if (guest_count_->text() != text) {
        guest_count_->setText(text);
    }
}

void Game::_rebuild_legend()
{
    const Board& board = board_->board();
    const std::vector<std::string>& rats = board.region_rats();
    QLayout* layout = legend_row_->layout();
    // Chips are reused from room to room: going from eight regions to six deletes two, and going
    // back adds two. Deleting a widget also takes it out of its layout.
    while (legend_.size() > rats.size()) {
        delete legend_.back();
        legend_.pop_back();
    }
    while (legend_.size() < rats.size()) {
        auto* chip = new LegendChip;
        layout->addWidget(chip);
        legend_.push_back(chip);
    }
    const std::map<int, QImage>& textures = board_->region_textures();
    for (std::size_t label = 0; label < rats.size(); ++label) {
        const json guest = Guests::by_id(rats[label]);
        const QString name = ShippedText::of(ShippedText::GUESTS, guest, "name", QString::fromStdString(rats[label]));
        // A region without a texture gets a null image and still gets its name.
        const auto texture = textures.find(static_cast<int>(label));
        legend_[label]->set_region(static_cast<int>(label), texture != textures.end() ? texture->second : QImage(),
                                   name);
    }
}

void Game::_mark_legend()
{
    const Board& board = board_->board();
    // One flag per chip, all false at first, so a chip whose guest has been taken off is unmarked
    // again below.
    std::vector<bool> taken(legend_.size(), false);
    const Grid& cells = board.cells();
    const Grid& regions = board.regions();
    for (std::size_t r = 0; r < cells.size() && r < regions.size(); ++r) {
        for (std::size_t c = 0; c < cells[r].size() && c < regions[r].size(); ++c) {
            const int label = regions[r][c];
            // Region labels are used as indexes into the chips, so a negative label or one past
            // the last chip is skipped.
            if (cells[r][c] == Board::RAT && label >= 0 && static_cast<std::size_t>(label) < taken.size()) {
                taken[static_cast<std::size_t>(label)] = true;
            }
        }
    }
    for (std::size_t i = 0; i < legend_.size(); ++i) {
        legend_[i]->set_taken(taken[i]);
    }
}

// --- The clock -----------------------------------------------------------------------------------

void Game::_read_clock_settings()
{
    const json timer = setting(save_, "show_timer");
    // The timer is hidden by a stored false or by "zen"; a missing or odd value leaves it on.
    clock_->set_shown((!timer.is_boolean() || timer.get<bool>()) && difficulty(save_) != "zen");
}

// Explained hints speak in sentences that may take two lines; room for both is kept while they
// are on, so the board does not move each time one wraps.
void Game::_fit_status_line()
{
    const int lines = UI::setting_on("explain_hints") ? 2 : 1;
    const int line = int(std::ceil(QFontMetricsF(status_label_->font()).height()));  // laid-out lines take whole pixels
    status_label_->setMinimumHeight(std::max(STATUS_MIN_H, lines * line));
}

// A press beside the board gives the keys back to it.
void Game::mousePressEvent(QMouseEvent* event)
{
    board_->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void Game::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (win_parked_) {
        // Lowered before _open_win(), which may raise it again if the screen is not visible.
        win_parked_ = false;
        if (win_shown_) {
            _open_win();
        }
    }
    clock_->follow();
}

void Game::hideEvent(QHideEvent* event)
{
    // Taken first, so the time up to this moment is counted before the screen goes.
    clock_->take_time();
    QWidget::hideEvent(event);
    // Another screen in front (the Guest Book from the overlay): the overlay waits for our return.
    if (win_->parentWidget() != this && win_->is_open()) {
        // A panel lying on this screen's parent would stay visible over the next screen, while one
        // lying on this screen is hidden along with it. win_shown_ stays set, so the clock keeps
        // still and showEvent() can open the panel again.
        win_->close();
        win_parked_ = true;
    }
    clock_->follow();
}

}  // namespace tuckery
