// The rulebook in the real shell: its page, the tiny room with Reset and Hint, the status line,
// the placement mode, swipes over the page, and a page that works without its room.

#include "ShellFixture.h"

#include "core/Board.h"
#include "core/ResourceStore.h"
#include "core/Rules.h"
#include "screens/Rulebook.h"
#include "ui/BoardWidget.h"
#include "ui/BoxShadow.h"
#include "ui/FrameClock.h"
#include "ui/MiniDiagram.h"
#include "ui/Panel.h"
#include "ui/QtResourceStore.h"
#include "ui/UI.h"

#include "../ui/Pixels.h"

#include <QAccessible>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tuckery {
namespace {

// The status texts are compared whole, so any new wording must be repeated here. Tests that expect
// DOUBLE_TAP_HINT without touching "double_tap_place" rely on that setting being on from the
// start.
const QString DOUBLE_TAP_HINT = QStringLiteral("Tap = X · Double-tap or right-click = check in");
const QString HOLD_HINT = QStringLiteral("Tap = X · Hold or right-click = check in");
const QString SOLVED = QStringLiteral("Everyone checked in. Nicely done.");
const QString HINT_PLACED = QStringLiteral("Crumb tapped the right room.");
const QString NOTHING_TO_HINT = QStringLiteral("Everyone is already checked in.");

// The helpers reach the page through the shell and dereference it unchecked, so open_rules() has
// to run before any of them. Tests that click single cells also need show_board() first, because
// the cell positions come from the laid-out grid.
class RulebookTest : public testing::ShellFixture {
protected:
    // Events are processed after the screen change so that the layout has settled before a test
    // measures positions or sends clicks.
    Rulebook& open_rules()
    {
        Main& shell = start();
        shell.show_screen(QStringLiteral("rules"));
        QApplication::processEvents();
        return *shell.rulebook();
    }

    Rulebook& rules() { return *shell->rulebook(); }
    Board& board() { return rules().tutorial_board()->board(); }
    QString status() { return rules().tutorial_status()->text(); }
    QColor status_colour() { return rules().tutorial_status()->palette().color(QPalette::WindowText); }
    void press_hint() { click(rules().hint_button()); }
    void press_reset() { click(rules().reset_button()); }

    // Brings the board into view and lets it lay its grid out, as its first paint does.
    void show_board()
    {
        rules().scroll()->ensureWidgetVisible(rules().tutorial_board(), 0, 0);
        QApplication::processEvents();
        testing::render(*rules().tutorial_board());
    }
    // The middle of a cell in the board widget's own coordinates, cut down to whole pixels.
    QPoint centre(Cell cell)
    {
        const RectF r = board()._cell_rect(cell.row, cell.col);
        return QPoint(int(r.x + r.w / 2), int(r.y + r.h / 2));
    }
    void right_click(Cell cell) { QTest::mouseClick(rules().tutorial_board(), Qt::RightButton, {}, centre(cell)); }
    // In double-tap mode a tap waits out the double-tap gap before it acts.
    void tap(Cell cell)
    {
        QTest::mouseClick(rules().tutorial_board(), Qt::LeftButton, {}, centre(cell));
        // One millisecond past the gap, so the wait is certainly over. The frame step after it
        // gives the board its turn to act on the waiting tap.
        clock.advance_ms(Board::DOUBLE_TAP_MS + 1);
        board().frame_step(0.016);
    }

    // Counts the rows whose solution column holds no rat; solution()[row] is a column. Zero means
    // the whole solution stands, but extra rats elsewhere do not show in this number.
    int solution_rats_missing()
    {
        int missing = 0;
        for (int row = 0; row < board().n(); ++row) {
            missing += board().cell({row, board().solution()[std::size_t(row)]}) == Board::RAT ? 0 : 1;
        }
        return missing;
    }

    std::string save_text() const
    {
        // Flushed first, so that changes still waiting to be written are in the file when it is
        // read.
        save->flush();
        return folder.read(SaveGame::FILE_NAME);
    }
    int scrolled() { return rules().scroll()->verticalScrollBar()->value(); }

    // Press on a widget of the page, move up in steps, release: a swipe through the window.
    void swipe_up_from(QWidget* widget, int by)
    {
        // The events go to the window instead of the widget, so they are routed by position as
        // real input is. The widget's centre must therefore be in view when the swipe starts.
        QWindow* window = shell->windowHandle();
        const QPoint from = widget->mapTo(shell.get(), widget->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // Multiplying before dividing keeps the steps even: 80 gives 20, 40, 60 and 80. A
            // negative distance swipes down, as -60 gives 15, 30, 45 and 60 pixels below the
            // start.
            QTest::mouseMove(window, from - QPoint(0, by * step / 4));
        }
        QTest::mouseRelease(window, Qt::LeftButton, {}, from - QPoint(0, by));
    }

    // The labels of the page, top to bottom.
    std::vector<QLabel*> page_labels()
    {
        std::vector<QLabel*> labels;
        for (QLabel* label : rules().scroll()->widget()->findChildren<QLabel*>()) {
            labels.push_back(label);
        }
        // findChildren follows the object tree, not the layout, so the labels are sorted by where
        // they stand. Labels at the same height come in no fixed order.
        std::sort(labels.begin(), labels.end(), [this](QLabel* a, QLabel* b) { return y_of(a) < y_of(b); });
        return labels;
    }
    // Measured from the top of the page's content, so the result does not change as the page
    // scrolls and can serve as a scroll position.
    int y_of(QWidget* widget) { return widget->mapTo(rules().scroll()->widget(), QPoint(0, 0)).y(); }
    // The screen's name in the row above the page.
    QLabel* title_label()
    {
        for (QLabel* label : rules().findChildren<QLabel*>()) {
            // The text alone is not enough: a label inside the scrolled page with the same words
            // would be the wrong one.
            if (label->text() == QStringLiteral("House Rules") && !rules().scroll()->isAncestorOf(label)) {
                return label;
            }
        }
        return nullptr;
    }
    QLabel* page_label(const QString& text)
    {
        // Matches the whole text and gives the topmost label that has it, or nullptr when there is
        // none.
        for (QLabel* label : page_labels()) {
            if (label->text() == text) {
                return label;
            }
        }
        return nullptr;
    }
};

// --- the tutorial room as shipped -------------------------------------------------------------

json shipped_tutorial()
{
    const ResourceStore::Read read = ResourceStore::read(Rulebook::TUTORIAL_PATH);
    const std::optional<json> room = Json::parse(read.bytes);
    // Text that does not parse, or whose top level is no object, becomes an empty object. The
    // check for "id" in the first room test then fails with a plain message.
    return room && room->is_object() ? *room : json::object();
}

// Every way to put n rats on the grid that obeys the house rules, with the clue cells taken, found
// by trying every set of n cells; nothing here assumes one rat per row up front.
std::vector<std::vector<Cell>> arrangements(const Grid& regions, const std::vector<Cell>& clues)
{
    const int n = int(regions.size());
    std::vector<std::vector<Cell>> found;
    std::vector<Cell> chosen;
    // Compares every pair once. With n rats on n rows, no two sharing a row already means one in
    // each row; the same goes for columns, and for rooms when there are n labels.
    const auto obeys_rules = [&] {
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            for (std::size_t j = i + 1; j < chosen.size(); ++j) {
                const Cell a = chosen[i];
                const Cell b = chosen[j];
                // Neighbours differ by at most one both ways: (2,1) and (3,2) touch at a corner,
                // while (2,1) and (3,3) do not.
                const bool touching = std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
                if (a.row == b.row || a.col == b.col || regions[a.row][a.col] == regions[b.row][b.col] || touching) {
                    return false;
                }
            }
        }
        return true;
    };
    const auto has_clues = [&] {
        return std::all_of(clues.begin(), clues.end(), [&](Cell clue) {
            return std::find(chosen.begin(), chosen.end(), clue) != chosen.end();
        });
    };
    // Cells are picked in rising index order, so a set comes up once and not again in another
    // order. On a grid of 5, index 13 is row 2, column 3, and there are 53,130 sets of five cells.
    // The count grows steeply with n, so this suits tiny rooms only.
    const auto pick = [&](auto&& self, int from) -> void {
        // The rules and clues are judged on full sets alone; a smaller set is simply extended.
        if (int(chosen.size()) == n) {
            if (obeys_rules() && has_clues()) {
                found.push_back(chosen);
            }
            return;
        }
        for (int index = from; index < n * n; ++index) {
            chosen.push_back({index / n, index % n});
            // The lambda gets itself as an argument because it cannot name itself. Going on from
            // index + 1 keeps a cell from being picked twice, and the pop afterwards frees the
            // place for the next candidate.
            self(self, index + 1);
            chosen.pop_back();
        }
    };
    pick(pick, 0);
    return found;
}

TEST(TutorialRoom, IsAFiveByFiveRoomOfFiveLabelledRoomsWithOneClueOnItsSolution)
{
    const json room = shipped_tutorial();
    ASSERT_TRUE(room.contains("id") && room["id"].is_string() && !room["id"].get<std::string>().empty());
    EXPECT_EQ(Json::to_int(room.value("n", json())), 5);

    const json& regions = room["regions"];
    ASSERT_TRUE(regions.is_array() && regions.size() == 5);
    std::vector<int> cells_per_label(5, 0);
    for (const json& row : regions) {
        ASSERT_TRUE(row.is_array() && row.size() == 5);
        for (const json& label : row) {
            ASSERT_TRUE(label.is_number());
            // These two bounds must stop the test before the label is used as an index into the
            // five counters below.
            ASSERT_GE(Json::to_int(label), 0);
            ASSERT_LE(Json::to_int(label), 4);
            ++cells_per_label[std::size_t(Json::to_int(label))];
        }
    }
    // Labels lie within 0 to 4 and none of them is without a cell, which together makes exactly
    // five rooms.
    for (int count : cells_per_label) {
        EXPECT_GT(count, 0);
    }

    const json& solution = room["solution"];
    ASSERT_TRUE(solution.is_array() && solution.size() == 5);
    const json& clues = room["clues"];
    ASSERT_TRUE(clues.is_array());
    // Asserted before clues[0] is read, just as the row's range is asserted before it indexes the
    // solution.
    ASSERT_EQ(clues.size(), 1u);
    const int clue_row = Json::to_int(clues[0][0]);
    const int clue_col = Json::to_int(clues[0][1]);
    ASSERT_GE(clue_row, 0);
    ASSERT_LT(clue_row, 5);
    // The solution lists one column per row, so the clue lies on it when the entry for its row is
    // its column.
    EXPECT_EQ(Json::to_int(solution[std::size_t(clue_row)]), clue_col);
}

TEST(TutorialRoom, WithItsClueHasExactlyOneArrangementAndItIsTheStoredSolution)
{
    const json room = shipped_tutorial();
    Grid regions;
    for (const json& row : room["regions"]) {
        regions.emplace_back();
        for (const json& label : row) {
            regions.back().push_back(Json::to_int(label));
        }
    }
    ASSERT_EQ(regions.size(), 5u);
    const Cell clue{Json::to_int(room["clues"][0][0]), Json::to_int(room["clues"][0][1])};

    const std::vector<std::vector<Cell>> found = arrangements(regions, {clue});
    // An assertion, not an expectation, because the loop below reads found[0]. No arrangement
    // would make the room unsolvable, and two would make the stored solution one of several.
    ASSERT_EQ(found.size(), 1u);
    for (const Cell cell : found[0]) {
        EXPECT_EQ(Json::to_int(room["solution"][std::size_t(cell.row)]), cell.col) << "row " << cell.row;
    }
    // The counter finds more than one where there is more than one.
    EXPECT_GT(arrangements(regions, {}).size(), 1u);
}

// --- the page --------------------------------------------------------------------------------

TEST_F(RulebookTest, ThePageReadsItsHeadingsAndRulesInOrder)
{
    open_rules();
    const QStringList expected = {
        QStringLiteral("Welcome to the Rat Hotel"), QStringLiteral("The four house rules"),
        QStringLiteral("One guest per room"),       QStringLiteral("One guest per floor"),
        QStringLiteral("One guest per corridor"),   QStringLiteral("No shared walls or corners"),
        QStringLiteral("Checking in"),              QStringLiteral("Try a tiny room"),
        QStringLiteral("Housekeeping tips"),        QStringLiteral("Questions"),
    };
    QStringList seen;
    for (QLabel* label : page_labels()) {
        // Labels outside the list are passed over, so other texts can join the page freely. A
        // heading that is missing, doubled or out of order still makes the lists differ.
        if (expected.contains(label->text())) {
            seen.append(label->text());
        }
    }
    EXPECT_EQ(seen, expected);

    // The tiny room sits between its invitation and the tips, the buttons and the status under it.
    const int board_y = y_of(rules().tutorial_board());
    EXPECT_GT(board_y, y_of(page_label(QStringLiteral("Try a tiny room"))));
    EXPECT_GT(y_of(rules().hint_button()), board_y);
    EXPECT_GT(y_of(rules().tutorial_status()), y_of(rules().hint_button()));
    EXPECT_LT(y_of(rules().tutorial_status()), y_of(page_label(QStringLiteral("Housekeeping tips"))));
}

TEST_F(RulebookTest, EachRuleRowShowsItsDetailBesideItsDiagram)
{
    open_rules();
    struct Row {
        const char* title;
        const char* detail;
        const char* mode;
    };
    const std::vector<Row> rows = {
        {"One guest per room", "Each coloured room holds exactly one rat.", "region"},
        {"One guest per floor", "Each row holds exactly one rat.", "row"},
        {"One guest per corridor", "Each column holds exactly one rat.", "col"},
        {"No shared walls or corners", "Rats cannot touch, not even diagonally.", "touch"},
    };
    for (const Row& row : rows) {
        QLabel* title = page_label(QString::fromLatin1(row.title));
        ASSERT_NE(title, nullptr) << row.title;
        // The title sits in a holder of its own inside the panel, hence two steps up. Another
        // layer in the layout gives a null pointer here and fails the assertion.
        auto* panel = dynamic_cast<Panel*>(title->parentWidget()->parentWidget());
        ASSERT_NE(panel, nullptr) << row.title;
        EXPECT_EQ(panel->box_style().fill, UI::qcolor(Palette::PAPER));
        EXPECT_EQ(panel->box_style().radius, 14);
        std::vector<MiniDiagram*> diagrams;  // the diagram declares no meta-object of its own
        // findChildren can pick out a type only by its meta-object, so all widgets are listed and
        // the cast finds the diagrams.
        for (QWidget* child : panel->findChildren<QWidget*>()) {
            if (auto* diagram = dynamic_cast<MiniDiagram*>(child)) {
                diagrams.push_back(diagram);
            }
        }
        ASSERT_EQ(diagrams.size(), 1u) << row.title;
        EXPECT_EQ(diagrams[0]->mode(), QString::fromLatin1(row.mode));
        EXPECT_EQ(diagrams[0]->size(), QSize(72, 72));
        EXPECT_LT(diagrams[0]->x(), title->mapTo(panel, QPoint(0, 0)).x());

        QLabel* detail = page_label(QString::fromLatin1(row.detail));
        ASSERT_NE(detail, nullptr) << row.detail;
        EXPECT_TRUE(panel->isAncestorOf(detail));
        EXPECT_GT(y_of(detail), y_of(title));
    }
}

TEST_F(RulebookTest, TextsTakeTheirSizesAndColours)
{
    open_rules();
    struct Expected {
        QWidget* widget;
        int base;
    };
    // The widgets are looked up once and checked again after the scale changes, so the page has to
    // restyle them in place and not build new ones.
    const std::vector<Expected> sizes = {
        {title_label(), 22},
        {page_label(QStringLiteral("Checking in")), 18},
        {rules().checkin_body(), 12},
        {page_label(QStringLiteral("One guest per floor")), 14},
        {page_label(QStringLiteral("Each row holds exactly one rat.")), 10},
        {rules().tutorial_status(), 10},
        {rules().reset_button(), 15},
        {rules().hint_button(), 15},
    };
    for (const Expected& expected : sizes) {
        ASSERT_NE(expected.widget, nullptr);
        // The property keeps the size before scaling, so this check does not depend on the text
        // scale in force.
        EXPECT_EQ(expected.widget->property(UI::BASE_FONT_SIZE).toInt(), expected.base)
            << expected.widget->objectName().toStdString();
    }
    EXPECT_TRUE(testing::near(rules().checkin_body()->palette().color(QPalette::WindowText), Palette::MUTED));
    EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
    EXPECT_GE(rules().reset_button()->width(), 100);
    EXPECT_GE(rules().hint_button()->height(), 44);
    EXPECT_GE(rules().tutorial_board()->width(), 240);
    EXPECT_GE(rules().tutorial_board()->height(), 240);

    // A larger text scale reaches the page through the shell, each text from its own base.
    save->set_setting("ui_scale", 1.3);
    for (const Expected& expected : sizes) {
        EXPECT_EQ(expected.widget->font().pixelSize(), UI::scaled_size(expected.base, 1.3));
    }
    // A fixed number beside the computed ones: 15 × 1.3 is 19.5, which has to become 20 and not be
    // cut to 19.
    EXPECT_EQ(rules().hint_button()->font().pixelSize(), 20);
}

TEST_F(RulebookTest, TheTitleRowHoldsABackButtonAndTheScreensName)
{
    Rulebook& page = open_rules();
    EXPECT_EQ(page.back_button()->accessibleName(), QStringLiteral("Back"));
    EXPECT_EQ(page.back_button()->picture(), "assets/icons/arrow-left.svg");
    EXPECT_GE(page.back_button()->width(), 40);
    QLabel* title = title_label();
    ASSERT_NE(title, nullptr);
    EXPECT_GT(title->x(), page.back_button()->x());
    EXPECT_TRUE(title->alignment().testFlag(Qt::AlignLeft));
    // Takes in the board's Hint and Reset as well as Back, so a button added to the page without
    // an accessible name fails here.
    for (KitButton* button : page.findChildren<KitButton*>()) {
        EXPECT_FALSE(button->accessibleName().isEmpty()) << button->text().toStdString();
    }
}

TEST_F(RulebookTest, TheBackButtonTakesThePlayerBackWhereTheyCameFrom)
{
    Rulebook& page = open_rules();
    ASSERT_EQ(shell->current(), QStringLiteral("rules"));
    click(page.back_button());
    EXPECT_EQ(shell->current(), QStringLiteral("home"));
    // Leaving hides the page and does not destroy it, so the reference is still good here.
    EXPECT_FALSE(page.isVisible());
}

// --- the tiny room ---------------------------------------------------------------------------

TEST_F(RulebookTest, TheTinyRoomOpensWithItsOneGuestInAndThePlacementHint)
{
    open_rules();
    EXPECT_EQ(board().n(), 5);
    ASSERT_EQ(board().clues().size(), 1u);
    EXPECT_EQ(Rules::count_rats(board().cells()), 1);
    EXPECT_EQ(board().cell(board().clues()[0]), Board::RAT);
    EXPECT_EQ(status(), DOUBLE_TAP_HINT);
}

// How many pixels of the board's picture are painted at all.
int painted_pixels(QWidget& widget)
{
    const QImage image = testing::render(widget);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any alpha above zero counts, so this tells painted from untouched pixels and says
            // nothing of their colour.
            painted += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        }
    }
    return painted;
}

TEST_F(RulebookTest, TheTinyRoomIsDrawnAtItsSizeOnThePage)
{
    open_rules();
    BoardWidget& widget = *rules().tutorial_board();
    // Half the area is a loose bound that still catches a blank board or one drawn far too small.
    // On a widget of 240 × 240 more than 28,800 pixels must be painted.
    EXPECT_GT(painted_pixels(widget), widget.width() * widget.height() / 2);
}

TEST_F(RulebookTest, HintsSolveTheTinyRoomWithinEightPressesAndEndOnTheSolveMessage)
{
    open_rules();
    int presses = 0;
    // The cap ends the loop when hints stop making progress. Four guests are missing at the start,
    // so eight presses leave room to spare.
    while (!Rules::is_valid(board().cells(), board().regions()) && presses < 8) {
        press_hint();
        ++presses;
        // The press that completes the room shows the solve message instead, so the placing
        // message is expected only while the room is still unsolved.
        if (!Rules::is_valid(board().cells(), board().regions())) {
            EXPECT_EQ(status(), HINT_PLACED) << "after press " << presses;
            EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
        }
    }
    EXPECT_TRUE(Rules::is_valid(board().cells(), board().regions()));
    EXPECT_LE(presses, 8);
    EXPECT_EQ(status(), SOLVED);
    EXPECT_TRUE(testing::near(status_colour(), Palette::INK));
}

TEST_F(RulebookTest, HintAfterTheSolveAnswersThatEveryoneIsIn)
{
    open_rules();
    for (int press = 0; press < 8 && status() != SOLVED; ++press) {
        press_hint();
    }
    ASSERT_EQ(status(), SOLVED);
    // Kept to show that a hint on a full board changes the answer in the status line and no cell.
    const Grid solved = board().cells();
    press_hint();
    EXPECT_EQ(status(), NOTHING_TO_HINT);
    EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
    EXPECT_EQ(board().cells(), solved);
}

// The tutorial room's four guests each follow from one free tile left, which the hint names
// while the ring shows the row, column or room it means.
TEST_F(RulebookTest, ExplainedHintsSayWhyAndRingTheTilesTheyRestOn)
{
    open_rules();
    save->set_setting("explain_hints", true);
    const BoardWidget& widget = *rules().tutorial_board();
    // The sentences count from 1 and the cells from 0, so "Column 3" is column 2 here. With the
    // clue at (2,1), the blue room has only (4,0) left. Then column 2 has (0,2), since (1,2) and
    // (3,2) touch the clue, and row 1 has (1,4), since (1,3) touches (0,2). A changed tutorial
    // room needs new expectations.
    const std::vector<std::pair<QString, std::vector<Cell>>> expected = {
        {QStringLiteral("The blue room has one free tile left."), {{2, 0}, {3, 0}, {3, 1}, {4, 0}, {4, 1}}},
        {QStringLiteral("Column 3 has one free tile left."), {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {QStringLiteral("Row 2 has one free tile left."), {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    };
    for (const auto& [sentence, ringed] : expected) {
        const std::size_t history = board().history().size();
        press_hint();
        EXPECT_EQ(status(), sentence);
        // The spoken name must follow the sentence too, or a screen reader would go on reading an
        // older one.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(rules().tutorial_status())->text(QAccessible::Name), sentence);
        EXPECT_EQ(widget.outline(), ringed);
        // One hint adds one entry to the history, so one undo takes it back.
        EXPECT_EQ(board().history().size(), history + 1);
    }
    // The fourth guest completes the room, and the solve message takes the place of the
    // explanation.
    press_hint();
    EXPECT_EQ(solution_rats_missing(), 0);
    EXPECT_EQ(status(), SOLVED);
    press_hint();
    EXPECT_EQ(status(), NOTHING_TO_HINT);
}

TEST_F(RulebookTest, AnExplainedHintPointsAtAWrongGuestAndPlacesNothing)
{
    open_rules();
    show_board();
    save->set_setting("explain_hints", true);
    right_click({3, 0});  // touches the clue diagonally
    // Copied after the wrong guest is in, so the comparison shows that the hint neither removes
    // that guest nor adds another.
    const Grid before = board().cells();
    press_hint();
    EXPECT_EQ(status(), QStringLiteral("This guest can't stay where they are: they touch another guest."));
    EXPECT_EQ(board().cells(), before);
    EXPECT_EQ(rules().tutorial_board()->outline(), (std::vector<Cell>{{3, 0}}));
}

TEST_F(RulebookTest, SolvingByHandShowsTheSolveMessage)
{
    open_rules();
    show_board();
    press_hint();  // a message the solve must replace
    for (int row = 0; row < board().n(); ++row) {
        const Cell cell{row, board().solution()[std::size_t(row)]};
        // The clue and the hint's guest already stand on their solution cells, so only the gaps
        // are clicked.
        if (board().cell(cell) != Board::RAT) {
            right_click(cell);
        }
    }
    ASSERT_EQ(solution_rats_missing(), 0);
    EXPECT_EQ(status(), SOLVED);
    EXPECT_TRUE(testing::near(status_colour(), Palette::INK));
}

TEST_F(RulebookTest, ResetAfterMovesLeavesOnlyTheClueAndShowsThePlacementHint)
{
    open_rules();
    show_board();
    press_hint();
    const Cell clue = board().clues()[0];
    // After the hint: a cross on a cell nothing rules out yet, and a guest of the player's in a corner.
    Cell open_cell = Cell::none();
    // The break leaves only the inner loop; the is_none() test in the outer one ends the search
    // once a cell is found.
    for (int row = 0; row < board().n() && open_cell.is_none(); ++row) {
        for (int col = 0; col < board().n(); ++col) {
            // Both tests are needed: a cell can be stored as EMPTY and still be crossed out
            // automatically.
            if (board().cell({row, col}) == Board::EMPTY && !board().is_auto_x({row, col})) {
                open_cell = {row, col};
                break;
            }
        }
    }
    ASSERT_FALSE(open_cell.is_none());
    tap(open_cell);
    ASSERT_EQ(board().cell(open_cell), Board::X);
    // The last cell of the bottom row, or its first when the clue's column is the last one, so
    // this guest does not share the clue's column. For n = 5 that is (4,4), or (4,0) with a clue
    // in column 4.
    right_click({board().n() - 1, board().n() - 1 == clue.col ? 0 : board().n() - 1});
    // The clue, the hint's guest and the player's own make three, which proves there is something
    // for Reset to clear.
    ASSERT_GE(Rules::count_rats(board().cells()), 3);

    press_reset();
    for (int row = 0; row < board().n(); ++row) {
        for (int col = 0; col < board().n(); ++col) {
            const Cell cell{row, col};
            // Looks at all the cells, so a leftover cross fails as surely as a leftover guest.
            EXPECT_EQ(board().cell(cell), cell == clue ? Board::RAT : Board::EMPTY) << row << "," << col;
        }
    }
    EXPECT_EQ(status(), DOUBLE_TAP_HINT);
    EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
}

TEST_F(RulebookTest, CtrlZUndoesTheTinyRoomsLastMoveFromAnyControlOfThePage)
{
    open_rules();
    // The casts give the three buttons one common type, which a braced list in a range-for needs.
    for (QWidget* control : {static_cast<QWidget*>(rules().hint_button()), static_cast<QWidget*>(rules().reset_button()),
                             static_cast<QWidget*>(rules().back_button())}) {
        press_hint();
        // Taken after the hint, so the undo must lower it by one. Each round thus ends where it
        // began, with the clue alone, and three rounds do not use up the hints.
        const int rats = Rules::count_rats(board().cells());
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Rules::count_rats(board().cells()), rats - 1) << control->accessibleName().toStdString();
    }
}

TEST_F(RulebookTest, MovesOnTheBoardLeaveTheStatusLineAsItWas)
{
    open_rules();
    show_board();
    press_hint();
    ASSERT_EQ(status(), HINT_PLACED);
    // A guest right beside the clue breaks a rule: only the board's rings say so.
    const Cell clue = board().clues()[0];
    // The cell to the right, or to the left when the clue is in the last column: a clue in column
    // 4 of 5 gives column 3. Sharing a row and touching are both conflicts.
    const Cell beside{clue.row, clue.col + 1 < board().n() ? clue.col + 1 : clue.col - 1};
    right_click(beside);
    ASSERT_TRUE(board().is_conflict(beside));
    EXPECT_EQ(status(), HINT_PLACED);
    EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
}

TEST_F(RulebookTest, ThePageAtRestTakesNoFramesAndAHintTakesThemOnlyForItsPop)
{
    open_rules();
    EXPECT_FALSE(FrameClock::instance().running());
    press_hint();
    EXPECT_TRUE(FrameClock::instance().running());
    // A single tick a little longer than the pop finishes the animation, after which the clock has
    // to stop by itself.
    FrameClock::instance().tick(Board::POP_SECONDS + 0.05);
    EXPECT_FALSE(FrameClock::instance().running());
}

TEST_F(RulebookTest, TheRoomStaysAsThePlayerLeftItAcrossVisits)
{
    open_rules();
    press_hint();
    const Grid played = board().cells();
    press_back();
    ASSERT_EQ(shell->current(), QStringLiteral("home"));
    // The second visit must show the same board and message, so showing the screen may not load
    // the room afresh.
    shell->show_screen(QStringLiteral("rules"));
    EXPECT_EQ(board().cells(), played);
    EXPECT_EQ(status(), HINT_PLACED);
}

TEST_F(RulebookTest, SolvingTheTinyRoomWritesNothingToTheSaveFile)
{
    open_rules();
    show_board();
    const std::string before = save_text();
    // Without this, two empty reads would compare equal at the end and prove nothing.
    ASSERT_FALSE(before.empty());
    // A guest of the player's, a hint, a reset and a full solve follow one another, so several
    // kinds of move get their chance to reach the file.
    right_click({0, 0});
    press_hint();
    press_reset();
    for (int press = 0; press < 8 && status() != SOLVED; ++press) {
        press_hint();
    }
    ASSERT_EQ(status(), SOLVED);
    EXPECT_EQ(save_text(), before);
}

// --- the placement mode ----------------------------------------------------------------------

TEST_F(RulebookTest, TheCheckInParagraphFollowsThePlacementMode)
{
    open_rules();
    const QString tap_words = QStringLiteral("mark it with an X");
    const QString clear_words = QStringLiteral("Tap an X or a guest to clear it");
    const QString gold_words = QStringLiteral("gold ring are already checked in.");
    struct Mode {
        bool double_tap;
        QString sentence;
        QString other;
        QString hint;
    };
    // Double-tap is on when the page opens, so beginning with false makes both rounds a real
    // change of the setting.
    const std::vector<Mode> modes = {
        {false, QStringLiteral("Hold or right-click to check a guest in."),
         QStringLiteral("Double-tap or right-click to check a guest in."), HOLD_HINT},
        {true, QStringLiteral("Double-tap or right-click to check a guest in."),
         QStringLiteral("Hold or right-click to check a guest in."), DOUBLE_TAP_HINT},
    };
    for (const Mode& mode : modes) {
        save->set_setting("double_tap_place", mode.double_tap);
        const QString paragraph = rules().checkin_body()->text();
        EXPECT_TRUE(paragraph.contains(mode.sentence)) << paragraph.toStdString();
        EXPECT_FALSE(paragraph.contains(mode.other)) << paragraph.toStdString();
        EXPECT_LT(paragraph.indexOf(clear_words), paragraph.indexOf(mode.sentence));
        EXPECT_LT(paragraph.indexOf(tap_words), paragraph.indexOf(clear_words));
        EXPECT_TRUE(paragraph.endsWith(gold_words)) << paragraph.toStdString();
        // The status line still holds a placement hint, so it has to switch along with the
        // paragraph.
        EXPECT_EQ(status(), mode.hint);
        EXPECT_TRUE(testing::near(status_colour(), Palette::MUTED));
    }
}

TEST_F(RulebookTest, AMessageOtherThanThePlacementHintStaysWhenTheModeChanges)
{
    open_rules();
    press_hint();
    save->set_setting("double_tap_place", false);
    EXPECT_EQ(status(), HINT_PLACED);
    // Reset writes the hint for the mode in force now, not the one the page opened with.
    press_reset();
    EXPECT_EQ(status(), HOLD_HINT);
    for (int press = 0; press < 8 && status() != SOLVED; ++press) {
        press_hint();
    }
    save->set_setting("double_tap_place", true);
    EXPECT_EQ(status(), SOLVED);
    EXPECT_TRUE(testing::near(status_colour(), Palette::INK));
}

// --- swipes over the page --------------------------------------------------------------------

TEST_F(RulebookTest, EveryWidgetOfThePagePassesSwipesButTheBoardKeepsItsOwn)
{
    Rulebook& page = open_rules();
    QWidget* content = page.scroll()->widget();
    QWidget* board_widget = page.tutorial_board();
    EXPECT_EQ(UI::pointer_mode(board_widget), UI::PointerMode::Stop);
    int passing = 0;
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        // The board and whatever lies inside it keep their pointer events, so a press there is a
        // move and not the start of a scroll.
        if (widget == board_widget || board_widget->isAncestorOf(widget)) {
            EXPECT_EQ(UI::pointer_mode(widget), UI::PointerMode::Stop);
            continue;
        }
        // Shadows are left out of the check. A new kind of widget on the page is not, and has to
        // pass swipes on or it will block scrolling where it lies.
        if (!BoxShadow::is_shadow(widget)) {
            EXPECT_EQ(UI::pointer_mode(widget), UI::PointerMode::Pass) << widget->metaObject()->className();
            ++passing;
        }
    }
    // Guards against a loop that met no widgets and so checked nothing.
    EXPECT_GT(passing, 0);
    EXPECT_EQ(UI::pointer_mode(content), UI::PointerMode::Pass);
}

TEST_F(RulebookTest, ASwipeOnAParagraphOrAButtonScrollsThePage)
{
    Rulebook& page = open_rules();
    ASSERT_EQ(scrolled(), 0);
    swipe_up_from(page_label(QStringLiteral("Welcome to the Rat Hotel")), 80);
    EXPECT_EQ(scrolled(), 80);

    // The swipe is aimed at a point in the window, so the button must first be scrolled into view.
    page.scroll()->ensureWidgetVisible(page.hint_button());
    QApplication::processEvents();
    const int at = scrolled();
    const Grid before = board().cells();
    swipe_up_from(page.hint_button(), -60);  // a swipe down
    // The page follows the pointer one to one: 60 pixels down takes 60 off the scroll position.
    // The button must let go of its press once the movement becomes a swipe.
    EXPECT_EQ(scrolled(), at - 60);
    EXPECT_EQ(board().cells(), before);  // the hint did not fire
    EXPECT_EQ(status(), DOUBLE_TAP_HINT);
}

TEST_F(RulebookTest, TheWheelScrollsThePageThoughItShowsNoBar)
{
    open_rules();
    // The bar is hidden but still holds the scroll range and value, which scrolled() reads.
    EXPECT_FALSE(rules().scroll()->verticalScrollBar()->isVisible());
    // A wheel over the text reaches the page's viewport once the text has let it pass.
    QWidget* viewport = rules().scroll()->viewport();
    const QPointF at = viewport->rect().center();
    // A vertical angle of -120 is one usual wheel notch towards the user, which moves the page
    // down.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(scrolled(), 0);
}

TEST_F(RulebookTest, ASwipeThatStartsOnTheBoardLeavesThePageWhereItIs)
{
    Rulebook& page = open_rules();
    show_board();
    // Puts the board's top 40 pixels below the top of the view, within reach of the press and with
    // page left above it.
    page.scroll()->verticalScrollBar()->setValue(y_of(page.tutorial_board()) - 40);
    QApplication::processEvents();
    const int at = scrolled();
    ASSERT_GT(at, 60);  // room to scroll back up
    QWidget* board_widget = page.tutorial_board();
    // Makes sure that the press will land on the board itself; with something else over its centre
    // the test would prove nothing about the board.
    ASSERT_EQ(shell->childAt(board_widget->mapTo(shell.get(), board_widget->rect().center())), board_widget);
    const Grid before = board().cells();
    swipe_up_from(board_widget, -60);  // a swipe down, which on the page would scroll it back
    EXPECT_EQ(scrolled(), at);
    EXPECT_EQ(board().cells(), before);
}

// --- without a tutorial room -----------------------------------------------------------------

// The embedded files, except the tutorial room, which is missing, unreadable or holds this text.
class StoreWithoutTutorial final : public ResourceStore::Backend {
public:
    enum class Kind { Missing, Unreadable, Text };
    // The text matters only for Kind::Text; the other kinds answer with empty bytes.
    StoreWithoutTutorial(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

    bool exists(const std::string& path) const override
    {
        // An unreadable file still exists, so only Missing is reported as absent.
        return path == Rulebook::TUTORIAL_PATH ? kind_ != Kind::Missing : embedded_.exists(path);
    }
    ResourceStore::Read read(const std::string& path) const override
    {
        if (path != Rulebook::TUTORIAL_PATH) {
            // All other paths go to the embedded files, so the rest of the shell starts as usual
            // and the tutorial room is the one thing that differs.
            return embedded_.read(path);
        }
        switch (kind_) {
        case Kind::Missing: return {ResourceStore::Status::Missing, {}};
        case Kind::Unreadable: return {ResourceStore::Status::Unreadable, {}};
        case Kind::Text: return {ResourceStore::Status::Ok, text_};
        }
        return {};
    }

private:
    Kind kind_;
    std::string text_;
    QtResourceStore embedded_;
};

// The name becomes the end of the test's name, where GoogleTest wants letters, digits and
// underscores only.
struct BrokenRoom {
    const char* name;
    StoreWithoutTutorial::Kind kind;
    const char* text;
};

// RulebookTest already brings a GoogleTest fixture base, so the parameter comes through
// WithParamInterface; TestWithParam would add a second one.
class RulebookWithoutRoom : public RulebookTest, public ::testing::WithParamInterface<BrokenRoom> {
protected:
    void SetUp() override
    {
        previous_ = ResourceStore::backend();
        // The store is swapped before the test body calls open_rules(), because the shell and its
        // page are built there and must find the broken room from the start.
        ResourceStore::set_backend(std::make_shared<StoreWithoutTutorial>(GetParam().kind, GetParam().text));
    }
    void TearDown() override
    {
        // The shell goes before the old store comes back, so no page built on the broken room
        // outlives it. The backend is shared by the whole process, and later tests would meet the
        // broken one if it stayed.
        shell.reset();
        ResourceStore::set_backend(previous_);
    }
    std::shared_ptr<const ResourceStore::Backend> previous_;
};

TEST_P(RulebookWithoutRoom, HasAnEmptyBoardWhileHintAndResetStillAnswer)
{
    Rulebook& page = open_rules();
    EXPECT_FALSE(board().has_room());
    // With no room not even an empty grid is drawn, so the picture has to be fully transparent.
    EXPECT_EQ(painted_pixels(*page.tutorial_board()), 0);
    QWidget* board_widget = page.tutorial_board();
    // Clicks the middle of the widget, since without a room there is no cell whose centre could be
    // asked for.
    QTest::mouseClick(board_widget, Qt::RightButton, {}, board_widget->rect().center());
    EXPECT_EQ(Rules::count_rats(board().cells()), 0);
    EXPECT_EQ(status(), DOUBLE_TAP_HINT);

    press_hint();
    EXPECT_EQ(status(), NOTHING_TO_HINT);
    EXPECT_EQ(Rules::count_rats(board().cells()), 0);
    press_reset();
    EXPECT_EQ(status(), DOUBLE_TAP_HINT);
    // Neither the click, the hint nor the reset may leave an entry that an undo could later act
    // on.
    EXPECT_TRUE(board().history().empty());

    // The rest of the page is there as ever.
    EXPECT_NE(page_label(QStringLiteral("Housekeeping tips")), nullptr);
    EXPECT_TRUE(page.checkin_body()->text().contains(QStringLiteral("Double-tap or right-click")));
}

// The last three can be read but hold no room: "NotJson" is cut short and fails to parse, while
// the array and the string are valid JSON whose top level is not an object. Each must lead to the
// same empty board.
INSTANTIATE_TEST_SUITE_P(Rooms, RulebookWithoutRoom,
                         ::testing::Values(BrokenRoom{"Missing", StoreWithoutTutorial::Kind::Missing, ""},
                                           BrokenRoom{"Unreadable", StoreWithoutTutorial::Kind::Unreadable, ""},
                                           BrokenRoom{"NotJson", StoreWithoutTutorial::Kind::Text, "{\"id\": "},
                                           BrokenRoom{"AnArray", StoreWithoutTutorial::Kind::Text, "[1, 2, 3]"},
                                           BrokenRoom{"AText", StoreWithoutTutorial::Kind::Text, "\"tutorial\""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
