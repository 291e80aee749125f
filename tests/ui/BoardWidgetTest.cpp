/*
 * Plays mouse gestures, frames and setting changes on a board widget, then checks cell states,
 * signals, vibration pulses and the colours of rendered pixels. build() comes first in most tests:
 * it makes the optional save, the widget and the room, and renders once so that clicks meet a
 * laid-out grid. Two kinds of time are kept apart: the manual clock ages a pending tap, while
 * seconds passed to the frame clock feed holds, pops and fades. The guest cache and the vibration
 * motor outlive a single test, so the fixtures put them back.
 */
#include "ui/BoardWidget.h"

#include "collections/Guests.h"
#include "content/Levels.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Palette.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/FrameClock.h"
#include "ui/UI.h"
#include "ui/Vibration.h"

#include "BoardRoom.h"
#include "Pixels.h"

#include <QApplication>
#include <QBuffer>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tuckery {
namespace {

using tuckery::testing::TempDir;

using tuckery::testing::A;
using tuckery::testing::AUTO_CROSSED;
using tuckery::testing::B;
using tuckery::testing::centre;
using tuckery::testing::CLUE;
using tuckery::testing::test_room;

// Encodes a flat 32 × 32 picture in memory. One colour throughout means that scaling cannot change
// what a probe finds, and the ARGB format keeps the alpha of a see-through test picture.
QByteArray png(const Color& colour)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(UI::qcolor(colour));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

using tuckery::testing::near;
using tuckery::testing::over;

constexpr Color RAT_FUR = Color::hex(0x8f6a4a);

BoardSettings double_tap_mode()
{
    BoardSettings settings;
    settings.double_tap_place = true;
    return settings;
}

class BoardWidgetTest : public ::testing::Test {
protected:
    // The guest catalogue is cached beyond one test while each test has its own resource store, so
    // the cache is emptied at both ends. The members are built before this body runs and destroyed
    // after the destructor's body, so both calls happen with the test's own store in place.
    BoardWidgetTest() { Guests::reset_cache(); }
    ~BoardWidgetTest() override { Guests::reset_cache(); }

    // With settings, a save service holding them runs first; without, there is none.
    void build(std::optional<BoardSettings> settings = std::nullopt, QSize size = {640, 640})
    {
        // The save has to exist and hold its settings before the widget is built, as that is when
        // the board first reads them. Without settings save_ stays null, so a test that changes a
        // setting later must pass some, if only BoardSettings{}.
        if (settings) {
            save_ = std::make_unique<SaveGame>(data_.path());
            store_settings(*settings);
        }
        widget_ = std::make_unique<BoardWidget>();
        widget_->resize(size);
        board().set_level(test_room());
        draw();  // lays the grid out, as the first paint does
    }

    // Cells of 158 without patterns, for probing the marks' fine detail on bare tiles.
    void build_large_plain()
    {
        // The card leaves 8 units on each side, so a 1280 board has cells of (1280 − 16) / 8 =
        // 158. centre() is fixed to cells of 78 and does not fit here; tests on this board work
        // out their own points.
        BoardSettings plain;
        plain.patterns = false;
        build(plain, {1280, 1280});
    }

    void store_settings(const BoardSettings& settings)
    {
        save_->set_setting("double_tap_place", settings.double_tap_place);
        save_->set_setting("hold_seconds", settings.hold_seconds);
        save_->set_setting("patterns", settings.patterns);
        save_->set_setting("reduce_motion", settings.reduce_motion);
    }

    QImage draw(qreal device_ratio = 1.0) { return tuckery::testing::render(*widget_, device_ratio); }

    QColor pixel(QPoint at) { return draw().pixelColor(at); }

    void add_art(const std::string& path, const Color& colour) const
    {
        const QByteArray bytes = png(colour);
        // The length is passed along because PNG data contains zero bytes, which would end a plain
        // C string early. Callers add art before build(), so that the widget finds it when it is
        // set up.
        store_dir_.write(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }

    Board& board() { return widget_->board(); }
    void right_click(Cell cell) { QTest::mouseClick(widget_.get(), Qt::RightButton, {}, centre(cell)); }
    void tap(Cell cell) { QTest::mouseClick(widget_.get(), Qt::LeftButton, {}, centre(cell)); }
    // Moves animations on by the given seconds without waiting. It leaves clock_ alone, so a
    // pending tap gets no older from a frame.
    static void frame(double seconds) { FrameClock::instance().tick(seconds); }
    static bool ticking() { return FrameClock::instance().running(); }

    ManualClock clock_;
    ScopedClock scoped_clock_{clock_};
    TempDir store_dir_;  // no art unless a test adds some: rats are drawn as vectors
    ScopedResourceStore store_{store_dir_.path()};
    TempDir data_;
    std::unique_ptr<SaveGame> save_;
    std::unique_ptr<BoardWidget> widget_;
};

// --- gestures --------------------------------------------------------------------------------

enum class Act { Tap, Press, Move, Release, RightClick, QtDoubleClick, WaitMs, Frame, PatternsOff, NewRoom };

// For pointer steps Cell::none() is a real place: centre() turns it into (3, 320), on the card's
// margin outside the grid. The other steps ignore the cell.
struct Step {
    Act act;
    Cell cell = Cell::none();
    double amount = 0.0;  // milliseconds to wait, or a frame's seconds
};

Step tap_on(Cell cell) { return {Act::Tap, cell}; }
Step press(Cell cell) { return {Act::Press, cell}; }
Step move(Cell cell) { return {Act::Move, cell}; }
Step release(Cell cell) { return {Act::Release, cell}; }
Step right(Cell cell) { return {Act::RightClick, cell}; }
Step double_click(Cell cell) { return {Act::QtDoubleClick, cell}; }
Step wait_ms(double ms) { return {Act::WaitMs, Cell::none(), ms}; }
Step frame_of(double seconds) { return {Act::Frame, Cell::none(), seconds}; }
Step patterns_off() { return {Act::PatternsOff}; }
Step new_room() { return {Act::NewRoom}; }

// Plays steps on the board as the platform delivers them.
class StepsTest : public BoardWidgetTest {
protected:
    void build_in_mode(bool double_tap)
    {
        BoardSettings settings;
        settings.double_tap_place = double_tap;
        build(settings);
    }

    void perform(const Step& step)
    {
        QWidget* w = widget_.get();
        switch (step.act) {
        case Act::Tap: QTest::mouseClick(w, Qt::LeftButton, {}, centre(step.cell)); break;
        case Act::Press: QTest::mousePress(w, Qt::LeftButton, {}, centre(step.cell)); break;
        case Act::Move: QTest::mouseMove(w, centre(step.cell)); break;
        case Act::Release: QTest::mouseRelease(w, Qt::LeftButton, {}, centre(step.cell)); break;
        case Act::RightClick: QTest::mouseClick(w, Qt::RightButton, {}, centre(step.cell)); break;
        case Act::QtDoubleClick:
            // What a widget gets from a quick pair of clicks: the second press comes as a double click.
            QTest::mouseClick(w, Qt::LeftButton, {}, centre(step.cell));
            QTest::mouseDClick(w, Qt::LeftButton, {}, centre(step.cell));
            QTest::mouseRelease(w, Qt::LeftButton, {}, centre(step.cell));
            break;
        // Moving the clock makes nothing happen by itself; a tap that has grown old enough is
        // carried out at the next frame or tap.
        case Act::WaitMs: clock_.advance_ms(static_cast<std::int64_t>(step.amount)); break;
        case Act::Frame: frame(step.amount); break;
        case Act::PatternsOff: save_->set_setting("patterns", false); break;
        case Act::NewRoom: board().set_level(test_room("room-other")); break;
        }
    }

    void perform(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            perform(step);
        }
    }
};

// pending is checked in every case. Its default, Cell::none(), therefore makes a case also demand
// that no tap is left waiting.
struct GestureCase {
    std::string name;
    bool double_tap;
    std::vector<Step> steps;
    std::vector<std::pair<Cell, int>> expected;
    Cell pending = Cell::none();
};

void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class GestureTableTest : public StepsTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(GestureTableTest, LeavesTheCellsAsTheGestureSays)
{
    const GestureCase& c = GetParam();
    build_in_mode(c.double_tap);

    perform(c.steps);

    for (const auto& [cell, state] : c.expected) {
        EXPECT_EQ(board().cell(cell), state) << "cell (" << cell.row << ", " << cell.col << ")";
    }
    EXPECT_EQ(board().pending_tap_cell(), c.pending);
}

const std::vector<GestureCase> GESTURES = {
    // hold mode
    {"hold mode tap marks a cross at once", false, {tap_on(A)}, {{A, X}}},
    {"hold mode two quick taps are two single taps", false, {tap_on(A), tap_on(A)}, {{A, EMPTY}}},
    {"hold mode qt double click is two single taps", false, {double_click(A)}, {{A, EMPTY}}},
    {"hold mode tap clears a rat", false, {right(A), tap_on(A)}, {{A, EMPTY}}},
    {"hold mode tap on an automatically crossed cell does nothing", false, {tap_on(AUTO_CROSSED)}, {{AUTO_CROSSED, EMPTY}}},
    {"hold mode hold over frames checks a guest in and the release keeps it", false,
     {press(A), frame_of(0.2), frame_of(0.2), release(A)}, {{A, RAT}}},
    {"hold mode one long frame completes a hold", false, {press(A), frame_of(0.6), release(A)}, {{A, RAT}}},
    {"hold mode short hold is a tap", false, {press(A), frame_of(0.3), release(A)}, {{A, X}}},
    {"hold mode hold checks a guest out", false, {right(A), press(A), frame_of(0.6), release(A)}, {{A, EMPTY}}},
    {"hold mode press sliding onto another cell does nothing", false, {press(A), move(B), frame_of(0.6), release(B)},
     {{A, EMPTY}, {B, EMPTY}}},
    {"hold mode release outside the grid does nothing", false, {press(A), move(Cell::none()), release(Cell::none())},
     {{A, EMPTY}}},
    {"hold mode right click checks a guest in", false, {right(A)}, {{A, RAT}}},
    {"hold mode second right click checks the guest out", false, {right(A), right(A)}, {{A, EMPTY}}},
    {"hold mode fixed clue ignores every gesture", false,
     {tap_on(CLUE), press(CLUE), frame_of(0.6), release(CLUE), right(CLUE)}, {{CLUE, RAT}}},
    // double-tap mode
    {"double tap mode tap waits", true, {tap_on(A)}, {{A, EMPTY}}, A},
    {"double tap mode tap under 220 ms old stays pending", true, {tap_on(A), wait_ms(200), frame_of(0.2)}, {{A, EMPTY}}, A},
    {"double tap mode lone tap marks a cross after 220 ms", true, {tap_on(A), wait_ms(221), frame_of(0.016)}, {{A, X}}},
    {"double tap mode two quick taps check a guest in", true, {tap_on(A), wait_ms(100), tap_on(A)}, {{A, RAT}}},
    {"double tap mode qt double click checks a guest in", true, {double_click(A)}, {{A, RAT}}},
    {"double tap mode four quick taps check in and out", true, {tap_on(A), tap_on(A), tap_on(A), tap_on(A)}, {{A, EMPTY}}},
    {"double tap mode second tap too late is a single tap and waits again", true, {tap_on(A), wait_ms(250), tap_on(A)},
     {{A, X}}, A},
    {"double tap mode long press is only a tap", true, {press(A), frame_of(0.6), frame_of(1.0), release(A)}, {{A, EMPTY}}, A},
    {"double tap mode tap on another cell carries out the first", true, {tap_on(A), wait_ms(100), tap_on(B)},
     {{A, X}, {B, EMPTY}}, B},
    {"double tap mode press sliding onto another cell does nothing", true, {press(A), move(B), release(B)},
     {{A, EMPTY}, {B, EMPTY}}},
    {"double tap mode right click checks a guest in", true, {right(A)}, {{A, RAT}}},
    {"double tap mode second right click checks the guest out", true, {right(A), right(A)}, {{A, EMPTY}}},
    {"double tap mode right click leaves a tap pending elsewhere", true, {tap_on(A), right(B)}, {{A, EMPTY}, {B, RAT}}, A},
    {"double tap mode right click on the pending cell drops the tap", true,
     {tap_on(A), right(A), wait_ms(300), frame_of(0.3)}, {{A, RAT}}},
    {"double tap mode fixed clue ignores every gesture", true, {tap_on(CLUE), tap_on(CLUE), right(CLUE)}, {{CLUE, RAT}}},
};

INSTANTIATE_TEST_SUITE_P(BothModes, GestureTableTest, ::testing::ValuesIn(GESTURES),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

struct RedrawCase {
    std::string name;
    bool double_tap;
    std::vector<Step> before;
    std::vector<Step> trigger;
    bool repaints;
};

void PrintTo(const RedrawCase& c, std::ostream* out) { *out << c.name; }

class RedrawTableTest : public StepsTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(RedrawTableTest, RepaintsTheShownBoardOnlyWhenSomethingChanged)
{
    const RedrawCase& c = GetParam();
    build_in_mode(c.double_tap);
    // An update request on a hidden widget leads to no paint event, so the board has to be shown
    // first.
    widget_->show();
    perform(c.before);
    widget_->repaint();  // at once, so no update of the steps before is still on its way
    QApplication::processEvents();

    // Created after the earlier paints are done. Several updates can merge into one paint event,
    // so the test asks whether there was a paint at all and not how many.
    testing::PaintCounter counter(*widget_);
    perform(c.trigger);
    QApplication::processEvents();

    EXPECT_EQ(counter.paints > 0, c.repaints);
}

const std::vector<RedrawCase> REDRAWS = {
    {"a press", false, {}, {press(A)}, true},
    {"a release", false, {press(A)}, {release(A)}, true},
    {"a press cancelled by sliding off", false, {press(A)}, {move(B)}, true},
    {"a frame of a growing hold", false, {press(A)}, {frame_of(0.1)}, true},
    {"a hold that fires on a fixed clue takes its ring away", false, {press(CLUE), frame_of(0.2)}, {frame_of(0.2)}, true},
    {"a frame of the placement pop", false, {right(A)}, {frame_of(0.05)}, true},
    {"a settings change", false, {}, {patterns_off()}, true},
    {"a new room", false, {}, {new_room()}, true},
    {"a right click outside the grid", false, {}, {right(Cell::none())}, false},
    {"a pending tap carried out", true, {tap_on(A), wait_ms(221)}, {frame_of(0.016)}, true},
    {"a frame while a tap waits", true, {tap_on(A), wait_ms(100)}, {frame_of(0.016)}, false},
    {"a frame of a press in double tap mode", true, {press(A)}, {frame_of(0.1)}, false},
};

INSTANTIATE_TEST_SUITE_P(Triggers, RedrawTableTest, ::testing::ValuesIn(REDRAWS),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(BoardWidgetTest, WithoutASaveServiceTheBoardKeepsItsDefaults)
{
    build();
    const BoardSettings& settings = board().settings();
    EXPECT_FALSE(settings.double_tap_place);
    EXPECT_DOUBLE_EQ(settings.hold_seconds, 0.35);
    EXPECT_TRUE(settings.patterns);
    EXPECT_FALSE(settings.reduce_motion);
}

TEST_F(BoardWidgetTest, ReadsTheSettingsWhenBuiltAndOnEveryChange)
{
    BoardSettings stored;
    stored.double_tap_place = true;
    stored.hold_seconds = 0.25;
    stored.patterns = false;
    stored.reduce_motion = true;
    build(stored);
    EXPECT_TRUE(board().settings().double_tap_place);
    EXPECT_DOUBLE_EQ(board().settings().hold_seconds, 0.25);
    EXPECT_FALSE(board().settings().patterns);
    EXPECT_TRUE(board().settings().reduce_motion);

    save_->set_setting("double_tap_place", false);
    save_->set_setting("hold_seconds", 0.5);
    EXPECT_FALSE(board().settings().double_tap_place);
    EXPECT_DOUBLE_EQ(board().settings().hold_seconds, 0.5);
}

TEST_F(BoardWidgetTest, AHoldTimeOfHalfASecondReachesTheGesture)
{
    build(BoardSettings{});
    save_->set_setting("hold_seconds", 0.5);

    QTest::mousePress(widget_.get(), Qt::LeftButton, {}, centre(A));
    // Past the default of 0.35 s but short of the stored 0.5 s, so nothing may happen yet. The
    // next frame brings the press to 0.55 s and the rat appears while the button is still down.
    frame(0.4);
    EXPECT_EQ(board().cell(A), EMPTY);
    frame(0.15);
    EXPECT_EQ(board().cell(A), RAT);
    QTest::mouseRelease(widget_.get(), Qt::LeftButton, {}, centre(A));
}

TEST_F(BoardWidgetTest, SettingsOfTheWrongKindFallBackToTheDefaults)
{
    // Starting from true makes the check tell two outcomes apart: a wrong value returns to the
    // default false, it does not keep the last good one. The integer 1 counts as wrong for a
    // switch, not as true.
    build(double_tap_mode());
    save_->set_setting("hold_seconds", "long");
    save_->set_setting("double_tap_place", 1);
    EXPECT_DOUBLE_EQ(board().settings().hold_seconds, 0.35);
    EXPECT_FALSE(board().settings().double_tap_place);
}

TEST_F(BoardWidgetTest, SwitchingToHoldModeCarriesOutAPendingTapAtOnce)
{
    build(double_tap_mode());
    tap(A);
    ASSERT_EQ(board().pending_tap_cell(), A);

    // Without the switch this tap would wait for 220 ms. Hold mode has no waiting taps, so the
    // change of setting turns it into a cross with neither clock nor frame moving on.
    save_->set_setting("double_tap_place", false);

    EXPECT_EQ(board().cell(A), X);
    EXPECT_TRUE(board().pending_tap_cell().is_none());
    EXPECT_FALSE(ticking());
}

TEST_F(BoardWidgetTest, SwitchingToDoubleTapModeCancelsAHoldInProgress)
{
    build(BoardSettings{});
    QTest::mousePress(widget_.get(), Qt::LeftButton, {}, centre(A));
    ASSERT_EQ(board().press_cell(), A);

    save_->set_setting("double_tap_place", true);

    EXPECT_TRUE(board().press_cell().is_none());
    EXPECT_FALSE(ticking());
    // The button is still down here. A full second of frames would complete any hold that had
    // survived the change of mode.
    frame(1.0);
    EXPECT_EQ(board().cell(A), EMPTY);
    QTest::mouseRelease(widget_.get(), Qt::LeftButton, {}, centre(A));
}

TEST_F(BoardWidgetTest, TakesFramesOnlyWhileSomethingMoves)
{
    build(double_tap_mode());
    EXPECT_FALSE(ticking()) << "idle";

    tap(A);
    EXPECT_TRUE(ticking()) << "a pending tap";
    clock_.advance_ms(221);
    frame(0.016);
    EXPECT_FALSE(ticking()) << "the tap carried out";

    right_click(B);
    EXPECT_TRUE(ticking()) << "the placement pop";
    frame(0.3);
    EXPECT_FALSE(ticking()) << "the pop over";

    save_->set_setting("double_tap_place", false);
    QTest::mousePress(widget_.get(), Qt::LeftButton, {}, centre(A));
    EXPECT_TRUE(ticking()) << "a growing hold";
    QTest::mouseRelease(widget_.get(), Qt::LeftButton, {}, centre(A));
    EXPECT_FALSE(ticking()) << "released";

    board().hint();
    EXPECT_TRUE(ticking()) << "the pop of a hint";
    // The hint's pop is still running when the widget goes, so this checks that a destroyed board
    // leaves the frame clock by itself.
    widget_.reset();
    EXPECT_FALSE(ticking()) << "a board that is gone takes no frames";
}

TEST_F(BoardWidgetTest, AnIdleBoardWithReducedMotionNeverTicks)
{
    BoardSettings settings;
    settings.reduce_motion = true;
    build(settings);
    right_click(A);
    EXPECT_EQ(board().cell(A), RAT);
    EXPECT_FALSE(ticking());
}

// Pulses from the kit's vibration, in order with the board's announcements.
class HapticTest : public BoardWidgetTest {
protected:
    HapticTest()
    {
        // The lambda holds this, and the motor outlives the fixture. The destructor puts in an
        // empty one before events_ goes, so no later pulse can reach a vector that is gone.
        Vibration::set_test_motor([this](int ms) { events_.push_back("pulse " + std::to_string(ms)); });
    }
    ~HapticTest() override { Vibration::set_test_motor({}); }

    void build_listening()
    {
        build(BoardSettings{});
        save_->set_setting("haptics", true);
        // Connected after build(), so the change announced when the room is set does not appear in
        // events_.
        board().changed.connect([this] { events_.push_back("changed"); });
    }

    std::vector<std::string> events_;
};

TEST_F(HapticTest, APlacingGesturePulsesLightlyBeforeTheChangeIsAnnounced)
{
    build_listening();
    right_click(A);
    EXPECT_EQ(events_, (std::vector<std::string>{"pulse " + std::to_string(UI::HAPTIC_WEAK_MS), "changed"}));
}

TEST_F(HapticTest, RemovingARatCrossingOrAHintGivesNoPulse)
{
    build_listening();
    right_click(A);
    // Drops the pulse and the change of placing the rat; the three steps below leave one change
    // each and no pulse.
    events_.clear();

    right_click(A);  // checks the guest out
    tap(B);          // a cross
    board().hint();

    EXPECT_EQ(events_, (std::vector<std::string>{"changed", "changed", "changed"}));
}

// A press outside the grid is ignored by the board, yet never reaches what holds it.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    // Qt passes a press that a child ignores on to its parent; the count therefore shows any press
    // the board did not accept.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(BoardWidgetTest, KeepsEveryPressFromItsContainer)
{
    PressCounter container;
    build();
    widget_->setParent(&container);

    QTest::mouseClick(widget_.get(), Qt::LeftButton, {}, centre(Cell::none()));
    right_click(Cell::none());
    tap(A);

    EXPECT_EQ(container.presses, 0);
    EXPECT_EQ(board().cell(A), X);
    // The widget belongs to widget_, but a Qt parent deletes its children. Taking it out before
    // container goes at the end of the test keeps it from being deleted twice.
    widget_->setParent(nullptr);
}

// Qt hands an ignored wheel on to the parents, where a scrolling page would move.
TEST_F(BoardWidgetTest, TakesTheWheelForItselfSoThePageAroundItStaysPut)
{
    build();
    for (const QPoint at : {centre(A), centre(Cell::none())}) {
        QWheelEvent event(at, widget_->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(widget_.get(), &event);
        EXPECT_TRUE(event.isAccepted());
    }
}

// The grid is the largest eight-cell square that fits with 8 units around it, centred across the
// width. A side of 320 gives (320 − 16) / 8 = 38; an 800 × 640 widget keeps 78, and its origin
// moves to (800 − 624) / 2 = 88.
struct LayoutCase {
    QSize size;
    PointF origin;
    double cell;
};

class BoardLayoutTest : public BoardWidgetTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(BoardLayoutTest, MapsACellCentreToThatCellAndDrawsTheCardAroundTheGrid)
{
    const LayoutCase& c = GetParam();
    build(std::nullopt, c.size);
    EXPECT_DOUBLE_EQ(board().cell_size(), c.cell);
    EXPECT_DOUBLE_EQ(board().board_origin().x, c.origin.x);
    EXPECT_DOUBLE_EQ(board().board_origin().y, c.origin.y);

    // centre() knows the 78 cell alone, so the middle of (3, 4) is worked out from the case. For
    // 800 × 640 it is 88 + 4.5 × 78 = 439 across and 8 + 3.5 × 78 = 281 down.
    const QPoint cell_centre(int(c.origin.x + 4.5 * c.cell), int(c.origin.y + 3.5 * c.cell));
    QTest::mouseClick(widget_.get(), Qt::RightButton, {}, cell_centre);
    EXPECT_EQ(board().cell({3, 4}), RAT);

    const QImage image = draw();
    const int y = cell_centre.y();
    EXPECT_TRUE(near(image.pixelColor(int(c.origin.x) - 7, y), Palette::WALL)) << "the card's border";
    EXPECT_TRUE(near(image.pixelColor(int(c.origin.x) - 3, y), Palette::WHITE)) << "the card";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardLayoutTest,
                         ::testing::Values(LayoutCase{{640, 640}, {8, 8}, 78}, LayoutCase{{320, 320}, {8, 8}, 38},
                                           LayoutCase{{800, 640}, {88, 8}, 78}));

// --- drawing ---------------------------------------------------------------------------------

TEST_F(BoardWidgetTest, DrawsNothingBeforeItsFirstRoom)
{
    widget_ = std::make_unique<BoardWidget>();
    widget_->resize(640, 640);
    const QImage image = draw();
    EXPECT_EQ(image.pixelColor(320, 320).alpha(), 0);
    EXPECT_EQ(image.pixelColor(centre(A)).alpha(), 0);
}

TEST_F(BoardWidgetTest, ACardAsWideAsTheBoardKeepsItsShadowUnderItsRoundedCorners)
{
    build(std::nullopt, {640, 700});
    ASSERT_DOUBLE_EQ(board().board_origin().x, 8.0) << "the card touches both sides";
    // The card reaches 8 units beyond the grid, so this is its lower edge. Just below it the
    // shadow must show in the middle, at x = 320, but not in the widget's first and last columns,
    // where the rounded corners curve away.
    const int card_bottom = int(board().board_origin().y + board().board_side() + 8);
    const QImage image = draw();
    EXPECT_GT(image.pixelColor(320, card_bottom + 2).alpha(), 0) << "the shadow under the card";
    EXPECT_EQ(image.pixelColor(0, card_bottom + 1).alpha(), 0) << "no shadow cut off at the side";
    EXPECT_EQ(image.pixelColor(639, card_bottom + 1).alpha(), 0);
}

// The Qt messages of a stretch of drawing; a quiet pass leaves none.
std::vector<std::string>* captured_messages = nullptr;

void capture_message(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // A Qt message handler is a plain function pointer and cannot capture anything, so the
    // messages travel through the global. It must point at a live vector as long as this handler
    // is installed.
    captured_messages->push_back(message.toStdString());
}

TEST_F(BoardWidgetTest, ABoardSqueezedToItsCardMarginsDrawsQuietly)
{
    build();
    right_click(A);
    tap(B);
    std::vector<std::string> messages;
    captured_messages = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(capture_message);

    // With 8 units of margin on each side, 16 leaves 0 for the grid and 10 would leave −6; in both
    // cases the cell size must be exactly 0. In 16 × 300 the shorter side decides.
    for (const QSize size : {QSize(16, 16), QSize(10, 10), QSize(16, 300)}) {
        widget_->resize(size);
        draw(1.0);
        draw(2.0);
        EXPECT_EQ(board().cell_size(), 0.0);
    }

    // The old handler goes back before the pointer is cleared; in the other order a message in
    // between would be written through null.
    qInstallMessageHandler(previous);
    captured_messages = nullptr;
    EXPECT_EQ(messages, std::vector<std::string>{});
}

TEST_F(BoardWidgetTest, AConflictingRatShowsARedRingUntilUndone)
{
    build();
    const QPoint ring_top = centre(A) - QPoint(0, 33);  // 0.42 of a 78 cell above the centre
    EXPECT_FALSE(near(pixel(ring_top), Palette::RED));

    right_click(A);
    right_click({1, 2});  // touches A diagonally
    EXPECT_TRUE(near(pixel(ring_top), Palette::RED));

    board().undo();
    EXPECT_FALSE(near(pixel(ring_top), Palette::RED));
}

// A hint's resting tiles: (3, 1) is a bare tile of region 2, and 0.44 of a 78 cell right of its
// centre lies the ring's white core.
constexpr Cell RESTING{3, 1};
const QPoint RESTING_RING = centre(RESTING) + QPoint(34, 0);
const Color BARE_TILE = Palette::REGION_COLORS[2];
// White at 0.55 goes on first and white at 0.95 over it, so (1 − 0.55) × (1 − 0.95), a little over
// 2 %, of the bare tile is left in the result.
const Color RINGED_TILE = over(Palette::WHITE.with_alpha(0.95), over(Palette::WHITE.with_alpha(0.55), BARE_TILE));

TEST_F(BoardWidgetTest, OutlinedTilesWearASoftWhiteRingUntilTheNextMove)
{
    BoardSettings settings;
    settings.patterns = false;
    settings.reduce_motion = true;
    build(settings);
    EXPECT_TRUE(near(pixel(RESTING_RING), BARE_TILE));

    widget_->show_outline({RESTING, {9, 9}, {-1, 0}});  // cells off the board are passed over
    EXPECT_TRUE(near(pixel(RESTING_RING), RINGED_TILE));
    EXPECT_TRUE(near(draw(2.0).pixelColor(RESTING_RING * 2), RINGED_TILE)) << "at twice the pixels";
    EXPECT_FALSE(ticking()) << "with reduced motion the rings are there at once";

    right_click(A);
    EXPECT_TRUE(widget_->outline().empty());
    EXPECT_TRUE(near(pixel(RESTING_RING), BARE_TILE));
}

TEST_F(BoardWidgetTest, TheOutlineFadesInOverAFewFramesAndThenTakesNoMore)
{
    BoardSettings settings;
    settings.patterns = false;
    build(settings);
    widget_->show_outline({RESTING});
    EXPECT_TRUE(near(pixel(RESTING_RING), BARE_TILE)) << "not shown yet";
    EXPECT_TRUE(ticking());

    // 0.15 s into the fade the colour must differ from both ends. At 0.35 s in all the ring is
    // complete and the frame clock is let go.
    frame(0.15);
    const QColor halfway = pixel(RESTING_RING);
    EXPECT_FALSE(near(halfway, BARE_TILE));
    EXPECT_FALSE(near(halfway, RINGED_TILE));

    frame(0.2);
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(near(pixel(RESTING_RING), RINGED_TILE));
}

TEST_F(BoardWidgetTest, DrawsEveryLayerAtTwiceThePixelsOnADenseScreen)
{
    build();
    right_click(A);
    right_click({1, 2});
    draw();  // the single-density pictures come first and must not be reused

    const QImage image = draw(2.0);
    ASSERT_EQ(image.size(), QSize(1280, 1280));
    const QPoint ring_top = (centre(A) - QPoint(0, 33)) * 2;
    EXPECT_TRUE(near(image.pixelColor(ring_top), Palette::RED));
    EXPECT_TRUE(near(image.pixelColor(ring_top + QPoint(0, 1)), Palette::RED)) << "a 3-unit ring is 6 pixels wide";
    EXPECT_TRUE(near(image.pixelColor(centre(A) * 2 + QPoint(12, -12)), RAT_FUR)) << "the rat's fur";
    EXPECT_TRUE(near(image.pixelColor(2, 640), Palette::WALL)) << "the card's border";
}

TEST_F(BoardWidgetTest, ANewRoomOrSizeRedrawsTheTiles)
{
    build();
    const QPoint top_left_tile = centre({0, 0}) + QPoint(0, 20);
    ASSERT_TRUE(near(pixel(top_left_tile), Palette::REGION_COLORS[0]));

    json room = test_room("room-other");
    room["regions"][0][0] = 5;
    board().set_level(room);
    EXPECT_TRUE(near(pixel(top_left_tile), Palette::REGION_COLORS[5]));

    widget_->resize(320, 320);
    const QImage image = draw();
    EXPECT_TRUE(near(image.pixelColor(8 + 19, 8 + 30), Palette::REGION_COLORS[5])) << "a cell of 38 now";
    EXPECT_TRUE(near(image.pixelColor(8 + 38 + 19, 8 + 30), Palette::REGION_COLORS[0]));
}

TEST_F(BoardWidgetTest, APlayersCrossIsDarkerThanAnAutomaticOne)
{
    build();
    const Cell player{6, 0};  // same region and colour as AUTO_CROSSED, not crossed by the clue
    tap(player);
    ASSERT_TRUE(board().is_auto_x(AUTO_CROSSED));

    const QImage image = draw();
    const int tile = image.pixelColor(centre(player) + QPoint(0, 20)).lightness();
    const int player_cross = image.pixelColor(centre(player)).lightness();
    const int auto_cross = image.pixelColor(centre(AUTO_CROSSED)).lightness();
    EXPECT_LT(player_cross, auto_cross);
    EXPECT_LT(auto_cross, tile);
}

// at is scaled by the cell, the result is doubled to pixels and then aside is added. The line is
// 11 pixels wide and so reaches 5.5 from its middle: an aside of (3, −3) is 4.2 pixels across and
// still on it, (6, −6) is 8.5 and beside it.
struct CrossSpot {
    const char* name;
    QPointF at;     // in units of the cell from its top-left corner
    QPointF aside;  // then this many device pixels across
    int lines;      // how many of the two lines cover it
};

// On a 158 cell at two device pixels per unit, a line is 0.035 of the cell wide: 11 pixels.
const CrossSpot CROSS_SPOTS[] = {
    {"on the falling line", {0.4, 0.4}, {0, 0}, 1},
    {"on the rising line", {0.6, 0.4}, {0, 0}, 1},
    {"where the lines meet", {0.5, 0.5}, {0, 0}, 2},
    {"near the inset's top-left corner", {0.33, 0.33}, {0, 0}, 1},
    {"near the inset's bottom-left corner", {0.33, 0.67}, {0, 0}, 1},
    {"beyond the inset's top-left corner", {0.27, 0.27}, {0, 0}, 0},
    {"beyond the inset's bottom-right corner", {0.73, 0.73}, {0, 0}, 0},
    {"within the line's width", {0.4, 0.4}, {3, -3}, 1},
    {"beside the line", {0.4, 0.4}, {6, -6}, 0},
};

TEST_F(BoardWidgetTest, ACrossRunsCornerToCornerOfItsInsetSquare)
{
    build_large_plain();
    const Cell player{6, 0};  // same region and colour as AUTO_CROSSED
    QTest::mouseClick(widget_.get(), Qt::LeftButton, {}, QPoint(8 + 79, 8 + 6 * 158 + 79));
    ASSERT_EQ(board().cell(player), X);
    ASSERT_TRUE(board().is_auto_x(AUTO_CROSSED));
    const QImage image = draw(2.0);

    const Color tile = Palette::REGION_COLORS[6];
    for (const auto& [cell, ink] : {std::pair{player, Color{0.29, 0.2, 0.14, 0.52}},
                                    std::pair{AUTO_CROSSED, Color{0.29, 0.2, 0.14, 0.2}}}) {
        for (const CrossSpot& spot : CROSS_SPOTS) {
            Color expected = tile;
            // Where the two lines meet the ink is laid on twice, so the crossing is darker than
            // either line; with no line the tile's own colour remains.
            for (int i = 0; i < spot.lines; ++i) {
                expected = over(ink, expected);
            }
            const QPointF at = (QPointF(8 + 158 * cell.col, 8 + 158 * cell.row) + spot.at * 158) * 2 + spot.aside;
            EXPECT_TRUE(near(image.pixelColor(int(at.x()), int(at.y())), expected))
                << spot.name << " of (" << cell.row << ", " << cell.col << ")";
        }
    }
}

TEST_F(BoardWidgetTest, ARatHidesTheCrossOfItsOwnCell)
{
    build();
    right_click(A);
    // A cell with a rat still reads as automatically crossed, so the drawing itself has to keep
    // that cross from showing.
    ASSERT_TRUE(board().is_auto_x(A));
    // On the cross's diagonal, over the rat's fur where head and ear meet.
    EXPECT_TRUE(near(pixel(centre(A) + QPoint(6, -6)), RAT_FUR));
}

TEST_F(BoardWidgetTest, PatternsShowAMotifOnEveryTileUnlessSwitchedOff)
{
    build(BoardSettings{});
    // The first motif's middle is 0.3 of the tile across and down, 8 + 0.3 × 78 ≈ 31. The pad is
    // 0.16 of a motif lower, and a motif is 0.24 of the tile, which adds about 3: hence 34.
    const QPoint paw_pad(32, 34);  // inside the paw's pad on the top-left tile (region 0)
    EXPECT_FALSE(near(pixel(paw_pad), Palette::REGION_COLORS[0]));

    save_->set_setting("patterns", false);
    EXPECT_TRUE(near(pixel(paw_pad), Palette::REGION_COLORS[0]));
}

// A spot of one motif, in units of the motif about its centre, and how many tint layers it shows:
// 0 for the tile's own colour (beside a shape, or a hole in the base colour), 2 where shapes overlap.
struct MotifSpot {
    const char* name;
    int motif;
    QPointF offset;
    int tints;
};

// Offsets run right and down from the motif's middle, so a negative y lies above it. The second
// column is the motif and, in the test room, also the region whose tiles carry it.
const MotifSpot MOTIF_SPOTS[] = {
    {"paw pad", 0, {0, 0.16}, 1},
    {"paw outer toe", 0, {-0.32, -0.18}, 1},
    {"paw inner toe", 0, {0.16, -0.34}, 1},
    {"paw below its pad", 0, {0, 0.5}, 0},
    {"cheese wedge", 1, {0, -0.2}, 1},
    {"cheese large hole", 1, {-0.14, 0.02}, 0},
    {"cheese small hole", 1, {0.14, 0.16}, 0},
    {"cheese below its point", 1, {0, 0.56}, 0},
    {"key bow", 2, {0, -0.47}, 1},
    {"key bow hole", 2, {0, -0.34}, 0},
    {"key shaft", 2, {0, 0.05}, 1},
    {"key bit", 2, {0.18, 0.24}, 1},
    {"key beside its shaft", 2, {-0.15, 0.1}, 0},
    {"bed mattress", 3, {0.1, 0.07}, 1},
    {"bed pillow", 3, {-0.32, -0.19}, 1},
    {"bed floor", 3, {0, 0.3}, 1},
    {"bed above the mattress", 3, {0.1, -0.19}, 0},
    {"bell dome", 4, {0, -0.27}, 1},
    {"bell inside its dome", 4, {0, -0.1}, 0},
    {"bell rim", 4, {0.2, 0.04}, 1},
    {"bell dome meets rim", 4, {0.28, 0.01}, 2},
    {"bell clapper", 4, {0, 0.36}, 1},
    {"bell between rim and clapper", 4, {0, 0.2}, 0},
    {"leaf", 5, {0.15, 0.2}, 1},
    {"leaf vein", 5, {0, 0}, 2},
    {"leaf vein end", 5, {-0.2, 0.25}, 2},
    {"leaf beside", 5, {0.4, 0}, 0},
    {"fish body", 6, {0.1, 0.1}, 1},
    {"fish tail", 6, {-0.52, 0.1}, 1},
    {"fish tail under its body", 6, {-0.37, 0}, 2},
    {"fish eye", 6, {0.22, -0.04}, 0},
    {"fish above", 6, {0, -0.3}, 0},
    {"star middle", 7, {0, 0}, 1},
    {"star top point", 7, {0, -0.38}, 1},
    {"star upper right point", 7, {0.333, -0.108}, 1},
    {"star notch beside its top", 7, {0.2, -0.3}, 0},
};

// Indexed by motif, so the order must match the numbers in MOTIF_SPOTS; the entries end up in the
// test names.
const char* const MOTIF_NAMES[] = {"Paw", "Cheese", "Key", "Bed", "Bell", "Leaf", "Fish", "Star"};

class MotifTest : public BoardWidgetTest, public ::testing::WithParamInterface<int> {};

TEST_P(MotifTest, ShowsEachSpotInTheTintOrTheTilesOwnColourOnBothCopies)
{
    build(std::nullopt, {1280, 1280});
    json room = test_room();
    room["clues"] = json::array();  // no crosses over the tiles
    board().set_level(room);
    const QImage image = draw(2.0);

    // The test room's first tile of each label: two-row bands, two rooms to a band.
    const int motif = GetParam();
    // Region 5, for example, starts at column 4 × (5 % 2) = 4 and row 2 × (5 / 2) = 4, so its
    // first tile begins at 8 + 632 = 640 both ways. The integer division is needed to pick the
    // band.
    const QRectF cell(8 + 158 * 4 * (motif % 2), 8 + 158 * 2 * (motif / 2), 158, 158);
    // The tile is drawn 1.6 units inside its cell, so s is 158 − 3.2 = 154.8.
    const QRectF tile = cell.adjusted(1.6, 1.6, -1.6, -1.6);
    const double s = tile.width();
    for (const MotifSpot& spot : MOTIF_SPOTS) {
        if (spot.motif != motif) {
            continue;
        }
        Color expected = Palette::REGION_COLORS[std::size_t(motif)];
        for (int i = 0; i < spot.tints; ++i) {
            expected = over({0.25, 0.16, 0.1, 0.18}, expected);
        }
        for (const double copy : {0.3, 0.7}) {
            // Each tile shows its motif twice, around 0.3 and 0.7 of its diagonal. For the paw
            // pad's first copy in region 0: 9.6 + 0.3 × 154.8 = 56.04 across, and 0.16 × 0.24 ×
            // 154.8 = 5.94 more, 61.98, down, which is pixel (112, 124).
            const QPointF at = tile.topLeft() + QPointF(copy * s, copy * s) + spot.offset * 0.24 * s;
            EXPECT_TRUE(near(image.pixelColor((at * 2).toPoint()), expected)) << spot.name << (copy < 0.5 ? ", first copy" : ", second copy");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMotif, MotifTest, ::testing::Range(0, 8),
                         [](const auto& info) { return std::string(MOTIF_NAMES[info.param]); });

TEST_F(BoardWidgetTest, TheHoldRingGrowsClockwiseFromTheTopUntilReleased)
{
    build();
    const QPoint right_side = centre(A) + QPoint(31, 0);  // 0.4 of a 78 cell beside the centre
    const QPoint left_side = centre(A) - QPoint(32, 0);

    QTest::mousePress(widget_.get(), Qt::LeftButton, {}, centre(A));
    frame(0.175);  // half of the default 0.35 s: the right half of the ring
    QImage image = draw();
    EXPECT_TRUE(near(image.pixelColor(right_side), Palette::GOLD));
    EXPECT_FALSE(near(image.pixelColor(left_side), Palette::GOLD));

    // 0.3 s in all is 86 % of the hold, past the left side at 75 % but short of 0.35 s, where the
    // rat would be placed and the ring would go.
    frame(0.125);
    EXPECT_TRUE(near(pixel(left_side), Palette::GOLD));

    QTest::mouseRelease(widget_.get(), Qt::LeftButton, {}, centre(A));
    EXPECT_FALSE(near(pixel(right_side), Palette::GOLD));
}

TEST_F(BoardWidgetTest, APressInDoubleTapModeShowsNoHoldRing)
{
    build(double_tap_mode());
    QTest::mousePress(widget_.get(), Qt::LeftButton, {}, centre(A));
    frame(0.3);
    EXPECT_FALSE(near(pixel(centre(A) + QPoint(31, 0)), Palette::GOLD));
    QTest::mouseRelease(widget_.get(), Qt::LeftButton, {}, centre(A));
}

struct RatPart {
    const char* name;
    QPointF offset;  // from the cell's centre, in units of the cell
    Color colour;
};

TEST_F(BoardWidgetTest, TheDrawnRatShowsEachPartInItsPlaceAndColour)
{
    build_large_plain();
    const double cell = board().cell_size();  // 158
    const QPointF middle(8 + 1.5 * cell, 8 + 0.5 * cell);
    QTest::mouseClick(widget_.get(), Qt::RightButton, {}, middle.toPoint());
    frame(0.3);  // the pop is over
    const QImage image = draw(2.0);

    // Translucent layers are worked out over what lies below them: the backdrop over region 0's
    // bare tile, the whiskers over that backdrop.
    const Color backdrop = over({1.0, 0.98, 0.93, 0.94}, Palette::REGION_COLORS[0]);
    const Color whisker = over({0.29, 0.2, 0.14, 0.42}, backdrop);
    // Parts overlap, so several probes also fix the drawing order, such as the head over the ear.
    // The whisker offsets follow a slope: a whisker that rises 0.01 over a run of 0.16 has risen
    // 0.01 × 0.135 / 0.16 ≈ 0.0084 after 0.135, which puts the sample at 0.08 − 0.0084 ≈ 0.0716.
    const RatPart parts[] = {
        {"backdrop", {0, 0.3}, backdrop},
        {"outer ear", {0.19, -0.17}, RAT_FUR},
        {"left inner ear", {-0.135, -0.135}, Color::hex(0xe0a29a)},
        {"right inner ear", {0.135, -0.135}, Color::hex(0xe0a29a)},
        {"head over the ear", {0.1, -0.08}, RAT_FUR},
        {"muzzle", {0.05, 0.13}, Color::hex(0xf6e4c6)},
        {"left eye", {-0.06, -0.025}, Palette::INK},
        {"right eye", {0.06, -0.025}, Palette::INK},
        {"left eye's highlight", {-0.054, -0.031}, Palette::WHITE},
        {"right eye's highlight", {0.066, -0.031}, Palette::WHITE},
        {"nose", {0, 0.07}, Color::hex(0xc9736b)},
        {"mouth at its lowest", {0, 0.114}, Palette::INK},
        {"right upper whisker", {0.18, 0.08 - 0.01 * 0.135 / 0.16}, whisker},
        {"right lower whisker", {0.18, 0.08 + 0.018 * 0.135 / 0.16}, whisker},
        {"left upper whisker", {-0.18, 0.08 - 0.01 * 0.135 / 0.16}, whisker},
    };
    for (const RatPart& part : parts) {
        const QPointF at = (middle + part.offset * cell) * 2;
        EXPECT_TRUE(near(image.pixelColor(int(at.x()), int(at.y())), part.colour)) << part.name;
    }
}

struct OutlineCase {
    const char* name;
    Cell cell;
    Color expected;
};

void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.name; }

class DrawnRatOutlineTest : public BoardWidgetTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(DrawnRatOutlineTest, IsGoldOnAFixedClueAndFaintOnAPlacedRat)
{
    build();
    right_click(A);
    frame(0.3);  // the pop is over
    // Just inside the backdrop's edge (0.37 of a 78 cell), where the outline lies over the backdrop.
    const QImage image = draw(4.0);
    // The backdrop ends 0.37 × 78 = 28.86 units above the centre, so 28.5 is just within it. At
    // four pixels per unit the sample is 114 pixels out against an edge at 115.4, which leaves
    // room to hit the thin outline.
    const QPointF spot = QPointF(centre(GetParam().cell)) - QPointF(0, 28.5);
    EXPECT_TRUE(near(image.pixelColor((spot * 4).toPoint()), GetParam().expected));
}

const OutlineCase OUTLINES[] = {
    {"fixed clue", CLUE, Palette::GOLD},
    {"placed rat", A, over({0.29, 0.2, 0.14, 0.12}, over({1.0, 0.98, 0.93, 0.94}, Palette::REGION_COLORS[0]))},
};

INSTANTIATE_TEST_SUITE_P(Rats, DrawnRatOutlineTest, ::testing::ValuesIn(OUTLINES),
                         [](const auto& info) { return info.param.cell == CLUE ? "FixedClue" : "PlacedRat"; });

struct PopCase {
    bool reduce_motion;
    bool grown;
};

class PlacementPopTest : public BoardWidgetTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(PlacementPopTest, GrowsANewRatHalfWayThroughUnlessMotionIsReduced)
{
    BoardSettings settings;
    settings.reduce_motion = GetParam().reduce_motion;
    build(settings);
    // The resting backdrop ends at 0.37 × 78 = 28.9 units and the largest pop takes it to 1.16 ×
    // 28.9 = 33.5. A point 31 above the centre therefore shows the tile unless the rat is popping.
    const QPoint beyond_backdrop = centre(A) - QPoint(0, 31);  // outside 0.37 of the cell, inside 1.16 times that

    right_click(A);
    frame(0.13);

    EXPECT_EQ(near(pixel(beyond_backdrop), Palette::REGION_COLORS[0]), !GetParam().grown);
}

INSTANTIATE_TEST_SUITE_P(Motion, PlacementPopTest,
                         ::testing::Values(PopCase{false, true}, PopCase{true, false}),
                         [](const auto& info) { return info.param.reduce_motion ? "ReducedFullSizeAtOnce" : "Popping"; });

// How much darker than the muzzle the mouth's line makes one column through its lowest point.
double mouth_ink(const QImage& image, QPointF centre, double cell, double pop)
{
    // Walks down one pixel column from 0.095 to 0.135 of a cell below the centre, a stretch that
    // contains the mouth's lowest point at 0.114, and adds up how far each pixel's red falls short
    // of the muzzle's 246. Summing makes the result follow the line's thickness even where its
    // soft edges cover pixels in part. The stretch scales with pop, so a grown mouth is still
    // inside it.
    const double dpr = image.devicePixelRatio();
    const int x = int(centre.x() * dpr);
    const int top = int((centre.y() + 0.095 * cell * pop) * dpr);
    const int bottom = int((centre.y() + 0.135 * cell * pop) * dpr);
    const int muzzle = QColor("#f6e4c6").red();
    double ink = 0.0;
    for (int y = top; y <= bottom; ++y) {
        ink += muzzle - image.pixelColor(x, y).red();
    }
    return ink;
}

TEST_F(BoardWidgetTest, ThePopGrowsTheVectorRatsLinesWithTheRest)
{
    build(BoardSettings{}, {1280, 1280});
    const double cell = board().cell_size();  // 158
    const QPointF middle(8 + 1.5 * cell, 8 + 0.5 * cell);
    QTest::mouseClick(widget_.get(), Qt::RightButton, {}, middle.toPoint());
    ASSERT_EQ(board().cell({0, 1}), RAT);

    frame(0.13);  // half-way: the largest pop
    const double pop = board().pop_factor({0, 1});
    ASSERT_NEAR(pop, 1.16, 1e-9);
    const double popping = mouth_ink(draw(2.0), middle, cell, pop);
    frame(0.2);
    const double still = mouth_ink(draw(2.0), middle, cell, 1.0);

    // A line that kept its width during the pop would give a ratio of 1; the expected 1.16, give
    // or take 0.05, shows that the pen is scaled with the shape.
    EXPECT_NEAR(popping / still, pop, 0.05);
}

// --- pictures --------------------------------------------------------------------------------

constexpr Color HEAD_BLUE = Color::hex(0x3366cc);
constexpr Color GUEST_GREEN = Color::hex(0x33aa55);

TEST_F(BoardWidgetTest, AFixedClueWearsAGoldRingAndAPlacedRatNone)
{
    add_art("art/crumb_head.png", HEAD_BLUE);
    build();
    ASSERT_FALSE(widget_->rat_texture().isNull());
    right_click(A);

    const QImage image = draw();
    // The picture is 0.86 of the cell and reaches 0.43 × 78 = 33.5 units from the centre, so at 32
    // a placed rat still shows its picture where a clue shows the ring.
    const QPoint ring_offset(0, -32);  // 0.4 of a 78 cell above the centre
    EXPECT_TRUE(near(image.pixelColor(centre(CLUE) + ring_offset), Palette::GOLD));
    EXPECT_TRUE(near(image.pixelColor(centre(A) + ring_offset), HEAD_BLUE));
}

TEST_F(BoardWidgetTest, UnderClearerTextTheClueRingTurnsDeepGoldAtOnce)
{
    add_art("art/crumb_head.png", HEAD_BLUE);
    build(BoardSettings{});
    const QPoint ring_at = centre(CLUE) + QPoint(0, -32);
    // No new widget or room is made between the checks: the setting's change alone must reach the
    // next drawing, in both directions.
    save_->set_setting("clear_text", true);
    EXPECT_TRUE(near(draw().pixelColor(ring_at), Palette::RING_CLEAR));
    save_->set_setting("clear_text", false);
    EXPECT_TRUE(near(draw().pixelColor(ring_at), Palette::GOLD));
}

struct HeadSpot {
    const char* name;
    QPointF offset;  // from the cell's centre, in units of the cell
    Color expected;
};

// The probes follow from two sizes. The picture's square reaches 0.86 / 2 = 0.43 from the centre,
// so (0.41, 0.41) is inside and 0.45 is beside it. The disc's radius is 0.4: (0.27, −0.27) lies
// 0.38 out and is on it, (0, 0.43) is beyond. A head with alpha 0 still counts as a picture, but
// lets the disc show.
struct HeadCase {
    Color head;
    std::vector<HeadSpot> spots;
};

const Color PLAIN_TILE = Palette::REGION_COLORS[0];
const Color HEAD_DISC = over({1.0, 0.98, 0.93, 0.92}, PLAIN_TILE);

class HeadPictureTest : public BoardWidgetTest, public ::testing::WithParamInterface<HeadCase> {};

// An opaque picture hides the disc inside its square; a see-through one shows the disc alone.
TEST_P(HeadPictureTest, SitsInASquareOfPointEightySixOverADiscOfPointFour)
{
    add_art("art/crumb_head.png", GetParam().head);
    build_large_plain();
    const double cell = board().cell_size();  // 158
    const QPointF middle(8 + 1.5 * cell, 8 + 0.5 * cell);
    QTest::mouseClick(widget_.get(), Qt::RightButton, {}, middle.toPoint());
    ASSERT_EQ(board().cell({0, 1}), RAT);
    const QImage image = draw();

    for (const HeadSpot& spot : GetParam().spots) {
        const QPointF at = middle + spot.offset * cell;
        EXPECT_TRUE(near(image.pixelColor(int(at.x()), int(at.y())), spot.expected)) << spot.name;
    }
}

const HeadCase HEAD_CASES[] = {
    {HEAD_BLUE,
     {{"on the disc", {0, 0.3}, HEAD_BLUE},
      {"in the picture's corner", {0.41, 0.41}, HEAD_BLUE},
      {"beside the picture", {0.45, 0}, PLAIN_TILE}}},
    {Color::hex(0x3366cc, 0.0),
     {{"on the disc", {0, 0.3}, HEAD_DISC},
      {"at the disc's edge", {0.27, -0.27}, HEAD_DISC},
      {"beyond the disc", {0, 0.43}, PLAIN_TILE},
      {"in the picture's corner", {0.41, 0.41}, PLAIN_TILE}}},
};

INSTANTIATE_TEST_SUITE_P(Pictures, HeadPictureTest, ::testing::ValuesIn(HEAD_CASES),
                         [](const auto& info) { return info.param.head.a > 0 ? "Opaque" : "SeeThrough"; });

class RegionPortraitTest : public BoardWidgetTest {
protected:
    RegionPortraitTest()
    {
        // Three guests are shared out among eight regions, and pip alone has a picture, so regions
        // with and without one can both occur. The base fixture has already emptied the guest
        // cache, so this list is read afresh.
        store_dir_.write("data/guests.json", R"([{"id": "pip"}, {"id": "tansy"}, {"id": "bramble"}])");
        add_art("art/guests/heads/pip.png", GUEST_GREEN);
        add_art("art/crumb_head.png", HEAD_BLUE);
    }

    // Exactly the regions whose guest has a head picture carry one.
    void expect_textures_follow_guests()
    {
        ASSERT_EQ(board().region_rats().size(), 8u);
        for (int region = 0; region < 8; ++region) {
            EXPECT_EQ(widget_->region_textures().count(region), board().region_rats()[std::size_t(region)] == "pip" ? 1u : 0u)
                << "region " << region;
        }
    }

    Color head_of(int region) { return board().region_rats()[std::size_t(region)] == "pip" ? GUEST_GREEN : HEAD_BLUE; }
};

TEST_F(RegionPortraitTest, RegionsShowTheHeadsOfTheirGuestsAndTheMascotElsewhere)
{
    build();
    expect_textures_follow_guests();

    // These cells lie in regions 0, 2, 4 and 6. The probe is at the cell's centre, where rings
    // round a rat do not reach.
    const std::vector<Cell> rats = {{0, 0}, {2, 0}, {4, 0}, {6, 1}};
    for (const Cell& cell : rats) {
        right_click(cell);
    }
    const QImage image = draw();
    for (const Cell& cell : rats) {
        EXPECT_TRUE(near(image.pixelColor(centre(cell)), head_of(board().regions()[cell.row][cell.col])));
    }
}

TEST_F(RegionPortraitTest, TheOwnerSeesTheNewPortraitsInItsChangeHandler)
{
    build();
    const std::vector<std::string> first = board().region_rats();
    // The handler runs inside set_level(), so it records how many portraits the widget holds at
    // that moment. The final count must be the same, which means the widget has renewed them
    // before its owner hears of the change.
    std::size_t seen_by_owner = 0;
    board().changed.connect([&] { seen_by_owner = widget_->region_textures().size(); });

    // The two rooms differ in their id alone, so the choice of guests must depend on it.
    board().set_level(test_room("room-other"));

    ASSERT_NE(board().region_rats(), first) << "the two rooms should draw different guests";
    expect_textures_follow_guests();
    EXPECT_EQ(seen_by_owner, widget_->region_textures().size());
}

TEST(BoardWidgetShippedArt, EveryCampaignRoomShowsEightDifferentCatalogueGuestsWithTheirHeads)
{
    const ScopedResourceStore store(TUCKERY_SOURCE_DIR);
    // This test works on the shipped resources and without the fixture, so it has to empty the
    // guest cache itself, both before the first read and at the end, when other tests bring their
    // own catalogue.
    Guests::reset_cache();
    const std::vector<std::string> catalogue = Guests::ids();
    const json rooms = Levels::load_all();
    ASSERT_TRUE(rooms.is_array());
    ASSERT_EQ(rooms.size(), 30u);

    BoardWidget widget;
    for (const json& room : rooms) {
        widget.board().set_level(room);
        const std::vector<std::string>& guests = widget.board().region_rats();
        const std::string id = Json::to_text(Json::get(room, "id"));
        ASSERT_EQ(guests.size(), 8u) << id;
        EXPECT_EQ(std::set<std::string>(guests.begin(), guests.end()).size(), 8u) << id;
        for (const std::string& guest : guests) {
            EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), guest), catalogue.end()) << id << ": " << guest;
        }
        // One texture for each region: in these rooms no guest falls back to the shared head.
        EXPECT_EQ(widget.region_textures().size(), 8u) << id;
    }
    Guests::reset_cache();
}

}  // namespace
}  // namespace tuckery
