/*
 * Plays the game screen inside a real shell, on a clock that the tests move by hand. Moves go in
 * as mouse clicks, key presses and button clicks; results are read from the labels, from the board
 * and from the save file on disk. A solve is recorded at once, while the win overlay waits in a
 * OneShot until OneShot::fire_all() lets it open, so a test can act within that wait. Time passes
 * in two ways: clock.advance_ms() moves the clock alone, and frames_after() also lets the
 * animations and the time label take their step.
 */
#include "ShellFixture.h"

#include "../ui/Pixels.h"
#include "support/HeldDisk.h"
#include "collections/Guests.h"
#include "content/Levels.h"
#include "core/Json.h"
#include "core/ResourceStore.h"
#include "core/Rules.h"
#include "screens/Game.h"
#include "screens/LegendChip.h"
#include "screens/RoomClock.h"
#include "screens/WinPanel.h"
#include "support/HeardEvents.h"
#include "ui/BoardWidget.h"
#include "ui/FrameClock.h"
#include "ui/Overlay.h"
#include "ui/UI.h"

#include <QAccessible>
#include <QLabel>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tuckery {
namespace {

const QString HOME = QStringLiteral("home");
const QString GAME = QStringLiteral("game");
const QString TODAY = QStringLiteral("2026-12-30");
const QString DEFAULT_STATUS = QStringLiteral("One guest per room, row and column.");

// Holds the helpers that the tests share. Those that reach the screen need the shell, so start()
// or play() has to come first.
class GameScreen : public testing::ShellFixture {
protected:
    // The clock starts away from zero, so a room that took the reading itself for its time,
    // instead of the difference from its start, would not show 00:00.
    GameScreen() { clock.monotonic = 5'000'000; }

    // The shell on the game screen, in the campaign room at index.
    Game& play(int index = 0)
    {
        // The screen is shown before the room is chosen, so the room asked for is the one left in
        // play whatever showing the screen has set up.
        start();
        shell->show_screen(GAME);
        game().start_level(index);
        QApplication::processEvents();
        return game();
    }

    Game& game() const { return *shell->game(); }
    // A widget of the screen or of its win overlay, by name.
    template <typename T = QWidget>
    T* part(const char* name) const
    {
        const QString key = QString::fromLatin1(name);
        T* found = game().findChild<T*>(key);
        // Falls back to the overlay when the screen has no such widget. The answer is null when
        // neither has it; label() passes that on and text() and colour() use it untested, so they
        // need a name that exists.
        return found ? found : game().overlay()->findChild<T*>(key);
    }
    QLabel* label(const char* name) const { return part<QLabel>(name); }
    QString text(const char* name) const { return label(name)->text(); }
    QColor colour(const char* name) const { return label(name)->palette().color(QPalette::WindowText); }
    bool shows(const char* name) const
    {
        // Hidden parents count up to the shell: a widget on a screen that is not up does not show.
        // An unknown name gives false.
        QWidget* widget = part(name);
        return widget && widget->isVisibleTo(shell.get());
    }
    Board& board() const { return game().board_widget()->board(); }
    bool overlay_open() const { return game().overlay()->is_open(); }

    // A real right click on a cell of the board: it checks a guest in or out.
    void right_click(Cell cell) const
    {
        BoardWidget* widget = game().board_widget();
        widget->repaint();  // lays the grid out at the widget's size
        const RectF rect = board()._cell_rect(cell.row, cell.col);
        // Clicks the middle of the cell, in the widget's coordinates. The same click on a cell
        // that holds a guest takes the guest out again, which several tests use to go back.
        QTest::mouseClick(widget, Qt::RightButton, {}, QPointF(rect.x + rect.w / 2, rect.y + rect.h / 2).toPoint());
    }

    KitButton* named_button(const QString& name) const
    {
        // The screen's buttons come before the overlay's, so the screen wins if both carry the
        // same name. Gives null when no button has it.
        for (KitButton* candidate : game().findChildren<KitButton*>() + game().overlay()->findChildren<KitButton*>()) {
            if (candidate->accessibleName() == name) {
                return candidate;
            }
        }
        return nullptr;
    }
    KitButton* win_next() const { return part<KitButton>("win_next"); }

    void press_hint() const { click(button(&game(), QStringLiteral("Hint"))); }
    void press_undo() const { click(button(&game(), QStringLiteral("Undo"))); }

    // Hints until the room is solved; the win overlay's wait is still held.
    void solve_with_hints() const
    {
        // A plain hint places one guest, so n + 1 presses are more than enough: room 1 has 3 of
        // its 8 guests in and takes five. Explained hints may place nobody and need more presses
        // than this allows.
        for (int guard = 0; guard <= board().n() && !game().win_shown(); ++guard) {
            press_hint();
        }
        // A failed ASSERT returns from this helper and not from the test that called it. The win
        // counts as shown here although its overlay is still closed.
        ASSERT_TRUE(game().win_shown());
    }

    // Time passes: the board's animations run on and the clock takes its step.
    void frames_after(std::int64_t ms)
    {
        // The clock moves before anything reads it. FrameClock takes seconds, so 1'000 ms becomes
        // 1.0. The step stands in for the timer's own firing, and a clock whose timer is stopped
        // gets none, just as it would not wake by itself.
        clock.advance_ms(ms);
        FrameClock::instance().tick(ms / 1000.0);
        if (game().clock()->timer().isActive()) {
            game().clock()->step();
        }
    }

    json on_disk() const
    {
        // Writes reach the disk later than the move that caused them, so they are flushed before
        // the file is read. A file that does not parse gives a null document.
        save->flush();
        std::ifstream file(save->path());
        std::stringstream text;
        text << file.rdbuf();
        return Json::parse(text.str()).value_or(json());
    }
    // Null when no board is kept under this mode, which is how the tests see that a solve has
    // cleared it.
    json saved_board(const char* mode) const { return Json::get(Json::get(on_disk(), "saved_boards"), mode); }
    json completed_rooms() const { return Json::get(on_disk(), "completed_rooms"); }
    std::string room_id(int index) const { return Json::to_text(Json::get(game().campaign().at(std::size_t(index)), "id")); }

    // A cell in a region, other than the clues.
    Cell free_cell_away_from_clues() const
    {
        // Takes the first cell, row by row, that is empty, not crossed by the board and clear of
        // each clue. A guest there breaks no rule against the clues, but it need not be the right
        // place. Cell::none() is the answer when no cell qualifies.
        for (int r = 0; r < board().n(); ++r) {
            for (int c = 0; c < board().n(); ++c) {
                if (board().cell({r, c}) == Board::EMPTY && !board().is_auto_x({r, c})) {
                    bool touches = false;
                    for (const Cell& clue : board().clues()) {
                        // Touching includes the diagonals: a clue at (2, 3) rules out rows 1 to 3
                        // of columns 2 to 4, then the rest of its row, its column and its region.
                        touches = touches || (std::abs(clue.row - r) <= 1 && std::abs(clue.col - c) <= 1) ||
                                  clue.row == r || clue.col == c || board().regions()[r][c] == board().regions()[clue.row][clue.col];
                    }
                    if (!touches) {
                        return {r, c};
                    }
                }
            }
        }
        return Cell::none();
    }
};

// --- Starting rooms ------------------------------------------------------------------------------

TEST_F(GameScreen, ShowsRoomOneGuestCountAndNoClockTimeBeforeAnyRoom)
{
    // Starts the shell without choosing a room: the count is then the bare "0 / 8", while a room
    // in play adds the word "guests".
    start();
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 1"));
    EXPECT_EQ(text("guest_count"), QStringLiteral("0 / 8"));
    EXPECT_EQ(text("clock"), QStringLiteral("00:00"));
}

// The clues count as guests already in, which is why a fresh room reads 3 of 8.
TEST_F(GameScreen, TheFirstCampaignRoomIsLabelledWithRulesClockAndItsGoldRings)
{
    play(0);
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 1"));
    EXPECT_EQ(text("guest_count"), QStringLiteral("3 / 8 guests"));
    EXPECT_TRUE(shows("rule_strip"));
    EXPECT_TRUE(shows("clock"));
    EXPECT_EQ(text("status_label"), QStringLiteral("Gold rings are already in."));
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::MUTED));
    EXPECT_FALSE(game().daily_mode());
    EXPECT_FALSE(game().free_mode());
    EXPECT_EQ(game().current_level_id(), room_id(0));
}

TEST_F(GameScreen, ARoomStartSavesItsFreshBoardUnderItsMode)
{
    play(4);
    const json saved = saved_board("campaign");
    EXPECT_EQ(Json::to_text(Json::get(saved, "level_id")), room_id(4));
    EXPECT_EQ(Json::to_int(Json::get(saved, "level_index")), 4);
    EXPECT_EQ(Json::get(saved, "daily_mode"), false);
    EXPECT_EQ(Json::get(saved, "free_mode"), false);
    EXPECT_EQ(Json::to_int(Json::get(saved, "elapsed_ms")), 0);
}

// 99 becomes the last index of the campaign and -4 becomes 0.
TEST_F(GameScreen, OutOfRangeIndicesAreClampedToTheList)
{
    play(99);
    EXPECT_EQ(game().level_index(), int(game().campaign().size()) - 1);
    game().start_level(-4);
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 1"));
}

TEST_F(GameScreen, DifficultyAndTimerSettleTheRuleStripAndTheClock)
{
    struct Case {
        const char* difficulty;
        bool show_timer;
        int index;
        bool daily;
        bool rule_strip;
        bool clock;
    };
    // On normal the rule strip shows for the first three rooms, hence indices 2 and 3 on either
    // side of the edge, and for a daily room at index 12. Easy and zen show it there without that
    // help. The clock needs show_timer and is hidden in zen even with it.
    const Case cases[] = {
        {"normal", true, 0, false, true, true},  {"normal", true, 2, false, true, true},
        {"normal", true, 3, false, false, true}, {"normal", true, 12, true, true, true},
        {"normal", false, 0, false, true, false}, {"easy", true, 12, false, true, true},
        {"easy", false, 12, false, true, false}, {"zen", true, 12, false, true, false},
    };
    start();
    shell->show_screen(GAME);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.difficulty) + " room index " + std::to_string(c.index) + (c.daily ? " daily" : "") +
                     (c.show_timer ? "" : " without timer"));
        // The settings go in before the room starts, because the rule strip is settled at the
        // start of a room.
        save->set_setting("difficulty", c.difficulty);
        save->set_setting("show_timer", c.show_timer);
        if (c.daily) {
            game().start_daily(c.index, TODAY.toStdString());
        } else {
            game().start_level(c.index);
        }
        EXPECT_EQ(shows("rule_strip"), c.rule_strip);
        EXPECT_EQ(shows("clock"), c.clock);
    }
}

// The two parts answer at different times: the clock follows the setting while the room is in
// play, the strip waits for the next start. Index 5 is past the rooms that show the strip on
// normal, so it is hidden to begin with.
TEST_F(GameScreen, ZenHidesTheClockAtOnceAndShowsTheRulesFromTheNextRoomOn)
{
    play(5);
    ASSERT_FALSE(shows("rule_strip"));
    save->set_setting("difficulty", "zen");
    EXPECT_FALSE(shows("clock"));
    EXPECT_FALSE(shows("rule_strip"));
    game().start_level(6);
    EXPECT_TRUE(shows("rule_strip"));
}

// Puts a store of its own under the game. The folder is declared before the store that points into
// it, so the store is destroyed first.
class EmptyStoreGame : public GameScreen {
protected:
    // A resource store holding only the level file given, or nothing at all.
    void ship_levels(const json* levels)
    {
        std::filesystem::create_directories(store_dir.path() / "data");
        if (levels) {
            std::ofstream(store_dir.path() / "data" / "levels.json") << levels->dump();
        }
        // Comes after the file is written and has to come before play(), which builds the shell
        // and with it the game's list of rooms.
        store = std::make_unique<ScopedResourceStore>(store_dir.path());
    }

    testing::TempDir store_dir;
    std::unique_ptr<ScopedResourceStore> store;
};

TEST_F(EmptyStoreGame, WithoutALevelFileTheStatusSaysThereAreNoRoomsInRed)
{
    // With nullptr the data folder exists but holds no level file. The screen must still start,
    // name room 1 and refuse a snapshot, as there is no list to find its room in.
    ship_levels(nullptr);
    play(0);
    EXPECT_EQ(text("status_label"), QStringLiteral("No rooms yet."));
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::RED));
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 1"));
    EXPECT_FALSE(game().restore(json{{"level_id", "room-01"}}));
}

TEST_F(EmptyStoreGame, ARoomWithoutCluesStartsWithTheHouseRule)
{
    // Built before ship_levels() replaces the store, since load_all() is needed here to give a
    // real room. Its clues are emptied, so no guest is in at the start and the line about gold
    // rings would be wrong.
    const json levels = [] {
        json room = Levels::load_all().at(0);
        room["clues"] = json::array();
        return json::array({room});
    }();
    ship_levels(&levels);
    play(0);
    EXPECT_EQ(text("status_label"), DEFAULT_STATUS);
    EXPECT_EQ(text("guest_count"), QStringLiteral("0 / 8 guests"));
}

// --- Moves, the status line and the legend --------------------------------------------------------

TEST_F(GameScreen, AMoveThatBreaksARuleTurnsTheStatusRedAndTheNextMoveResetsIt)
{
    play(0);
    const Cell clue = board().clues().at(0);
    // The neighbour to the left, or to the right when the clue is in column 0. It shares the
    // clue's row and touches it, so a guest there breaks a rule in any room.
    const Cell beside{clue.row, clue.col == 0 ? 1 : clue.col - 1};
    right_click(beside);
    EXPECT_EQ(text("status_label"), QStringLiteral("That room's taken — undo or try again."));
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::RED));
    // The second click takes the guest out. The line then goes back to the house rule and not to
    // the message about gold rings, which belongs to the start.
    right_click(beside);
    EXPECT_EQ(text("status_label"), DEFAULT_STATUS);
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::MUTED));
}

// The count goes from the 3 clues to 4. Both directions are read back from the disk, so taking a
// guest out must be written just like putting one in.
TEST_F(GameScreen, EveryMoveIsWrittenToTheSaveFileWithTheGuestCount)
{
    play(0);
    const Cell cell = free_cell_away_from_clues();
    ASSERT_FALSE(cell.is_none());
    right_click(cell);
    EXPECT_EQ(text("guest_count"), QStringLiteral("4 / 8 guests"));
    const json cells = Json::get(saved_board("campaign"), "cells");
    EXPECT_EQ(Json::to_int(cells.at(std::size_t(cell.row)).at(std::size_t(cell.col))), Board::RAT);
    right_click(cell);
    EXPECT_EQ(Json::to_int(Json::get(saved_board("campaign"), "cells").at(std::size_t(cell.row)).at(std::size_t(cell.col))),
              Board::EMPTY);
}

// Shows that a click does not wait for the disk: screen and board must have moved on while the
// file still holds the old cells.
TEST_F(GameScreen, AMoveIsAnsweredWhileTheDiskHoldsItsWrite)
{
    play(0);
    // Clears the write that starting the room caused. Otherwise that one could be the write held
    // below, and not the move's.
    save->flush();
    const Cell cell = free_cell_away_from_clues();
    testing::HeldDisk disk;
    right_click(cell);
    // The click has been handled, the board and its count show the guest, and the write of the
    // move is still held at the disk.
    EXPECT_EQ(board().cell(cell), Board::RAT);
    EXPECT_EQ(text("guest_count"), QStringLiteral("4 / 8 guests"));
    ASSERT_TRUE(disk.reached(1));
    // Reads the file directly: on_disk() flushes first and would wait for the very write that is
    // being held.
    const json before = Json::parse(folder.read(SaveGame::FILE_NAME)).value_or(json());
    const json& cells_before = Json::get(Json::get(Json::get(before, "saved_boards"), "campaign"), "cells");
    EXPECT_EQ(Json::to_int(cells_before.at(std::size_t(cell.row)).at(std::size_t(cell.col))), Board::EMPTY);

    // Has to come before saved_board(), whose flush needs the disk to be free.
    disk.release();
    const json cells = Json::get(saved_board("campaign"), "cells");
    EXPECT_EQ(Json::to_int(cells.at(std::size_t(cell.row)).at(std::size_t(cell.col))), Board::RAT);
}

// The rooms' colours in words, region by region, as a screen reader says them.
const QStringList ROOM_COLOURS = {"orange", "green", "yellow", "lavender", "blue", "pink", "tan", "sage"};

// Chips are expected in the order of the regions, so a chip's place in the list is its region's
// number; the tests below rely on that when they pick a chip by region. The spoken name adds the
// colour and, for a region with a guest, ", taken".
TEST_F(GameScreen, TheLegendHasAChipPerRegionNamedForItsGuestItsColourAndWhetherItIsTaken)
{
    play(0);
    const QList<LegendChip*> chips = game().findChildren<LegendChip*>();
    ASSERT_EQ(chips.size(), board().n());
    for (qsizetype label = 0; label < chips.size(); ++label) {
        const std::string id = board().region_rats().at(std::size_t(label));
        const QString name = QString::fromStdString(Json::to_text(Json::get(Guests::by_id(id), "name")));
        EXPECT_EQ(chips[label]->region(), int(label));
        EXPECT_EQ(chips[label]->toolTip(), name);
        const QString spoken = QStringLiteral("%1, %2 room").arg(name, ROOM_COLOURS[label]);
        EXPECT_EQ(chips[label]->accessibleName(), chips[label]->taken() ? spoken + QStringLiteral(", taken") : spoken);
    }
}

// Counts the events as well as reading them: one move must announce the chip once, in each
// direction. Clearing between the two keeps the first announcement out of the second count.
TEST_F(GameScreen, AChipTakenOrFreedAgainTellsAScreenReader)
{
    play(0);
    const Cell cell = free_cell_away_from_clues();
    LegendChip* chip = game().findChildren<LegendChip*>().at(board().regions()[cell.row][cell.col]);
    ASSERT_FALSE(chip->taken());
    const QString free_name = chip->accessibleName();
    testing::HeardEvents heard;
    right_click(cell);
    ASSERT_EQ(heard.of(QAccessible::NameChanged, chip).size(), 1);
    EXPECT_EQ(heard.of(QAccessible::NameChanged, chip).last().name, free_name + QStringLiteral(", taken"));
    heard.clear();
    press_undo();
    ASSERT_EQ(heard.of(QAccessible::NameChanged, chip).size(), 1);
    EXPECT_EQ(heard.of(QAccessible::NameChanged, chip).last().name, free_name);
}

TEST_F(GameScreen, LegendChipsTurnGoldWhileTheirRegionHoldsARat)
{
    play(0);
    const QList<LegendChip*> chips = game().findChildren<LegendChip*>();
    ASSERT_EQ(chips.size(), board().n());
    const auto region_of = [this](Cell c) { return board().regions()[c.row][c.col]; };
    // Expects gold for the regions of the clues and for no other, worked out from the board itself
    // so that it holds whichever regions the clues lie in.
    std::vector<bool> clue_regions(std::size_t(chips.size()), false);
    for (const Cell& clue : board().clues()) {
        clue_regions[std::size_t(region_of(clue))] = true;
    }
    for (qsizetype i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->taken(), clue_regions[std::size_t(i)]) << "region " << i;
    }

    const Cell cell = free_cell_away_from_clues();
    LegendChip* chip = chips[region_of(cell)];
    const Color fill = Palette::region_color(chip->region());
    // The pixel lies near the chip's left edge at half its height, where the colour is the
    // region's while the chip is free and that of the ring once it is taken.
    EXPECT_TRUE(testing::near(testing::render(*chip).pixelColor(1, 16), fill));
    right_click(cell);
    EXPECT_TRUE(chip->taken());
    EXPECT_TRUE(testing::near(testing::render(*chip).pixelColor(1, 16), Palette::GOLD));
    EXPECT_TRUE(testing::near(testing::render(*chip, 2.0).pixelColor(4, 32), Palette::GOLD));
    // The ring's colour must follow the setting on a chip that is taken already, with no move in
    // between.
    save->set_setting("clear_text", true);
    EXPECT_TRUE(testing::near(testing::render(*chip).pixelColor(1, 16), Palette::RING_CLEAR));
    save->set_setting("clear_text", false);
    press_undo();
    EXPECT_FALSE(chip->taken());
}

TEST_F(GameScreen, TheStatusLineIsAStatusBarThatTellsEachMessageOnceAndTheClockNothing)
{
    play(0);
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(label("status_label"));
    EXPECT_EQ(status->role(), QAccessible::StatusBar);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Gold rings are already in."));
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(label("clock"));

    testing::HeardEvents heard;
    press_hint();  // the move resets the line, then the hint has its say: only the last is seen
    // Messages are told from the event loop, so it has to run before they are read. Two changes
    // within one press thus come out as one message.
    QApplication::processEvents();
    EXPECT_EQ(heard.said(label("status_label")), QStringList{QStringLiteral("Crumb found a guest.")});

    heard.clear();
    const Cell clue = board().clues().at(0);
    right_click({clue.row, clue.col == 0 ? 1 : clue.col - 1});  // beside a clue: a mistake
    QApplication::processEvents();
    EXPECT_EQ(heard.said(label("status_label")), QStringList{QStringLiteral("That room's taken — undo or try again.")});

    heard.clear();
    // Three whole seconds change the label three times. A reader told of each would talk without
    // end, so the clock sends no event and yields its text when asked.
    for (int second = 0; second < 3; ++second) {
        frames_after(1'000);
    }
    QApplication::processEvents();
    EXPECT_EQ(text("clock"), QStringLiteral("00:03"));
    EXPECT_TRUE(heard.all_about(label("clock")).isEmpty());
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("00:03"));  // read when asked
}

TEST_F(GameScreen, TheWinOverlayIsADialogNamedByItsTitle)
{
    play(0);
    solve_with_hints();
    // The dialog can be asked for its title only after the wait has run out and the win has been
    // filled in.
    OneShot::fire_all();
    QAccessibleInterface* overlay = QAccessible::queryAccessibleInterface(game().overlay());
    EXPECT_EQ(overlay->role(), QAccessible::Dialog);
    EXPECT_TRUE(overlay->state().modal);
    EXPECT_EQ(overlay->text(QAccessible::Name), QStringLiteral("Everyone checked in!"));
}

// Takes a room through the three answers of a plain hint: a guest found, the last guest in, and
// nothing left to do.
TEST_F(GameScreen, AHintPlacesAGuestAndSaysSoUntilNoneIsLeft)
{
    play(0);
    press_hint();
    EXPECT_EQ(text("status_label"), QStringLiteral("Crumb found a guest."));
    EXPECT_EQ(text("guest_count"), QStringLiteral("4 / 8 guests"));
    solve_with_hints();
    EXPECT_EQ(text("status_label"), QStringLiteral("Everyone checked in."));
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::INK));
    // The overlay has to be open before Back is pressed, so that Back closes it and the solved
    // board stays up for one more hint.
    OneShot::fire_all();
    press_back();  // the shell's back hides the win and keeps the solved board
    ASSERT_FALSE(game().win_shown());
    press_hint();
    EXPECT_EQ(text("status_label"), QStringLiteral("Everyone is already checked in."));
}

TEST_F(GameScreen, TheHKeyAsksForAHintUnlessALayerCoversTheBoard)
{
    play(0);
    QTest::keyClick(game().board_widget(), Qt::Key_H);
    EXPECT_EQ(Rules::count_rats(board().cells()), 4);
    EXPECT_EQ(text("status_label"), QStringLiteral("Crumb found a guest."));
    // Sent to the screen itself this time: the key must work wherever the focus is, not just on
    // the board.
    QTest::keyClick(&game(), Qt::Key_H);
    EXPECT_EQ(Rules::count_rats(board().cells()), 5);

    game().set_ui_paused(true);  // the settings sheet lies over the screen
    QTest::keyClick(game().board_widget(), Qt::Key_H);
    EXPECT_EQ(Rules::count_rats(board().cells()), 5);
    game().set_ui_paused(false);

    solve_with_hints();
    OneShot::fire_all();
    ASSERT_TRUE(overlay_open());
    // A copy of the solved cells, against which a hint behind the overlay would show.
    const Grid solved = board().cells();
    QTest::keyClick(game().board_widget(), Qt::Key_H);
    EXPECT_EQ(board().cells(), solved);
    EXPECT_TRUE(overlay_open());
}

// --- Explained hints -------------------------------------------------------------------------------

TEST_F(GameScreen, AnExplainedHintSaysWhyRingsItsTilesAndOneUndoTakesItBack)
{
    play(0);
    save->set_setting("explain_hints", true);
    // Kept from before the hint, so that the single undo below can be held against the untouched
    // board.
    const Grid fresh = board().cells();
    QTest::keyClick(game().board_widget(), Qt::Key_H);

    // Room 1's clues leave its lavender room only (3, 7) and (4, 7), so nobody else stays in column 8.
    const QString why = QStringLiteral("The lavender room fits only in column 8, so no other guest can stay there.");
    EXPECT_EQ(text("status_label"), why);
    EXPECT_EQ(colour("status_label"), UI::qcolor(Palette::MUTED));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label("status_label"))->text(QAccessible::Name), why);
    EXPECT_EQ(board().cell({0, 7}), Board::X);
    EXPECT_EQ(game().board_widget()->outline(), (std::vector<Cell>{{3, 7}, {4, 7}}));
    // The hint may cross several tiles at once, yet it makes one entry in the history, and so one
    // undo takes all of it back.
    EXPECT_EQ(board().history().size(), 1u);
    EXPECT_EQ(Json::to_int(Json::get(saved_board("campaign"), "cells").at(0).at(7)), Board::X);

    press_undo();
    EXPECT_EQ(board().cells(), fresh);
    EXPECT_TRUE(game().board_widget()->outline().empty());
}

TEST_F(GameScreen, ExplainedHintsSolveTheRoomAndTheWinFollowsAsAfterAnyMove)
{
    play(0);
    save->set_setting("explain_hints", true);
    // Explained hints that cross tiles place no guest, so the bound of solve_with_hints() would be
    // too low. 64 is one press for each tile of the eight by eight room and keeps a hint that
    // makes no headway from looping for good.
    for (int guard = 0; guard < 64 && !game().win_shown(); ++guard) {
        press_hint();
        EXPECT_NE(colour("status_label"), UI::qcolor(Palette::RED)) << "a hint is never a mistake";
    }
    ASSERT_TRUE(game().win_shown());
    for (int row = 0; row < board().n(); ++row) {
        // The solution holds one column per row, so each row is checked at the column named there.
        EXPECT_EQ(board().cell({row, board().solution()[std::size_t(row)]}), Board::RAT);
    }
    EXPECT_EQ(text("status_label"), QStringLiteral("Everyone checked in."));
    OneShot::fire_all();
    EXPECT_TRUE(overlay_open());
    EXPECT_EQ(completed_rooms(), json::array({room_id(0)}));

    press_back();
    ASSERT_FALSE(game().win_shown());
    press_hint();
    EXPECT_EQ(text("status_label"), QStringLiteral("Everyone is already checked in."));
}

TEST_F(GameScreen, AnExplainedHintPointsAtAWrongGuestAndPlacesNothing)
{
    play(0);
    save->set_setting("explain_hints", true);
    Cell wrong = Cell::none();
    for (int r = 0; r < board().n() && wrong.is_none(); ++r) {
        for (int c = 0; c < board().n() && wrong.is_none(); ++c) {
            // Looks for a guest who breaks no rule and is still wrong: the cell is empty and not
            // crossed by the board, but it is not the solution's column for that row. A cell that
            // broke a rule would bring up another sentence.
            if (board().cell({r, c}) == Board::EMPTY && !board().is_auto_x({r, c}) && board().solution()[std::size_t(r)] != c) {
                wrong = {r, c};
            }
        }
    }
    ASSERT_FALSE(wrong.is_none());
    right_click(wrong);
    // Taken after the wrong guest is in. The hint must leave both the cells and the length of the
    // history as they are, and show its answer in the ring alone.
    const Grid before = board().cells();
    const std::size_t history = board().history().size();
    press_hint();
    EXPECT_EQ(text("status_label"),
              QStringLiteral("This guest can't stay where they are: the others can't all check in around them."));
    EXPECT_EQ(board().cells(), before);
    EXPECT_EQ(board().history().size(), history);
    EXPECT_EQ(game().board_widget()->outline(), (std::vector<Cell>{wrong}));
}

// The sentences take two lines on a phone; the status line keeps room for both, so the board
// stays where it is.
TEST_F(GameScreen, TheBoardStaysPutWhenAnExplainedHintTakesTwoLines)
{
    play(0);
    save->set_setting("explain_hints", true);
    // Lets the layout settle before the board's place is noted; a pending layout would otherwise
    // look like a move caused by the hint.
    QApplication::processEvents();
    const QRect board_at = game().board_widget()->geometry();
    press_hint();
    QApplication::processEvents();
    // Makes sure that the sentence does wrap, or the test would prove nothing. With a line spacing
    // of 20 the limit is 30: one line stays below it and two lines go above.
    ASSERT_GT(label("status_label")->heightForWidth(label("status_label")->width()),
              label("status_label")->fontMetrics().lineSpacing() * 3 / 2);
    EXPECT_EQ(game().board_widget()->geometry(), board_at);
}

// The setting is switched on and off again, so no trace of it may remain: the hint places a guest
// in row 0, makes one entry in the history and leaves no ring.
TEST_F(GameScreen, WithExplainedHintsSwitchedOffAHintPlacesTheTopRowsGuestAsBefore)
{
    play(0);
    save->set_setting("explain_hints", true);
    save->set_setting("explain_hints", false);
    press_hint();
    EXPECT_EQ(text("status_label"), QStringLiteral("Crumb found a guest."));
    EXPECT_EQ(board().cell({0, board().solution()[0]}), Board::RAT);
    EXPECT_EQ(board().history().size(), 1u);
    EXPECT_TRUE(game().board_widget()->outline().empty());
}

TEST_F(GameScreen, TheBoardHasTheKeysWhenTheScreenShows)
{
    play(0);
    EXPECT_TRUE(game().board_widget()->hasFocus());
}

// Undoes the guest who solved the room, within the wait. The win is taken back at once, and the
// overlay must stay shut when its wait then runs out.
TEST_F(GameScreen, CtrlZOnTheBoardIsTheUndoButtonsUndo)
{
    play(0);
    solve_with_hints();
    QTest::keyClick(game().board_widget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(game().win_shown());
    EXPECT_EQ(Rules::count_rats(board().cells()), board().n() - 1);
    OneShot::fire_all();
    EXPECT_FALSE(overlay_open());
}

TEST_F(GameScreen, CtrlZUndoesFromAnyControlOfTheScreen)
{
    play(0);
    for (QWidget* control : std::initializer_list<QWidget*>{button(&game(), QStringLiteral("Hint")),
                                                           button(&game(), QStringLiteral("Undo")),
                                                           named_button(QStringLiteral("Back"))}) {
        // Each round puts a guest in before taking one out, so there is something to undo for each
        // control and the board is the same at the start of the next round.
        press_hint();
        const int rats = Rules::count_rats(board().cells());
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rules::count_rats(board().cells()), rats - 1) << control->accessibleName().toStdString();
    }
}

// --- Winning -------------------------------------------------------------------------------------

TEST_F(GameScreen, SolvingACampaignRoomChecksItsGuestInAndShowsTheOverlayAfterTheWait)
{
    play(0);
    clock.advance_ms(65'000);
    solve_with_hints();
    EXPECT_FALSE(overlay_open());
    // One wait is pending and has not run: the room counts as won before its overlay is seen.
    EXPECT_EQ(OneShot::pending(), 1);
    OneShot::fire_all();
    ASSERT_TRUE(overlay_open());

    const json guest = Guests::for_room(1);
    const std::string id = Json::to_text(Json::get(guest, "id"));
    EXPECT_EQ(text("win_title"), QStringLiteral("Everyone checked in!"));
    EXPECT_EQ(text("win_detail"), QStringLiteral("Room 1 · 01:05"));
    EXPECT_EQ(win_next()->text(), QStringLiteral("Next room"));
    EXPECT_TRUE(shows("new_guest_row"));
    EXPECT_EQ(text("new_guest_label"), QStringLiteral("New guest: %1 the %2")
                                           .arg(QString::fromStdString(Json::to_text(Json::get(guest, "name"))),
                                                QString::fromStdString(Json::to_text(Json::get(guest, "role")))));
    EXPECT_TRUE(shows("story_label"));
    EXPECT_EQ(text("story_label"), QString::fromStdString(Json::to_text(Json::get(guest, "stories").at(0))));

    const json document = on_disk();
    EXPECT_EQ(Json::get(document, "completed_rooms"), json::array({room_id(0)}));
    EXPECT_NE(std::find(Json::get(document, "unlocked_guests").begin(), Json::get(document, "unlocked_guests").end(), id),
              Json::get(document, "unlocked_guests").end());
    EXPECT_EQ(Json::to_int(Json::get(Json::get(Json::get(document, "guest_notes"), id), "visits")), 1);
    EXPECT_TRUE(Json::get(Json::get(document, "saved_boards"), "campaign").is_null());
}

TEST_F(GameScreen, ASecondSolveOfARoomAddsAVisitButNoRoomAndNoNewGuest)
{
    play(0);
    solve_with_hints();
    // Back is pressed while the first win's wait is still held, so the next two lines put the
    // screen and the room up again before the second solve.
    press_back();
    shell->show_screen(GAME);
    game().start_level(0);
    solve_with_hints();
    OneShot::fire_all();
    const std::string id = Json::to_text(Json::get(Guests::for_room(1), "id"));
    // A room already recorded is not listed twice, while the visits go on counting. The guest is
    // known by now, so the overlay has no new guest and no story to show.
    EXPECT_EQ(completed_rooms(), json::array({room_id(0)}));
    EXPECT_EQ(save->guest_visits(id), 2);
    EXPECT_FALSE(shows("new_guest_row"));
    EXPECT_FALSE(shows("story_label"));
}

// Recording happens at the solve and not when the overlay opens, so an undo takes back the win on
// screen but not the room in the save.
TEST_F(GameScreen, UndoWithinTheWaitKeepsTheOverlayHiddenButTheRoomIsRecorded)
{
    play(0);
    solve_with_hints();
    press_undo();
    EXPECT_FALSE(game().win_shown());
    OneShot::fire_all();
    EXPECT_FALSE(overlay_open());
    EXPECT_EQ(completed_rooms(), json::array({room_id(0)}));
    EXPECT_EQ(text("status_label"), DEFAULT_STATUS);
    // Play goes on and is saved again.
    EXPECT_EQ(Json::to_text(Json::get(saved_board("campaign"), "level_id")), room_id(0));
}

// Leaving the screen must call off the overlay as well: it may not turn up when the wait runs out
// on the home screen, nor on coming back to the game.
TEST_F(GameScreen, BackWithinTheWaitKeepsTheOverlayHidden)
{
    play(0);
    solve_with_hints();
    click(named_button(QStringLiteral("Back")));
    EXPECT_EQ(shell->current(), HOME);
    OneShot::fire_all();
    shell->show_screen(GAME);
    EXPECT_FALSE(overlay_open());
    EXPECT_EQ(completed_rooms(), json::array({room_id(0)}));
}

TEST_F(GameScreen, ACampaignSolveClearsTheBoardBeforeRecordingTheRoomAndTheVisitAfter)
{
    play(0);
    const std::string id = Json::to_text(Json::get(Guests::for_room(1), "id"));
    bool board_cleared = false;
    int visits = -1;
    const Signal::Id link = save->progress_changed.connect([&] {
        // progress_changed is announced more than once in a solve. The start value -1 means that
        // nothing has been heard yet, so the first announcement is kept and later ones cannot
        // overwrite it.
        if (visits < 0) {  // the first announcement: the room's
            board_cleared = save->load_board("campaign").empty();
            visits = save->guest_visits(id);
        }
    });
    solve_with_hints();
    // The handler refers to locals of this test, so it has to be cut off before they go.
    save->progress_changed.disconnect(link);
    EXPECT_TRUE(board_cleared);
    // Zero shows that the visit was not yet counted when the room was announced; the line below
    // shows that it was by the end.
    EXPECT_EQ(visits, 0);
    EXPECT_EQ(save->guest_visits(id), 1);
}

TEST_F(GameScreen, OnlyTheLatestSolveOpensTheOverlay)
{
    play(0);
    solve_with_hints();
    press_undo();
    solve_with_hints();
    // An undo leaves the first wait running, so two are pending after the second solve. The first
    // must find that its win is over and leave the opening to the second.
    ASSERT_EQ(OneShot::pending(), 2);
    OneShot::fire_all();
    EXPECT_TRUE(overlay_open());
}

// Next has to clear the win as well as move on, or the new room would begin with a win shown.
TEST_F(GameScreen, NextRoomStartsTheFollowingCampaignRoom)
{
    play(0);
    solve_with_hints();
    OneShot::fire_all();
    click(win_next());
    EXPECT_EQ(game().level_index(), 1);
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 2"));
    EXPECT_FALSE(game().daily_mode());
    EXPECT_FALSE(overlay_open());
    EXPECT_FALSE(game().win_shown());
    EXPECT_EQ(text("status_label"), QStringLiteral("Gold rings are already in."));
}

// The index is the last one of the campaign, so there is no following room and the same button
// leads home.
TEST_F(GameScreen, NextAfterTheLastRoomGoesBackToTheLobby)
{
    play(0);
    game().start_level(int(game().campaign().size()) - 1);
    solve_with_hints();
    OneShot::fire_all();
    click(win_next());
    EXPECT_EQ(shell->current(), HOME);
    EXPECT_FALSE(game().win_shown());
}

TEST_F(GameScreen, TheShellsBackHidesTheOverlayAndClearsTheWin)
{
    play(0);
    solve_with_hints();
    OneShot::fire_all();
    ASSERT_TRUE(overlay_open());
    press_back();
    EXPECT_FALSE(overlay_open());
    EXPECT_FALSE(game().win_shown());
    EXPECT_EQ(shell->current(), GAME);
    EXPECT_EQ(Rules::count_rats(board().cells()), board().n());  // the solved board stays
}

// The win is state of the game screen and the overlay merely its picture: it goes out of sight
// with the screen and comes back with it, title and all.
TEST_F(GameScreen, GuestBookOnTheOverlayLeavesTheWinInPlace)
{
    play(0);
    solve_with_hints();
    OneShot::fire_all();
    click(button(game().overlay(), QStringLiteral("Guest Book")));
    EXPECT_EQ(shell->current(), QStringLiteral("guest_book"));
    EXPECT_TRUE(game().win_shown());
    EXPECT_FALSE(game().overlay()->isVisible());  // not over the Guest Book
    press_back();
    EXPECT_EQ(shell->current(), GAME);
    EXPECT_TRUE(overlay_open());
    EXPECT_EQ(text("win_title"), QStringLiteral("Everyone checked in!"));
}

TEST_F(GameScreen, TheWinVeilCoversTheWholeWindow)
{
    play(0);
    solve_with_hints();
    OneShot::fire_all();
    // Half-way through the fade the veil would be too light for the colour check below.
    FrameClock::instance().tick(1.0);  // the fade is over
    ASSERT_TRUE(overlay_open());
    EXPECT_EQ(game().overlay()->geometry(), shell->rect());
    const QImage picture = shell->grab().toImage();
    // Two pixels from the left edge and half-way down, where a veil that covered no more than the
    // content would leave the page bare.
    const QColor corner = picture.pixelColor(2, picture.height() / 2);
    EXPECT_LT(corner.lightness(), UI::qcolor(Palette::CREAM).lightness() - 40);  // darkened, at the edge too
}

TEST_F(GameScreen, TheWinVeilIsItsOwnLighterScrimNotADialogs)
{
    play(0);
    solve_with_hints();
    OneShot::fire_all();
    FrameClock::instance().tick(1.0);
    ASSERT_TRUE(overlay_open());
    EXPECT_TRUE(testing::near(testing::render(*game().overlay()).pixelColor(2, 2), WinPanel::SCRIM));
}

// The whole saved board is compared, its time included, so leaving may not write a newer state
// over the one stored with the last move.
TEST_F(GameScreen, TheBackButtonLeavesTheSavedBoardAlone)
{
    play(0);
    const Cell cell = free_cell_away_from_clues();
    right_click(cell);
    const json before = saved_board("campaign");
    click(named_button(QStringLiteral("Back")));
    EXPECT_EQ(shell->current(), HOME);
    EXPECT_EQ(saved_board("campaign"), before);
}

// --- The daily room and free play ----------------------------------------------------------------

TEST_F(GameScreen, SolvingTodaysDailyRoomExtendsTheStreakAndLeavesTheCampaignAlone)
{
    start();
    // The streak stood at 1 the day before TODAY, so a solve today carries it on to 2. A gap of a
    // day would not test that.
    save->daily_data()["last_completed"] = "2026-12-29";
    save->daily_data()["streak"] = 1;
    save->save_game();
    shell->show_screen(GAME);
    game().start_daily(7, TODAY.toStdString());
    EXPECT_EQ(text("room_label"), QStringLiteral("Daily room"));
    EXPECT_EQ(Json::to_text(Json::get(saved_board("daily"), "daily_key")), TODAY.toStdString());
    EXPECT_TRUE(shows("rule_strip"));

    solve_with_hints();
    OneShot::fire_all();
    EXPECT_EQ(text("win_title"), QStringLiteral("Daily room complete!"));
    EXPECT_EQ(text("win_detail"), QStringLiteral("Streak: 2 days · 00:00"));
    EXPECT_EQ(win_next()->text(), QStringLiteral("Back to lobby"));
    EXPECT_FALSE(shows("new_guest_row"));
    EXPECT_EQ(save->daily_streak(), 2);
    EXPECT_TRUE(save->daily_completed_today());
    // The daily room is taken from the campaign's list, yet solving it must not mark that room as
    // completed.
    EXPECT_EQ(completed_rooms(), json::array());
    EXPECT_TRUE(saved_board("daily").is_null());

    click(win_next());
    EXPECT_EQ(shell->current(), HOME);
}

// The first solve counts for the day and the second is a replay: the streak stays at 1. The
// restart sets the time back to zero, so the replay shows its own 3 seconds and not 45.
TEST_F(GameScreen, ADailyRoomSolvedAgainIsAReplayWithItsTime)
{
    start();
    shell->show_screen(GAME);
    game().start_daily(2, TODAY.toStdString());
    clock.advance_ms(42'000);
    solve_with_hints();
    OneShot::fire_all();
    ASSERT_EQ(text("win_detail"), QStringLiteral("Streak: 1 day · 00:42"));
    game().restart_room();
    clock.advance_ms(3'000);
    solve_with_hints();
    OneShot::fire_all();
    EXPECT_EQ(text("win_detail"), QStringLiteral("Replay · 1 day · 00:03"));
    EXPECT_EQ(save->daily_streak(), 1);
}

TEST_F(GameScreen, ADailyRoomOfAnotherDayIsAReplay)
{
    start();
    shell->show_screen(GAME);
    // The key is the day before today, so the solve counts for nothing: the streak stays at 0 and
    // today's room is still open.
    game().start_daily(2, "2026-12-29");
    solve_with_hints();
    OneShot::fire_all();
    EXPECT_EQ(text("win_detail"), QStringLiteral("Replay · 0 days · 00:00"));
    EXPECT_FALSE(save->daily_completed_today());
}

TEST_F(GameScreen, ASolvedDailyRoomRecordsAVisitOfItsCheckedInGuestOnly)
{
    start();
    save->complete_room(room_id(0), 1);  // checks room 1's guest in, with no visit yet
    // Room numbers count from 1 and the indices given to start_daily() from 0: index 5 is room 6.
    const auto visits_on_disk = [this](int room_number) {
        const std::string id = Json::to_text(Json::get(Guests::for_room(room_number), "id"));
        return Json::to_int(Json::get(Json::get(Json::get(on_disk(), "guest_notes"), id), "visits"));
    };
    shell->show_screen(GAME);

    game().start_daily(0, TODAY.toStdString());
    solve_with_hints();
    EXPECT_EQ(visits_on_disk(1), 1);

    // Room 6's guest has not checked in, so a daily solve of that room must neither record a visit
    // nor bring the guest in.
    game().start_daily(5, TODAY.toStdString());
    solve_with_hints();
    EXPECT_EQ(visits_on_disk(6), 0);
}

TEST_F(GameScreen, FreePlayBuildsThirtyRoomsAndRecordsNothing)
{
    play(0);
    const Cell cell = free_cell_away_from_clues();
    right_click(cell);
    // Kept to show that free play saves under a mode of its own and leaves the campaign's board as
    // it was.
    const json campaign_board = saved_board("campaign");

    game().start_free(1234);
    EXPECT_EQ(game().levels().size(), std::size_t(Game::FREE_ROOMS));
    EXPECT_EQ(text("room_label"), QStringLiteral("Free room 1"));
    EXPECT_TRUE(shows("rule_strip"));
    const json free_board = saved_board("free");
    EXPECT_EQ(Json::get(free_board, "free_mode"), true);
    EXPECT_EQ(Json::to_int64(Json::get(free_board, "free_seed")), 1234);
    EXPECT_EQ(saved_board("campaign"), campaign_board);

    solve_with_hints();
    OneShot::fire_all();
    EXPECT_EQ(text("win_title"), QStringLiteral("Free room complete!"));
    EXPECT_EQ(text("win_detail"), QStringLiteral("No progress saved · 00:00"));
    const json document = on_disk();
    // A solved free room clears its own board and leaves nothing else behind: no completed room
    // and no guest's visit.
    EXPECT_EQ(Json::get(document, "completed_rooms"), json::array());
    EXPECT_TRUE(Json::get(document, "guest_notes").empty());
    EXPECT_TRUE(saved_board("free").is_null());

    click(win_next());
    EXPECT_EQ(text("room_label"), QStringLiteral("Free room 2"));
    EXPECT_TRUE(game().free_mode());
}

TEST_F(GameScreen, RestartingAFreeRoomKeepsItsNumber)
{
    start();
    shell->show_screen(GAME);
    game().start_free(77);
    // The last argument keeps the screen in free play; without it the index would be looked up in
    // the campaign, as the next test shows. Index 3 is free room 4, and the restart must keep both
    // the index and the seed.
    game().start_level(3, false, "", true);
    game().restart_room();
    EXPECT_EQ(text("room_label"), QStringLiteral("Free room 4"));
    EXPECT_EQ(game().free_seed(), 77);
}

// With its default arguments start_level() ends free play, so the list has to change back from the
// thirty built rooms to the campaign. The solve must then be recorded again.
TEST_F(GameScreen, ACampaignRoomAfterFreePlayComesFromTheCampaign)
{
    start();
    shell->show_screen(GAME);
    game().start_free(1234);
    game().start_level(0);
    EXPECT_EQ(game().levels(), game().campaign());
    EXPECT_EQ(Json::get(saved_board("campaign"), "free_mode"), false);
    solve_with_hints();
    EXPECT_EQ(completed_rooms(), json::array({room_id(0)}));
}

// --- Restoring -----------------------------------------------------------------------------------

TEST_F(GameScreen, ASavedBoardComesBackWithItsMovesHistoryAndTime)
{
    play(2);
    const Cell cell = free_cell_away_from_clues();
    clock.advance_ms(75'000);
    right_click(cell);
    // Held as a value, because starting another campaign room next replaces the board that is
    // saved under this mode.
    const json saved = saved_board("campaign");
    ASSERT_EQ(Json::to_int64(Json::get(saved, "elapsed_ms")), 75'000);

    // Puts another room up first, so each thing checked after the restore must have come from the
    // snapshot.
    game().start_level(9);
    ASSERT_TRUE(game().restore(saved));
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 3"));
    EXPECT_EQ(board().cell(cell), Board::RAT);
    EXPECT_EQ(board().history().size(), 1);
    EXPECT_EQ(text("clock"), QStringLiteral("01:15"));
    EXPECT_EQ(text("status_label"), DEFAULT_STATUS);
    // The restored 75 seconds are the base on which the clock runs on: five more give 01:20.
    frames_after(5'000);
    EXPECT_EQ(text("clock"), QStringLiteral("01:20"));
    press_undo();
    EXPECT_EQ(board().cell(cell), Board::EMPTY);
}

// The generated rooms are not in the campaign, so restoring has to build the list from the saved
// seed before the index means anything. Index 6 is free room 7, and the equal level id shows that
// the same seed gave the same room.
TEST_F(GameScreen, AFreePlaySnapshotRebuildsItsOwnList)
{
    start();
    shell->show_screen(GAME);
    game().start_free(4321);
    game().start_level(6, false, "", true);
    const json saved = saved_board("free");
    game().start_level(0);
    ASSERT_TRUE(game().restore(saved));
    EXPECT_TRUE(game().free_mode());
    EXPECT_EQ(game().free_seed(), 4321);
    EXPECT_EQ(text("room_label"), QStringLiteral("Free room 7"));
    EXPECT_EQ(board().level_id(), Json::to_text(Json::get(saved, "level_id")));
}

// Covers a null value, an object without fields, a board whose grids belong to another room than
// its index says, and cells that are no grid. Each must be refused with false.
TEST_F(GameScreen, SnapshotsThatCannotBeTakenUpAreRefused)
{
    play(0);
    json other_room = game().snapshot();
    other_room["level_index"] = 1;  // the grids are room 1's
    json damaged = game().snapshot();
    damaged["cells"] = "nonsense";
    for (const json& snapshot : {json(), json::object(), other_room, damaged}) {
        EXPECT_FALSE(game().restore(snapshot)) << snapshot.dump();
    }
}

TEST_F(GameScreen, ASaveThatBecomesReadableBringsBackItsBoardInsteadOfTheOneOnScreen)
{
    // What the save held: room 3 in play with one guest in.
    play(2);
    const Cell stored_cell = free_cell_away_from_clues();
    right_click(stored_cell);
    const std::string stored = Json::dump(on_disk());
    // The shell goes before the save that its screens work with. Both are built anew by the next
    // play(), from the folder set below.
    shell.reset();
    save.reset();

    // At the next start the save cannot be read (a folder where it should be): play starts
    // from a fresh document, on room 1.
    const testing::TempDir later;
    data_dir = later.path();
    // A directory under the save's own name makes reading the file fail without touching access
    // rights.
    std::filesystem::create_directory(data_dir / SaveGame::FILE_NAME);
    play(0);
    right_click(free_cell_away_from_clues());
    // Makes the save try to write while the directory is still in its way, so that the attempt is
    // over before the file comes back.
    save->flush();

    // Once it can be read again, the next move brings its room back instead of replacing it.
    std::filesystem::remove(data_dir / SaveGame::FILE_NAME);
    later.write(SaveGame::FILE_NAME, stored);
    right_click(free_cell_away_from_clues());
    save->flush();
    // The board is brought back from the event loop, after the move that found the file readable;
    // until it has run the screen still shows room 1.
    QApplication::processEvents();
    EXPECT_EQ(text("room_label"), QStringLiteral("Room 3"));
    EXPECT_EQ(board().cell(stored_cell), Board::RAT);
    EXPECT_EQ(Json::to_int(Json::get(saved_board("campaign"), "level_index")), 2);

    // One more move, now on the restored board. It must be saved on top of the old guest, which
    // shows that play goes on from the recovered room and not from the fresh one.
    right_click(free_cell_away_from_clues());
    const json cells = Json::get(saved_board("campaign"), "cells");
    EXPECT_EQ(Json::to_int(cells.at(std::size_t(stored_cell.row)).at(std::size_t(stored_cell.col))), Board::RAT);
    EXPECT_EQ(Json::to_int(Json::get(saved_board("campaign"), "level_index")), 2);
}

// Fractions are cut off and not rounded: 3.9 is index 3, and 61'500.7 is 61'500 ms, which reads
// 01:01.
TEST_F(GameScreen, RealNumbersInASnapshotAreReadAsWholeNumbers)
{
    play(3);
    json saved = saved_board("campaign");
    saved["level_index"] = 3.9;
    saved["elapsed_ms"] = 61'500.7;
    game().start_level(0);
    ASSERT_TRUE(game().restore(saved));
    EXPECT_EQ(game().level_index(), 3);
    EXPECT_EQ(game().elapsed_ms(), 61'500);
    EXPECT_EQ(text("clock"), QStringLiteral("01:01"));
}

// --- The clock -----------------------------------------------------------------------------------

TEST_F(GameScreen, TheClockShowsWholeMinutesAndSeconds)
{
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // 59'999 ms is still 00:59, as a second shows once it is full. 6'000'000 ms is a hundred
    // minutes, which go on counting instead of turning into hours.
    const Case cases[] = {{0, "00:00"}, {59'999, "00:59"}, {60'000, "01:00"}, {6'000'000, "100:00"}};
    play(0);
    for (const Case& c : cases) {
        // Starts the room afresh for each case, so the times do not add up.
        game().start_level(0);
        frames_after(c.ms);
        EXPECT_EQ(text("clock"), QString::fromLatin1(c.text)) << c.ms;
    }
}

// A pause stops the reading and not the time: the 20 seconds under the sheet and the 30 on the
// home screen are both added once the clock runs again, 10 to 30 and then 30 to 60.
TEST_F(GameScreen, TheClockStandsStillWhilePausedOrHiddenAndThenCatchesUp)
{
    play(0);
    frames_after(10'000);
    game().set_ui_paused(true);
    frames_after(20'000);
    EXPECT_EQ(text("clock"), QStringLiteral("00:10"));
    EXPECT_EQ(game().elapsed_ms(), 10'000);
    game().set_ui_paused(false);
    // No time passes here; the call gives the clock the step it needs to show what it has caught
    // up with.
    frames_after(0);
    EXPECT_EQ(text("clock"), QStringLiteral("00:30"));

    shell->show_screen(HOME);
    frames_after(30'000);
    EXPECT_EQ(game().elapsed_ms(), 30'000);
    shell->show_screen(GAME);
    frames_after(0);
    EXPECT_EQ(text("clock"), QStringLiteral("01:00"));
}

// The timer runs only while there is a label to change. Each reason to stop is tried and undone by
// itself, and after the win neither this timer nor the animations may keep waking the program.
TEST_F(GameScreen, TheClockWakesOnlyWhileItShowsAndRuns)
{
    play(0);
    const QTimer& timer = game().clock()->timer();
    EXPECT_TRUE(timer.isActive());
    game().set_ui_paused(true);
    EXPECT_FALSE(timer.isActive());
    game().set_ui_paused(false);
    EXPECT_TRUE(timer.isActive());
    save->set_setting("show_timer", false);
    EXPECT_FALSE(timer.isActive());
    save->set_setting("show_timer", true);
    EXPECT_TRUE(timer.isActive());
    solve_with_hints();
    frames_after(1'000);  // the last hint's pop ends
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(GameScreen, TheClockWakesAtTheNextWholeSecondOfTheRoom)
{
    play(0);
    EXPECT_EQ(game().clock()->timer().interval(), 1000);
    clock.advance_ms(1'250);
    game().clock()->step();
    EXPECT_EQ(text("clock"), QStringLiteral("00:01"));
    // At 1'250 ms the next whole second is 750 ms away. Waking each 1'000 ms from there would show
    // every second a quarter late.
    EXPECT_EQ(game().clock()->timer().interval(), 750);
}

TEST_F(GameScreen, ARestoredClockWakesAtTheNextWholeSecondOfItsTime)
{
    play(2);
    clock.advance_ms(1'300);
    right_click(free_cell_away_from_clues());
    const json saved = saved_board("campaign");
    game().start_level(0);
    ASSERT_TRUE(game().restore(saved));
    // The saved 1'300 ms leave 700 to the second full second. The start of the clock must count
    // from the restored time and not from the moment of restoring.
    EXPECT_EQ(game().clock()->timer().interval(), 700);
}

// The saved time must not depend on the label or its timer, which is off here: 42 seconds pass
// without a step and are still in the board written by the move.
TEST_F(GameScreen, AHiddenClockStillTimesTheRoom)
{
    start();
    save->set_setting("show_timer", false);
    shell->show_screen(GAME);
    game().start_level(0);
    clock.advance_ms(42'000);
    right_click(free_cell_away_from_clues());
    EXPECT_EQ(Json::to_int64(Json::get(saved_board("campaign"), "elapsed_ms")), 42'000);
}

// --- Accessibility -------------------------------------------------------------------------------

TEST_F(GameScreen, EveryControlIsNamed)
{
    play(0);
    QStringList names;
    for (KitButton* control : game().findChildren<KitButton*>() + game().overlay()->findChildren<KitButton*>()) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->text().toStdString();
        names.append(control->accessibleName());
    }
    for (const char* name : {"Back", "Settings", "Undo", "Hint", "Next room", "Guest Book"}) {
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    }
    QStringList rules;
    // Direct children only, because the chips may hold widgets of their own that are no rules. The
    // comparison also fixes the order in which they are found.
    for (QWidget* chip : game().findChild<QWidget*>(QStringLiteral("rule_strip"))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        rules.append(chip->accessibleName());
    }
    EXPECT_EQ(rules, (QStringList{QStringLiteral("1 per room"), QStringLiteral("Row & col"), QStringLiteral("No touching")}));
    QAccessibleInterface* board_reader = QAccessible::queryAccessibleInterface(game().board_widget());
    ASSERT_NE(board_reader, nullptr);
    EXPECT_FALSE(board_reader->text(QAccessible::Name).isEmpty());
}

// What a screen reader reads out is the status line's accessible name; it follows each message.
TEST_F(GameScreen, TheStatusLineReadsEachNewMessage)
{
    play(0);
    // The interface is fetched once and asked twice: the name has to be read from the label each
    // time, not kept from the first message.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(label("status_label"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("Gold rings are already in."));
    const Cell clue = board().clues().at(0);
    right_click({clue.row, clue.col == 0 ? 1 : clue.col - 1});
    EXPECT_EQ(status->text(QAccessible::Name), QStringLiteral("That room's taken — undo or try again."));
}

}  // namespace
}  // namespace tuckery
