// The settings sheet inside the real shell: its two modes, every switch and slider writing its
// setting, the text-size cycle, both pickers, the confirm dialog and the shell's answers to its
// signals. Input goes through the window, so a control that is covered or hidden cannot be hit.

#include "ShellFixture.h"

#include "ui/Pixels.h"

#include "screens/DifficultyPicker.h"
#include "screens/Game.h"
#include "screens/Home.h"
#include "screens/Music.h"
#include "screens/SettingsSheet.h"
#include "screens/WallpaperPicker.h"
#include "support/HeardEvents.h"
#include "ui/BoardWidget.h"
#include "ui/DragScroll.h"
#include "ui/FrameClock.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/Switch.h"
#include "ui/UI.h"
#include "ui/Volume.h"

#include <QAccessible>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tuckery {
namespace {

// Shared fixture for the sheet tests. The shell and its save come from start(), which a test calls
// itself when a setting has to be in place before the sheet opens; otherwise open() calls it. The
// helpers turn widget positions into window positions and send input there, and checks read either
// the save object through stored() or the file through settings_on_disk().
class SettingsSheetTest : public testing::ShellFixture {
protected:
    // Builds the shell and opens the sheet in mode, with its rise run to the end.
    SettingsSheet& open(const QString& mode = QStringLiteral("home"))
    {
        // Keeps a shell the test has already started, along with the settings, moves or window
        // size it prepared. It also lets a test call open() again after closing the sheet and get
        // the same sheet object back.
        if (!shell) {
            start();
        }
        shell->open_settings(mode);
        finish_motion();
        return *shell->settings_sheet();
    }

    // Runs animations out without waiting in real time. Ticks are in seconds, so the three frames
    // hand the running motion three seconds, and the events that follow from it are delivered
    // before the caller looks at the result.
    static void finish_motion()
    {
        for (int frame = 0; frame < 3; ++frame) {
            FrameClock::instance().tick(1.0);
        }
        QApplication::processEvents();
    }

    SettingsSheet& sheet() const { return *shell->settings_sheet(); }
    QWindow* window() const { return shell->windowHandle(); }
    // Maps to the shell because its window handle receives the input, so shell coordinates are
    // window coordinates. The result holds only until the list scrolls or the layout changes, so
    // take it after reveal().
    QPoint centre_of(QWidget* widget) const { return widget->mapTo(shell.get(), widget->rect().center()); }

    // Scrolls widget into view when it sits in the sheet's list.
    void reveal(QWidget* widget) const
    {
        // Picker cards, confirm buttons and the header lie outside the list and stay where they
        // are. For a row of the list the zero margins scroll no further than needed, and the
        // events are run so that positions mapped afterwards are up to date.
        if (sheet().list()->widget()->isAncestorOf(widget)) {
            sheet().list()->ensureWidgetVisible(widget, 0, 0);
            QApplication::processEvents();
        }
    }

    // A click through the window at the widget's centre: it lands on whatever is on top there.
    void tap(QWidget* widget) const
    {
        // A fatal assertion in a helper returns from the helper alone: the calling test carries on
        // with its next line. Here it keeps a null widget from reaching reveal().
        ASSERT_NE(widget, nullptr);
        reveal(widget);
        // Has to come after reveal(), since scrolling moves the widget and centre_of() maps its
        // position at the moment of the call.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre_of(widget));
        QApplication::processEvents();
    }

    // Searches the whole sheet, so it also finds buttons of the pickers and the confirm dialog,
    // such as Apply. The text must be the one shown at that moment: once a setting changes, "Text
    // size: Normal" is no longer there to find.
    void tap_text(const QString& text) const
    {
        KitButton* found = button(&sheet(), text);
        ASSERT_NE(found, nullptr) << text.toStdString();
        tap(found);
    }

    void mouse_drag(QPoint from, QPoint by) const
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        // Multiplying before dividing makes the last step land exactly on from + by. For a drag of
        // -80 the moves are at -13, -27, -40, -53, -67 and -80, so the release happens where the
        // pointer already is and adds no movement.
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(window(), from + by * step / 6);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + by);
        QApplication::processEvents();
    }

    // Reads the value the save object holds in memory; settings_on_disk() is the counterpart that
    // reads the file.
    json stored(std::string_view key) const { return save->get_setting(key); }

    // Starts room 1 on the game screen and checks a guest in with a right click on an empty cell.
    Cell play_a_move()
    {
        shell->show_screen(QStringLiteral("game"));
        // Starts the room afresh, so the scan below meets the same board each time and picks the
        // same cell: the first empty one, row by row from the top left.
        shell->game()->start_level(0);
        QApplication::processEvents();
        BoardWidget* widget = shell->game()->board_widget();
        const Board& board = widget->board();
        for (int r = 0; r < board.n(); ++r) {
            for (int c = 0; c < board.n(); ++c) {
                if (board.cell({r, c}) == Board::EMPTY) {
                    const RectF rect = board._cell_rect(r, c);
                    // Goes to the board widget itself and not through the window, because
                    // _cell_rect() gives the cell in the board's own coordinates. The click lands
                    // on the rounded middle of the cell.
                    QTest::mouseClick(widget, Qt::RightButton, {},
                                      QPoint(qRound(rect.x + rect.w / 2), qRound(rect.y + rect.h / 2)));
                    return {r, c};
                }
            }
        }
        // No cell was empty. The scan starts at row 0 and column 0, so this pair cannot be
        // mistaken for a real cell.
        return {-1, -1};
    }
    int cell_now(Cell cell) const { return shell->game()->board_widget()->board().cell(cell); }

    // A guest checked in on room 1, then the sheet opened over the game and its Restart pressed.
    Cell move_then_ask_to_restart()
    {
        // The order matters: the move is made while the game screen is free, and open() then finds
        // a shell and reuses it, so the guest is still on the board when Restart is pressed.
        start();
        const Cell moved = play_a_move();
        // EXPECT and not ASSERT: googletest's fatal assertions work only in functions that return
        // void, and this one returns the cell.
        EXPECT_EQ(cell_now(moved), Board::RAT);
        open(QStringLiteral("game"));
        tap_text(QStringLiteral("Restart"));
        EXPECT_TRUE(sheet().confirm_layer()->is_open());
        return moved;
    }

    // The settings as the file on disk holds them.
    json settings_on_disk() const
    {
        // Flushing first makes the read below see what the save object holds now and not an
        // earlier state of the file.
        save->flush();
        std::ifstream in(folder.path() / std::string(SaveGame::FILE_NAME));
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::optional<json> document = Json::parse(text);
        // A file that cannot be opened reads as empty text. When parsing yields no document the
        // result is a null json, so a test fails on its comparison and not on dereferencing an
        // empty optional.
        return document ? Json::get(*document, "settings") : json();
    }

    // The texts of the labels inside widget, top to bottom.
    static QStringList texts_in(QWidget* widget)
    {
        // findChildren walks the object tree, so the order is that of the child lists and not of
        // the positions on screen. Hidden labels are included too.
        QStringList texts;
        for (QLabel* label : widget->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts;
    }

    // Compares the whole text and returns the first match in tree order, hidden labels included,
    // or null when there is none. Callers that use the result without a check rely on the label
    // being there.
    static QLabel* label_with(QWidget* root, const QString& text)
    {
        for (QLabel* label : root->findChildren<QLabel*>()) {
            if (label->text() == text) {
                return label;
            }
        }
        return nullptr;
    }

    static double opacity_of(QWidget* widget)
    {
        // A widget without an opacity effect counts as fully opaque, so faded and plain widgets
        // can be compared in the same way. The cast passes a null effect through as null.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    }
};

// --- Modes, opening and closing ------------------------------------------------------------------

struct ModeCase {
    // One row of the mode table: the string given to open_settings() and what the sheet must show
    // for it. game_actions stands for four things at once: game_mode(), the Restart button, the
    // Lobby button and the paused game.
    const char* mode;
    const char* bottom;
    bool game_actions;
    bool reset_row;
};

class SheetModes : public SettingsSheetTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SheetModes, ShowTheBottomButtonGameActionsAndResetRowOfTheMode)
{
    const ModeCase& mode = GetParam();
    SettingsSheet& opened = open(QString::fromLatin1(mode.mode));
    ASSERT_TRUE(opened.is_open());
    EXPECT_EQ(opened.game_mode(), mode.game_actions);
    EXPECT_NE(button(&opened, QString::fromLatin1(mode.bottom)), nullptr);
    EXPECT_EQ(button(&opened, QStringLiteral("Restart")) != nullptr, mode.game_actions);
    EXPECT_EQ(button(&opened, QStringLiteral("Lobby")) != nullptr, mode.game_actions);
    // The row is looked up in each mode, so it has to exist in game mode as well and merely be
    // hidden there. isVisibleTo() asks about visibility within the sheet, so a row that is
    // scrolled out of view still counts as shown.
    EXPECT_EQ(label_with(&opened, QStringLiteral("Reset progress"))->isVisibleTo(&opened), mode.reset_row);
    EXPECT_EQ(shell->game()->ui_paused(), mode.game_actions);
}

// "lounge" is neither of the two real modes and expects the same as "home": game actions appear
// for "game" alone, and an unknown mode falls back to the home layout.
INSTANTIATE_TEST_SUITE_P(HomeAndGame, SheetModes,
                         ::testing::Values(ModeCase{"home", "Close", false, true}, ModeCase{"game", "Resume", true, false},
                                           ModeCase{"lounge", "Close", false, true}));

TEST_F(SettingsSheetTest, ListsEveryRowInOrderWithItsDetailLine)
{
    SettingsSheet& opened = open();
    const QStringList expected = {
        "Room patterns",
        "Show timer", "Keep the clock visible while you solve.",
        "Reduce motion", "Stop the bob and placement pop.",
        "Haptics", "Light vibration on Android.",
        "Double-tap to place", "Tap = mark · double-tap = check in.",
        "Explain hints", "Hints say why a guest must go there",
        "Music", "Play the hotel lounge loop.",
        "Sound effects", "UI and completion chimes.",
        "Effects volume", "Taps and chimes loudness.",
        "Music volume", "Lounge loop loudness.",
        "Clearer text", "Darker text and larger small print",
        "Hold time", "How long to press before checking in.", "0.35 s",
        "Reset progress", "Clear completed rooms and unlocked guests.",
        "",
    };
    // Compares the complete list, so an added, dropped, renamed or moved row fails here. The "0.35
    // s" after the hold row's detail line is its value label, which shows the hold time of a fresh
    // save.
    EXPECT_EQ(texts_in(opened.list()->widget()), expected);

    QStringList buttons;
    // Buttons need a pass of their own, because their captions are not labels and so are not in
    // the list above. The lone "›" belongs to the reset row.
    for (KitButton* kit : opened.list()->widget()->findChildren<KitButton*>()) {
        buttons << kit->text();
    }
    EXPECT_EQ(buttons, (QStringList{"Text size: Normal", "Difficulty: Normal", "Wallpaper: Cream", "How to play", "›"}));
    // Searched from the sheet and not from the list, whose labels were all named above: the
    // version line sits outside the scrolling part.
    EXPECT_NE(label_with(&opened, QStringLiteral("v0.9.0-alpha · build 2026-12-05")), nullptr);
}

TEST_F(SettingsSheetTest, OpensOnTopOfTheScreenAndTakesThePressesThere)
{
    SettingsSheet& opened = open();
    KitButton* close = button(&opened, QStringLiteral("Close"));
    // childAt() returns the topmost visible child at a point, so equality shows that nothing
    // covers the button.
    EXPECT_EQ(shell->childAt(centre_of(close)), close);
    QWidget* hit = shell->childAt(QPoint(shell->width() / 2, 100));
    // The sheet widget spans the whole shell and its panel takes just the lower part. A point
    // above the panel therefore hits the sheet widget itself, and the screen below gets no press.
    EXPECT_EQ(hit, &opened) << "the scrim covers the screen above the sheet";
}

TEST_F(SettingsSheetTest, IsInPlaceAndTakesInputAtOnceWhileOnlyItsPictureRises)
{
    start();
    // Calls the shell directly, because open() would run the rise to its end and leave nothing to
    // observe.
    shell->open_settings(QStringLiteral("home"));
    SettingsSheet& opened = sheet();
    const int column_bottom = opened.height();
    // The panel starts SHEET_HEIGHT above the bottom of the window and is shorter than that by the
    // safe area, so its lower edge stops safe_bottom() above the window's edge.
    const QRect in_place(UI::column_of(opened.rect()).left(), column_bottom - SettingsSheet::SHEET_HEIGHT,
                         UI::COLUMN_WIDTH, SettingsSheet::SHEET_HEIGHT - UI::safe_bottom());
    EXPECT_TRUE(opened.is_open());
    EXPECT_EQ(opened.sheet_panel()->geometry(), in_place);
    EXPECT_TRUE(opened.sliding());
    // At the start the picture is drawn a full sheet height below its place, while the geometry
    // checked above is already final. Presses go by the geometry, which is why the sheet can
    // answer during the rise.
    EXPECT_EQ(opened.slide_offset(), SettingsSheet::SHEET_HEIGHT);

    // Half the slide time in seconds: milliseconds divided by 1000 and then by 2. The checks ask
    // just for an offset strictly between the ends, so the easing curve may change without
    // breaking them.
    FrameClock::instance().tick(SettingsSheet::SLIDE_MS / 2000.0);
    const int halfway = opened.slide_offset();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, SettingsSheet::SHEET_HEIGHT);
    EXPECT_EQ(opened.sheet_panel()->geometry(), in_place);

    QSignalSpy closed(&opened, &SettingsSheet::closed);
    tap_text(QStringLiteral("Close"));
    EXPECT_EQ(closed.count(), 1) << "the bottom button answers before the rise ends";
    // Closing has to end the slide as well; otherwise the motion would keep running on a sheet
    // that is gone from view.
    EXPECT_FALSE(opened.sliding());
}

TEST_F(SettingsSheetTest, TheRiseEndsWithinItsTimeAndThenLetsGoOfTheFrameClock)
{
    start();
    shell->open_settings(QStringLiteral("home"));
    // Enough frames to pass the whole slide time. A frame of 1/60 s lasts about 16.7 ms, while the
    // division reckons with 16 and adds one frame for the remainder: a slide of 200 ms would get
    // 13 frames, about 217 ms.
    for (int frame = 0; frame < SettingsSheet::SLIDE_MS / 16 + 1; ++frame) {
        FrameClock::instance().tick(1.0 / 60.0);
    }
    EXPECT_FALSE(sheet().sliding());
    EXPECT_EQ(sheet().slide_offset(), 0);
    // No graphics effect may stay on the panel once it is at rest.
    EXPECT_EQ(sheet().sheet_panel()->graphicsEffect(), nullptr);
}

TEST_F(SettingsSheetTest, InAWindowTooShortForItKeepsItsHeaderOnScreen)
{
    start();
    // Resized before opening, so the sheet is laid out for the short window from the start. With
    // 520 pixels its full height does not fit, and the panel is held between the two safe areas.
    shell->resize(WINDOW.width(), 520);
    QApplication::processEvents();
    SettingsSheet& opened = open();
    EXPECT_EQ(opened.sheet_panel()->y(), UI::safe_top());
    // The added 1 makes up for QRect::bottom(), which is the last row inside the rectangle (top +
    // height - 1) and not the edge after it.
    EXPECT_EQ(opened.sheet_panel()->geometry().bottom() + 1, 520 - UI::safe_bottom());
    QSignalSpy closed(&opened, &SettingsSheet::closed);
    tap_text(QStringLiteral("×"));
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(SettingsSheetTest, AppearsInPlaceAtOnceWhenMotionIsReduced)
{
    start();
    save->set_setting("reduce_motion", true);
    // Opened without finish_motion(), so the checks see the state directly after opening. With
    // finish_motion() a sheet that did slide would pass as well.
    shell->open_settings(QStringLiteral("home"));
    EXPECT_FALSE(sheet().sliding());
    EXPECT_EQ(sheet().slide_offset(), 0);
}

TEST_F(SettingsSheetTest, ClosedInTheMiddleOfItsRiseLetsGoOfTheFrameClock)
{
    start();
    shell->open_settings(QStringLiteral("game"));
    // Guards the point of the test: if the rise were already over, closing the sheet would prove
    // nothing about stopping it.
    ASSERT_TRUE(sheet().sliding());
    press_back();
    EXPECT_FALSE(sheet().is_open());
    EXPECT_FALSE(sheet().sliding());
}

TEST_F(SettingsSheetTest, TheCrossTheBottomButtonAndTheScrimCloseIt)
{
    // The ways to close, run in turn on one shell. Game mode is used because its bottom button is
    // Resume and because it pauses the game, so each round can also check that closing takes the
    // pause off.
    const std::vector<std::function<void()>> closers = {
        [this] { tap_text(QStringLiteral("×")); },
        [this] { tap_text(QStringLiteral("Resume")); },
        [this] { QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(shell->width() / 2, 60)); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        open(QStringLiteral("game"));
        // A new spy in each round counts from zero, so an expected count of 1 means one closed
        // signal for this closer and not a running total.
        QSignalSpy closed(&sheet(), &SettingsSheet::closed);
        closers[i]();
        EXPECT_FALSE(sheet().is_open()) << "closer " << i;
        EXPECT_EQ(closed.count(), 1) << "closer " << i;
        EXPECT_FALSE(shell->game()->ui_paused()) << "closer " << i;
    }
}

TEST_F(SettingsSheetTest, APressOnTheSheetItselfOrWithAnotherButtonKeepsItOpen)
{
    SettingsSheet& opened = open();
    QTest::mouseClick(window(), Qt::LeftButton, {}, opened.sheet_panel()->mapTo(shell.get(), QPoint(200, 8)));
    // The same spot on the scrim where a left click closes the sheet in the test above, so the
    // button alone makes the difference.
    QTest::mouseClick(window(), Qt::RightButton, {}, QPoint(shell->width() / 2, 60));
    EXPECT_TRUE(opened.is_open());
}

// --- Switches --------------------------------------------------------------------------------------

TEST_F(SettingsSheetTest, HasASwitchForEachTrueFalseSetting)
{
    SettingsSheet& opened = open();
    // The keys are expected in alphabetical order, not in the order of the rows.
    EXPECT_EQ(opened.toggles().keys(), (QStringList{"clear_text", "double_tap_place", "explain_hints", "haptics",
                                                      "music", "patterns", "reduce_motion", "sfx", "show_timer"}));
}

TEST_F(SettingsSheetTest, EverySwitchWritesItsSettingToTheFileAtOnce)
{
    SettingsSheet& opened = open();
    // Runs over the sheet's own switches, so a new one is covered without a change here. What a
    // press must store is derived from the value before it, which makes the loop independent of
    // the defaults.
    for (const QString& key : opened.toggles().keys()) {
        const std::string name = key.toStdString();
        const bool before = stored(name).get<bool>();
        Switch* toggle = opened.toggles().value(key);
        ASSERT_EQ(toggle->isChecked(), before) << name;
        int announced = 0;
        // The listener holds a reference to this round's counter, so it has to be disconnected
        // before the round ends. Connecting it just before the press and removing it just after
        // keeps other writes out of the count.
        const int listener = save->settings_changed.connect([&announced] { ++announced; });
        tap(toggle);
        save->settings_changed.disconnect(listener);
        EXPECT_EQ(stored(name), json(!before)) << name;
        EXPECT_EQ(Json::get(settings_on_disk(), name), json(!before)) << name;
        EXPECT_EQ(toggle->isChecked(), !before) << name;
        // Exactly one announcement: a switch that wrote its setting twice, or wrote again while
        // being refreshed, would show up here.
        EXPECT_EQ(announced, 1) << name;
    }
}

TEST_F(SettingsSheetTest, TheClearerTextSwitchChangesTheSheetAndTheScreenBehindItAtOnce)
{
    SettingsSheet& opened = open();
    Home* lobby = shell->home();
    // Both label pointers are taken before the press and used after it, so the sheet and the lobby
    // have to restyle their labels in place and not build new ones.
    QLabel* caption = lobby->mascot_note();
    QLabel* detail = label_with(&opened, QStringLiteral("Darker text and larger small print"));
    const auto colour = [](const QLabel* label) { return label->palette().color(QPalette::WindowText); };
    ASSERT_EQ(colour(caption), UI::qcolor(Palette::MUTED));
    // Remembered so that the second press can be shown to restore the earlier size and not just
    // some smaller one.
    const int caption_size = caption->font().pixelSize();
    tap(opened.toggles().value(QStringLiteral("clear_text")));
    EXPECT_EQ(stored("clear_text"), json(true));
    EXPECT_EQ(colour(caption), UI::qcolor(Palette::MUTED_CLEAR));
    EXPECT_EQ(colour(detail), UI::qcolor(Palette::MUTED_CLEAR));
    // At the normal text size the small print is raised to exactly this minimum.
    EXPECT_EQ(caption->font().pixelSize(), UI::CLEAR_MIN_BASE);
    EXPECT_EQ(detail->font().pixelSize(), UI::CLEAR_MIN_BASE);
    tap(opened.toggles().value(QStringLiteral("clear_text")));
    EXPECT_EQ(colour(caption), UI::qcolor(Palette::MUTED));
    EXPECT_EQ(caption->font().pixelSize(), caption_size);
}

TEST_F(SettingsSheetTest, TheExplainHintsSwitchFlipsFromTheKeyboardAndTheNextHintSaysWhy)
{
    start();
    shell->show_screen(QStringLiteral("game"));
    // The hint expected at the end depends on room 1 being freshly started with no move made, as a
    // different board would give another hint.
    shell->game()->start_level(0);
    SettingsSheet& opened = open(QStringLiteral("game"));
    Switch* toggle = opened.toggles().value(QStringLiteral("explain_hints"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Explain hints"));
    EXPECT_EQ(stored("explain_hints"), false);
    // Focus is given first and the key is then sent to the switch itself, so no pointer takes part
    // in the flip.
    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_EQ(stored("explain_hints"), true);
    EXPECT_TRUE(toggle->isChecked());

    tap_text(QStringLiteral("Resume"));
    click(button(shell->game(), QStringLiteral("Hint")));
    EXPECT_EQ(shell->game()->findChild<QLabel*>(QStringLiteral("status_label"))->text(),
              QStringLiteral("The lavender room fits only in column 8, so no other guest can stay there."));
}

TEST_F(SettingsSheetTest, ARefreshShowsSettingsChangedElsewhereAndTheHoldRowFollowsDoubleTap)
{
    SettingsSheet& opened = open();
    save->set_setting("patterns", false);
    save->set_setting("double_tap_place", false);
    // The two writes above went straight to the save, past the sheet's controls; refresh() is the
    // call that brings switches and rows in line with them.
    opened.refresh();
    EXPECT_FALSE(opened.toggles().value("patterns")->isChecked());
    EXPECT_FALSE(opened.toggles().value("double_tap_place")->isChecked());
    // The hold time matters just while double-tap is off. In that state the slider is enabled, in
    // Pass mode and opaque; the press on the double-tap switch further down must reverse all three
    // together.
    EXPECT_TRUE(opened.hold_slider()->isEnabled());
    EXPECT_EQ(UI::pointer_mode(opened.hold_slider()), UI::PointerMode::Pass);
    EXPECT_DOUBLE_EQ(opacity_of(opened.hold_row()), 1.0);

    tap(opened.toggles().value("patterns"));
    EXPECT_EQ(stored("patterns"), json(true));
    tap(opened.toggles().value("double_tap_place"));
    EXPECT_EQ(stored("double_tap_place"), json(true));
    EXPECT_FALSE(opened.hold_slider()->isEnabled());
    EXPECT_EQ(UI::pointer_mode(opened.hold_slider()), UI::PointerMode::Ignore);
    EXPECT_DOUBLE_EQ(opacity_of(opened.hold_row()), SettingsSheet::HOLD_FADED);

    // A press on the faded slider moves nothing.
    const double hold = stored("hold_seconds").get<double>();
    reveal(opened.hold_slider());
    // A press this close to the right end stores the maximum of 0.5 on an enabled slider. The
    // fresh save holds 0.35, so an unchanged value shows that the press was ignored.
    QTest::mouseClick(window(), Qt::LeftButton, {},
                      opened.hold_slider()->mapTo(shell.get(), QPoint(opened.hold_slider()->width() - 4, 16)));
    EXPECT_EQ(stored("hold_seconds"), json(hold));
}

TEST_F(SettingsSheetTest, TurningTheMusicSwitchStopsAndStartsTheMusic)
{
    SettingsSheet& opened = open();
    // The fresh save has the music off, so the first press starts it and the second one stops it
    // again.
    ASSERT_FALSE(shell->music()->playing());
    tap(opened.toggles().value("music"));
    EXPECT_TRUE(shell->music()->playing());
    tap(opened.toggles().value("music"));
    EXPECT_FALSE(shell->music()->playing());
}

// --- Pass mode --------------------------------------------------------------------------------------

TEST_F(SettingsSheetTest, PutsEveryWidgetOfTheListIntoPassModeAndTheFadedSliderIntoIgnore)
{
    start();
    // With double-tap on, the hold slider would be in Ignore mode and break the rule checked in
    // the loop. It is switched back on at the end to see the slider change over.
    save->set_setting("double_tap_place", false);
    SettingsSheet& opened = open();
    QList<QWidget*> widgets = opened.list()->widget()->findChildren<QWidget*>();
    // findChildren returns descendants only, so the list's content widget has to be added by hand.
    widgets.append(opened.list()->widget());
    for (QWidget* widget : widgets) {
        // Skips a widget that lets the mouse through unless DragScroll watches it; a watched one
        // must still be in Pass mode even though it carries the same attribute.
        if (widget->testAttribute(Qt::WA_TransparentForMouseEvents) && !DragScroll::watches(widget)) {
            continue;  // shadow painters take no input in any mode
        }
        EXPECT_EQ(UI::pointer_mode(widget), UI::PointerMode::Pass) << widget->metaObject()->className();
    }
    tap(opened.toggles().value("double_tap_place"));
    EXPECT_EQ(UI::pointer_mode(opened.hold_slider()), UI::PointerMode::Ignore);
}

TEST_F(SettingsSheetTest, AMouseDragThatStartsOnASwitchScrollsTheListAndLeavesTheSwitch)
{
    SettingsSheet& opened = open();
    Switch* toggle = opened.toggles().value("music");
    const bool before = toggle->isChecked();
    // Not preceded by reveal(), because the drag has to start with the list at its top. Dragging
    // up by 80 then gives a scroll value of exactly 80, so no pixels are lost between the press
    // and the start of the scroll.
    mouse_drag(centre_of(toggle), QPoint(0, -80));
    EXPECT_EQ(opened.list()->verticalScrollBar()->value(), 80);
    EXPECT_EQ(toggle->isChecked(), before);
    EXPECT_EQ(stored("music"), json(before));
}

TEST_F(SettingsSheetTest, AFingerDragThatStartsOnAButtonScrollsTheListAndDoesNotPressIt)
{
    SettingsSheet& opened = open();
    KitButton* text_size = button(&opened, QStringLiteral("Text size: Normal"));
    reveal(text_size);
    // Read after reveal(), which may itself have scrolled. The finger moves down by 60 in four
    // moves of 15, so the value falls by 60 from here, or stops at 0 when less than that is left.
    const int scrolled = opened.list()->verticalScrollBar()->value();
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    const QPoint from = centre_of(text_size);
    // The temporary sequence object sends its event when it is destroyed at the end of the
    // statement, so each line is one delivered touch event. The same point id, 0, ties press,
    // moves and release to one finger.
    QTest::touchEvent(window(), finger.get()).press(0, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::touchEvent(window(), finger.get()).move(0, from + QPoint(0, 15 * step));
    }
    QTest::touchEvent(window(), finger.get()).release(0, from + QPoint(0, 60));
    QApplication::processEvents();
    EXPECT_EQ(opened.list()->verticalScrollBar()->value(), std::max(0, scrolled - 60));
    // A press on the button would have stored the next size, 1.15, so 1.0 shows that the drag did
    // not count as a press.
    EXPECT_EQ(stored("ui_scale"), json(1.0));
}

// --- Sliders ----------------------------------------------------------------------------------------

TEST_F(SettingsSheetTest, TheHoldSliderShowsItsValueAndWritesTheRightEnd)
{
    start();
    // Double-tap has to be off, or the slider is disabled and the press further down does nothing.
    save->set_setting("double_tap_place", false);
    save->set_setting("hold_seconds", 0.35);
    SettingsSheet& opened = open();
    EXPECT_EQ(opened.hold_value_label()->text(), QStringLiteral("0.35 s"));

    Slider* slider = opened.hold_slider();
    reveal(slider);
    QTest::mouseClick(window(), Qt::LeftButton, {}, slider->mapTo(shell.get(), QPoint(slider->width() - 2, 16)));
    EXPECT_EQ(stored("hold_seconds"), json(0.5));
    EXPECT_EQ(opened.hold_value_label()->text(), QStringLiteral("0.50 s"));
}

TEST_F(SettingsSheetTest, ADragAcrossTheHoldSliderWritesOnceForEveryStepAndOnlyWholeSteps)
{
    start();
    save->set_setting("double_tap_place", false);
    SettingsSheet& opened = open();
    Slider* slider = opened.hold_slider();
    reveal(slider);
    std::vector<double> written;
    // Each announcement records the hold time stored at that moment, which gives the order of the
    // writes as well as their number.
    const int listener = save->settings_changed.connect([&] { written.push_back(stored("hold_seconds").get<double>()); });
    const QPoint left = slider->mapTo(shell.get(), QPoint(2, 16));
    QTest::mousePress(window(), Qt::LeftButton, {}, left);
    // Moves of 3 pixels visit the same step several times, and those repeats must not write again.
    // The first 0.2 comes from the left end; the value then passes the starting 0.35 like any
    // other step.
    for (int x = 2; x <= slider->width(); x += 3) {
        QTest::mouseMove(window(), slider->mapTo(shell.get(), QPoint(x, 16)));
    }
    QTest::mouseRelease(window(), Qt::LeftButton, {}, slider->mapTo(shell.get(), QPoint(slider->width() - 1, 16)));
    save->settings_changed.disconnect(listener);
    // The doubles are compared exactly, so each value has to be the nearest double to its decimal.
    // Dividing does that, as 6 / 20.0 is 0.3, whereas 6 * 0.05 would be 0.30000000000000004 and
    // fail.
    EXPECT_EQ(written, (std::vector<double>{0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5}));
}

TEST_F(SettingsSheetTest, AStoredHoldTimeOutsideTheSliderShowsAtItsNearerEndAndStaysStored)
{
    // The slider runs from 0.2 to 0.5 in steps of 0.05. So 0.1 shows as the lower end and 0.8 as
    // the upper one, while 0.33, which is 6.6 steps, rounds to 7 and shows as 0.35. In each case
    // just the display is adjusted.
    for (const auto& [hold, shown] : std::vector<std::pair<double, QString>>{{0.1, "0.20 s"}, {0.8, "0.50 s"}, {0.33, "0.35 s"}}) {
        // Each round builds a new shell and save, so the setting is in place before the sheet
        // first reads it and nothing carries over from the round before.
        shell.reset();
        save.reset();
        start();
        save->set_setting("hold_seconds", hold);
        SettingsSheet& opened = open();
        EXPECT_EQ(opened.hold_value_label()->text(), shown) << hold;
        EXPECT_EQ(stored("hold_seconds"), json(hold)) << hold;
    }
}

// Pairs a setting with the getter of its slider. The pointer to member lets one test body run on
// both volume sliders.
struct VolumeSliderCase {
    const char* key;
    Slider* (SettingsSheet::*slider)() const;
};

class VolumeSliders : public SettingsSheetTest, public ::testing::WithParamInterface<VolumeSliderCase> {};

TEST_P(VolumeSliders, WriteAWholeStepToTheFileAtEveryMoveOfADrag)
{
    const char* key = GetParam().key;
    SettingsSheet& opened = open();
    Slider* slider = (opened.*GetParam().slider)();
    reveal(slider);
    // Maps a step to window coordinates at its centre on the slider. The volume sliders have 20
    // steps, so step n stands for n / 20.
    const auto point_at = [&](int step) {
        return slider->mapTo(shell.get(), QPoint(qRound(slider->x_of(step)), 16));
    };
    QTest::mousePress(window(), Qt::LeftButton, {}, point_at(20));
    EXPECT_EQ(stored(key), json(1.0));
    // Two pixels beside the centre of step 13 still count as step 13, so 0.65 is stored and not a
    // value in between.
    QTest::mouseMove(window(), point_at(13) + QPoint(2, 0));
    EXPECT_EQ(stored(key), json(13 / 20.0));
    QTest::mouseMove(window(), point_at(7));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, point_at(7));
    // Step 7 of 20. The expected values are exact, so a stored 0.35000000000000003 would fail.
    EXPECT_EQ(stored(key), json(0.35));
    EXPECT_EQ(Json::get(settings_on_disk(), key), json(0.35));
}

TEST_P(VolumeSliders, ShowTheStoredVolumeWhenTheSheetOpensWithoutWritingIt)
{
    const char* key = GetParam().key;
    start();
    // Lies between two steps: 0.33 * 20 is 6.6, so the handle shows step 7. Placing the handle
    // must not count as a change by the user, or the stored value would become 0.35.
    save->set_setting(key, 0.33);
    SettingsSheet& opened = open();
    EXPECT_EQ((opened.*GetParam().slider)()->value(), 7);
    EXPECT_EQ(stored(key), json(0.33));
}

// The lambda names each instance after its setting key. The keys consist of letters and
// underscores, so they can serve as test names.
INSTANTIATE_TEST_SUITE_P(MusicAndEffects, VolumeSliders,
                         ::testing::Values(VolumeSliderCase{"music_volume", &SettingsSheet::volume_slider},
                                           VolumeSliderCase{"sfx_volume", &SettingsSheet::effects_volume_slider}),
                         [](const auto& info) { return std::string(info.param.key); });

struct WheelCase {
    const char* key;
    Slider* (SettingsSheet::*slider)() const;
};

// googletest finds this overload through the type's namespace and prints the key; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const WheelCase& wheel, std::ostream* out) { *out << wheel.key; }

class SlidersUnderTheWheel : public SettingsSheetTest, public ::testing::WithParamInterface<WheelCase> {};

// Scrolling down to a row below must not change the settings the pointer passes over.
TEST_P(SlidersUnderTheWheel, StayAsTheyAreWhileTheWheelScrollsTheList)
{
    start();
    save->set_setting("double_tap_place", false);  // the hold slider can move
    SettingsSheet& opened = open();
    Slider* slider = (opened.*GetParam().slider)();
    reveal(slider);
    const json before = stored(GetParam().key);
    QScrollBar* bar = opened.list()->verticalScrollBar();
    const int offset = bar->value();
    // The wheel is turned up, which needs room above. At offset 0 the list could not move, and the
    // last check could not hold.
    ASSERT_GT(offset, 0);
    // A wheel turn of the device over the slider's track, one notch up.
    const QPoint over = slider->mapTo(shell.get(), QPoint(qRound(slider->x_of(slider->minimum())), slider->height() / 2));
    // Enters where the platform plugin would hand in a device's event, so it takes the normal
    // route to whatever lies under the pointer. The angle of 120 is one notch, and the pixel delta
    // is left empty.
    QWindowSystemInterface::handleWheelEvent(window(), over, window()->mapToGlobal(over), QPoint(), QPoint(0, 120));
    // Delivers the queued event now; otherwise the checks below would run before the wheel turn
    // arrived.
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(stored(GetParam().key), before);
    EXPECT_LT(bar->value(), offset) << "the list scrolls instead";
}

INSTANTIATE_TEST_SUITE_P(EverySlider, SlidersUnderTheWheel,
                         ::testing::Values(WheelCase{"music_volume", &SettingsSheet::volume_slider},
                                           WheelCase{"sfx_volume", &SettingsSheet::effects_volume_slider},
                                           WheelCase{"hold_seconds", &SettingsSheet::hold_slider}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(SettingsSheetTest, TheMusicVolumeFollowsTheSliderWhileItMoves)
{
    start(true);
    SettingsSheet& opened = open();
    Slider* slider = opened.volume_slider();
    reveal(slider);
    const Music* music = shell->music();
    const QPoint row(0, slider->height() / 2);
    QTest::mousePress(window(), Qt::LeftButton, {}, slider->mapTo(shell.get(), row + QPoint(qRound(slider->x_of(4)), 0)));
    // Step 4 of 20 is a volume of 0.2, which reaches the player by way of decibels. The gain is
    // read while the button is still held, so it has to follow the drag and not wait for the
    // release.
    EXPECT_FLOAT_EQ(music->gain(), Volume::linear_gain(Volume::decibels(0.2)));
    QTest::mouseMove(window(), slider->mapTo(shell.get(), row + QPoint(qRound(slider->x_of(15)), 0)));
    EXPECT_FLOAT_EQ(music->gain(), Volume::linear_gain(Volume::decibels(0.75)));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, slider->mapTo(shell.get(), row + QPoint(qRound(slider->x_of(15)), 0)));
}

TEST(SettingsSheetSnapping, SnapsToTheNearestWholeStep)
{
    // Steps are 0.05 wide, so the border lies at 0.025: 0.024 goes down to 0 and 0.026 up to 0.05.
    // The comparison is exact, so 0.35000000000000003 must come back as plain 0.35.
    for (const auto& [value, expected] : std::vector<std::pair<double, double>>{
             {0.0, 0.0}, {0.024, 0.0}, {0.026, 0.05}, {0.35000000000000003, 0.35}, {0.6999, 0.7}, {1.0, 1.0}}) {
        EXPECT_EQ(SettingsSheet::snapped(value), expected) << value;
    }
}

// --- Text size --------------------------------------------------------------------------------------

struct TextSizeCase {
    // The size before the press, the size that the press must store, and the name the button shows
    // afterwards, which belongs to next and not to stored.
    double stored;
    double next;
    const char* shown;
};

class TextSizeCycle : public SettingsSheetTest, public ::testing::WithParamInterface<TextSizeCase> {};

TEST_P(TextSizeCycle, OnePressStoresTheNextSizeAndNamesIt)
{
    const TextSizeCase& size = GetParam();
    start();
    save->set_setting("ui_scale", size.stored);
    SettingsSheet& opened = open();
    opened.refresh();
    KitButton* text_size = nullptr;
    // Found by its prefix, because the rest of the caption depends on the stored size and differs
    // from case to case.
    for (KitButton* candidate : opened.findChildren<KitButton*>()) {
        if (candidate->text().startsWith(QStringLiteral("Text size: "))) {
            text_size = candidate;
        }
    }
    tap(text_size);
    EXPECT_EQ(stored("ui_scale"), json(size.next));
    EXPECT_EQ(text_size->text(), QStringLiteral("Text size: %1").arg(QString::fromLatin1(size.shown)));
}

// The cycle runs 1.0, 1.15, 1.3 and back to 1.0. The last case, 1.2, is not one of the sizes, and
// a press on it starts again at 1.0.
INSTANTIATE_TEST_SUITE_P(Sizes, TextSizeCycle,
                         ::testing::Values(TextSizeCase{1.0, 1.15, "Large"}, TextSizeCase{1.15, 1.3, "Extra large"},
                                           TextSizeCase{1.3, 1.0, "Normal"}, TextSizeCase{1.2, 1.0, "Normal"}));

TEST(SettingsSheetTextSize, NamesSizesWithinATolerance)
{
    // Sizes are matched with a small tolerance, so 1.0001 still counts as Normal and 1.1499 as
    // Large. Whatever matches neither of them is named Extra large, even the small 0.5.
    for (const auto& [scale, name] : std::vector<std::pair<double, const char*>>{
             {1.0, "Normal"}, {1.0001, "Normal"}, {1.15, "Large"}, {1.1499, "Large"}, {1.3, "Extra large"},
             {1.2, "Extra large"}, {0.5, "Extra large"}}) {
        EXPECT_EQ(SettingsSheet::text_size_name(scale), QString::fromLatin1(name)) << scale;
    }
}

TEST_F(SettingsSheetTest, ANewTextSizeRescalesTheOpenSheetAtOnce)
{
    SettingsSheet& opened = open();
    QLabel* title = label_with(&opened, QStringLiteral("Show timer"));
    ASSERT_EQ(title->font().pixelSize(), 14);
    tap_text(QStringLiteral("Text size: Normal"));
    // The same label is measured before and after the press, so the open sheet has to rescale its
    // existing widgets. The rounding of 14 * 1.15, about 16.1, is left to UI::scaled_size().
    EXPECT_EQ(title->font().pixelSize(), UI::scaled_size(14, 1.15));
}

// --- Difficulty picker ------------------------------------------------------------------------------

TEST_F(SettingsSheetTest, TheDifficultyPickerOffersThreeCardsMarkingTheStoredOne)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Normal"));
    ASSERT_TRUE(opened.difficulty_picker()->is_open());
    const QList<KitButton*> cards = opened.difficulty_picker()->cards();
    ASSERT_EQ(cards.size(), 3);
    const QStringList titles = {"Zen", "Easy", "Normal"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts_in(cards[i]).value(0), titles[i]);
        EXPECT_EQ(UI::pointer_mode(cards[i]), UI::PointerMode::Pass) << i;
        // The fresh save stores "normal", which is the third card, so index 2 is gold and the
        // other two are paper.
        EXPECT_EQ(cards[i]->look().box.fill, UI::qcolor(i == 2 ? Palette::GOLD : Palette::PAPER)) << i;
    }
    EXPECT_EQ(texts_in(cards[0]).value(1), QStringLiteral("No timer. Rule strip always shown. Take your time."));
}

TEST_F(SettingsSheetTest, TheSlidersSayTheirValuesInWords)
{
    start();
    save->set_setting("music_volume", 0.7);
    save->set_setting("hold_seconds", 0.35);
    SettingsSheet& opened = open();
    // Reads the accessible name, which has to include the current value. It is asked for again at
    // each call, so the later check sees the changed text.
    const auto spoken = [](QWidget* slider) { return QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Name); };
    EXPECT_EQ(spoken(opened.volume_slider()), QStringLiteral("Music volume 70 %"));
    EXPECT_EQ(spoken(opened.hold_slider()), QStringLiteral("Hold 0.35 s"));

    testing::HeardEvents heard;
    opened.volume_slider()->setFocus(Qt::TabFocusReason);
    // One key press is one step of 0.05, which takes the volume from 70 to 75 per cent. The change
    // must be announced once, in the same words as the name.
    QTest::keyClick(opened.volume_slider(), Qt::Key_Right);
    EXPECT_EQ(spoken(opened.volume_slider()), QStringLiteral("Music volume 75 %"));
    EXPECT_EQ(heard.said(opened.volume_slider()), QStringList{QStringLiteral("Music volume 75 %")});
}

TEST_F(SettingsSheetTest, APickerOpensOnItsChosenCardShownWholeEvenWhenTheListScrolls)
{
    start();
    // The largest size together with the clearer text makes the cards tall enough to overflow the
    // list. The ASSERT_GT below confirms this, because without scrolling the chosen card would be
    // in view anyway.
    save->set_setting("ui_scale", 1.3);
    save->set_setting("clear_text", true);
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Normal"));
    DifficultyPicker* picker = opened.difficulty_picker();
    KitButton* normal = picker->cards()[2];
    const QScrollArea* list = picker->findChild<QScrollArea*>();
    ASSERT_NE(list, nullptr);
    const QWidget* viewport = list->viewport();
    ASSERT_GT(list->widget()->height(), viewport->height()) << "the list scrolls at this size";
    // The card's rectangle in the viewport's coordinates, so the check below measures what is
    // visible and not where the card sits in the scrolled content.
    const QRect shown(normal->mapTo(viewport, QPoint(0, 0)), normal->size());
    EXPECT_TRUE(viewport->rect().contains(shown)) << "the chosen card lies whole in the list's view";
    EXPECT_TRUE(normal->hasFocus()) << "the keys start on the chosen card";
}

TEST_F(SettingsSheetTest, TheMarkedDifficultyIsTheCheckedChoiceToAScreenReader)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Normal"));
    const auto checked = [&opened] {
        QList<bool> states;
        // Asks the picker for its cards at every call. Marking a card builds them again, so
        // pointers kept from before the press must not be used afterwards.
        for (KitButton* card : opened.difficulty_picker()->cards()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(card);
            EXPECT_EQ(face->role(), QAccessible::RadioButton) << card->accessibleName().toStdString();
            states.append(face->state().checkable && face->state().checked);
        }
        return states;
    };
    EXPECT_EQ(checked(), (QList<bool>{false, false, true}));
    tap(opened.difficulty_picker()->cards()[0]);
    EXPECT_EQ(checked(), (QList<bool>{true, false, false}));
}

TEST_F(SettingsSheetTest, MarkingZenAndApplyingStoresItAndNamesItOnTheButton)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Normal"));
    tap(opened.difficulty_picker()->cards()[0]);
    // The cards are rebuilt after the press has been handled, and tap() runs the pending events,
    // so the picker is complete again here. The cards have to be fetched anew at this point.
    ASSERT_EQ(opened.difficulty_picker()->cards().size(), 3) << "built again once the press was delivered";
    EXPECT_EQ(opened.difficulty_picker()->cards()[0]->look().box.fill, UI::qcolor(Palette::GOLD));
    EXPECT_EQ(opened.difficulty_picker()->cards()[2]->look().box.fill, UI::qcolor(Palette::PAPER));
    EXPECT_EQ(stored("difficulty"), json("normal")) << "nothing is stored before Apply";

    tap_text(QStringLiteral("Apply"));
    EXPECT_EQ(stored("difficulty"), json("zen"));
    EXPECT_FALSE(opened.difficulty_picker()->is_open());
    EXPECT_NE(button(&opened, QStringLiteral("Difficulty: Zen")), nullptr);
}

TEST_F(SettingsSheetTest, CancelAndAPressOutsideCloseTheDifficultyPickerWithoutApplying)
{
    SettingsSheet& opened = open();
    // Easy is marked before each way out, so leaving has something to discard. The second round
    // also relies on the button still saying Normal.
    for (int way = 0; way < 2; ++way) {
        tap_text(QStringLiteral("Difficulty: Normal"));
        tap(opened.difficulty_picker()->cards()[1]);
        if (way == 0) {
            tap_text(QStringLiteral("Cancel"));
        } else {
            // This point lies outside the sheet's panel as well, yet the press may close only the
            // picker on top, as the check on the sheet below confirms.
            QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(shell->width() / 2, 20));
        }
        EXPECT_FALSE(opened.difficulty_picker()->is_open()) << way;
        EXPECT_TRUE(opened.is_open()) << way;
        EXPECT_EQ(stored("difficulty"), json("normal")) << way;
    }
}

TEST_F(SettingsSheetTest, AnUnknownStoredDifficultyMarksNoCardAndIsWrittenBackUnchanged)
{
    start();
    // A value none of the three cards stands for. The button still names it, with a capital
    // letter, and Apply without marking a card must not replace it by one of the known choices.
    save->set_setting("difficulty", "hard");
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Hard"));
    for (KitButton* card : opened.difficulty_picker()->cards()) {
        EXPECT_EQ(card->look().box.fill, UI::qcolor(Palette::PAPER));
    }
    tap_text(QStringLiteral("Apply"));
    EXPECT_EQ(stored("difficulty"), json("hard"));
    EXPECT_EQ(DifficultyPicker::detail(QStringLiteral("hard")), DifficultyPicker::detail("normal"));
}

// --- Wallpaper picker -------------------------------------------------------------------------------

TEST_F(SettingsSheetTest, OnAFreshSaveOnlyCreamIsSelectedAndTheOthersShowTheirNeedsInRed)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Wallpaper: Cream"));
    ASSERT_TRUE(opened.wallpaper_picker()->is_open());
    const QList<KitButton*> cards = opened.wallpaper_picker()->cards();
    ASSERT_EQ(cards.size(), 5);
    const std::vector<std::pair<QString, QString>> expected = {{"Cream", "Selected"},
                                                               {"Sage", "Complete 10 rooms"},
                                                               {"Rose", "3-day best streak"},
                                                               {"Dusk", "Complete 20 rooms"},
                                                               {"Gold", "Open the 7-day gift"}};
    for (int i = 0; i < 5; ++i) {
        const QStringList texts = texts_in(cards[i]);
        EXPECT_EQ(texts.value(0), expected[i].first);
        EXPECT_EQ(texts.value(1), expected[i].second);
        EXPECT_EQ(UI::pointer_mode(cards[i]), UI::PointerMode::Pass) << i;
        // The first card is the selected one, so it has no requirement to show in red and is not
        // faded.
        if (i > 0) {
            QLabel* need = label_with(cards[i], expected[i].second);
            EXPECT_EQ(need->palette().color(QPalette::WindowText), UI::qcolor(Palette::RED)) << i;
            EXPECT_DOUBLE_EQ(opacity_of(cards[i]), WallpaperPicker::LOCKED_OPACITY) << i;
        }
    }
    EXPECT_DOUBLE_EQ(opacity_of(cards[0]), 1.0);
}

TEST_F(SettingsSheetTest, TheSelectedCardKeepsItsGoldAndTheOthersTheirPaperWhileOneHasTheFocus)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Difficulty: Normal"));
    tap(opened.difficulty_picker()->cards()[2]);  // the marked card, away from the pointer after
    for (Picker* picker : {static_cast<Picker*>(opened.difficulty_picker()), static_cast<Picker*>(opened.wallpaper_picker())}) {
        // The second round: the difficulty picker is closed before the other one opens. Its Cancel
        // is looked up inside that picker, since other dialogs on the sheet have a button with the
        // same caption.
        if (picker == opened.wallpaper_picker()) {
            button(opened.difficulty_picker(), QStringLiteral("Cancel"))->click();
            tap_text(QStringLiteral("Wallpaper: Cream"));
        }
        // Keeps a hover colour out of the comparison, so that focus is the one thing that could
        // change a card's fill.
        QTest::mouseMove(window(), QPoint(2, 2));  // over no card
        const QList<KitButton*> cards = picker->cards();
        for (qsizetype i = 0; i < cards.size(); ++i) {
            // Each card takes the focus in turn and all cards are compared each time, so a change
            // to a neighbour shows too. Nothing is pressed in here, so the fetched list stays
            // valid.
            cards[i]->setFocus(Qt::TabFocusReason);
            for (KitButton* card : cards) {
                const bool marked = card->isChecked();
                EXPECT_EQ(card->current_fill(), UI::qcolor(marked ? Palette::GOLD : Palette::PAPER))
                    << card->accessibleName().toStdString() << (card->hasFocus() ? ", focused" : "");
            }
        }
    }
}

TEST_F(SettingsSheetTest, TheWallpaperCardsStayInsideTheirPanelOnANarrowWindow)
{
    for (const int width : {320, 360, 390}) {
        start();
        // The width is set before the sheet opens. Going by the checks below, the cards stand one
        // below the other at 320 and 360 and pair up at 390, with no card narrower than 150
        // pixels.
        shell->resize(width, 800);
        SettingsSheet& opened = open();
        tap_text(QStringLiteral("Wallpaper: Cream"));
        QApplication::processEvents();
        Panel* panel = opened.wallpaper_picker()->panel();
        const QList<KitButton*> cards = opened.wallpaper_picker()->cards();
        for (KitButton* card : cards) {
            const QRect box(card->mapTo(panel, QPoint(0, 0)), card->size());
            EXPECT_GE(box.left(), panel->contentsMargins().left()) << width;
            EXPECT_LE(box.right(), panel->width() - panel->contentsMargins().right()) << width;
            EXPECT_GE(card->width(), 150) << width;
        }
        EXPECT_EQ(cards[1]->y() == cards[0]->y(), width >= 390) << "two side by side where they fit, at " << width;
        // Drops this round's shell and save so that the next width starts with new ones.
        shell.reset();
        save.reset();
    }
}

TEST_F(SettingsSheetTest, APressOnALockedWallpaperChangesNothing)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Wallpaper: Cream"));
    // Sage needs ten completed rooms and the fresh save has none. The press must neither move the
    // selection nor let Apply store the card.
    tap(opened.wallpaper_picker()->cards()[1]);
    EXPECT_EQ(texts_in(opened.wallpaper_picker()->cards()[0]).value(1), QStringLiteral("Selected"));
    EXPECT_EQ(texts_in(opened.wallpaper_picker()->cards()[1]).value(1), QStringLiteral("Complete 10 rooms"));
    tap_text(QStringLiteral("Apply"));
    EXPECT_FALSE(opened.wallpaper_picker()->is_open());
    EXPECT_EQ(save->theme_id(), "cream");
}

TEST_F(SettingsSheetTest, AnUnlockedWallpaperMarkedAndAppliedShowsBehindTheScreensAtOnce)
{
    start();
    for (int room = 1; room <= 10; ++room) {
        // Pads the number to two digits, giving the ids "room-01" to "room-10". Ten rooms are
        // exactly what Sage asks for, so the limit itself has to unlock it.
        save->complete_room(QStringLiteral("room-%1").arg(room, 2, 10, QLatin1Char('0')).toStdString(), room);
    }
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Wallpaper: Cream"));
    EXPECT_EQ(texts_in(opened.wallpaper_picker()->cards()[1]).value(1), QStringLiteral("Unlocked"));
    // The card is fetched anew in each line, because marking one rebuilds the list.
    tap(opened.wallpaper_picker()->cards()[1]);
    EXPECT_EQ(texts_in(opened.wallpaper_picker()->cards()[1]).value(1), QStringLiteral("Selected"));
    EXPECT_EQ(texts_in(opened.wallpaper_picker()->cards()[0]).value(1), QStringLiteral("Unlocked"));
    tap_text(QStringLiteral("Apply"));
    EXPECT_EQ(save->theme_id(), "sage");
    EXPECT_EQ(shell->wallpaper_path(), QStringLiteral("assets/backgrounds/sage.png"));
    EXPECT_NE(button(&opened, QStringLiteral("Wallpaper: Sage")), nullptr);
}

TEST(SettingsSheetThemes, WordTheRequirementFromTheWallpapersDefinition)
{
    // The last two numbers are the rooms and the streak days a wallpaper needs. Both set gives the
    // short combined form, one set gives its own sentence, and none means always available. Gold
    // has zeros as well but gets the gift line, so that case goes by the id.
    const std::vector<std::pair<SaveGame::Theme, const char*>> cases = {
        {{"gold", "Gold", "", 0, 0}, "Open the 7-day gift"},
        {{"x", "X", "", 12, 4}, "12 rooms · 4-day streak"},
        {{"x", "X", "", 10, 0}, "Complete 10 rooms"},
        {{"x", "X", "", 0, 3}, "3-day best streak"},
        {{"x", "X", "", 0, 0}, "Always available"},
    };
    for (const auto& [theme, line] : cases) {
        // The expected text is decoded as UTF-8 because the combined line contains "·", which is
        // outside ASCII.
        EXPECT_EQ(WallpaperPicker::requirement(theme), QString::fromUtf8(line));
    }
}

// --- Confirm, reset and the game actions ------------------------------------------------------------

struct ConfirmWidth {
    int window;
    int panel;
};

class ConfirmWidths : public SettingsSheetTest, public ::testing::WithParamInterface<ConfirmWidth> {};

TEST_P(ConfirmWidths, FollowTheWindowWithinTheirBounds)
{
    start();
    shell->resize(GetParam().window, WINDOW.height());
    QApplication::processEvents();
    SettingsSheet& opened = open();
    reveal(button(&opened, QStringLiteral("›")));
    button(&opened, QStringLiteral("›"))->click();
    ASSERT_TRUE(opened.confirm_layer()->is_open());
    EXPECT_EQ(opened.confirm_layer()->panel()->width(), GetParam().panel);
}

// The panel is 32 pixels narrower than the window, kept between 240 and 320. So 340 gives 308, 352
// just reaches 320, 390 is held at 320, and 260 would give 228 but is raised to 240.
INSTANTIATE_TEST_SUITE_P(Windows, ConfirmWidths,
                         ::testing::Values(ConfirmWidth{390, 320}, ConfirmWidth{352, 320}, ConfirmWidth{340, 308},
                                           ConfirmWidth{260, 240}));

TEST_F(SettingsSheetTest, TheResetRowAsksFirstAndAPressOutsideResetsNothing)
{
    start();
    // One completed room gives a reset something to clear, so the count of 1 at the end shows that
    // none took place.
    save->complete_room("room-01", 1);
    SettingsSheet& opened = open();
    tap(button(&opened, QStringLiteral("›")));
    ASSERT_TRUE(opened.confirm_layer()->is_open());
    EXPECT_NE(label_with(opened.confirm_layer(), QStringLiteral("Reset progress?")), nullptr);
    EXPECT_NE(label_with(opened.confirm_layer(),
                         QStringLiteral("This clears completed rooms and unlocked guests. Settings stay.")),
              nullptr);
    KitButton* action = button(opened.confirm_layer(), QStringLiteral("Reset"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->look().box.fill, UI::qcolor(Palette::RED));

    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(shell->width() / 2, 20));
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    EXPECT_EQ(save->rooms_completed(), 1);
    EXPECT_TRUE(opened.is_open());
}

TEST_F(SettingsSheetTest, ResettingClearsTheRoomsSaysSoAndLeavesTheSheetOpen)
{
    start();
    save->complete_room("room-01", 1);
    save->set_setting("sfx", false);
    SettingsSheet& opened = open();
    tap(button(&opened, QStringLiteral("›")));
    tap(button(opened.confirm_layer(), QStringLiteral("Reset")));
    EXPECT_EQ(save->rooms_completed(), 0);
    EXPECT_EQ(stored("sfx"), json(false)) << "settings stay";
    EXPECT_TRUE(opened.is_open());
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    QLabel* status = label_with(&opened, QStringLiteral("Progress reset."));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->palette().color(QPalette::WindowText), UI::qcolor(Palette::INK));
}

TEST_F(SettingsSheetTest, BackClosesTheConfirmFirstAndForgetsItsAction)
{
    SettingsSheet& opened = open(QStringLiteral("game"));
    // Spies on the signal through both back presses. The first may close the confirm dialog alone
    // and the second the sheet, and neither may carry out the restart that was waiting for an
    // answer.
    QSignalSpy restarted(&opened, &SettingsSheet::restart_requested);
    tap_text(QStringLiteral("Restart"));
    ASSERT_TRUE(opened.confirm_layer()->is_open());
    press_back();
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    EXPECT_TRUE(opened.is_open());
    press_back();
    EXPECT_FALSE(opened.is_open());
    EXPECT_EQ(restarted.count(), 0);
}

TEST_F(SettingsSheetTest, RestartAsksFirstAndCancelKeepsTheRoom)
{
    const Cell moved = move_then_ask_to_restart();
    SettingsSheet& opened = sheet();
    QSignalSpy restarted(&opened, &SettingsSheet::restart_requested);
    EXPECT_NE(label_with(opened.confirm_layer(), QStringLiteral("Restart room?")), nullptr);
    EXPECT_NE(label_with(opened.confirm_layer(), QStringLiteral("This clears the current board and timer.")), nullptr);
    tap(button(opened.confirm_layer(), QStringLiteral("Cancel")));
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    EXPECT_TRUE(opened.is_open());
    // The sheet is still open over the game after Cancel, so the pause has to stay on as well.
    EXPECT_TRUE(shell->game()->ui_paused());
    EXPECT_EQ(restarted.count(), 0);
    EXPECT_EQ(cell_now(moved), Board::RAT);
}

TEST_F(SettingsSheetTest, RestartConfirmedRestartsTheRoomAndClosesTheSheet)
{
    const Cell moved = move_then_ask_to_restart();
    SettingsSheet& opened = sheet();
    QSignalSpy restarted(&opened, &SettingsSheet::restart_requested);
    tap(button(opened.confirm_layer(), QStringLiteral("Restart")));
    EXPECT_EQ(restarted.count(), 1);
    // The spy shows just that the signal was sent; the emptied cell shows that the shell acted on
    // it and restarted the room.
    EXPECT_EQ(cell_now(moved), Board::EMPTY);
    EXPECT_FALSE(opened.is_open());
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    EXPECT_FALSE(shell->game()->ui_paused());
}

TEST_F(SettingsSheetTest, LobbyShowsTheLobbyAtOnceWithNoConfirm)
{
    start();
    // Visits two screens first, so that the empty navigation stack at the end is not simply that
    // of a new shell.
    shell->show_screen(QStringLiteral("guest_book"));
    shell->show_screen(QStringLiteral("game"));
    SettingsSheet& opened = open(QStringLiteral("game"));
    tap_text(QStringLiteral("Lobby"));
    EXPECT_FALSE(opened.is_open());
    EXPECT_FALSE(opened.confirm_layer()->is_open());
    EXPECT_EQ(shell->current(), QStringLiteral("home"));
    EXPECT_TRUE(shell->nav_stack().isEmpty());
    EXPECT_FALSE(shell->game()->ui_paused());
}

TEST_F(SettingsSheetTest, HowToPlayClosesTheSheetAndOpensTheRulebook)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("How to play"));
    EXPECT_FALSE(opened.is_open());
    EXPECT_EQ(shell->current(), QStringLiteral("rules"));
}

TEST_F(SettingsSheetTest, OpensOnItsOwnListWhenAPickerWasLeftOpenByBack)
{
    SettingsSheet& opened = open();
    tap_text(QStringLiteral("Wallpaper: Cream"));
    // With a picker open, back closes the whole sheet, unlike the confirm dialog, which is closed
    // on its own first. The picker must therefore be put away by the time the sheet opens again.
    press_back();
    ASSERT_FALSE(opened.is_open());
    open();
    EXPECT_FALSE(opened.wallpaper_picker()->is_open());
    KitButton* close = button(&opened, QStringLiteral("Close"));
    EXPECT_EQ(shell->childAt(centre_of(close)), close);
}

// --- The kit's switch and slider, drawn ---------------------------------------------------------------

TEST(SwitchDrawing, FillsItsTrackOrangeWhenOnAndPaperDarkWhenOff)
{
    for (const bool on : {false, true}) {
        Switch toggle;
        toggle.resize(toggle.sizeHint());
        toggle.setChecked(on);
        const QImage image = testing::render(toggle);
        const int mid = toggle.height() / 2;
        // The side of the track that the knob has left.
        const int bare = on ? Switch::RING + 5 : Switch::RING + Switch::TRACK_W - 5;
        EXPECT_TRUE(testing::near(image.pixelColor(bare, mid), on ? Palette::ORANGE : Palette::PAPER_DARK)) << on;
        // The knob's centre lies 13 pixels in from the end of the track it rests at, on the right
        // when on and on the left when off. The track colour is sampled 5 pixels in from the
        // opposite end, clear of the knob.
        const int knob = on ? Switch::RING + Switch::TRACK_W - 13 : Switch::RING + 13;
        EXPECT_TRUE(testing::near(image.pixelColor(knob, mid), Palette::WHITE)) << on;
    }
}

TEST(SwitchDrawing, ShowsARingWhileTheKeyboardHasMovedFocusToIt)
{
    QWidget host;
    auto* toggle = new Switch(&host);
    toggle->resize(toggle->sizeHint());
    host.resize(100, 60);
    host.show();
    host.activateWindow();
    // A widget receives focus only in an active window, so the Tab press below has to wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // One pixel in from the left edge, in the margin kept for the ring. It is transparent there
    // while no ring is drawn, hence the checks for an alpha of 0.
    const QPoint ring(1, toggle->height() / 2);
    // A press beside it: whatever the keyboard did before, no ring shows now.
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(90, 50));
    EXPECT_EQ(testing::render(*toggle).pixelColor(ring).alpha(), 0);
    QTest::keyClick(&host, Qt::Key_Tab);
    ASSERT_TRUE(toggle->hasFocus());
    EXPECT_TRUE(testing::near(testing::render(*toggle).pixelColor(ring), Palette::INK));
    // A tap takes the focus too, but draws no ring.
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(testing::render(*toggle).pixelColor(ring).alpha(), 0);
}

TEST(SliderDrawing, FillsTheGrooveUpToTheHandleAndGreysItWhenUnavailable)
{
    for (const bool enabled : {true, false}) {
        Slider slider;
        slider.setRange(0, 10);
        slider.setValue(5);
        slider.resize(200, Slider::HEIGHT);
        slider.setEnabled(enabled);
        const QImage image = testing::render(slider);
        const int mid = Slider::HEIGHT / 2;
        // With the value at 5 of 0 to 10, step 2 lies in the filled part, step 8 beyond the handle
        // and step 5 on the handle. Disabling changes the colour of the filled part alone.
        EXPECT_TRUE(testing::near(image.pixelColor(qRound(slider.x_of(2)), mid), enabled ? Palette::ORANGE : Palette::MUTED))
            << enabled;
        EXPECT_TRUE(testing::near(image.pixelColor(qRound(slider.x_of(8)), mid), Palette::PAPER_DARK)) << enabled;
        EXPECT_TRUE(testing::near(image.pixelColor(qRound(slider.x_of(5)), mid), Palette::WHITE)) << enabled;
    }
}

TEST(SliderInput, AKeyPressStepsItOneWholeStep)
{
    Slider slider;
    // The range starts at 4 and not at 0, so the steps must be counted from the value itself: 7
    // goes to 8, then two presses to the left bring it to 6.
    slider.setRange(4, 10);
    slider.setValue(7);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 8);
    QTest::keyClick(&slider, Qt::Key_Left);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.value(), 6);
}

}  // namespace
}  // namespace tuckery
