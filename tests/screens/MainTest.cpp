/*
 * Drives a whole shell window with emitted screen signals, key presses and mouse clicks, then
 * reads back which screen is visible, what the back stack holds, where the keyboard focus lies and
 * which layers are open. A test calls start() and works through the shell it returns; a save file
 * or data folder it depends on is prepared before that call. Changes made through save afterwards
 * reach the running shell. The free functions walk the focus, build saved boards and find buttons,
 * and the parameterised suites run one check over a table of saves or of layers.
 */
#include "ShellFixture.h"

#include "collections/Guests.h"

#include "core/Board.h"
#include "core/Json.h"
#include "content/Daily.h"
#include "screens/ElidedButton.h"
#include "screens/Game.h"
#include "screens/GuestBook.h"
#include "screens/Home.h"
#include "screens/Profile.h"
#include "screens/Rulebook.h"
#include "screens/SettingsSheet.h"
#include "ui/BoardWidget.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <QLabel>
#include <QAbstractButton>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSet>

#include <functional>

namespace tuckery {
namespace {

using MainTest = testing::ShellFixture;

// These two strings serve twice, as screen keys for show_screen() and as the mode handed to
// open_settings().
const QString HOME = QStringLiteral("home");
const QString GAME = QStringLiteral("game");

// The shell's visible screens, by key.
QStringList visible_screens(const Main& shell)
{
    // Keeps the order of screen_keys(), so comparing the result with a list of one key proves both
    // that this screen shows and that the others are hidden.
    QStringList visible;
    for (const QString& key : shell.screen_keys()) {
        // isVisible() also asks whether the parents are shown, so the shell's window has to be up
        // for a screen to count.
        if (shell.screen(key)->isVisible()) {
            visible.append(key);
        }
    }
    return visible;
}

// A saved board of the campaign room at index, in the given mode.
json saved_board(const Game& game, int index, const std::string& daily_key = "")
{
    // The room and mode keys are written over the board's own snapshot, so the result names the
    // room and the mode along with the position. An index outside the campaign throws in at(), a
    // negative one too, since the cast turns it into a huge number.
    Board board;
    board.set_level(game.campaign().at(static_cast<std::size_t>(index)));
    json snapshot = board.snapshot();
    snapshot["level_index"] = index;
    // The key alone decides the mode: without one the board counts as a campaign board, with one
    // as that day's board.
    snapshot["daily_mode"] = !daily_key.empty();
    snapshot["daily_key"] = daily_key;
    snapshot["free_mode"] = false;
    snapshot["free_seed"] = 0;
    snapshot["elapsed_ms"] = 0;
    return snapshot;
}

// Ids come from the campaign the shell loaded, so the expectations follow the room data instead of
// repeating it. A room without an id gives an empty string.
std::string room_id(const Game& game, int index)
{
    return game.campaign().at(static_cast<std::size_t>(index)).value("id", "");
}

TEST_F(MainTest, StartsOnTheLobbyWithSixScreensAndAnEmptyStack)
{
    Main& shell = start();
    EXPECT_EQ(shell.screen_keys().size(), 6);
    EXPECT_EQ(shell.current(), HOME);
    EXPECT_TRUE(shell.nav_stack().isEmpty());
    EXPECT_EQ(visible_screens(shell), QStringList{HOME});
}

TEST_F(MainTest, ShowingEachKeyLeavesOnlyThatScreenVisible)
{
    Main& shell = start();
    for (const QString& key : shell.screen_keys()) {
        // The false keeps the screen being left off the back stack, which is why the stack is
        // still empty after the whole round.
        shell.show_screen(key, false);
        EXPECT_EQ(visible_screens(shell), QStringList{key});
        EXPECT_EQ(shell.current(), key);
    }
    EXPECT_TRUE(shell.nav_stack().isEmpty());
}

TEST_F(MainTest, UnknownKeysAndTheCurrentScreenChangeNothing)
{
    Main& shell = start();
    // Were either of these calls taken as a move, home would land on the stack and the next Back
    // would lead from the lobby to the lobby.
    shell.show_screen(QStringLiteral("cellar"));
    shell.show_screen(HOME);
    EXPECT_EQ(shell.current(), HOME);
    EXPECT_TRUE(shell.nav_stack().isEmpty());
}

TEST_F(MainTest, PlayThenBackReturnsToTheLobbyWithAnEmptyStack)
{
    Main& shell = start();
    Q_EMIT shell.home()->play_pressed();
    EXPECT_EQ(shell.current(), GAME);
    // The stack holds the screens left behind, not the one shown, so one step from the lobby gives
    // just home.
    EXPECT_EQ(shell.nav_stack(), QStringList{HOME});
    press_back();
    EXPECT_EQ(shell.current(), HOME);
    EXPECT_TRUE(shell.nav_stack().isEmpty());
    EXPECT_EQ(visible_screens(shell), QStringList{HOME});
}

TEST_F(MainTest, KeyboardFocusFollowsTheScreenShown)
{
    Main& shell = start();
    QWidget* focused = shell.focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(shell.home()->isAncestorOf(focused));
    // Space presses the button that has the focus, so arriving at the game shows that the focus
    // began on the button that starts play, not merely somewhere in the lobby.
    QTest::keyClick(focused, Qt::Key_Space);
    EXPECT_EQ(shell.current(), GAME);
    EXPECT_TRUE(shell.game()->isAncestorOf(shell.focusWidget()));
    press_back();
    EXPECT_TRUE(shell.home()->isAncestorOf(shell.focusWidget()));
}

// Tab from the control that has the keys; returns the control that has them next.
QWidget* tab(Main& shell, Qt::Key key = Qt::Key_Tab)
{
    // The key goes to the focused control, so something in the shell must have the focus before
    // the first call.
    QTest::keyClick(shell.focusWidget(), key);
    return shell.focusWidget();
}

// Gives an empty string for a control that is not a button, and for null, so a comparison with a
// label fails in the test instead of crashing it.
QString text_of(const QWidget* control)
{
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    return button ? button->text() : QString();
}

TEST_F(MainTest, TabVisitsEveryControlOfEachScreenOnceAndComesRound)
{
    Main& shell = start();
    for (const QString& key : shell.screen_keys()) {
        shell.show_screen(key, false);
        QWidget* screen = shell.screen(key);
        const QList<QWidget*> stops = UI::tab_stops(screen);
        ASSERT_FALSE(stops.isEmpty()) << key.toStdString();
        QWidget* first = shell.focusWidget();
        // The walk below counts from this control, so it must itself be one of the stops or the
        // numbers would be off by one.
        ASSERT_TRUE(stops.contains(first)) << key.toStdString() << ": the keys start on a control, not the screen";

        QList<QWidget*> visited{first};
        // Starts at 1 because the first stop is already in the list. With three stops, two Tabs
        // visit the rest and the third, sent below, has to come back to the first.
        for (qsizetype step = 1; step < stops.size(); ++step) {
            visited.append(tab(shell));
        }
        // Only membership is compared, not the order. Both lists have the same length, so a
        // control visited twice would show up as another one missing from the set.
        EXPECT_EQ(QSet<QWidget*>(visited.begin(), visited.end()), QSet<QWidget*>(stops.begin(), stops.end()))
            << key.toStdString();
        EXPECT_EQ(tab(shell), first) << key.toStdString();
        // The focus is on the first stop again here, so one step backwards must reach the last one
        // visited: the ring closes in both directions.
        EXPECT_EQ(tab(shell, Qt::Key_Backtab), visited.last()) << key.toStdString();
    }
}

TEST_F(MainTest, TabGoesRoundTheOpenSheetWithoutLeavingIt)
{
    Main& shell = start();
    for (const QString& mode : {HOME, GAME}) {
        shell.open_settings(mode);
        // Listed after the sheet has opened, so these are the stops of the mode under test.
        const QList<QWidget*> stops = UI::tab_stops(shell.settings_sheet());
        QWidget* first = shell.focusWidget();
        ASSERT_TRUE(stops.contains(first)) << mode.toStdString();
        for (qsizetype step = 1; step < stops.size(); ++step) {
            // Checks at each step that the focus is still inside the sheet; a Tab that slipped
            // through to the screen beneath would give a control that is not in the list.
            EXPECT_TRUE(stops.contains(tab(shell))) << mode.toStdString() << " step " << step;
        }
        EXPECT_EQ(tab(shell), first) << mode.toStdString();
        shell.close_settings();
    }
}

// Whether the control with the keys lies wholly inside the scrolled list holding it, if any.
::testing::AssertionResult in_sight(const QWidget* focused)
{
    // The nearest scroll area upwards decides, and a control that lies in none passes.
    for (const QWidget* up = focused->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* list = qobject_cast<const QScrollArea*>(up)) {
            const QRect seen = list->viewport()->rect();
            // Measured against the viewport, so the current scroll position is already counted in.
            // In a viewport 300 tall, a control 40 tall at y 280 ends at 320 and fails, though
            // half of it shows.
            const QRect box(focused->mapTo(list->viewport(), QPoint(0, 0)), focused->size());
            if (seen.contains(box)) {
                return ::testing::AssertionSuccess();
            }
            return ::testing::AssertionFailure() << text_of(focused).toStdString() << " "
                                                 << focused->accessibleName().toStdString() << " at y "
                                                 << box.top() << " of a list " << seen.height() << " tall";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(MainTest, TabAndShiftTabKeepTheFocusedControlInSightOnEveryScrolledList)
{
    Main& shell = start();
    for (int room = 1; room <= 12; ++room) {
        save->complete_room("room-" + std::to_string(room), room);  // cards the keys can reach
    }
    // A failed ASSERT returns from this lambda only, not from the test, so the remaining lists are
    // still walked and reported. The same macro is why the lambda must return nothing.
    const auto walk = [&](QWidget* root, const std::string& where) {
        // Counted once before the walk: a list with 5 stops gets 12 steps in each direction, two
        // rounds and two steps more.
        const qsizetype stops = UI::tab_stops(root).size();
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Twice round, so the walk also comes into each list from outside it, at both ends.
            for (qsizetype step = 0; step < 2 * stops + 2; ++step) {
                ASSERT_TRUE(in_sight(tab(shell, key))) << where << (key == Qt::Key_Tab ? " Tab " : " Shift+Tab ") << step;
            }
        }
    };
    for (const QString& key : {QStringLiteral("guest_book"), QStringLiteral("rules"), QStringLiteral("profile"),
                              QStringLiteral("streak")}) {
        shell.show_screen(key, false);
        // Lets the pending layout finish, since the positions that in_sight() compares are only
        // right afterwards.
        QApplication::processEvents();
        walk(shell.screen(key), key.toStdString());
    }
    shell.open_settings(HOME);
    walk(shell.settings_sheet(), "settings");
}

TEST_F(MainTest, TheLobbyStartsOnItsMainButtonAndTabsOnToTheButtonsBelowIt)
{
    Main& shell = start();
    EXPECT_EQ(shell.focusWidget(), shell.home()->main_button());
    EXPECT_EQ(text_of(tab(shell)), QStringLiteral("Guest Book"));
    EXPECT_EQ(text_of(tab(shell)), QStringLiteral("House Rules"));
    // The ring closes at the avatar in the top row, so the main button has the focus at the start
    // without being the first stop of the tab order.
    EXPECT_EQ(tab(shell), shell.home()->avatar_button()) << "round to the top row";
}

TEST_F(MainTest, TheSheetTakesKeyboardFocusAndGivesItBack)
{
    Main& shell = start();
    // Kept as a pointer, because Back must return the focus to this very control and not just to
    // the lobby.
    QWidget* before = shell.focusWidget();
    shell.open_settings(HOME);
    EXPECT_TRUE(shell.settings_sheet()->isAncestorOf(shell.focusWidget()));
    press_back();
    EXPECT_EQ(shell.focusWidget(), before);
}

TEST_F(MainTest, ProfileThenStreakUnwindsThroughTheProfile)
{
    Main& shell = start();
    Q_EMIT shell.home()->profile_pressed();
    Q_EMIT shell.profile()->streak_pressed();
    // Each step leaves one entry, oldest first, and each Back takes the last one off: profile,
    // then home, then nothing.
    EXPECT_EQ(shell.nav_stack(), (QStringList{HOME, QStringLiteral("profile")}));
    press_back();
    EXPECT_EQ(shell.current(), QStringLiteral("profile"));
    press_back();
    EXPECT_EQ(shell.current(), HOME);
    EXPECT_TRUE(shell.nav_stack().isEmpty());
}

// last_room counts rooms from 1 and expected_index counts from 0, so the index of the next room
// equals the number of the last one solved: after room 5 comes index 5, the sixth room.
struct PlayCase {
    int last_room;
    int expected_index;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class MainPlayEntry : public testing::ShellFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(MainPlayEntry, StartsTheRoomAfterTheLastOneSolved)
{
    // Written before start(), so the shell comes up with this progress in place.
    folder.write("tuckery_save.json", "{\"last_room\": " + std::to_string(GetParam().last_room) + "}");
    Main& shell = start();
    Q_EMIT shell.home()->play_pressed();
    EXPECT_EQ(shell.game()->board_widget()->board().level_id(), room_id(*shell.game(), GetParam().expected_index));
}

// After room 30 there is no next one, so the last room, index 29, is played again. Numbers outside
// the campaign are pulled back to its nearest end: 99 gives 29 and -4 gives 0.
INSTANTIATE_TEST_SUITE_P(Table, MainPlayEntry,
                         ::testing::Values(PlayCase{0, 0}, PlayCase{5, 5}, PlayCase{30, 29}, PlayCase{99, 29},
                                           PlayCase{-4, 0}));

TEST_F(MainTest, PlayResumesASavedCampaignBoardOverLastRoom)
{
    folder.write("tuckery_save.json", "{\"last_room\": 5}");
    Main& shell = start();
    // The saved board is of index 1 while last_room would lead to index 5, so the room that opens
    // tells which of the two was followed.
    save->save_board("campaign", saved_board(*shell.game(), 1));
    Q_EMIT shell.home()->play_pressed();
    EXPECT_EQ(shell.game()->board_widget()->board().level_id(), room_id(*shell.game(), 1));
}

TEST_F(MainTest, DailyResumesOnlyTodaysSavedBoard)
{
    Main& shell = start();
    const std::string today = Daily::today_key();
    const int index = Daily::level_index(static_cast<int>(shell.game()->campaign().size()), today);
    // A room that is certainly not today's, so the id on the board shows whether the saved board
    // was used. The remainder wraps at the end: with 30 rooms, index 29 gives 0.
    const int other = (index + 1) % static_cast<int>(shell.game()->campaign().size());
    // Saved under another day's key, so it has to be passed over and today's own room started.
    save->save_board("daily", saved_board(*shell.game(), other, "2026-12-29"));

    Q_EMIT shell.home()->daily_pressed();
    EXPECT_EQ(shell.game()->board_widget()->board().level_id(), room_id(*shell.game(), index));
    EXPECT_EQ(Json::get(shell.game()->snapshot(), "daily_key"), today);

    // The same room under today's key is now resumed, although today's room would be a different
    // one: the key decides, not the room.
    save->save_board("daily", saved_board(*shell.game(), other, today));
    shell.go_back();
    Q_EMIT shell.home()->daily_pressed();
    EXPECT_EQ(shell.game()->board_widget()->board().level_id(), room_id(*shell.game(), other));
}

TEST_F(MainTest, FreePlayStartsWithTheTimeAsSeedOrResumesItsOwnSeed)
{
    // Set before the shell starts. The seed is the last six digits of this time, here 624812.
    clock.unix = 1798624812;
    Main& shell = start();
    Q_EMIT shell.home()->freeplay_pressed();
    EXPECT_EQ(Json::to_int(Json::get(shell.game()->snapshot(), "free_seed")), 1798624812 % 1000000);
    EXPECT_TRUE(Json::get(shell.game()->snapshot(), "free_mode").get<bool>());

    shell.game()->start_free(4242);
    // Taken while seed 4242 is being played but stored only after leaving the game, so it is the
    // latest board under "free" when the lobby button is pressed.
    const json saved = shell.game()->snapshot();
    shell.go_back();
    save->save_board("free", saved);
    // With the clock moved on, a fresh start would have the seed 624912, so 4242 can only come
    // from the saved board.
    clock.unix += 100;
    Q_EMIT shell.home()->freeplay_pressed();
    EXPECT_EQ(Json::to_int(Json::get(shell.game()->snapshot(), "free_seed")), 4242);
}

TEST_F(MainTest, SettingsPauseTheGameOnlyFromTheGameScreen)
{
    Main& shell = start();
    shell.open_settings(HOME);
    EXPECT_TRUE(shell.settings_sheet()->is_open());
    // Opened over the lobby, the sheet leaves the game's pause alone.
    EXPECT_FALSE(shell.game()->ui_paused());
    shell.close_settings();

    Q_EMIT shell.home()->play_pressed();
    Q_EMIT shell.game()->settings_pressed();
    EXPECT_TRUE(shell.settings_sheet()->is_open());
    EXPECT_TRUE(shell.game()->ui_paused());
    // Back closes the sheet first and lifts the pause with it; the game screen is left only by a
    // further Back.
    press_back();
    EXPECT_FALSE(shell.settings_sheet()->is_open());
    EXPECT_FALSE(shell.game()->ui_paused());
    EXPECT_EQ(shell.current(), GAME);
}

TEST_F(MainTest, BackOnTheLobbyAsksToQuitAndEveryWayOutClosesTheConfirm)
{
    Main& shell = start();
    Overlay* confirm = shell.quit_confirm();
    press_back();
    ASSERT_TRUE(confirm->is_open());
    // A second Back takes the question back and does not count as a yes.
    press_back();
    EXPECT_FALSE(confirm->is_open());

    press_back();
    // A point in the corner of the layer, well outside the centred panel, so the press lands on
    // the scrim.
    QTest::mouseClick(confirm, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(confirm->is_open());

    press_back();
    click(button(confirm, QStringLiteral("Cancel")));
    EXPECT_FALSE(confirm->is_open());
    EXPECT_EQ(shell.current(), HOME);
}

TEST_F(MainTest, QuitAsksTheAppToEnd)
{
    Main& shell = start();
    bool quit = false;
    // The shell only emits a signal when the player confirms, so the test can see the request
    // without its own process ending.
    QObject::connect(&shell, &Main::quit_requested, [&quit] { quit = true; });
    press_back();
    click(button(shell.quit_confirm(), QStringLiteral("Quit")));
    EXPECT_TRUE(quit);
}

TEST_F(MainTest, QuitConfirmSaysGoodbyeInAPanelThatFitsTheWindow)
{
    Main& shell = start();
    press_back();
    QStringList texts;
    for (const QLabel* label : shell.quit_confirm()->findChildren<QLabel*>()) {
        texts.append(label->text());
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Leave Tuckery?")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Thanks for playing. Come back tomorrow for a new daily room.")));
    // The panel is as wide as the window less 32, held between 240 and 320. A window of 300 gives
    // 268; one of 200 would give 168, so the lower limit applies and the panel is wider than the
    // window.
    EXPECT_EQ(shell.quit_confirm()->panel()->width(), 320);
    shell.resize(300, 700);
    EXPECT_EQ(shell.quit_confirm()->panel()->width(), 268);
    shell.resize(200, 700);
    EXPECT_EQ(shell.quit_confirm()->panel()->width(), 240);
}

TEST_F(MainTest, MouseBackButtonRunsTheBackChain)
{
    Main& shell = start();
    Q_EMIT shell.home()->rules_pressed();
    // Sent to the rulebook and not to the shell, so the press has to find its way from the screen
    // up to the back chain.
    QTest::mouseClick(shell.rulebook(), Qt::BackButton, {}, QPoint(10, 10));
    EXPECT_EQ(shell.current(), HOME);
}

TEST_F(MainTest, BackWithTheWinOverlayShowingClosesItAndStaysOnTheGame)
{
    Main& shell = start();
    Q_EMIT shell.home()->play_pressed();
    // Opened directly, without solving a room, since only the order of the back chain matters
    // here: the overlay closes before the screen is left.
    shell.game()->overlay()->open();
    press_back();
    EXPECT_FALSE(shell.game()->overlay()->is_open());
    EXPECT_EQ(shell.current(), GAME);
}

TEST_F(MainTest, LobbyReturnEmptiesTheStackSoTheNextBackAsksToQuit)
{
    Main& shell = start();
    Q_EMIT shell.home()->play_pressed();
    shell.open_settings(GAME);
    Q_EMIT shell.settings_sheet()->lobby_requested();
    EXPECT_EQ(shell.current(), HOME);
    EXPECT_EQ(visible_screens(shell), QStringList{HOME});
    // Play had put home on the stack. Left there, it would make the next Back a move to the lobby
    // from the lobby, and the question about quitting would not come.
    EXPECT_TRUE(shell.nav_stack().isEmpty());
    press_back();
    EXPECT_TRUE(shell.quit_confirm()->is_open());
}

TEST_F(MainTest, HowToPlayFromTheGameReturnsToTheGame)
{
    Main& shell = start();
    Q_EMIT shell.home()->play_pressed();
    shell.open_settings(GAME);
    Q_EMIT shell.settings_sheet()->rules_requested();
    EXPECT_EQ(shell.current(), QStringLiteral("rules"));
    // The sheet closes as the rules open, so Back from the rules leads to the game itself and not
    // to the sheet.
    EXPECT_FALSE(shell.settings_sheet()->is_open());
    press_back();
    EXPECT_EQ(shell.current(), GAME);
}

TEST_F(MainTest, WallpaperFollowsTheChoiceAndFallsBackToCreamAfterAReset)
{
    // The rooms must be in the save before the shell starts, so that there is progress for the
    // reset to take away after sage has been chosen.
    folder.write("tuckery_save.json", "{\"completed_rooms\": [\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\"]}");
    Main& shell = start();
    EXPECT_EQ(shell.wallpaper_path(), QStringLiteral("assets/backgrounds/cream.png"));
    save->select_theme("sage");
    EXPECT_EQ(shell.wallpaper_path(), QStringLiteral("assets/backgrounds/sage.png"));
    save->reset_progress();
    EXPECT_EQ(shell.wallpaper_path(), QStringLiteral("assets/backgrounds/cream.png"));
}

TEST_F(MainTest, ScreensFillTheCentredColumnAndTheSheetLiesOverTheWholeWindow)
{
    Main& shell = start();
    shell.resize(500, 800);
    // The column stays 360 wide and is centred: (500 - 360) / 2 = 70. In the window of 320 below,
    // the same sum gives -20, so 20 pixels are cut off at either side.
    EXPECT_EQ(shell.screen(HOME)->geometry(), QRect(70, 0, 360, 800));
    shell.open_settings(HOME);
    EXPECT_EQ(shell.settings_sheet()->geometry(), QRect(0, 0, 500, 800));
    // The layer spans the window so that all of it dims, while the panel inside lines up with the
    // column.
    EXPECT_EQ(shell.settings_sheet()->sheet_panel()->geometry().left(), 70);
    EXPECT_EQ(shell.settings_sheet()->sheet_panel()->width(), 360);
    shell.resize(320, 600);
    EXPECT_EQ(shell.screen(HOME)->geometry(), QRect(-20, 0, 360, 600));
}

TEST_F(MainTest, EveryPageScreenKeepsTheScreenMarginAtBothSides)
{
    Main& shell = start();
    for (const QString& key : {HOME, QStringLiteral("guest_book"), QStringLiteral("rules"), QStringLiteral("profile"),
                              QStringLiteral("streak")}) {
        shell.show_screen(key, false);
        QWidget* screen = shell.screen(key);
        QApplication::processEvents();
        // Both start at the opposite edge, so the first part found replaces them, and a screen on
        // which no part is found fails the checks below.
        int leftmost = screen->width();
        int rightmost = 0;
        for (QWidget* part : screen->findChildren<QWidget*>()) {
            // Only panels and buttons count, as plain containers may reach the edges. Visibility
            // is asked relative to the screen, which leaves out parts hidden within it.
            if ((dynamic_cast<Panel*>(part) || qobject_cast<QAbstractButton*>(part)) && part->isVisibleTo(screen)) {
                const QRect box(part->mapTo(screen, QPoint(0, 0)), part->size());
                leftmost = std::min(leftmost, box.left());
                // QRect::right() is the last pixel inside, one less than the edge: a box at 16
                // that is 100 wide has right() 115 and ends at 116.
                rightmost = std::max(rightmost, box.right() + 1);
            }
        }
        EXPECT_EQ(leftmost, UI::MARGIN) << key.toStdString();
        EXPECT_EQ(rightmost, screen->width() - UI::MARGIN) << key.toStdString();
    }
}

// A layer opened on a wide window; gives the panel it centres.
struct LayerCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    // Does whatever brings the layer up and returns its panel; null means that it did not open,
    // and the test stops there.
    std::function<QWidget*(Main&)> open;
};

class EveryLayer : public MainTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(EveryLayer, DimsTheWholeWindowAndKeepsItsPanelInTheColumn)
{
    Main& shell = start();
    // Set before the layer opens; during a fade the grabbed pixel would still be nearly as bright
    // as before.
    save->set_setting("reduce_motion", true);  // no fade: the layer shows at once
    shell.resize(800, 844);
    QApplication::processEvents();
    // In a window 800 wide the 360 column runs from 220 to 580, so x 20 lies well to its left,
    // where only a layer over the whole window can darken the pixel.
    const QPoint beside_the_column(20, 300);
    const QColor before = shell.grab().toImage().pixelColor(beside_the_column);

    QWidget* panel = GetParam().open(shell);
    ASSERT_NE(panel, nullptr);
    QApplication::processEvents();
    const QColor after = shell.grab().toImage().pixelColor(beside_the_column);
    // Lightness runs from 0 to 255; a drop of more than 60 sets the scrim apart from small
    // differences in the wallpaper.
    EXPECT_LT(after.lightness(), before.lightness() - 60) << "beside the column it stays bright";
    const QRect box(panel->mapTo(&shell, QPoint(0, 0)), panel->size());
    // 400 is the middle of the window. The panel's position is mapped to the shell first, since it
    // is otherwise relative to its own parent.
    EXPECT_GE(box.left(), 400 - UI::COLUMN_WIDTH / 2);
    EXPECT_LE(box.right() + 1, 400 + UI::COLUMN_WIDTH / 2);
}

// Hidden buttons with the same text are passed over. The text must match in full, with the current
// value where the label shows one, such as "Difficulty: Normal".
KitButton* visible_button(QWidget* root, const char* text)
{
    for (KitButton* candidate : root->findChildren<KitButton*>()) {
        if (candidate->text() == QString::fromUtf8(text) && candidate->isVisible()) {
            return candidate;
        }
    }
    return nullptr;
}

// Opens the sheet in mode, then presses its button reading text, if any; gives the layer on top.
QWidget* sheet_layer(Main& shell, const QString& mode, const char* text)
{
    shell.open_settings(mode);
    if (!text) {
        return shell.settings_sheet()->sheet_panel();
    }
    QTest::mouseClick(visible_button(shell.settings_sheet(), text), Qt::LeftButton);
    // The pickers and the confirm are children of the sheet, so the one that the press opened is
    // found by asking each whether it is open.
    for (Overlay* layer : shell.settings_sheet()->findChildren<Overlay*>()) {
        if (layer->is_open()) {
            return layer->panel();
        }
    }
    return nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, EveryLayer,
    ::testing::Values(
        LayerCase{"SettingsSheet", [](Main& shell) { return sheet_layer(shell, HOME, nullptr); }},
        LayerCase{"DifficultyPicker", [](Main& shell) { return sheet_layer(shell, HOME, "Difficulty: Normal"); }},
        LayerCase{"WallpaperPicker", [](Main& shell) { return sheet_layer(shell, HOME, "Wallpaper: Cream"); }},
        LayerCase{"RestartConfirm", [](Main& shell) { return sheet_layer(shell, GAME, "Restart"); }},
        LayerCase{"QuitConfirm",
                  [](Main& shell) {
                      shell.back();
                      return static_cast<QWidget*>(shell.quit_confirm()->panel());
                  }},
        LayerCase{"EventDialog",
                  [](Main& shell) {
                      QTest::mouseClick(shell.home()->event_button(), Qt::LeftButton);
                      return static_cast<QWidget*>(shell.home()->event_dialog()->panel());
                  }},
        LayerCase{"RenameDialog",
                  [](Main& shell) {
                      shell.show_screen(QStringLiteral("profile"));
                      QTest::mouseClick(visible_button(shell.profile(), "Edit"), Qt::LeftButton);
                      return static_cast<QWidget*>(shell.profile()->rename_layer()->panel());
                  }},
        LayerCase{"GuestDetail",
                  [](Main& shell) {
                      shell.show_screen(QStringLiteral("guest_book"));
                      // Opened by id with a direct call, so the case does not depend on a card
                      // that can be pressed.
                      shell.guest_book()->_open_detail(Guests::by_id("miso"));
                      return static_cast<QWidget*>(shell.guest_book()->detail_panel());
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainTest, ACalmNoticeShowsWhileProgressCannotBeSaved)
{
    // A file where the data folder should be: every write fails, even for root.
    data_dir = folder.write("blocked", "not a folder");
    Main& shell = start();
    // Forces the write now, so the failure is known before the notice is checked.
    save->flush();
    ASSERT_TRUE(save->write_failing());
    ASSERT_TRUE(shell.save_notice()->isVisible());
    // Presses go through the notice to whatever lies beneath it.
    EXPECT_TRUE(shell.save_notice()->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QList<QLabel*> labels = shell.save_notice()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Progress can't be saved right now."));

    // Puts a real folder in the file's place, so the same path can be written to from here on.
    std::filesystem::remove(data_dir);
    std::filesystem::create_directory(data_dir);
    // Gives the next flush something new to write; its success is what takes the notice away.
    save->set_setting("sfx", false);
    save->flush();
    EXPECT_FALSE(save->write_failing());
    EXPECT_FALSE(shell.save_notice()->isVisible());
}

TEST_F(MainTest, TheNoticeCoversNoControlOfAnyScreen)
{
    data_dir = folder.write("blocked", "not a folder");
    Main& shell = start();
    save->flush();
    ASSERT_TRUE(shell.save_notice()->isVisible());
    for (const QString& name : shell.screen_keys()) {
        shell.show_screen(name, false);
        QApplication::processEvents();
        // These are coordinates within the notice's parent. They match the ones below because both
        // are taken relative to the shell.
        const QRect notice = shell.save_notice()->geometry();
        for (QWidget* widget : shell.screen(name)->findChildren<QWidget*>()) {
            // The focus policy is what marks a widget as a control here; labels and containers
            // without one may lie under the notice.
            if (widget->isVisibleTo(&shell) && widget->focusPolicy() != Qt::NoFocus) {
                // What shows of it: a control scrolled out of its view is cut by the view.
                QRect control(widget->mapTo(&shell, QPoint(0, 0)), widget->size());
                // Cuts the control to each parent in turn up to the shell. One that is scrolled
                // out completely ends as an empty rectangle, which intersects nothing.
                for (QWidget* outer = widget->parentWidget(); outer != &shell; outer = outer->parentWidget()) {
                    control &= QRect(outer->mapTo(&shell, QPoint(0, 0)), outer->size());
                }
                EXPECT_FALSE(control.intersects(notice)) << name.toStdString() << ": " << widget->metaObject()->className()
                                                         << " " << widget->accessibleName().toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace tuckery
