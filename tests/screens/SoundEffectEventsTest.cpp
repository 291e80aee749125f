// The shell's sound effects: loaded once the first frame is painted, then played at the events
// of play, through a recorder that stands in for the sound device.

#include "ShellFixture.h"

#include "core/Board.h"
#include "screens/ElidedButton.h"
#include "screens/Home.h"
#include "screens/Rulebook.h"
#include "screens/SettingsSheet.h"
#include "screens/Streak.h"
#include "ui/BoardWidget.h"
#include "ui/SoundEffects.h"
#include "ui/Switch.h"

#include "../ui/Pixels.h"

#include <QScrollArea>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tuckery {

void PrintTo(SoundEffects::Effect effect, std::ostream* out) { *out << SoundEffects::name(effect); }

namespace {

using Effect = SoundEffects::Effect;
using Played = std::vector<std::pair<Effect, float>>;

class SoundEffectEventsTest : public testing::ShellFixture {
public:
    // The table's steps below act through these.
    using ShellFixture::button;
    using ShellFixture::click;
    using ShellFixture::press_back;
    using ShellFixture::save;
    using ShellFixture::shell;

    SoundEffectEventsTest()
    {
        SoundEffects::set_test_recorder([this](Effect effect, float gain) { played.emplace_back(effect, gain); });
    }
    ~SoundEffectEventsTest() override { SoundEffects::set_test_recorder({}); }

    // --- The rulebook's tiny room, played with real input ---------------------------------------
    Board& tutorial() { return shell->rulebook()->tutorial_board()->board(); }
    void open_rules()
    {
        shell->show_screen(QStringLiteral("rules"));
        shell->rulebook()->scroll()->ensureWidgetVisible(shell->rulebook()->tutorial_board(), 0, 0);
        QApplication::processEvents();
        testing::render(*shell->rulebook()->tutorial_board());
    }
    QPoint centre(Cell cell)
    {
        const RectF r = tutorial()._cell_rect(cell.row, cell.col);
        return QPoint(int(r.x + r.w / 2), int(r.y + r.h / 2));
    }
    // In double-tap mode a tap waits out the double-tap gap before it marks.
    void tap(Cell cell)
    {
        QTest::mouseClick(shell->rulebook()->tutorial_board(), Qt::LeftButton, {}, centre(cell));
        clock.advance_ms(Board::DOUBLE_TAP_MS + 1);
        tutorial().frame_step(0.016);
    }
    void check_in(Cell cell) { QTest::mouseClick(shell->rulebook()->tutorial_board(), Qt::RightButton, {}, centre(cell)); }

    Played played;
};

TEST_F(SoundEffectEventsTest, TheClipsLoadOnceTheFirstFrameIsPainted)
{
    Main& shell = start();
    ASSERT_NE(shell.sound_effects(), nullptr);
    shell.repaint();
    QApplication::processEvents();
    for (std::size_t i = 0; i < SoundEffects::COUNT; ++i) {
        EXPECT_TRUE(shell.sound_effects()->loaded(static_cast<Effect>(i))) << SoundEffects::name(static_cast<Effect>(i));
    }
}

// --- Each event and the effect it plays ----------------------------------------------------------

using Step = std::function<void(SoundEffectEventsTest&)>;

struct EventCase {
    const char* name;
    Step setup;
    Step act;
    std::vector<Effect> effects;
};

// The tiny room's solution, one guest a row; row 2's is its clue.
constexpr Cell SOLUTION[] = {{0, 2}, {1, 4}, {3, 3}, {4, 0}};

const Step NOTHING = [](SoundEffectEventsTest&) {};
const Step ALL_BUT_ONE_GUEST = [](SoundEffectEventsTest& t) {
    t.open_rules();
    for (std::size_t i = 0; i + 1 < std::size(SOLUTION); ++i) {
        t.check_in(SOLUTION[i]);
    }
};

const EventCase EVENTS[] = {
    {"a_kit_button_taps", NOTHING, [](auto& t) { t.click(t.button(t.shell->home(), QStringLiteral("House Rules"))); }, {Effect::Tap}},
    {"a_switch_taps", [](auto& t) { t.shell->open_settings(QStringLiteral("home")); },
     [](auto& t) { t.click(t.shell->settings_sheet()->toggles().value(QStringLiteral("show_timer"))); }, {Effect::Tap}},
    {"a_layer_whooshes_as_it_opens", NOTHING, [](auto& t) { t.press_back(); }, {Effect::Whoosh}},
    {"a_layer_whooshes_as_it_closes", [](auto& t) { t.press_back(); }, [](auto& t) { t.press_back(); }, {Effect::Whoosh}},
    {"a_cross_ticks", [](auto& t) { t.open_rules(); }, [](auto& t) { t.tap({0, 0}); }, {Effect::CrossMarked}},
    {"a_cleared_cross_ticks_softer",
     [](auto& t) {
         t.open_rules();
         t.tap({0, 0});
     },
     [](auto& t) { t.tap({0, 0}); }, {Effect::CrossCleared}},
    {"a_guest_checked_in_plucks", [](auto& t) { t.open_rules(); }, [](auto& t) { t.check_in({0, 2}); }, {Effect::GuestPlaced}},
    {"a_guest_cleared_ticks_softer",
     [](auto& t) {
         t.open_rules();
         t.check_in({0, 2});
     },
     [](auto& t) { t.tap({0, 2}); }, {Effect::CrossCleared}},
    {"a_guest_that_breaks_a_rule_sounds_the_low_note", [](auto& t) { t.open_rules(); },
     [](auto& t) { t.check_in({2, 0}); }, {Effect::Mistake}},
    {"a_hint_sparkles", [](auto& t) { t.open_rules(); }, [](auto& t) { t.click(t.shell->rulebook()->hint_button()); },
     {Effect::Hint, Effect::Tap}},
    {"a_hint_that_solves_the_room_chimes_instead",
     ALL_BUT_ONE_GUEST,
     [](auto& t) { t.click(t.shell->rulebook()->hint_button()); }, {Effect::RoomSolved, Effect::Tap}},
    {"the_solving_guest_chimes",
     ALL_BUT_ONE_GUEST,
     [](auto& t) { t.check_in(SOLUTION[std::size(SOLUTION) - 1]); }, {Effect::RoomSolved}},
    {"the_seven_day_gift_rings_its_bell",
     [](auto& t) {
         t.save->daily_data()["best_streak"] = 7;
         t.shell->show_screen(QStringLiteral("streak"));
         t.shell->streak()->refresh();
     },
     [](auto& t) { t.click(t.shell->streak()->claim_button()); }, {Effect::RewardClaimed, Effect::Tap}},
    {"a_hotel_event_gift_rings_its_bell",
     [](auto& t) {
         for (const char* day : {"2026-12-28", "2026-12-29", "2026-12-30"}) {
             t.save->record_daily_event_progress(day);
         }
         t.click(t.shell->home()->event_button());
     },
     [](auto& t) { t.click(t.shell->home()->claim_button()); }, {Effect::RewardClaimed, Effect::Tap}},
};

struct Level {
    const char* name;
    bool on;
    double volume;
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
        data_dir = fresh.path();
        start();
        shell->sound_effects()->load();
        event.setup(*this);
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
        shell.reset();
        save.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SoundEffectEvents, ::testing::ValuesIn(EVENTS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
