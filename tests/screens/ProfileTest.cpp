/*
 * Drives the profile screen inside a running shell: looks are previewed, confirmed or dropped, the
 * player is renamed in a dialog, and the column is scrolled by mouse and finger. Pressing a card
 * changes only the pending look, and the save keeps the old one until Confirm; a change in
 * progress refreshes the page and drops the preview. The screen acts on a card only after its
 * press has been delivered, so tests process events between the press and the check. Names are
 * checked both through the dialog and directly on the function that limits their length.
 */
#include "ShellFixture.h"

#include "../ui/Pixels.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "collections/Guests.h"
#include "core/Json.h"
#include "screens/NameLimit.h"
#include "screens/Profile.h"
#include "screens/ProfileCard.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <QClipboard>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace tuckery {
namespace {

// Most helpers reach the screen through shell, so a test calls open_profile() or start() before
// using them.
class ProfileTest : public testing::ShellFixture {
protected:
    // The shell showing the profile, from the lobby as the player gets there.
    Profile& open_profile()
    {
        // Starts the shell only once, so a test may start it first and prepare the save, or call
        // this again later to come back to the screen.
        if (!shell) {
            start();
        }
        shell->show_screen(QStringLiteral("profile"));
        // Runs the pending layout, so that sizes, positions and the scroll range can be relied on
        // afterwards.
        QApplication::processEvents();
        return *shell->profile();
    }

    Profile& profile() { return *shell->profile(); }

    // Five rooms solved (five guests in) and a best daily streak of three.
    void five_rooms_and_best_three()
    {
        for (int room = 1; room <= 5; ++room) {
            save->complete_room("room-0" + std::to_string(room), room);
        }
        // Written straight into the save's data, so the page is refreshed by hand below to show
        // it.
        save->daily_data()["best_streak"] = 3;
        save->save_game();
        profile().refresh();
    }

    // Finds the tab by the text on its button, such as "Frame", and presses it as the player
    // would.
    void show_tab(const QString& tab) { click(button(&profile(), tab)); }

    // The save file as written, for what the player keeps.
    json saved_file() const
    {
        // Brings the file up to date first, so what is read is what a later start would find.
        save->flush();
        std::ifstream in(save->path());
        // Text that does not parse gives a null value here, so the caller's comparison fails
        // instead of this helper.
        return Json::parse(std::string(std::istreambuf_iterator<char>(in), {})).value_or(json());
    }

    // Events sent to the window, not to a widget, let Qt find the target under the pointer as it
    // does for real input, which the drag and tap tests rely on.
    QWindow* window() { return shell->windowHandle(); }
    // In the shell's coordinates, the same ones that events sent to window() use.
    QPoint centre_of(QWidget* widget) { return widget->mapTo(shell.get(), widget->rect().center()); }

    void mouse_drag(QPoint from, QPoint by)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // The way is split into four moves: a drag by -60 passes -15, -30, -45 and -60, so the
            // release below happens where the last move ended.
            QTest::mouseMove(window(), from + by * step / 4);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + by);
    }

    // Types text into widget as a keyboard does, one key per character, accented letters too.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar letter : text) {
            // Qt's key codes for A to Z equal the capital letters' codes, so only plain letters
            // have one here. For the rest, such as ë, the text sent along carries the character.
            // An emoji would arrive as two separate halves, so that test pastes it instead.
            const auto key = letter.isLetter() && letter.unicode() < 0x80 ? Qt::Key(letter.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, widget, letter == u' ' ? Qt::Key_Space : key, QString(letter), Qt::NoModifier);
        }
    }

    QString status() { return profile().status_line()->text(); }
    QColor status_color() { return profile().status_line()->palette().color(QPalette::WindowText); }
};

TEST_F(ProfileTest, ShowsTheNameTheRatIdAndTheAvatarOfAFreshSave)
{
    Profile& shown = open_profile();
    EXPECT_EQ(shown.name_label()->text(), QStringLiteral("Innkeeper"));
    EXPECT_TRUE(shown.id_label()->text().startsWith(QStringLiteral("RAT-")));
    EXPECT_EQ(shown.id_label()->text().toStdString(), save->player_id());
    EXPECT_EQ(shown.role_label()->text(), QStringLiteral("Avatar: Crumb"));
    EXPECT_EQ(shown.stat_values()[0]->text(), QStringLiteral("0 / 30"));
    EXPECT_EQ(status(), QStringLiteral("Pick a look, then confirm."));
}

TEST_F(ProfileTest, ListsTheEightAchievementsInOrderWithTheirState)
{
    start();
    // One room finishes the first achievement and leaves the one for ten rooms locked, so both
    // states appear in the list.
    save->complete_room("room-01", 1);
    const QStringList expected = {
        QStringLiteral("First room checked in · Done"), QStringLiteral("Ten rooms complete · Locked"),
        QStringLiteral("All thirty rooms · Locked"),    QStringLiteral("Meet every guest · Locked"),
        QStringLiteral("Three-day streak · Locked"),    QStringLiteral("Seven-day streak · Locked"),
        QStringLiteral("Ten daily rooms · Locked"),     QStringLiteral("Opened the week gift · Locked"),
    };
    QStringList shown;
    for (QLabel* row : open_profile().achievement_rows()) {
        shown.append(row->text());
    }
    EXPECT_EQ(shown, expected);
    // The state is in the colour as well as in the words: ink for what is done, muted for what is
    // locked.
    EXPECT_EQ(open_profile().achievement_rows()[0]->palette().color(QPalette::WindowText), UI::qcolor(Palette::INK));
    EXPECT_EQ(open_profile().achievement_rows()[1]->palette().color(QPalette::WindowText), UI::qcolor(Palette::MUTED));
}

TEST_F(ProfileTest, StatsFollowTheSaveWithoutBeingShownAgain)
{
    open_profile();
    five_rooms_and_best_three();
    // With the lobby in front, the labels below can change only because the page follows the save,
    // not because it was shown again.
    shell->show_screen(QStringLiteral("home"));
    save->complete_room("room-06", 6);
    EXPECT_EQ(profile().stat_values()[0]->text(), QStringLiteral("6 / 30"));
    EXPECT_EQ(profile().stat_values()[2]->text(), QStringLiteral("3"));
}

TEST_F(ProfileTest, TheAvatarTabHasCrumbAndEveryGuestWithLockedGuestsHidden)
{
    Profile& shown = open_profile();
    const auto& cards = shown.cards();
    ASSERT_EQ(cards.size(), Avatars::all().size());
    // Keeps the comparison above from passing on two nearly empty lists.
    EXPECT_GT(cards.size(), 10u);
    EXPECT_EQ(cards.front()->id(), "crumb");
    EXPECT_EQ(cards.front()->detail_line()->text(), QStringLiteral("Selected"));

    // In a fresh save no room is solved, so the guest of room 4 is still locked and the card must
    // name that room.
    const std::string guest = Json::to_text(Json::get(Guests::for_room(4), "id"));
    ProfileCard* locked = shown.card(guest);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->name_line()->text(), QStringLiteral("???"));
    EXPECT_EQ(locked->detail_line()->text(), QStringLiteral("Room 4"));
    // Asks only whether the veil is shown within its card, whatever the state of the tab and the
    // window around it.
    EXPECT_TRUE(locked->veil()->isVisibleTo(locked));
    EXPECT_TRUE(locked->accessibleName().contains(QStringLiteral("Room 4")));
    EXPECT_NE(locked->graphicsEffect(), nullptr) << "faded";
}

TEST_F(ProfileTest, TheFrameTabShowsOneCardForEveryFrame)
{
    open_profile();
    show_tab(QStringLiteral("Frame"));
    EXPECT_EQ(profile().current_tab(), Profile::Tab::frame);
    EXPECT_EQ(profile().cards().size(), 13u);
    // The number above is the one expected today, this ties it to the list of frames; a new frame
    // needs a change only to the number.
    EXPECT_EQ(profile().cards().size(), Frames::all().size());
    EXPECT_EQ(profile().card("plain")->detail_line()->text(), QStringLiteral("Selected"));
}

TEST_F(ProfileTest, AtTheLargestTextSizeACardGrowsUntilItsLinesFitAndItsRowGrowsWithIt)
{
    start();
    // Set before the page is shown, so the cards are laid out at this scale from the start.
    save->set_setting("ui_scale", 1.3);
    open_profile();
    show_tab(QStringLiteral("Frame"));
    // A card that grows makes its row grow, and each layout may post another, so several rounds
    // are run until the heights have settled.
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
    }
    ProfileCard* star = profile().card("star");  // "Star guest" over "Complete 30 rooms": two lines each
    ASSERT_NE(star, nullptr);
    EXPECT_GT(star->height(), ProfileCard::SIZE.height());
    for (QLabel* line : {star->name_line(), star->detail_line()}) {
        // heightForWidth() is the height the wrapped text needs at the line's actual width; a
        // label shorter than that would cut its last line.
        EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
    }
    EXPECT_EQ(profile().card("regular")->height(), star->height());  // its neighbour in the row
    EXPECT_EQ(star->width(), ProfileCard::SIZE.width());
}

TEST_F(ProfileTest, FiveRoomsAndABestOfThreeUnlockTheRegularFrameButNotTheNightOwl)
{
    open_profile();
    // A best streak of three is enough for the regular frame but short of the seven days that the
    // night frame asks for.
    five_rooms_and_best_three();
    EXPECT_EQ(profile().stat_values()[0]->text(), QStringLiteral("5 / 30"));
    EXPECT_EQ(profile().stat_values()[2]->text(), QStringLiteral("3"));
    show_tab(QStringLiteral("Frame"));
    EXPECT_FALSE(profile().card("regular")->locked());
    EXPECT_EQ(profile().card("regular")->detail_line()->text(), QStringLiteral("Unlocked"));
    EXPECT_TRUE(profile().card("night")->locked());
    EXPECT_EQ(profile().card("night")->detail_line()->text(), QStringLiteral("7-day best streak"));
}

TEST_F(ProfileTest, PressingAnUnlockedCardPreviewsItOnceThePressIsDelivered)
{
    open_profile();
    five_rooms_and_best_three();
    show_tab(QStringLiteral("Frame"));
    const std::size_t count = profile().cards().size();
    // Turns null by itself if the card is deleted, which is how the check inside the press can
    // tell.
    QPointer<ProfileCard> pressed = profile().card("regular");

    bool checked = false;
    // Runs after the screen's own handler, still inside the press.
    QObject::connect(pressed.data(), &QPushButton::clicked, [&] {
        checked = true;
        // Rebuilding the cards from within the signal would destroy the button that is still
        // handling its own press. So during the press the card, the number of cards and the
        // pending frame are all unchanged.
        EXPECT_FALSE(pressed.isNull());
        EXPECT_EQ(profile().cards().size(), count);
        EXPECT_EQ(profile().pending_frame(), "plain");
    });
    click(pressed);
    ASSERT_TRUE(checked);
    // Runs the work that was put off until after the press; the preview appears only now.
    QApplication::processEvents();

    EXPECT_EQ(profile().pending_frame(), "regular");
    EXPECT_EQ(profile().portrait_frame(), "regular");
    EXPECT_EQ(profile().card("regular")->detail_line()->text(), QStringLiteral("Selected"));
    EXPECT_EQ(status(), QStringLiteral("Preview only — press Confirm to save."));
    // The portrait already wears the new frame while the save still has the old one, because
    // nothing has been confirmed.
    EXPECT_EQ(save->selected_frame(), "plain");
}

TEST_F(ProfileTest, ConfirmSavesThePreviewedLook)
{
    open_profile();
    five_rooms_and_best_three();
    show_tab(QStringLiteral("Frame"));
    const std::size_t count = profile().cards().size();
    click(profile().card("regular"));
    QApplication::processEvents();
    // Changes tab with a frame pending, so one Confirm has to save a choice made on each of the
    // two tabs.
    show_tab(QStringLiteral("Avatar"));
    // The guest of room 2 is unlocked, since rooms 1 to 5 have been solved.
    const std::string guest = Json::to_text(Json::get(Guests::for_room(2), "id"));
    click(profile().card(guest));
    QApplication::processEvents();

    click(button(&profile(), QStringLiteral("Confirm")));
    EXPECT_EQ(save->selected_frame(), "regular");
    EXPECT_EQ(save->selected_avatar(), guest);
    // Read back from the file, to show that Confirm reached the disk and not only the save in
    // memory.
    EXPECT_EQ(Json::to_text(Json::get(saved_file(), "profile_frame")), "regular");
    EXPECT_EQ(status(), QStringLiteral("Profile updated."));
    EXPECT_EQ(profile().current_tab(), Profile::Tab::avatar);
    show_tab(QStringLiteral("Frame"));
    // The cards have been rebuilt several times by now; the same count shows that none was lost or
    // left over.
    EXPECT_EQ(profile().cards().size(), count);
    EXPECT_TRUE(profile().role_label()->text().startsWith(QStringLiteral("Avatar: ")));
    EXPECT_NE(profile().role_label()->text(), QStringLiteral("Avatar: Crumb"));
}

TEST_F(ProfileTest, CancelDropsThePreviewAndKeepsTheSavedFrame)
{
    open_profile();
    five_rooms_and_best_three();
    // Saves a frame other than the default, so Cancel must bring back what was saved; a return to
    // "plain" would be noticed.
    save->apply_profile("crumb", "regular");
    show_tab(QStringLiteral("Frame"));
    click(profile().card("paper"));
    QApplication::processEvents();
    ASSERT_EQ(profile().pending_frame(), "paper");

    click(button(&profile(), QStringLiteral("Cancel")));
    EXPECT_EQ(profile().pending_frame(), "regular");
    EXPECT_EQ(profile().portrait_frame(), "regular");
    EXPECT_EQ(save->selected_frame(), "regular");
    EXPECT_EQ(status(), QStringLiteral("Changes discarded."));
}

TEST_F(ProfileTest, PressingALockedCardSaysWhatItNeedsAndChangesNothing)
{
    open_profile();
    five_rooms_and_best_three();
    save->apply_profile("crumb", "regular");
    show_tab(QStringLiteral("Frame"));
    click(profile().card("night"));
    QApplication::processEvents();
    EXPECT_EQ(status(), QStringLiteral("Locked: 7-day best streak."));
    EXPECT_TRUE(status().contains(QStringLiteral("7-day")));
    EXPECT_EQ(status_color(), UI::qcolor(Palette::RED));
    // The press changes the status line only; the pending look stays the saved one.
    EXPECT_EQ(profile().pending_frame(), "regular");
}

TEST_F(ProfileTest, SwitchingTabsKeepsThePreviewAndTheStatusLine)
{
    open_profile();
    five_rooms_and_best_three();
    show_tab(QStringLiteral("Frame"));
    click(profile().card("paper"));
    QApplication::processEvents();
    show_tab(QStringLiteral("Avatar"));
    // The cards of the other tab are shown, but the pending look belongs to the screen and
    // outlasts the switch.
    EXPECT_EQ(profile().pending_frame(), "paper");
    EXPECT_EQ(status(), QStringLiteral("Preview only — press Confirm to save."));
    // The avatar badges wear the previewed frame.
    EXPECT_EQ(profile().cards().front()->state().frame, "paper");
}

TEST_F(ProfileTest, APreviewSurvivesLeavingTheScreenButNotAProgressChange)
{
    open_profile();
    five_rooms_and_best_three();
    show_tab(QStringLiteral("Frame"));
    click(profile().card("paper"));
    QApplication::processEvents();
    press_back();
    open_profile();
    // Leaving the screen and coming back does not count as a refresh from the save, so the choice
    // is still waiting.
    EXPECT_EQ(profile().pending_frame(), "paper");

    save->complete_room("room-07", 7);
    // A solved room refreshes the page from the save, which takes the look back to the saved
    // "plain" and the status to its first text, but the chosen tab stays.
    EXPECT_EQ(profile().pending_frame(), "plain");
    EXPECT_EQ(status(), QStringLiteral("Pick a look, then confirm."));
    EXPECT_EQ(profile().current_tab(), Profile::Tab::frame);
}

TEST_F(ProfileTest, ViewDailyStreakOpensTheStreakScreenAndBackReturns)
{
    open_profile();
    click(button(&profile(), QStringLiteral("View daily streak ›")));
    EXPECT_EQ(shell->current(), QStringLiteral("streak"));
    press_back();
    EXPECT_EQ(shell->current(), QStringLiteral("profile"));
}

TEST_F(ProfileTest, ThePageIsNoWiderThanItsColumnAtTheLargestTextScale)
{
    // This test builds its own save and shell instead of calling start(), since the scale must be
    // in the file and the page chosen before the window is first shown.
    folder.write(SaveGame::FILE_NAME, R"({"version": 7, "settings": {"ui_scale": 1.3}})");
    // Made after the file is written, so that the save reads the scale from it.
    save = std::make_unique<SaveGame>(folder.path());
    save->set_setting("music", false);
    // Shown before the window is, as the app starts.
    shell = std::make_unique<Main>();
    shell->show_screen(QStringLiteral("profile"), false);
    shell->resize(WINDOW);
    shell->show();
    QApplication::processEvents();
    Profile& shown = profile();
    // Without this check the width below could pass at the normal scale and prove nothing.
    ASSERT_DOUBLE_EQ(UI::ui_scale(), 1.3);
    // Content wider than the viewport would let the page slide sideways or cut off its right edge.
    EXPECT_EQ(shown.scroll()->widget()->width(), shown.scroll()->viewport()->width());
}

// --- Renaming ------------------------------------------------------------------------------------

TEST_F(ProfileTest, EditOpensTheDialogWithTheNameAndTheKeyboardFocus)
{
    open_profile();
    click(button(&profile(), QStringLiteral("Edit")));
    ASSERT_TRUE(profile().rename_layer()->is_open());
    EXPECT_EQ(profile().name_field()->text(), QStringLiteral("Innkeeper"));
    EXPECT_TRUE(profile().name_field()->hasFocus());
    // The whole window dims, not only the screen's column.
    EXPECT_EQ(profile().rename_layer()->geometry(), shell->rect());
}

TEST_F(ProfileTest, RenamingThroughTheDialogSavesTheName)
{
    open_profile();
    click(button(&profile(), QStringLiteral("Edit")));
    QLineEdit* field = profile().name_field();
    // With the old name selected, the first key typed replaces it.
    field->selectAll();
    // The spaces at both ends are dropped on saving, while the one inside and the accented letters
    // stay.
    type(field, QStringLiteral("  Zoë Brûlée "));
    click(button(profile().rename_layer(), QStringLiteral("Save")));
    EXPECT_FALSE(profile().rename_layer()->is_open());
    EXPECT_EQ(save->player_name(), "Zoë Brûlée");
    EXPECT_EQ(Json::to_text(Json::get(saved_file(), "player_name")), "Zoë Brûlée");
    EXPECT_EQ(profile().name_label()->text(), QStringLiteral("Zoë Brûlée"));
}

TEST_F(ProfileTest, ReturnInTheFieldSavesTheName)
{
    open_profile();
    click(button(&profile(), QStringLiteral("Edit")));
    QLineEdit* field = profile().name_field();
    field->selectAll();
    type(field, QStringLiteral("Pip"));
    // Return in the field does what the Save button does, closing the dialog as well.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(profile().rename_layer()->is_open());
    EXPECT_EQ(save->player_name(), "Pip");
}

TEST_F(ProfileTest, CancelAndAPressOnTheScrimCloseTheDialogWithoutSaving)
{
    open_profile();
    // The second round starts from the same name only because the first one saved nothing.
    for (const bool on_scrim : {false, true}) {
        click(button(&profile(), QStringLiteral("Edit")));
        // Changes the field first, so a close that saved by mistake would show up in the player's
        // name.
        QTest::keyClicks(profile().name_field(), QStringLiteral("Pip"));
        Overlay* layer = profile().rename_layer();
        if (on_scrim) {
            QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(4, 4));
        } else {
            click(button(layer, QStringLiteral("Cancel")));
        }
        EXPECT_FALSE(layer->is_open()) << on_scrim;
        EXPECT_EQ(save->player_name(), "Innkeeper") << on_scrim;
    }
}

TEST_F(ProfileTest, BackLeavesTheScreenWithTheDialogStillOpen)
{
    open_profile();
    click(button(&profile(), QStringLiteral("Edit")));
    press_back();
    // Back acts on the screen and not on the dialog, so it goes to the lobby in one step.
    EXPECT_EQ(shell->current(), QStringLiteral("home"));
    // Hidden along with its screen but not closed: when the profile is shown again, the dialog is
    // back and its field has the keys.
    EXPECT_FALSE(profile().rename_layer()->isVisible());
    open_profile();
    EXPECT_TRUE(profile().rename_layer()->isVisible());
    EXPECT_TRUE(profile().name_field()->hasFocus());
}

TEST_F(ProfileTest, TheNameFieldTakesEighteenCharactersCountingAnEmojiOnce)
{
    open_profile();
    click(button(&profile(), QStringLiteral("Edit")));
    QLineEdit* field = profile().name_field();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("abcdefghijklmnopq"));  // 17
    // Pasted, since keyClicks() types plain characters. In the field the emoji takes two QChars,
    // so the text has a size of 19 though it counts as 18 characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("\U0001F600"));
    QTest::keySequence(field, QKeySequence::Paste);
    EXPECT_EQ(field->text(), QStringLiteral("abcdefghijklmnopq\U0001F600"));
    // The field is full, so both letters are refused and the count stays at 18.
    QTest::keyClicks(field, QStringLiteral("rs"));
    EXPECT_EQ(NameLimit::chars_in(field->text()), 18);
    click(button(profile().rename_layer(), QStringLiteral("Save")));
    // The save holds UTF-8, in which this emoji is the four bytes written out here.
    EXPECT_EQ(save->player_name(), "abcdefghijklmnopq\xF0\x9F\x98\x80");
}

// One edit of the name: the text before it, the text it would leave, and what may stay of it. The
// first member labels a failure.
struct Fitting {
    const char* what;
    QString previous;
    QString input;
    QString expected;
};

TEST(NameLimit, KeepsWholeCharactersOfAnEditThatRunsOver)
{
    // One short of the limit and exactly at it, so each case below turns on the last free place.
    const QString seventeen = QStringLiteral("abcdefghijklmnopq");
    const QString eighteen = seventeen + QStringLiteral("r");
    // With "ab" in place, 16 of 18 pasted letters fit. After 17 letters a flag needs two places
    // and has one, so neither half stays, and an e whose accent has no room goes as a whole. When
    // X is typed into a full name, X is dropped and not the r at the end.
    const Fitting cases[] = {
        {"a short name as it is", QString(), QStringLiteral("Pip"), QStringLiteral("Pip")},
        {"eighteen letters fit", seventeen, eighteen, eighteen},
        {"a nineteenth letter is refused", eighteen, eighteen + QStringLiteral("s"), eighteen},
        {"a paste is cut to what fits", QStringLiteral("ab"), QStringLiteral("ab") + eighteen, QStringLiteral("ab") + eighteen.left(16)},
        {"an emoji counts once", seventeen, seventeen + QStringLiteral("\U0001F600"), seventeen + QStringLiteral("\U0001F600")},
        {"a flag is two characters, kept whole or not at all", seventeen, seventeen + QStringLiteral("\U0001F1EB\U0001F1F7"), seventeen},
        {"a letter is not kept without its accent", seventeen, seventeen + QStringLiteral("e\u0301"), seventeen},
        {"typing in the middle at the limit keeps the end", eighteen, QStringLiteral("abcXdefghijklmnopqr"), eighteen},
        {"an overlong name from outside is cut", QString(), eighteen + QStringLiteral("xyz"), eighteen},
    };
    for (const Fitting& fitting : cases) {
        // The cursor starts behind the input and is handed over to be changed; when the text is
        // cut, it must come back no further than the new end.
        int pos = static_cast<int>(fitting.input.size());
        EXPECT_EQ(NameLimit::fitted(fitting.previous, fitting.input, pos, 18), fitting.expected) << fitting.what;
        EXPECT_LE(pos, fitting.expected.size()) << fitting.what;
    }
}

// --- Scrolling -----------------------------------------------------------------------------------

TEST_F(ProfileTest, TheColumnScrollsByADragThatStartsOnACardWithoutPressingIt)
{
    open_profile();
    QScrollArea* area = profile().scroll();
    QScrollBar* bar = area->verticalScrollBar();
    // The page has to be taller than its view, or the drag would have nothing to scroll.
    ASSERT_GT(bar->maximum(), 0);
    // From the middle there is room to scroll both ways, so the drag is not stopped at an end.
    bar->setValue(bar->maximum() / 2);
    ProfileCard* card = nullptr;
    for (ProfileCard* candidate : profile().cards()) {
        const QRect seen = QRect(candidate->mapTo(area->viewport(), QPoint(0, 0)), candidate->size());
        // Looks for a card wholly in view that could really be chosen, so a press let through by
        // mistake would change the pending avatar. The last match is taken.
        if (area->viewport()->rect().contains(seen) && candidate->id() != "crumb" && !candidate->locked()) {
            card = candidate;
        }
    }
    // Without such a card the first one is used, and the count of clicks still tells whether the
    // drag pressed it.
    card = card ? card : profile().cards().front();
    const int before = bar->value();
    QSignalSpy clicked(card, &QPushButton::clicked);
    mouse_drag(centre_of(card), QPoint(0, -60));
    // The content follows the pointer: 60 up moves the bar 60 down, with nothing lost to the
    // distance at which the drag is recognised.
    EXPECT_EQ(bar->value(), before + 60);
    EXPECT_EQ(clicked.count(), 0);
    // A card's press takes effect only once events run, so they are processed before the avatar is
    // checked.
    QApplication::processEvents();
    EXPECT_EQ(profile().pending_avatar(), "crumb");
}

TEST_F(ProfileTest, ATapOnACardStillPressesIt)
{
    open_profile();
    ProfileCard* crumb = profile().cards().front();
    // The click goes to a point in the window, so the card must be scrolled to where that point
    // shows it.
    profile().scroll()->ensureWidgetVisible(crumb);
    QSignalSpy clicked(crumb, &QPushButton::clicked);
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre_of(crumb));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ProfileTest, AFingerDragScrollsTheColumnAndAFingerTapPressesACard)
{
    open_profile();
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QScrollBar* bar = profile().scroll()->verticalScrollBar();
    ProfileCard* crumb = profile().cards().front();
    profile().scroll()->ensureWidgetVisible(crumb);
    const int before = bar->value();
    // The drag below moves the bar back by 40; with less than that above the view it would stop at
    // 0 and the sum would not hold.
    ASSERT_GT(before, 40);
    QSignalSpy clicked(crumb, &QPushButton::clicked);
    // Soon after another tap on the same spot, the press comes as a double click: it drags all the same.
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre_of(crumb));
    // Forgets the tap just made, so the count below covers the drag alone.
    clicked.clear();
    const QPoint from = centre_of(crumb);
    // Each touchEvent() sequence is sent when its temporary object ends with the statement, so the
    // press, the moves and the release arrive one by one.
    QTest::touchEvent(window(), finger.get()).press(0, from);
    for (int step = 1; step <= 4; ++step) {
        QTest::touchEvent(window(), finger.get()).move(0, from + QPoint(0, 10 * step));
    }
    QTest::touchEvent(window(), finger.get()).release(0, from + QPoint(0, 40));
    // The finger goes down by 40 in steps of 10 and pulls the content with it, so the bar goes
    // back by 40.
    EXPECT_EQ(bar->value(), before - 40);
    EXPECT_EQ(clicked.count(), 0);

    // Worked out again, because the card has moved with the column since the drag.
    const QPoint at = centre_of(crumb);
    QTest::touchEvent(window(), finger.get()).press(0, at);
    QTest::touchEvent(window(), finger.get()).release(0, at);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ProfileTest, TheScrollPositionStaysPutAcrossRefreshes)
{
    open_profile();
    QScrollBar* bar = profile().scroll()->verticalScrollBar();
    // A position away from the top, so a refresh that jumped back to 0 would be seen.
    bar->setValue(bar->maximum() / 2);
    const int at = bar->value();
    // A solved room refreshes the page; the events run next, so that work put off until later has
    // its chance to move the bar.
    save->complete_room("room-01", 1);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), at);
}

TEST_F(ProfileTest, ACardDrawsItsDetailLineAndALockedOneIsFaded)
{
    open_profile();
    show_tab(QStringLiteral("Frame"));
    ProfileCard* plain = profile().card("plain");
    ProfileCard* night = profile().card("night");
    EXPECT_EQ(plain->detail_line()->palette().color(QPalette::WindowText), UI::qcolor(Palette::GOLD));
    EXPECT_EQ(night->detail_line()->palette().color(QPalette::WindowText), UI::qcolor(Palette::RED));
    // Only the locked card carries an effect; the unlocked one is drawn at full strength.
    EXPECT_EQ(plain->graphicsEffect(), nullptr);
    EXPECT_NE(night->graphicsEffect(), nullptr) << "faded";

    // Drawn in its colour, not in the button's text colour.
    constexpr int DPR = 3;
    // Drawn at three pixels to the point, so that thin strokes have pixels of the pure colour and
    // not only blended edges.
    const QImage drawn = testing::render(*plain, DPR);
    // The label's place in points is scaled the same way: one at (10, 90) that is 80 by 12 covers
    // (30, 270) and 240 by 36 in the image.
    const QRect line(plain->detail_line()->mapTo(plain, QPoint(0, 0)) * DPR, plain->detail_line()->size() * DPR);
    int gold = 0;
    int dark = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            // Pixels at the edges of letters blend with the card, so colours within a tolerance of
            // 32 count as gold.
            gold += testing::within(pixel, Palette::GOLD, 32) ? 1 : 0;
            dark += pixel.lightnessF() < 0.35 ? 1 : 0;
        }
    }
    EXPECT_GT(gold, 20);
    // A single dark pixel would mean that something in the line was drawn in a dark text colour
    // instead of its own.
    EXPECT_EQ(dark, 0);
}

}  // namespace
}  // namespace tuckery
