// The shell's sound effects: loaded once the first frame is painted, then played at the events
// of play, through a recorder that stands in for the sound device.

#include "ShellFixture.h"

#include "core/Board.h"
#include "screens/ElidedButton.h"
#include "screens/Game.h"
#include "screens/Home.h"
#include "screens/Rulebook.h"
#include "screens/SettingsSheet.h"
#include "screens/Streak.h"
#include "ui/BoardWidget.h"
#include "ui/OneShot.h"
#include "ui/SoundEffects.h"
#include "ui/Switch.h"

#include "../ui/Pixels.h"

#include <QScrollArea>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tuckery {

// GoogleTest finds PrintTo through the namespace of the value it prints, so this one stands
// outside the unnamed namespace. With it, a failed comparison shows effects by name.
void PrintTo(SoundEffects::Effect effect, std::ostream* out) { *out << SoundEffects::name(effect); }

namespace {

using Effect = SoundEffects::Effect;
using Played = std::vector<std::pair<Effect, float>>;

// The steps are lambdas outside the class and can't reach protected members, so the using lines
// make the fixture's own members public here.
class SoundEffectEventsTest : public testing::ShellFixture {
public:
    // The table's steps below act through these.
    using ShellFixture::button;
    using ShellFixture::click;
    using ShellFixture::press_back;
    using ShellFixture::save;
    using ShellFixture::shell;

    // The recorder captures this and is in place before any shell exists, as shells are made only
    // later, by start().
    SoundEffectEventsTest()
    {
        SoundEffects::set_test_recorder([this](Effect effect, float gain) { played.emplace_back(effect, gain); });
    }
    // This body runs before played is destroyed and before the base destructor, which drops the
    // shell and fires the held waits. A sound played during that teardown therefore can't be
    // written to a dead vector.
    ~SoundEffectEventsTest() override { SoundEffects::set_test_recorder({}); }

    // --- The two boards, played with real input ---------------------------------------------------
    BoardWidget* tutorial() const { return shell->rulebook()->tutorial_board(); }
    BoardWidget* game_board() const { return shell->game()->board_widget(); }
    // The board is scrolled into view and the waiting events are handled before a step asks
    // centre() for a cell, so clicks aim at the board as it now lies.
    void open_rules() const
    {
        shell->show_screen(QStringLiteral("rules"));
        shell->rulebook()->scroll()->ensureWidgetVisible(tutorial(), 0, 0);
        QApplication::processEvents();
        testing::render(*tutorial());
    }
    // The index counts from zero: 0 is room 1, and the last campaign room is the campaign's size
    // less one.
    void play_room(int index) const
    {
        shell->show_screen(QStringLiteral("game"));
        shell->game()->start_level(index);
        QApplication::processEvents();
        testing::render(*game_board());
    }
    static QPoint centre(BoardWidget* widget, Cell cell)
    {
        // The rectangle is in floats and the click needs whole pixels, so the centre is cut down:
        // x 10 and width 35 give 27.5, hence 27.
        const RectF r = widget->board()._cell_rect(cell.row, cell.col);
        return QPoint(int(r.x + r.w / 2), int(r.y + r.h / 2));
    }
    // In double-tap mode a tap waits out the double-tap gap before it marks.
    void tap(BoardWidget* widget, Cell cell)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, centre(widget, cell));
        // The clock is the test's own, so the gap passes without real waiting. One millisecond
        // more lands beyond the gap instead of on its edge, and the frame step lets the board act
        // on it. It also keeps a second tap() on the same cell from counting as a double tap.
        clock.advance_ms(Board::DOUBLE_TAP_MS + 1);
        widget->board().frame_step(0.016);
    }
    // A right click places the guest at once, so unlike tap() this needs no clock advance or frame
    // step.
    static void check_in(BoardWidget* widget, Cell cell) { QTest::mouseClick(widget, Qt::RightButton, {}, centre(widget, cell)); }
    static void undo_key(QWidget* control) { QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier); }
    // The solution's cells that have no guest yet, in row order.
    static std::vector<Cell> missing_guests(BoardWidget* widget)
    {
        const Board& board = widget->board();
        std::vector<Cell> missing;
        for (int row = 0; row < board.n(); ++row) {
            // The solution holds one column for each row: if its entry 1 is 3, the guest of row 1
            // belongs in cell {1, 3}.
            const Cell cell{row, board.solution()[std::size_t(row)]};
            if (board.cell(cell) != Board::RAT) {
                missing.push_back(cell);
            }
        }
        return missing;
    }
    // Checks in every guest of the solution but the last, which is left for the solving move.
    static void all_guests_but_one(BoardWidget* widget)
    {
        std::vector<Cell> missing = missing_guests(widget);
        // At least one guest must be missing, as pop_back() on an empty vector is undefined. With
        // rows 0, 1 and 3 missing, rows 0 and 1 are filled and row 3 is left.
        missing.pop_back();
        for (const Cell cell : missing) {
            check_in(widget, cell);
        }
    }
    // The list is worked out afresh, so after all_guests_but_one() it holds just the solving cell.
    // On a solved board it would be empty and back() undefined.
    static void last_guest(BoardWidget* widget) { check_in(widget, missing_guests(widget).back()); }

    Played played;
};

TEST_F(SoundEffectEventsTest, TheClipsLoadOnceTheFirstFrameIsPainted)
{
    Main& shell = start();
    ASSERT_NE(shell.sound_effects(), nullptr);
    shell.repaint();
    QApplication::processEvents();
    // The cast from an index relies on the effects being numbered from 0 to COUNT - 1 without
    // gaps.
    for (std::size_t i = 0; i < SoundEffects::COUNT; ++i) {
        EXPECT_TRUE(shell.sound_effects()->loaded(static_cast<Effect>(i))) << SoundEffects::name(static_cast<Effect>(i));
    }
}

// --- Each event and the effect it plays ----------------------------------------------------------

using Step = std::function<void(SoundEffectEventsTest&)>;

// The setup brings the shell to the moment before the event, and what it plays is thrown away.
// Only the sounds of act are compared, and effects lists them in the exact order they must come.
// The name also becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
struct EventCase {
    const char* name;
    Step setup;
    Step act;
    std::vector<Effect> effects;
};

using T = SoundEffectEventsTest;

// These shared steps must stay above EVENTS: globals in one source file are initialized from top
// to bottom, and the table copies them as it is built.
const Step NOTHING = [](T&) {};
const Step IN_THE_RULES = [](T& t) { t.open_rules(); };
const Step IN_ROOM_1 = [](T& t) { t.play_room(0); };

// Next to the tutorial's clue at row 2, column 1, and next to room 1's first clue.
constexpr Cell BESIDE_THE_TUTORIALS_CLUE = {2, 0};
Cell beside_the_first_clue(BoardWidget* widget)
{
    // The neighbour is in the clue's own row and always on the board: a clue at {2, 1} gives {2,
    // 0}, and one at {3, 0} has nothing to its left and gives {3, 1}. A room without clues makes
    // at() throw.
    const Cell clue = widget->board().clues().at(0);
    return {clue.row, clue.col == 0 ? 1 : clue.col - 1};
}

// Where a button click also causes something else, Tap stands last, because the kit plays it after
// the click's own work. An empty list means the event must be silent.
const EventCase EVENTS[] = {
    // The kit.
    {"a_kit_button_taps", NOTHING, [](T& t) { t.click(t.button(t.shell->home(), QStringLiteral("House Rules"))); }, {Effect::Tap}},
    {"a_switch_taps", [](T& t) { t.shell->open_settings(QStringLiteral("home")); },
     [](T& t) { t.click(t.shell->settings_sheet()->toggles().value(QStringLiteral("show_timer"))); }, {Effect::Tap}},
    {"a_layer_whooshes_as_it_opens", NOTHING, [](T& t) { t.press_back(); }, {Effect::Whoosh}},
    {"a_layer_whooshes_as_it_closes", [](T& t) { t.press_back(); }, [](T& t) { t.press_back(); }, {Effect::Whoosh}},
    {"a_layer_opens_without_a_whoosh_while_motion_is_reduced", [](T& t) { t.save->set_setting("reduce_motion", true); },
     [](T& t) { t.press_back(); }, {}},
    {"the_settings_sheet_whooshes_as_it_opens", NOTHING, [](T& t) { t.click(t.shell->home()->settings_button()); },
     {Effect::Whoosh, Effect::Tap}},
    {"the_settings_sheet_whooshes_as_it_closes", [](T& t) { t.shell->open_settings(QStringLiteral("home")); },
     [](T& t) { t.press_back(); }, {Effect::Whoosh}},

    // The rulebook's tiny room.
    {"a_cross_ticks", IN_THE_RULES, [](T& t) { t.tap(t.tutorial(), {0, 0}); }, {Effect::CrossMarked}},
    {"a_cleared_cross_ticks_softer",
     [](T& t) {
         t.open_rules();
         // The first tap leaves a cross and its tick is dropped with the setup, so the tap in act
         // meets a marked cell and clears it.
         t.tap(t.tutorial(), {0, 0});
     },
     [](T& t) { t.tap(t.tutorial(), {0, 0}); }, {Effect::CrossCleared}},
    {"a_guest_checked_in_plucks", IN_THE_RULES, [](T& t) { T::check_in(t.tutorial(), {0, 2}); }, {Effect::GuestPlaced}},
    {"a_guest_cleared_ticks_softer",
     [](T& t) {
         t.open_rules();
         T::check_in(t.tutorial(), {0, 2});
     },
     [](T& t) { t.tap(t.tutorial(), {0, 2}); }, {Effect::CrossCleared}},
    {"a_guest_that_breaks_a_rule_sounds_the_low_note", IN_THE_RULES,
     [](T& t) { T::check_in(t.tutorial(), BESIDE_THE_TUTORIALS_CLUE); }, {Effect::Mistake}},
    {"a_hint_sparkles", IN_THE_RULES, [](T& t) { t.click(t.shell->rulebook()->hint_button()); }, {Effect::Hint, Effect::Tap}},
    {"a_hint_that_solves_the_room_chimes_instead",
     [](T& t) {
         t.open_rules();
         // With a single guest missing, the hint fills the last place, and RoomSolved is expected
         // in place of Hint.
         T::all_guests_but_one(t.tutorial());
     },
     [](T& t) { t.click(t.shell->rulebook()->hint_button()); }, {Effect::RoomSolved, Effect::Tap}},
    {"the_solving_guest_chimes",
     [](T& t) {
         t.open_rules();
         T::all_guests_but_one(t.tutorial());
     },
     [](T& t) { T::last_guest(t.tutorial()); }, {Effect::RoomSolved}},
    {"reset_only_taps",
     [](T& t) {
         t.open_rules();
         t.tap(t.tutorial(), {0, 0});
     },
     [](T& t) { t.click(t.shell->rulebook()->reset_button()); }, {Effect::Tap}},
    {"ctrl_z_in_the_tiny_room_is_as_quiet_as_reset",
     [](T& t) {
         t.open_rules();
         // There has to be a mark to take back, or the silence would prove nothing. The key goes
         // to the hint button, so it must work with the focus off the board.
         t.tap(t.tutorial(), {0, 0});
     },
     [](T& t) { T::undo_key(t.shell->rulebook()->hint_button()); }, {}},

    // The game screen.
    {"a_cross_in_a_room_ticks", IN_ROOM_1, [](T& t) { t.tap(t.game_board(), T::missing_guests(t.game_board()).front()); },
     {Effect::CrossMarked}},
    {"a_guest_in_a_room_plucks", IN_ROOM_1, [](T& t) { T::check_in(t.game_board(), T::missing_guests(t.game_board()).front()); },
     {Effect::GuestPlaced}},
    {"a_guest_in_a_taken_room_sounds_the_low_note", IN_ROOM_1,
     [](T& t) { T::check_in(t.game_board(), beside_the_first_clue(t.game_board())); }, {Effect::Mistake}},
    {"a_room_hint_sparkles", IN_ROOM_1, [](T& t) { t.click(t.button(t.shell->game(), QStringLiteral("Hint"))); },
     {Effect::Hint, Effect::Tap}},
    {"undo_only_taps",
     [](T& t) {
         t.play_room(0);
         T::check_in(t.game_board(), T::missing_guests(t.game_board()).front());
     },
     [](T& t) { t.click(t.button(t.shell->game(), QStringLiteral("Undo"))); }, {Effect::Tap}},
    {"ctrl_z_on_the_board_is_as_quiet_as_undo",
     [](T& t) {
         t.play_room(0);
         T::check_in(t.game_board(), T::missing_guests(t.game_board()).front());
     },
     [](T& t) { T::undo_key(t.game_board()); }, {}},
    {"a_solved_room_chimes",
     [](T& t) {
         t.play_room(0);
         T::all_guests_but_one(t.game_board());
     },
     [](T& t) { T::last_guest(t.game_board()); }, {Effect::RoomSolved}},
    {"the_win_overlay_opens_without_a_whoosh",
     [](T& t) {
         t.play_room(0);
         T::all_guests_but_one(t.game_board());
         // The room is solved in the setup, so its chime is not counted. The overlay waits on a
         // held one-shot, which act fires by hand.
         T::last_guest(t.game_board());
     },
     [](T&) { OneShot::fire_all(); }, {}},
    {"the_last_campaign_room_chimes_bigger",
     [](T& t) {
         // The save is fresh and no other room is solved, so it is this room's place at the end of
         // the campaign that brings the bigger chime.
         t.play_room(static_cast<int>(t.shell->game()->campaign().size()) - 1);
         T::all_guests_but_one(t.game_board());
     },
     [](T& t) { T::last_guest(t.game_board()); }, {Effect::CampaignFinished}},

    // Gifts.
    {"the_seven_day_gift_rings_its_bell",
     [](T& t) {
         // The streak is written straight into the save, so refresh() has to follow for the screen
         // to take it up before the claim.
         t.save->daily_data()["best_streak"] = 7;
         t.shell->show_screen(QStringLiteral("streak"));
         t.shell->streak()->refresh();
     },
     [](T& t) { t.click(t.shell->streak()->claim_button()); }, {Effect::RewardClaimed, Effect::Tap}},
    {"a_hotel_event_gift_rings_its_bell",
     [](T& t) {
         // The three days run up to the fixture's date, 2026-12-30.
         for (const char* day : {"2026-12-28", "2026-12-29", "2026-12-30"}) {
             t.save->record_daily_event_progress(day);
         }
         t.click(t.shell->home()->event_button());
     },
     [](T& t) { t.click(t.shell->home()->claim_button()); }, {Effect::RewardClaimed, Effect::Tap}},
};

struct Level {
    const char* name;
    bool on;
    double volume;
    // The gain the recorder should get. Volume 0 still plays, at 0.001, so the effect is heard
    // there too. While switched off nothing should be recorded, so that row's gain is not
    // compared.
    float gain;
};

const Level LEVELS[] = {
    {"switched_off", false, 1.0, 0.0f},
    {"at_volume_0", true, 0.0, 0.001f},
    {"at_volume_half", true, 0.5, 0.5f},
    {"at_volume_1", true, 1.0, 1.0f},
};

void PrintTo(const EventCase& c, std::ostream* out) { *out << c.name; }

class SoundEffectEvents : public SoundEffectEventsTest, public ::testing::WithParamInterface<EventCase> {};

// Each level from a fresh save and shell, as a player would meet the event.
TEST_P(SoundEffectEvents, PlaysItsEffectsAtTheSettingsVolumeAndNoneWhileSwitchedOff)
{
    const EventCase& event = GetParam();
    for (const Level& level : LEVELS) {
        SCOPED_TRACE(level.name);
        const testing::TempDir fresh;
        // This must come before start(), which opens the save in data_dir.
        data_dir = fresh.path();
        start();
        // Loading here means no case depends on when the first paint happens.
        shell->sound_effects()->load();
        event.setup(*this);
        // Taps still pending from the setup are played now, so that the clear() below removes them
        // too. The sound settings change only after this, so the setup runs at the defaults.
        QApplication::processEvents();
        save->set_setting("sfx", level.on);
        save->set_setting("sfx_volume", level.volume);
        played.clear();

        event.act(*this);
        QApplication::processEvents();  // the kit's taps come once a click's own work is done
        std::vector<Effect> heard;
        for (const auto& [effect, gain] : played) {
            heard.push_back(effect);
            EXPECT_NEAR(gain, level.gain, 1e-5);
        }
        EXPECT_EQ(heard, level.on ? event.effects : std::vector<Effect>{});
        // Both go before the loop's end deletes the folder they were using, the shell first, in
        // the same order as the fixture's destructor.
        shell.reset();
        save.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SoundEffectEvents, ::testing::ValuesIn(EVENTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
