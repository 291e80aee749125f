// The Guest Book in the real shell: taps against drags with real mouse and touch input through
// the window, the detail card and its close guard, the counts and the story lines.

#include "ShellFixture.h"

#include "../ui/Pixels.h"

#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "screens/GuestBook.h"
#include "ui/BoxShadow.h"
#include "ui/FrameClock.h"
#include "ui/KineticScroll.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Resources.h"
#include "ui/UI.h"

#include <QAccessible>
#include <QLabel>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tuckery {
namespace {

// Counts the reads of guests' thumbnails on their way to the store it wraps.
class CountingStore final : public ResourceStore::Backend {
public:
    // Takes the store in use as inner and shares its ownership, so the wrapped store lives at
    // least as long as this one.
    explicit CountingStore(std::shared_ptr<const Backend> inner) : inner_(std::move(inner)) {}
    bool exists(const std::string& path) const override { return inner_->exists(path); }
    // Counts by path prefix before the read goes on to inner, so a read that finds nothing counts
    // as well. The answer itself is handed back unchanged.
    ResourceStore::Read read(const std::string& path) const override
    {
        if (path.starts_with("art/guests/thumbs/")) {
            ++thumbnail_reads;
        }
        return inner_->read(path);
    }
    // Mutable because read() is const, and atomic so that reads from more than one thread would
    // still add up.
    mutable std::atomic<int> thumbnail_reads = 0;

private:
    std::shared_ptr<const Backend> inner_;
};

// Puts a counting store in front of the one in use for the lifetime of a scope.
struct ScopedCount {
    ScopedCount() : previous(ResourceStore::backend()), store(std::make_shared<CountingStore>(previous))
    {
        ResourceStore::set_backend(store);
    }
    // Puts back the store that was in use before, so that later tests do not read through this
    // counter.
    ~ScopedCount() { ResourceStore::set_backend(previous); }
    // Must stay declared before store: members are initialised in the order of declaration, and
    // store is built from previous.
    std::shared_ptr<const ResourceStore::Backend> previous;
    std::shared_ptr<CountingStore> store;
};

// Drives the book by the means a player has, pointer, keys and Back, and reads the result from its
// labels and layers. The using declarations make the fixture's members public, because the lambdas
// in the case tables below are not members of the class and reach them through a GuestBookTest&.
class GuestBookTest : public testing::ShellFixture {
public:
    using ShellFixture::button;
    using ShellFixture::click;
    using ShellFixture::clock;
    using ShellFixture::shell;

    // Starts the shell, shows the book and lets pending events run, so that the cards have their
    // places before a test works out where to press.
    GuestBook& open_book()
    {
        start();
        shell->show_screen(QStringLiteral("guest_book"));
        QApplication::processEvents();
        return *shell->guest_book();
    }

    // Asks the shell afresh at each call instead of keeping a reference, since a test may replace
    // the shell with a new one.
    GuestBook& book() { return *shell->guest_book(); }
    QWindow* window() { return shell->windowHandle(); }
    bool detail_open() { return book().detail_layer()->is_open(); }
    int scrolled() { return book().scroll()->verticalScrollBar()->value(); }

    // Looks the card up by its guest's id at each call. Do not hold the pointer across a check-in,
    // which builds that guest's card again. An unknown id is recorded as a failure and gives null,
    // which the callers here do not test for.
    GuestCard* card(const std::string& id)
    {
        for (GuestCard* candidate : book().cards()) {
            if (Json::to_text(Json::get(candidate->guest(), "id")) == id) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no card for " << id;
        return nullptr;
    }

    // Gives the point in the shell's coordinates, which are those of the window that press() and
    // release() send to. It holds for the present scroll position, so work it out again after the
    // list has moved. It does not check that the point is in view.
    QPoint centre_of(QWidget* widget) { return widget->mapTo(shell.get(), widget->rect().center()); }

    // Sends the event to the window and not to a card, so Qt itself finds the widget under the
    // point, and an overlay or a scroll in progress gets its say.
    void press(QPoint at) { QTest::mousePress(window(), Qt::LeftButton, {}, at); }
    void release(QPoint at) { QTest::mouseRelease(window(), Qt::LeftButton, {}, at); }
    // A press and a release in the middle of the card, the clock standing still.
    void tap(const std::string& id)
    {
        const QPoint at = centre_of(card(id));
        press(at);
        release(at);
    }
    // Press, four equal moves of the pointer with ms_per_step between them, release.
    void drag(QPoint from, QPoint by, int ms_per_step = 0)
    {
        press(from);
        for (int step = 1; step <= 4; ++step) {
            // The clock moves on before the pointer does, so each move comes ms_per_step after the
            // last. With 0 the pointer has no speed and the list does not glide after the release.
            clock.advance_ms(ms_per_step);
            // Multiplies before dividing, so the fourth move lands exactly on from + by. For by =
            // (0, -80) the offsets are -20, -40, -60 and -80.
            QTest::mouseMove(window(), from + by * step / 4);
        }
        release(from + by);
    }

    // Every card's texts lie below its picture and inside the card, at their full height, and the
    // list scrolled to its end shows the last card whole.
    void expect_cards_fit_and_the_end_in_reach()
    {
        for (GuestCard* shown : book().cards()) {
            // Takes the card's first child widget for its picture, so this check depends on the
            // order in which a card creates its children.
            const int picture_bottom = shown->findChildren<QWidget*>().first()->geometry().bottom();
            const int inside_bottom = shown->contentsRect().bottom();
            for (QLabel* text : shown->findChildren<QLabel*>()) {
                // QRect::bottom() is the last row inside the rectangle, not the one after it. A
                // text must therefore start strictly below the picture's bottom, while it may end
                // on the card's own last row.
                EXPECT_GT(text->geometry().top(), picture_bottom) << text->text().toStdString();
                EXPECT_LE(text->geometry().bottom(), inside_bottom) << text->text().toStdString();
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
            }
        }
        QScrollBar* bar = book().scroll()->verticalScrollBar();
        // No events are run between this and the check below, so the bar's range must already
        // match the cards' present heights. With a stale, smaller maximum the last card would stay
        // partly below the fold.
        bar->setValue(bar->maximum());
        const QWidget* last = book().cards().last();
        // The point is one past the card's last row, seen from the viewport. It must leave at
        // least a gap's width free at the viewport's lower edge.
        const int last_bottom = last->mapTo(book().scroll()->viewport(), QPoint(0, last->height())).y();
        EXPECT_LE(last_bottom, book().scroll()->viewport()->height() - UI::GAP) << "the list's end is cut off";
    }

    QStringList story_texts()
    {
        QStringList texts;
        for (QLabel* line : book().detail_story_box()->findChildren<QLabel*>()) {
            texts.append(line->text());
        }
        return texts;
    }
};

TEST_F(GuestBookTest, APressAndReleaseAtOnePointOnACheckedInGuestOpensTheirCard)
{
    open_book();
    // Miso is a resident, in from the start, so no room has to be solved before the card opens.
    tap("miso");
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_name()->text(), QStringLiteral("Miso"));
    EXPECT_EQ(book().detail_role()->text(), QStringLiteral("Head cook · she/her"));
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Tap a guest to read their card."));
    EXPECT_EQ(book().detail_portrait()->path(), "art/guests/cards/miso.png");
}

struct PressCase {
    const char* name;
    std::function<void(GuestBookTest&, QPoint)> during;  // between press and release
    // Offset of the release from the point of the press. It is separate from the moves in during,
    // so a case can wander off and still let go where it began.
    QPoint release_by;
    bool opens;
};

class PressesOnACard : public GuestBookTest, public ::testing::WithParamInterface<PressCase> {};

// Presses at the middle of Tansy's card, runs the case's step while the button is down, then
// releases. Whether the detail card is open afterwards tells whether the whole gesture counted as
// a tap.
TEST_P(PressesOnACard, OpenTheCardOnlyWhenTheyAreTaps)
{
    open_book();
    const QPoint at = centre_of(card("tansy"));
    press(at);
    GetParam().during(*this, at);
    release(at + GetParam().release_by);
    EXPECT_EQ(detail_open(), GetParam().opens);
}

const auto still = [](GuestBookTest&, QPoint) {};
// Returns a step that moves the pointer in four parts as drag() does, but leaves the release to
// the test and the clock untouched.
const auto move_by = [](QPoint by) {
    return [by](GuestBookTest& test, QPoint at) {
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(test.shell->windowHandle(), at + by * step / 4);
        }
    };
};
// Only moves the test's clock, so a long hold costs no real time.
const auto hold_for = [](int ms) { return [ms](GuestBookTest& test, QPoint) { test.clock.advance_ms(ms); }; };

// The cases lie on both sides of the limits. Twelve units of wobble still make a tap and seventy
// do not, even when the pointer is let go at its starting point. A hold of 500 ms is within the
// limit and 501 ms is past it. The last case moves the list under a pointer that stays still,
// which also spoils the tap.
INSTANTIATE_TEST_SUITE_P(
    GuestBook, PressesOnACard,
    ::testing::Values(PressCase{"still", still, {}, true},
                      PressCase{"wobbling_twelve_units_sideways", move_by({12, 0}), {12, 0}, true},
                      PressCase{"moving_seventy_units_sideways", move_by({70, 0}), {70, 0}, false},
                      PressCase{"moving_seventy_units_and_back", move_by({70, 0}), {}, false},
                      PressCase{"dragging_seventy_units_up_the_list", move_by({0, -70}), {0, -70}, false},
                      PressCase{"held_for_500_ms", hold_for(500), {}, true},
                      PressCase{"held_for_501_ms", hold_for(501), {}, false},
                      PressCase{"while_the_list_scrolls_60_units",
                                [](GuestBookTest& test, QPoint) {
                                    test.book().scroll()->verticalScrollBar()->setValue(60);
                                },
                                {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestBookTest, TapsRightAfterADragAreIgnoredUntilTheSuppressionHasPassed)
{
    open_book();
    drag(centre_of(card("oats")), {0, -80});
    // The list has followed the pointer for the full 80 units, so the distance it takes to
    // recognise a drag is not lost from the scroll.
    ASSERT_EQ(scrolled(), 80);
    ASSERT_FALSE(KineticScroll::of(book().scroll())->gliding());  // the clock stood still: no speed

    tap("pepper");
    EXPECT_FALSE(detail_open());
    clock.advance_ms(GuestBook::DRAG_SUPPRESS_MS - 1);
    tap("pepper");
    EXPECT_FALSE(detail_open());
    // This brings the time since the drag to exactly DRAG_SUPPRESS_MS, and the next tap counts.
    // The limit itself is thus already free, and the taps made in between have not started the
    // wait again.
    clock.advance_ms(1);
    tap("clove");
    EXPECT_TRUE(detail_open());
}

TEST_F(GuestBookTest, SpaceOrEnterOnAFocusedCardWorksAsATap)
{
    open_book();
    card("ludo")->setFocus(Qt::TabFocusReason);
    // Ludo is still locked, so the key must give the same hint as a tap there. Return is tried on
    // this card and Space on the next, which covers both keys.
    QTest::keyClick(card("ludo"), Qt::Key_Return);
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Check in a guest from Room 2 to meet them."));
    EXPECT_FALSE(detail_open());

    card("oats")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card("oats"), Qt::Key_Space);
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_name()->text(), QStringLiteral("Oats"));
}

TEST_F(GuestBookTest, ACardIsAButtonToAScreenReaderWhosePressWorksAsATap)
{
    open_book();
    QAccessibleInterface* ludo = QAccessible::queryAccessibleInterface(card("ludo"));
    QAccessibleInterface* oats = QAccessible::queryAccessibleInterface(card("oats"));
    for (QAccessibleInterface* face : {ludo, oats}) {
        EXPECT_EQ(face->role(), QAccessible::Button);
        // Stops the test here if there is no action interface, since the next line and the presses
        // below go through it.
        ASSERT_NE(face->actionInterface(), nullptr);
        EXPECT_TRUE(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(oats->text(QAccessible::Name), card("oats")->accessibleName());

    // The locked guest comes first: the detail card must still be closed after this press, which
    // could not be told once Oats has opened it.
    ludo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Check in a guest from Room 2 to meet them."));
    EXPECT_FALSE(detail_open());
    oats->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_name()->text(), QStringLiteral("Oats"));
}

TEST_F(GuestBookTest, TheDetailCardIsADialogNamedForTheGuestAndTheStatusLineAStatusBar)
{
    open_book();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(book().status_label())->role(), QAccessible::StatusBar);
    tap("oats");
    ASSERT_TRUE(detail_open());
    // Asked for after the tap, when the layer carries the guest's name, which is what a screen
    // reader announces for the dialog.
    QAccessibleInterface* detail = QAccessible::queryAccessibleInterface(book().detail_layer());
    EXPECT_EQ(detail->role(), QAccessible::Dialog);
    EXPECT_EQ(detail->text(QAccessible::Name), QStringLiteral("Oats"));
}

TEST_F(GuestBookTest, ACardBuiltAgainAfterACheckInKeepsItsPlaceForReadersAndForTab)
{
    open_book();
    save->complete_room("room-01", 1);  // Pepper, sixth in the book, checks in: her card is new
    const QList<GuestCard*>& cards = book().cards();
    ASSERT_FALSE(card("pepper")->locked());

    QList<GuestCard*> read;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(book().grid());
    for (int i = 0; i < grid->childCount(); ++i) {
        // The grid may have accessible children that are not guest cards. The cast gives null for
        // those and they are passed over, so just the order of the cards is compared.
        if (auto* shown = qobject_cast<GuestCard*>(grid->child(i)->object())) {
            read.append(shown);
        }
    }
    EXPECT_EQ(read, cards);

    cards.first()->setFocus(Qt::TabFocusReason);
    QList<GuestCard*> tabbed{cards.first()};
    // The first card already has the focus, so 25 cards take 24 presses of Tab.
    for (qsizetype step = 1; step < cards.size(); ++step) {
        QTest::keyClick(shell->focusWidget(), Qt::Key_Tab);
        // If Tab lands on something other than a card, the cast appends null and the comparison
        // below fails.
        tabbed.append(qobject_cast<GuestCard*>(shell->focusWidget()));
    }
    EXPECT_EQ(tabbed, cards);
}

TEST_F(GuestBookTest, ATapOnALockedCardShowsTheRoomInRedAndOpensNothing)
{
    open_book();
    tap("ludo");
    EXPECT_FALSE(detail_open());
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Check in a guest from Room 2 to meet them."));
    EXPECT_EQ(book().status_label()->palette().color(QPalette::WindowText), UI::qcolor(Palette::RED));

    // A tap on a guest who is in must undo both parts of the locked hint, its text and its red.
    tap("miso");
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Tap a guest to read their card."));
    EXPECT_EQ(book().status_label()->palette().color(QPalette::WindowText), UI::qcolor(Palette::MUTED));
}

struct CloseCase {
    const char* name;
    std::function<void(GuestBookTest&)> attempt;
};

class ClosingTheDetailCard : public GuestBookTest, public ::testing::WithParamInterface<CloseCase> {};

// Makes the same attempt three times: at the moment of opening, one millisecond before the guard
// ends, and when the bypass time is reached. The first two must leave the card open, and a refused
// attempt must not hinder the later one.
TEST_P(ClosingTheDetailCard, IsRefusedInItsFirst250MsAndWorksAfter)
{
    open_book();
    tap("miso");
    ASSERT_TRUE(detail_open());
    GetParam().attempt(*this);
    EXPECT_TRUE(detail_open());
    clock.advance_ms(GuestBook::DETAIL_CLOSE_GUARD_MS - 1);
    GetParam().attempt(*this);
    EXPECT_TRUE(detail_open());
    // Brings the time since the opening to exactly DETAIL_GUARD_BYPASS_MS: (guard - 1) + (bypass -
    // guard + 1) = bypass.
    clock.advance_ms(Main::DETAIL_GUARD_BYPASS_MS - GuestBook::DETAIL_CLOSE_GUARD_MS + 1);
    GetParam().attempt(*this);
    EXPECT_FALSE(detail_open());
    EXPECT_EQ(shell->current(), QStringLiteral("guest_book"));
}

INSTANTIATE_TEST_SUITE_P(GuestBook, ClosingTheDetailCard,
                         ::testing::Values(CloseCase{"by_the_close_button",
                                                     [](GuestBookTest& test) {
                                                         GuestBookTest::click(GuestBookTest::button(test.book().detail_layer(), "Close"));
                                                     }},
                                           CloseCase{"by_a_click_on_the_scrim",
                                                     [](GuestBookTest& test) {
                                                         // A point near the foot of the window, 14 units
                                                         // above the lower edge of a window 844 high and
                                                         // clear of the panel.
                                                         QTest::mouseClick(test.shell->windowHandle(), Qt::LeftButton,
                                                                           {}, QPoint(195, 830));
                                                     }},
                                           CloseCase{"by_a_direct_attempt",
                                                     [](GuestBookTest& test) { test.book()._try_close_detail(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuestBookTest, AClickOnTheDetailPanelItselfLeavesItOpen)
{
    open_book();
    tap("miso");
    // Goes past the close guard first. Within it the card would stay open whatever the click hit,
    // and the test would show nothing.
    clock.advance_ms(1000);
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre_of(book().detail_name()));
    EXPECT_TRUE(detail_open());
}

TEST_F(GuestBookTest, BackClosesTheDetailCardAtOnceAndTheBookStays)
{
    open_book();
    tap("miso");
    // The clock has not moved since the card opened, so Back is not held up by the close guard.
    // The first press takes away the card alone and the second leaves the book.
    press_back();
    EXPECT_FALSE(detail_open());
    EXPECT_EQ(shell->current(), QStringLiteral("guest_book"));
    press_back();
    EXPECT_EQ(shell->current(), QStringLiteral("home"));
}

TEST_F(GuestBookTest, TheGridAndEveryCardPassSwipesToTheList)
{
    open_book();
    ASSERT_EQ(book().cards().size(), 25);
    EXPECT_EQ(UI::pointer_mode(book().grid()), UI::PointerMode::Pass);
    // Looks at widgets at any depth, since a single label or picture that kept the press for
    // itself would stop a swipe begun on it. Shadows are left out of the rule.
    for (QWidget* widget : book().grid()->findChildren<QWidget*>()) {
        if (!BoxShadow::is_shadow(widget)) {
            EXPECT_EQ(UI::pointer_mode(widget), UI::PointerMode::Pass) << widget->metaObject()->className();
        }
    }
}

TEST_F(GuestBookTest, SolvingRoomOneChecksInTheSixthGuest)
{
    open_book();
    EXPECT_EQ(book().progress_label()->text(), QStringLiteral("5/25"));
    EXPECT_TRUE(card("pepper")->locked());
    // Neither a refresh nor a run of the event loop follows, so the count and the card must change
    // as part of the save's own call.
    save->complete_room("room-01", 1);
    EXPECT_EQ(book().progress_label()->text(), QStringLiteral("6/25"));
    EXPECT_FALSE(card("pepper")->locked());
}

TEST_F(GuestBookTest, CardsShowTheNameAndRoleOrTheRoomThatChecksTheGuestIn)
{
    open_book();
    // Collects the labels in the order the card holds them, so the lists below check the order as
    // well as the words.
    const auto texts_of = [](GuestCard* shown) {
        QStringList texts;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            texts.append(label->text());
        }
        return texts;
    };
    EXPECT_EQ(texts_of(card("marlow")), (QStringList{"???", "???", "Room 3"}));
    EXPECT_EQ(texts_of(card("miso")), (QStringList{"Miso", "Head cook"}));
    // Index 1 is the role, as the list just compared has shown.
    const QLabel* role = card("miso")->findChildren<QLabel*>().at(1);
    EXPECT_EQ(role->palette().color(QPalette::WindowText), QColor("#a84a18"));
    EXPECT_EQ(card("marlow")->accessibleName(), QStringLiteral("Locked guest: check in from Room 3"));
}

// When the largest text size is set: before the book is built, while it shows, or while another
// screen shows (the settings sheet opens over the lobby and the game only).
enum class SizeSet { before_building, while_shown, while_hidden };

class AtTheLargestTextSize : public GuestBookTest, public ::testing::WithParamInterface<SizeSet> {};

// Sets the scale at one of three moments and expects the same layout each time. Rooms are solved
// first, so that the cards carry real names and roles, which may need more height than the
// placeholders.
TEST_P(AtTheLargestTextSize, CardsGrowToFitTheirTextsAndTheListReachesTheLastOne)
{
    // The layouts settle over a few passes of the event loop, as in the running game.
    const auto settle = [] {
        for (int pass = 0; pass < 4; ++pass) {
            QApplication::processEvents();
        }
    };
    const SizeSet when = GetParam();
    start();
    if (when == SizeSet::before_building) {
        save->set_setting("ui_scale", 1.3);
        // A new shell is built with the setting already saved, so its screens meet the large size
        // from the start. It needs its size and show() again, as the old one is destroyed by the
        // assignment.
        shell = std::make_unique<Main>();
        shell->resize(WINDOW);
        shell->show();
    }
    // Goes up to room 30 because the guests' rooms reach that far: Ottoline checks in from Room
    // 30.
    for (int room = 1; room <= 30; ++room) {
        save->complete_room("room-" + std::to_string(room), room);
    }
    shell->show_screen(QStringLiteral("guest_book"));
    settle();
    if (when != SizeSet::before_building) {
        if (when == SizeSet::while_hidden) {
            // Leaves the book, so the scale changes while it is hidden and the book has to catch
            // up when it is shown again.
            shell->go_back();
            settle();
        }
        save->set_setting("ui_scale", 1.3);
        settle();
        shell->show_screen(QStringLiteral("guest_book"));
        settle();
    }

    expect_cards_fit_and_the_end_in_reach();
}

INSTANTIATE_TEST_SUITE_P(Each, AtTheLargestTextSize,
                         ::testing::Values(SizeSet::before_building, SizeSet::while_shown, SizeSet::while_hidden),
                         [](const auto& info) {
                             switch (info.param) {
                             case SizeSet::before_building: return "SetBeforeTheBookIsBuilt";
                             case SizeSet::while_shown: return "SetWhileTheBookShows";
                             default: return "SetWhileAnotherScreenShows";
                             }
                         });

TEST_F(GuestBookTest, ARefreshThatGrowsTheCardsPutsTheListsEndInReachAtOnce)
{
    start();
    save->set_setting("ui_scale", 1.3);
    shell->show_screen(QStringLiteral("guest_book"));
    QApplication::processEvents();
    for (int room = 1; room <= 30; ++room) {
        save->complete_room("room-" + std::to_string(room), room);  // each refreshes the book
    }
    // Unlike the test above, this one runs no events after the last check-in. The refresh itself
    // must have laid the cards out and brought the scroll range up to date.
    expect_cards_fit_and_the_end_in_reach();
}

TEST_F(GuestBookTest, ALockedCardVeilsItsFaintThumbnail)
{
    open_book();
    GuestCard* locked = card("marlow");
    // Takes whatever child lies near the top in the middle of the card. The size check below makes
    // sure that this is the picture and not a label or a frame.
    QWidget* portrait = locked->childAt(locked->width() / 2, 20);
    ASSERT_NE(portrait, nullptr);
    ASSERT_EQ(portrait->size(), GuestCard::PORTRAIT);
    const QImage drawn = testing::render(*locked);
    const QImage thumbnail =
        Resources::picture(Guests::portrait("marlow"), GuestCard::PORTRAIT).convertToFormat(QImage::Format_ARGB32);
    // Off the "???" in the middle, where the picture shows.
    for (const QPoint inside : {QPoint(20, 20), QPoint(47, 80), QPoint(75, 20)}) {
        const QColor thumb = thumbnail.pixelColor(inside);
        const Color faint = {thumb.redF(), thumb.greenF(), thumb.blueF(), thumb.alphaF() * 0.18};
        // Built from the bottom up: paper, then the thumbnail at 18% of its own opacity, then the
        // veil at 78%. An opaque thumbnail pixel thus gives 0.18 x 0.22, or about 4%, of the final
        // colour.
        const Color expected = testing::over({0.98, 0.93, 0.84, 0.78}, testing::over(faint, Palette::PAPER));
        // The sample points are relative to the picture. The thumbnail is read at them directly,
        // while the drawing of the whole card needs them shifted by the picture's place in it.
        EXPECT_TRUE(testing::near(drawn.pixelColor(portrait->mapTo(locked, inside)), expected)) << inside.x() << "," << inside.y();
    }
}

struct StoryCase {
    int visits;
    QString check_in;
    QStringList lines;  // "*" stands for a revealed line
};

class StoryOfAResident : public GuestBookTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryOfAResident, ShowsTheRevealedLinesThenTeasers)
{
    open_book();
    // The visits are recorded before the card opens, so it is filled from the final number.
    for (int i = 0; i < GetParam().visits; ++i) {
        save->record_guest_visit("miso");
    }
    tap("miso");
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_check_in()->text(), GetParam().check_in);
    const QStringList shown = story_texts();
    // Stops here on a wrong number of lines, because the loop below reads three of them by index.
    ASSERT_EQ(shown.size(), 3);
    // Kept in a named local because stories may refer into it.
    const json miso = Guests::by_id("miso");
    const json& stories = Json::get(miso, "stories");
    for (int i = 0; i < 3; ++i) {
        const QString expected = GetParam().lines[i] == QStringLiteral("*")
                                     ? QString::fromStdString(Json::to_text(stories[std::size_t(i)]))
                                     : GetParam().lines[i];
        EXPECT_EQ(shown[i], expected) << "line " << i;
    }
}

// Visits 3 and 7 stand exactly on the thresholds named in the teasers, so a line is revealed by
// the visit that reaches its number. One visit reveals nothing new but checks the singular "1
// visit".
INSTANTIATE_TEST_SUITE_P(
    GuestBook, StoryOfAResident,
    ::testing::Values(
        StoryCase{0, "Resident · always in · 0 visits", {"*", "??? · Unlocks after 3 visits", "??? · Unlocks after 7 visits"}},
        StoryCase{1, "Resident · always in · 1 visit", {"*", "??? · Unlocks after 3 visits", "??? · Unlocks after 7 visits"}},
        StoryCase{3, "Resident · always in · 3 visits", {"*", "*", "??? · Unlocks after 7 visits"}},
        StoryCase{7, "Resident · always in · 7 visits", {"*", "*", "*"}}),
    [](const auto& info) { return "after_" + std::to_string(info.param.visits) + "_visits"; });

TEST_F(GuestBookTest, AStoryThatRunsPastTheFoldFadesOutUntilScrolledToItsEnd)
{
    open_book();
    // Marlow has to be in first: a guest still to come gets a single teaser line, which would be
    // too short to run past the fold.
    save->complete_room("room-03", 3);
    for (int i = 0; i < 7; ++i) {
        save->record_guest_visit("marlow");
    }
    book()._open_detail(Guests::by_id("marlow"));
    // Lets the layout find the text's full height, from which the scroll range and so the need for
    // the fade follow.
    QApplication::processEvents();
    auto* fade = book().detail_panel()->findChild<QWidget*>(QStringLiteral("more_below"));
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->isVisible());
    // The fade is a child of the scroll area itself and not of the text inside it, so it keeps its
    // place while the text moves.
    auto* area = qobject_cast<QScrollArea*>(fade->parentWidget());
    ASSERT_NE(area, nullptr);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // Checked without running events: the fade must go in answer to the scroll bar's change of
    // value.
    EXPECT_FALSE(fade->isVisible());
}

TEST_F(GuestBookTest, ACheckedInGuestsCardNamesTheirRoom)
{
    open_book();
    save->complete_room("room-01", 1);
    // No events have run since the check-in, so Pepper's new card must already have its place when
    // its centre is worked out.
    tap("pepper");
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_check_in()->text(), QStringLiteral("Checked in · Room 1 · 0 visits"));
}

TEST_F(GuestBookTest, TheDetailPanelIsTallForAGuestInAndShorterForOneStillToCome)
{
    open_book();
    tap("miso");
    EXPECT_EQ(book().detail_panel()->size(), QSize(320, 560));  // a window of 844 leaves room for 560
    // Waits out the close guard, or the attempt below would be refused and Miso's card would still
    // be open.
    clock.advance_ms(1000);
    book()._try_close_detail();

    // Opened directly, because a tap on a guest who is still locked gives just the hint in the
    // status line.
    book()._open_detail(Guests::by_id("kip"));
    EXPECT_EQ(book().detail_panel()->height(), GuestBook::DETAIL_LOCKED_HEIGHT);
    EXPECT_EQ(story_texts(), QStringList{QStringLiteral("??? — check in from Room 27 to hear their story.")});
    EXPECT_EQ(book().detail_check_in()->text(), QStringLiteral("Checked in · Room 27"));
}

TEST_F(GuestBookTest, ARefreshKeepsTheListWhereItWasAndReadsNoThumbnailAgain)
{
    // Set up before the book opens, so that the first thumbnail reads already go through the
    // counter.
    const ScopedCount count;
    const std::shared_ptr<CountingStore>& counting = count.store;
    open_book();
    book().grab();  // every card on screen drawn once
    // Brings further rows into view, and the second grab draws them. The baseline then covers the
    // cards that are on screen at the end as well.
    book().scroll()->verticalScrollBar()->setValue(200);
    book().grab();
    const int first_reads = counting->thumbnail_reads;
    // Without this, a counter that never saw a read would make the final comparison pass at 0 = 0.
    EXPECT_GT(first_reads, 0);

    // Pepper's card is built anew here, and a refresh on top follows. Neither may move the list or
    // fetch a picture that was read before.
    save->complete_room("room-01", 1);
    book().refresh();
    QApplication::processEvents();
    book().grab();
    EXPECT_EQ(scrolled(), 200);
    EXPECT_EQ(counting->thumbnail_reads, first_reads);
}

TEST_F(GuestBookTest, CrumbWearsTheSelectedFrameAndKeepsItWhileItStaysTheSame)
{
    open_book();
    EXPECT_EQ(book().crumb_frame_id(), "plain");
    Panel* plain = book().crumb_frame();
    book().refresh();
    // Compares addresses: with the same frame selected, a refresh must keep the very same panel
    // and not build an equal one.
    EXPECT_EQ(book().crumb_frame(), plain);
    save->select_frame("gold");
    EXPECT_EQ(book().crumb_frame_id(), "gold");
    // The old pointer is compared but not followed, since the panel it named may be gone by now.
    EXPECT_NE(book().crumb_frame(), plain);
    EXPECT_EQ(book().crumb_frame()->box_style().border, UI::qcolor(Palette::GOLD));
}

TEST_F(GuestBookTest, AQuickSwipeGlidesOnSlowsDownAndThenStillHoldsTapsBack)
{
    open_book();
    // Four moves of 30 units, 16 ms apart, come to 1.875 units per ms, which is fast enough to
    // glide on after the release.
    drag(centre_of(card("oats")), {0, -120}, 16);
    KineticScroll* glide = KineticScroll::of(book().scroll());
    ASSERT_TRUE(glide->gliding());
    const int let_go = scrolled();
    EXPECT_EQ(let_go, 120);
    int last = let_go;
    // Stops after 600 frames, or ten seconds of gliding, so a glide that never came to rest would
    // fail the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && glide->gliding(); ++frame) {
        FrameClock::instance().tick(1.0 / 60.0);
        EXPECT_GE(scrolled(), last);
        last = scrolled();
    }
    EXPECT_FALSE(glide->gliding());
    EXPECT_GT(last, let_go + 100);

    // The glide has just come to rest: taps wait out the suppression. The last row is in view.
    const QString hint = book().status_label()->text();
    // Ottoline is locked, so a tap that counted would put her room in the status line. The
    // unchanged text shows that it was ignored, and the same tap after the wait shows that the
    // card was within reach.
    tap("ottoline");
    EXPECT_EQ(book().status_label()->text(), hint);
    clock.advance_ms(GuestBook::DRAG_SUPPRESS_MS);
    tap("ottoline");
    EXPECT_EQ(book().status_label()->text(), QStringLiteral("Check in a guest from Room 30 to meet them."));
}

TEST_F(GuestBookTest, APressCatchesAGlideAndDoesNotOpenTheCardUnderIt)
{
    open_book();
    drag(centre_of(card("oats")), {0, -120}, 16);
    KineticScroll* glide = KineticScroll::of(book().scroll());
    ASSERT_TRUE(glide->gliding());
    // Lets the drag's own suppression run out while the list still glides, so that it cannot be
    // what holds the next tap back. The catch alone has to do it.
    clock.advance_ms(GuestBook::DRAG_SUPPRESS_MS + 20);
    FrameClock::instance().tick(0.2);
    ASSERT_TRUE(glide->gliding());
    const int caught_at = scrolled();
    tap("nutmeg");
    EXPECT_FALSE(glide->gliding());
    EXPECT_FALSE(detail_open());
    // One more frame after the catch: the list must stay exactly where the press stopped it.
    FrameClock::instance().tick(1.0 / 60.0);
    EXPECT_EQ(scrolled(), caught_at);
}

TEST_F(GuestBookTest, AFingerScrollsTheListAndAFingerTapOpensACard)
{
    open_book();
    std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    const QPoint from = centre_of(card("oats"));
    // Each statement sends one touch event, as the temporary sequence is delivered when it is
    // destroyed at the statement's end. The id 0 ties the press, the moves and the release to one
    // finger.
    QTest::touchEvent(window(), finger.get()).press(0, from);
    for (int step = 1; step <= 4; ++step) {
        // Moves up 15 units at a time, so the fourth move reaches the 60 units at which the finger
        // is then lifted.
        QTest::touchEvent(window(), finger.get()).move(0, from - QPoint(0, 15 * step));
    }
    QTest::touchEvent(window(), finger.get()).release(0, from - QPoint(0, 60));
    EXPECT_EQ(scrolled(), 60);
    EXPECT_FALSE(detail_open());

    // A scroll by finger is treated here as a drag by mouse is, so the wait has to pass before the
    // tap.
    clock.advance_ms(GuestBook::DRAG_SUPPRESS_MS);
    // Worked out after the scroll, when the card lies 60 units higher than it did at first.
    const QPoint at = centre_of(card("biscuit"));
    QTest::touchEvent(window(), finger.get()).press(0, at);
    QTest::touchEvent(window(), finger.get()).release(0, at);
    ASSERT_TRUE(detail_open());
    EXPECT_EQ(book().detail_name()->text(), QStringLiteral("Biscuit"));
}

}  // namespace
}  // namespace tuckery
