/*
 * Drives the lobby screen through the shell and compares what it shows with the save, the clock
 * and the resource files behind it. A typical test prepares the clock, files or store, starts the
 * shell, changes the save or clicks a widget, then reads the lobby's widgets back. The lobby
 * repaints its texts when the save signals a change, so tests that edit the save's JSON directly
 * emit progress_changed themselves or go through a save call that leads to a refresh. The store
 * and the vibration motor are shared by the whole process, so tests that replace them put them
 * back. Anything read during start, such as a damaged save file or an altered events file, has to
 * be in place before the shell starts.
 */
#include "ShellFixture.h"

#include "../ui/Pixels.h"

#include "collections/Guests.h"
#include "core/Json.h"
#include "core/ResourceStore.h"
#include "save/HotelEvents.h"
#include "screens/ElidedButton.h"
#include "screens/Game.h"
#include "screens/Home.h"
#include "screens/SettingsSheet.h"
#include "ui/FrameClock.h"
#include "ui/Overlay.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RatPortrait.h"
#include "ui/UI.h"
#include "ui/Vibration.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failures: gtest would print a QString as its code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tuckery {
namespace {

// The shipped store with some files taken away or replaced.
class AlteredStore final : public ResourceStore::Backend {
public:
    // A path mapped to nothing is missing; any other mapped path reads as the given text.
    using Changes = std::map<std::string, std::optional<std::string>>;

    // Shares ownership of the shipped backend, so the lookups that fall through to it stay valid
    // for as long as this store is in use.
    AlteredStore(std::shared_ptr<const ResourceStore::Backend> shipped, Changes changes)
        : shipped_(std::move(shipped)), changes_(std::move(changes))
    {
    }

    bool exists(const std::string& path) const override
    {
        // The optional decides whether a file is there, not its text: a path mapped to an empty
        // string still exists, while one mapped to nullopt does not. Paths are compared as exact
        // strings, so a key must be spelled just as the caller asks for it.
        const auto change = changes_.find(path);
        return change == changes_.end() ? shipped_->exists(path) : change->second.has_value();
    }

    ResourceStore::Read read(const std::string& path) const override
    {
        const auto change = changes_.find(path);
        if (change == changes_.end()) {
            return shipped_->read(path);
        }
        // Must come before the dereference below, because reading the value of an empty optional
        // is undefined. It also keeps read in step with exists, which reports the same path as
        // absent.
        if (!change->second) {
            return {};
        }
        return {ResourceStore::Status::Ok, *change->second};
    }

private:
    std::shared_ptr<const ResourceStore::Backend> shipped_;
    Changes changes_;
};

// Swaps the store for a scope; the kept hotel events are read again on both sides of it.
class ScopedChanges {
public:
    // The current backend is saved in the initializer list, before the body replaces it. Nested
    // scopes therefore unwind correctly: an inner one wraps the outer one's altered store and
    // hands that back when it ends.
    explicit ScopedChanges(AlteredStore::Changes changes) : shipped_(ResourceStore::backend())
    {
        ResourceStore::set_backend(std::make_shared<AlteredStore>(shipped_, std::move(changes)));
        // Follows the swap, so that the next look at the events comes from the new backend. With
        // the order reversed, a read in between could fill the cache from the old one.
        HotelEvents::reset_cache();
    }
    // Runs when a test returns early through a failed ASSERT as well, so the altered files do not
    // leak into the tests that follow in the same process.
    ~ScopedChanges()
    {
        ResourceStore::set_backend(shipped_);
        HotelEvents::reset_cache();
    }
    // A copy would put the backend back twice, the second time possibly over a store that somebody
    // else had set in the meantime.
    ScopedChanges(const ScopedChanges&) = delete;
    ScopedChanges& operator=(const ScopedChanges&) = delete;

private:
    std::shared_ptr<const ResourceStore::Backend> shipped_;
};

// One long event, so that every day of a test falls into the same visit.
const std::string FAIR_EVENTS = R"([{
    "id": "cheese_fair", "name": "Cheese Fair", "description": "Stalls all along the porch.",
    "duration_days": 1000, "featured_guest": "miso", "gift": "Fair frame", "reward_frame": "event_tea"
}])";

// The helpers work on the clock, save and shell inherited from the fixture. Tests that set no date
// run on 2026-12-30, which is why Tansy is the first mascot in many of them and why a streak that
// ended on 2026-12-29 still counts as live.
class HomeTest : public testing::ShellFixture {
protected:
    Home& start_home() { return *start().home(); }

    // Moves the clock only and sends no signal, so a lobby that is already open keeps its old
    // texts until the next refresh. The weekday is not derived from the date and has to match it:
    // 2026-12-30 is a Wednesday and gets 3, 2027-01-01 is a Friday and gets 5.
    void set_date(int year, int month, int day, int weekday) { clock.date = {year, month, day, weekday}; }

    // Solves today's daily room through the save service, as the game screen does.
    void solve_daily_on(int year, int month, int day, int weekday)
    {
        // The clock moves before the room is solved, so the refresh that follows judges the streak
        // and the event by the new day.
        set_date(year, month, day, weekday);
        // The key is zero-padded to the form the save uses: 2027, 1, 1 becomes "2027-01-01". A
        // failed ASSERT leaves only this helper, not the calling test, which goes on and reports
        // its own mismatches as well.
        ASSERT_TRUE(save->complete_daily(QStringLiteral("%1-%2-%3")
                                             .arg(year, 4, 10, QLatin1Char('0'))
                                             .arg(month, 2, 10, QLatin1Char('0'))
                                             .arg(day, 2, 10, QLatin1Char('0'))
                                             .toStdString()));
    }

    // The lobby with the fair's three daily rooms counted and its dialog open.
    Home& open_ready_event()
    {
        // The shell is started first and the progress recorded afterwards. Three different days
        // are used, the last of them the clock's own date, to reach the 3 / 3 that makes the gift
        // claimable.
        Home& home = start_home();
        for (const char* day : {"2026-12-28", "2026-12-29", "2026-12-30"}) {
            save->record_daily_event_progress(day);
        }
        // The dialog takes its texts at the moment it opens, so the click has to come after the
        // three days are recorded. The claim button would otherwise still be disabled.
        click(home.event_button());
        return home;
    }

    static QString caption(Home& home) { return home.mascot_caption()->text(); }
    static QString note(Home& home) { return home.mascot_note()->text(); }
};

// --- The texts of a fresh save ------------------------------------------------------------------

TEST_F(HomeTest, AFreshSaveShowsTheFiveResidentsCheckInAndTheDailyRoom)
{
    Home& home = start_home();
    EXPECT_EQ(home.guest_pill()->text(), QStringLiteral("5 / 25 guests"));
    EXPECT_EQ(home.main_button()->text(), QStringLiteral("Check in"));
    EXPECT_EQ(home.daily_button()->full_text(), QStringLiteral("Daily room"));
    EXPECT_EQ(home.freeplay_button()->full_text(), QStringLiteral("Free play"));
    EXPECT_EQ(home.streak_button()->full_text(), QStringLiteral("Streak ›"));
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Afternoon Tea · 0/3 daily rooms"));
    EXPECT_EQ(note(home), QStringLiteral("Guest of the day · tap to cycle"));
    EXPECT_EQ(home.hint_label()->text(), QStringLiteral("Tap = X · Double-tap or right-click = check in"));
    EXPECT_FALSE(home.mascot_cycling());
    EXPECT_NE(button(&home, QStringLiteral("Guest Book")), nullptr);
    EXPECT_NE(button(&home, QStringLiteral("House Rules")), nullptr);

    // These lines have no accessor on Home, so the test gathers the text of every label below it
    // and looks for exact matches, wherever in the layout they stand.
    QStringList lines;
    for (const QLabel* label : home.findChildren<QLabel*>()) {
        lines.append(label->text());
    }
    for (const char* line : {"Tuckery", "A cozy rat hotel puzzle", "No ads. No lives. Just rats.",
                             "v0.9.0-alpha · build 2026-12-05"}) {
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(HomeTest, ADamagedSaveKeptAsideIsNamedOnceInACalmLine)
{
    // Gives 09:05:07, which is the "090507" at the end of the kept copy's name. The clock has to
    // be set before the start, since the name is made while the save loads.
    clock.seconds_of_day = 9 * 3600 + 5 * 60 + 7;
    // JSON broken off in the middle of a key, so it cannot be parsed. It is written before the
    // shell starts because that is when the save file is read.
    folder.write(SaveGame::FILE_NAME, "{\"version\": 7, \"compl");
    Home& home = start_home();
    const QString line = QStringLiteral("A copy of the old save was kept as tuckery_save.json.damaged-2026-12-30-090507.");
    // Searches anew on each call rather than holding on to a label, since the line may be hidden
    // or deleted between the two looks. Either outcome counts as not shown.
    const auto shown = [&home, &line] {
        for (const QLabel* label : home.findChildren<QLabel*>()) {
            // isVisibleTo asks whether the label would show if the lobby did, so the answer does
            // not depend on the window really being on screen.
            if (label->text() == line && label->isVisibleTo(&home)) {
                return label;
            }
        }
        // The cast gives both return statements the same type. A bare nullptr would make the
        // lambda's deduced return type ambiguous and fail to compile.
        return static_cast<const QLabel*>(nullptr);
    };
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->palette().color(QPalette::WindowText), UI::qcolor(Palette::MUTED));

    // Leaving the lobby and coming back is what uses the message up: it belongs to the first
    // showing only.
    click(home.guest_book_button());
    press_back();
    ASSERT_EQ(shell->current(), QStringLiteral("home"));
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(HomeTest, AnUndamagedStartNamesNoKeptCopy)
{
    Home& home = start_home();
    for (const QLabel* label : home.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("was kept as"))) << label->text().toStdString();
    }
}

TEST_F(HomeTest, TheTopRowNamesItsButtonsAndShowsCrumbInThePlainFrame)
{
    Home& home = start_home();
    EXPECT_EQ(home.avatar_button()->toolTip(), QStringLiteral("Profile"));
    EXPECT_EQ(home.avatar_button()->accessibleName(), QStringLiteral("Profile"));
    EXPECT_EQ(home.avatar_button()->picture(), "art/crumb_head.png");
    EXPECT_EQ(home.avatar_button()->size(), QSize(44, 44));
    EXPECT_EQ(home.avatar_frame()->size(), QSize(56, 56));
    // Compared with the style computed for a 56 pixel frame, the size checked just above, so the
    // test follows the style table instead of repeating its numbers.
    EXPECT_EQ(home.avatar_frame()->box_style().border, UI::style_for("plain", 56).border);
    EXPECT_EQ(home.settings_button()->toolTip(), QStringLiteral("Settings"));
    EXPECT_EQ(home.settings_button()->accessibleName(), QStringLiteral("Settings"));
    EXPECT_EQ(home.settings_button()->picture(), "assets/icons/settings.svg");
    EXPECT_GE(home.guest_pill()->width(), 130);
    EXPECT_GE(home.guest_pill()->height(), 34);
    EXPECT_EQ(home.guest_pill()->accessibleName(), QStringLiteral("5 / 25 guests"));
}

// --- The main and daily buttons -----------------------------------------------------------------

TEST_F(HomeTest, TheMainButtonFollowsTheLastRoomPlayed)
{
    Home& home = start_home();
    // The value counts rooms already played, so the button names the next one: 1 gives Room 2 and
    // 29 gives Room 30. From 30 on there is no next room and the last is offered again. Negative
    // numbers and text count as no room played, and a fraction is cut off, so 5.9 acts like 5 and
    // gives Room 6.
    const std::vector<std::pair<json, QString>> cases = {
        {0, QStringLiteral("Check in")},           {-4, QStringLiteral("Check in")},
        {1, QStringLiteral("Continue Room 2")},    {5, QStringLiteral("Continue Room 6")},
        {5.9, QStringLiteral("Continue Room 6")},  {29, QStringLiteral("Continue Room 30")},
        {30, QStringLiteral("Replay Room 30")},    {31, QStringLiteral("Replay Room 30")},
        {"junk", QStringLiteral("Check in")},
    };
    for (const auto& [last_room, text] : cases) {
        // Written straight into the save's JSON, past any checks its methods might make, so that
        // values such as "junk" reach the lobby. The signal has to be emitted by hand for the same
        // reason.
        save->data()["last_room"] = last_room;
        save->progress_changed.emit();
        EXPECT_EQ(home.main_button()->text(), text) << last_room.dump();
    }
}

TEST_F(HomeTest, TheDailyButtonShowsTheLiveStreakThenTheSolvedDay)
{
    Home& home = start_home();
    // A reference into the save itself, so the three assignments below change what the lobby reads
    // on its next refresh. The last completed day is yesterday by the clock, which keeps the
    // streak of 2 alive although today is still unsolved.
    json& daily = save->daily_data();
    daily["streak"] = 2;
    daily["best_streak"] = 2;
    daily["last_completed"] = "2026-12-29";
    save->progress_changed.emit();
    EXPECT_EQ(home.daily_button()->full_text(), QStringLiteral("Daily · 2d streak"));

    // Solving the day right after the last completed one extends the streak from 2 to 3, and the
    // label switches to its solved form.
    solve_daily_on(2026, 12, 30, 3);
    EXPECT_EQ(home.daily_button()->full_text(), QStringLiteral("Daily done · 3d"));

    // Two days later the streak has lapsed.
    set_date(2027, 1, 1, 5);
    // The last solved day is 2026-12-30 and the clock now says 2027-01-01, so 2026-12-31 was
    // missed. The stored streak no longer counts, and the label falls back to the plain one.
    save->progress_changed.emit();
    EXPECT_EQ(home.daily_button()->full_text(), QStringLiteral("Daily room"));
}

// --- The mascot ---------------------------------------------------------------------------------

TEST_F(HomeTest, TheGuestOfTheDayIsTheEntryAtTheDayNumberModuloTheList)
{
    // Crumb and the five residents: day 20816 (2026-12-29) is 2 past a multiple of 6.
    set_date(2026, 12, 29, 2);
    Home& home = start_home();
    // With Crumb at index 0 the list runs miso, biscuit, tansy, oats, clove. 20816 = 6 × 3469 + 2,
    // so index 2 is Biscuit, and the day after gives index 3, Tansy.
    EXPECT_EQ(home.mascot_id(), "biscuit");
    EXPECT_EQ(caption(home), QStringLiteral("Biscuit · Housekeeper"));

    // The next day follows from the first refresh after midnight.
    set_date(2026, 12, 30, 3);
    save->progress_changed.emit();
    EXPECT_EQ(home.mascot_id(), "tansy");

    // A check-in lengthens the list to seven, and 20817 is 6 past a multiple of 7: the newcomer.
    save->complete_room("room-01", 1);
    // 20817 = 7 × 2973 + 6, the last index of the longer list. New guests are added at the end, so
    // the indices of the earlier ones stay put, but the guest of the day can still change in the
    // middle of a day.
    EXPECT_EQ(home.mascot_id(), "pepper");
}

TEST_F(HomeTest, ATapStartsCyclingThroughTheListWithStoryLinesAndAPulse)
{
    std::vector<int> pulses;
    // Stands in for the device's motor and records the length of each pulse. The lambda holds a
    // reference to the local vector, so it has to be taken out again before the test returns.
    Vibration::set_test_motor([&pulses](int ms) { pulses.push_back(ms); });
    Home& home = start_home();
    ASSERT_EQ(home.mascot_id(), "tansy");

    click(home.mascot_button());
    EXPECT_TRUE(home.mascot_cycling());
    // The first tap already moves on, from Tansy at index 3 to Oats at index 4, instead of only
    // switching the mode.
    EXPECT_EQ(home.mascot_id(), "oats");
    EXPECT_EQ(caption(home), QStringLiteral("Oats · Linen keeper"));
    const QString line = QString::fromStdString(Json::to_text(Guests::by_id("oats")["stories"][0]));
    // Lines of up to 52 characters are shown whole. Without this check, a shorter story in the
    // guest data would make the cut expected below wrong for a reason that is hard to see.
    ASSERT_GT(line.size(), 52);
    EXPECT_EQ(note(home), line.left(49) + QStringLiteral("…"));
    EXPECT_EQ(pulses, std::vector<int>{UI::HAPTIC_WEAK_MS});

    // On through the last resident, then round to Crumb, who has no story lines.
    click(home.mascot_button());
    EXPECT_EQ(home.mascot_id(), "clove");
    click(home.mascot_button());
    EXPECT_EQ(home.mascot_id(), "crumb");
    EXPECT_EQ(caption(home), QStringLiteral("Crumb · Innkeeper"));
    EXPECT_EQ(note(home), QStringLiteral("Always in · tap to cycle"));
    click(home.mascot_button());
    EXPECT_EQ(home.mascot_id(), "miso");
    // One pulse for each of the four taps: Oats, Clove, Crumb and Miso. The step from Clove to
    // Crumb is the wrap from the last index to 0.
    EXPECT_EQ(pulses.size(), 4u);

    // A refresh keeps the cycled guest, and its picture, instead of going back to the guest of the day.
    const QWidget* picture = home.mascot_picture();
    save->progress_changed.emit();
    EXPECT_EQ(home.mascot_id(), "miso");
    EXPECT_TRUE(home.mascot_cycling());
    EXPECT_EQ(home.mascot_picture(), picture);
    // An empty function takes the recording lambda out before the vector it refers to goes out of
    // scope.
    Vibration::set_test_motor({});
}

TEST_F(HomeTest, TheNoteKeepsShortLinesWholeAndCutsLongOnes)
{
    // The boundary pair: 52 characters fit, while 53 are cut to 49 plus the ellipsis, 50 in all. A
    // cut line is thus shorter than the longest uncut one.
    const QString fifty_two(52, QLatin1Char('a'));
    const QString fifty_three = fifty_two + QStringLiteral("b");
    // In UTF-8 this is 103 bytes, as each é takes two. Cutting by bytes would leave a different
    // text and could split a letter, so the expected value pins the count to characters.
    const QString accented = QString(50, QChar(0x00e9)) + QStringLiteral("xyz");  // 53 characters
    const struct {
        json record;
        bool cycling;
        QString note;
    } cases[] = {
        {{{"stories", {fifty_two.toStdString()}}}, true, fifty_two},
        {{{"stories", {fifty_three.toStdString()}}}, true, fifty_two.left(49) + QStringLiteral("…")},
        {{{"stories", {accented.toStdString()}}}, true, accented.left(49) + QStringLiteral("…")},
        {{{"stories", {"Short.", "Second."}}}, true, QStringLiteral("Short.")},
        {{{"stories", json::array()}}, true, QStringLiteral("Always in · tap to cycle")},
        {json::object(), true, QStringLiteral("Always in · tap to cycle")},
        {{{"stories", {fifty_three.toStdString()}}}, false, QStringLiteral("Guest of the day · tap to cycle")},
    };
    for (const auto& c : cases) {
        // Called on plain records, without a shell or a save. The last case shows that a story is
        // ignored while not cycling, however long it is; a missing and an empty story list both
        // give the fallback line.
        EXPECT_EQ(Home::_mascot_note_text(c.record, c.cycling), c.note) << c.record.dump();
    }
}

TEST_F(HomeTest, AfterAResetWhileCyclingOnAGuestNoLongerInTheCardShowsCrumb)
{
    Home& home = start_home();
    save->complete_room("room-01", 1);  // Pepper checks in, after the residents
    // The loop has to click before it looks. After the check-in, day 20817 falls on Pepper among
    // seven, so she is already shown as guest of the day and a plain while loop would end without
    // ever starting to cycle. The clicks go once round the list and come back to her.
    do {
        click(home.mascot_button());
    } while (home.mascot_id() != "pepper");
    ASSERT_TRUE(home.mascot_cycling());
    // The reset takes Pepper off the list while the card is still cycling on her. The lobby has to
    // fall back to somebody who is always on the list, and stays in cycling mode, as the note
    // shows.
    save->reset_progress();
    EXPECT_EQ(home.mascot_id(), "crumb");
    EXPECT_EQ(caption(home), QStringLiteral("Crumb · Innkeeper"));
    EXPECT_EQ(note(home), QStringLiteral("Always in · tap to cycle"));
}

TEST_F(HomeTest, TheCardAndItsPictureShrinkWithTheTextScaleAndWhileCycling)
{
    // The card shrinks as the text grows: 120 / 1.15 is 104.3 and gives 104, 120 / 1.3 is 92.3 and
    // gives 92. Cycling starts from 104 instead, so 1.3 gives 80. The picture keeps the proportion
    // 104 to 120 within the card: for a card of 92 that is 79.7, rounded to 80.
    const struct {
        double scale;
        int card, picture, cycling_card, cycling_picture;
    } cases[] = {
        {1.0, 120, 104, 104, 90},
        {1.15, 104, 90, 90, 78},
        {1.3, 92, 80, 80, 69},
    };
    for (const auto& c : cases) {
        Home& home = start_home();
        save->set_setting("ui_scale", c.scale);
        EXPECT_EQ(home.mascot_card()->size(), QSize(c.card, c.card)) << c.scale;
        EXPECT_EQ(home.mascot_picture()->size(), QSize(c.picture, c.picture)) << c.scale;
        // The button covers the card exactly, so a tap anywhere on the card counts, whatever its
        // current size.
        EXPECT_EQ(home.mascot_button()->geometry(), home.mascot_card()->rect()) << c.scale;
        click(home.mascot_button());
        EXPECT_EQ(home.mascot_card()->size(), QSize(c.cycling_card, c.cycling_card)) << c.scale;
        EXPECT_EQ(home.mascot_picture()->size(), QSize(c.cycling_picture, c.cycling_picture)) << c.scale;
        // The picture sits in the middle of the card.
        EXPECT_EQ(home.mascot_picture()->geometry().center(), home.mascot_card()->rect().center()) << c.scale;
        // Each case needs a lobby that is not yet cycling, so the shell is torn down and started
        // again. It goes before the save because its screens work on that save.
        shell.reset();
        save.reset();
    }
}

TEST_F(HomeTest, TheCardShowsTheGuestsCardArtOrDrawnCrumbWhereItIsMissing)
{
    {
        Home& home = start_home();
        auto* picture = dynamic_cast<Picture*>(home.mascot_picture());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path(), "art/guests/cards/tansy.png");
        // The picture lies within the button's area, so it has to let pointer events pass.
        // Otherwise it could swallow the taps meant for the button.
        EXPECT_EQ(UI::pointer_mode(picture), UI::PointerMode::Ignore);
        while (home.mascot_id() != "crumb") {
            click(home.mascot_button());
        }
        // Fetched again because a change of guest can replace the widget, which would leave the
        // earlier pointer dangling.
        picture = dynamic_cast<Picture*>(home.mascot_picture());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path(), "art/guests/cards/crumb.png");
        shell.reset();
        save.reset();
    }
    // Declared before the second start, so the new lobby already finds Tansy's card missing when
    // it builds its first mascot. The block above ran with the shipped files and has closed its
    // shell.
    const ScopedChanges changes(AlteredStore::Changes{{"art/guests/cards/tansy.png", std::nullopt}});
    Home& home = start_home();
    EXPECT_NE(dynamic_cast<RatPortrait*>(home.mascot_picture()), nullptr);
    // The tap still lands on the card's button above the drawing.
    click(home.mascot_button());
    EXPECT_EQ(home.mascot_id(), "oats");
    // Only Tansy's art is missing, so moving on to Oats swaps the drawn portrait for an ordinary
    // picture. Both kinds of widget have to work in the same place.
    EXPECT_NE(dynamic_cast<Picture*>(home.mascot_picture()), nullptr);
}

TEST_F(HomeTest, TheDrawnMascotTakesFramesOnlyWhileTheLobbyIsShown)
{
    const ScopedChanges changes(AlteredStore::Changes{{"art/guests/cards/tansy.png", std::nullopt}});
    Main& shell = start();
    auto* portrait = dynamic_cast<RatPortrait*>(shell.home()->mascot_picture());
    ASSERT_NE(portrait, nullptr);
    // Ticking the clock by hand makes the time exact. 0.25 has an exact binary form, so the sums
    // below can be compared without rounding.
    FrameClock::instance().tick(0.25);
    EXPECT_DOUBLE_EQ(portrait->time(), 0.25);

    shell.show_screen(QStringLiteral("guest_book"));
    FrameClock::instance().tick(0.25);
    // The same portrait is still there behind the guest book but gets no frames. Its time resumes
    // from 0.25 on return, so the hidden spell is neither counted nor made up later.
    EXPECT_DOUBLE_EQ(portrait->time(), 0.25);

    shell.go_back();
    FrameClock::instance().tick(0.25);
    EXPECT_DOUBLE_EQ(portrait->time(), 0.5);
}

// --- The avatar button --------------------------------------------------------------------------

TEST_F(HomeTest, AFrameChosenWhileTheLobbyIsOpenShowsItsGlowAtOnce)
{
    Main& shell = start();
    for (int number = 1; number <= 10; ++number) {
        save->complete_room(QStringLiteral("room-%1").arg(number, 2, 10, QLatin1Char('0')).toStdString(), number);
    }
    // Just below the frame's lower edge, and well below it where only the lobby shows.
    const auto below_frame = [&shell](int distance) {
        QWidget* frame = shell.home()->avatar_frame();
        // Renders the whole shell instead of the frame alone, since the glow lies outside the
        // frame's own rectangle. The point is mapped to shell coordinates for the same reason.
        return tuckery::testing::render(shell).pixelColor(frame->mapTo(&shell, QPoint(frame->width() / 2, frame->height() + distance)));
    };
    // The two points serve as each other's reference: equal colours mean plain background at both,
    // different ones mean that something is drawn close to the frame. This avoids naming the
    // lobby's background colour.
    EXPECT_EQ(below_frame(3), below_frame(10)) << "the plain frame has no glow";
    save->apply_profile("pepper", "gold");
    EXPECT_NE(below_frame(3), below_frame(10)) << "the gold frame's glow";
}

TEST_F(HomeTest, TheAvatarButtonFollowsTheProfileAndFallsBackToCrumbAfterAReset)
{
    Home& home = start_home();
    const KitButton* first = home.avatar_button();
    save->progress_changed.emit();
    EXPECT_EQ(home.avatar_button(), first);  // nothing changed, nothing rebuilt

    for (int number = 1; number <= 5; ++number) {
        save->complete_room(QStringLiteral("room-%1").arg(number, 2, 10, QLatin1Char('0')).toStdString(), number);
    }
    save->apply_profile("pepper", "paper");
    EXPECT_EQ(home.avatar_button()->picture(), "art/guests/heads/pepper.png");
    EXPECT_EQ(home.avatar_frame()->box_style().border, UI::style_for("paper", 56).border);
    EXPECT_EQ(home.avatar_button()->toolTip(), QStringLiteral("Profile"));

    // The reset drops the chosen guest and frame from the profile, so both parts of the avatar
    // have to go back, not just the picture.
    save->reset_progress();
    EXPECT_EQ(home.avatar_button()->picture(), "art/crumb_head.png");
    EXPECT_EQ(home.avatar_frame()->box_style().border, UI::style_for("plain", 56).border);

    // Comes after all the changes of picture and frame, to show that the button now in place is
    // still connected to the signal.
    QSignalSpy profile(&home, &Home::profile_pressed);
    click(home.avatar_button());
    EXPECT_EQ(profile.count(), 1);
}

// --- The hotel event ----------------------------------------------------------------------------

TEST_F(HomeTest, TheEventButtonCountsDailyRoomsUntilTheGiftIsReadyAndClaimed)
{
    // The scope begins before the shell starts, so even the first text of the event button comes
    // from the replaced file.
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", FAIR_EVENTS}});
    Home& home = start_home();
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Cheese Fair · 0/3 daily rooms"));

    solve_daily_on(2026, 12, 30, 3);
    solve_daily_on(2026, 12, 31, 4);
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Cheese Fair · 2/3 daily rooms"));

    click(home.event_button());
    ASSERT_TRUE(home.event_dialog()->is_open());
    EXPECT_EQ(home.event_title()->text(), QStringLiteral("Cheese Fair"));
    EXPECT_EQ(home.event_body()->text(), QStringLiteral("Stalls all along the porch.\n\nFeatured guest: Miso"));
    EXPECT_EQ(home.event_progress()->text(), QStringLiteral("Daily rooms during this visit: 2 / 3"));
    EXPECT_EQ(home.claim_button()->text(), QStringLiteral("Claim: Fair frame"));
    // The button already names the gift at 2 of 3 rooms but stays disabled until the third is
    // solved.
    EXPECT_FALSE(home.claim_button()->isEnabled());
    click(button(home.event_dialog(), QStringLiteral("Close")));
    EXPECT_FALSE(home.event_dialog()->is_open());

    solve_daily_on(2027, 1, 1, 5);
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Cheese Fair · Gift ready"));
    click(home.event_button());
    EXPECT_EQ(home.event_progress()->text(), QStringLiteral("Daily rooms during this visit: 3 / 3"));
    ASSERT_TRUE(home.claim_button()->isEnabled());

    click(home.claim_button());
    // Claiming updates the open dialog and the button in the lobby behind it together. The dialog
    // stays open, so the player sees the confirmation in place.
    EXPECT_EQ(home.claim_button()->text(), QStringLiteral("Gift claimed ✓"));
    EXPECT_FALSE(home.claim_button()->isEnabled());
    EXPECT_TRUE(home.event_dialog()->is_open());
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Cheese Fair · Gift claimed"));
    EXPECT_TRUE(save->event_claimed("cheese_fair"));

    // Opened again, the dialog still says so.
    click(button(home.event_dialog(), QStringLiteral("Close")));
    click(home.event_button());
    EXPECT_EQ(home.claim_button()->text(), QStringLiteral("Gift claimed ✓"));
    EXPECT_FALSE(home.claim_button()->isEnabled());
}

TEST_F(HomeTest, TheDialogKeepsItsTextsThroughRefreshesUntilItOpensAgain)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", FAIR_EVENTS}});
    Home& home = start_home();
    click(home.event_button());
    EXPECT_EQ(home.event_progress()->text(), QStringLiteral("Daily rooms during this visit: 0 / 3"));
    solve_daily_on(2026, 12, 30, 3);
    // Solving a room refreshes the lobby, and the event button moves on to 1/3, while the open
    // dialog keeps the texts it was given when it opened.
    EXPECT_EQ(home.event_progress()->text(), QStringLiteral("Daily rooms during this visit: 0 / 3"));
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Cheese Fair · 1/3 daily rooms"));
}

TEST_F(HomeTest, AnEventWithoutNameGiftOrKnownGuestUsesTheStandInWords)
{
    const ScopedChanges changes(
        AlteredStore::Changes{{"data/events.json", R"([{"id": "quiet", "duration_days": 1000, "featured_guest": "nobody"}])"}});
    Home& home = start_home();
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Event · 0/3 daily rooms"));
    click(home.event_button());
    EXPECT_EQ(home.event_title()->text(), QStringLiteral("Hotel event"));
    // The missing description leaves an empty first part, but the two line breaks stay. An id that
    // matches no guest is shown as Crumb.
    EXPECT_EQ(home.event_body()->text(), QStringLiteral("\n\nFeatured guest: Crumb"));
    EXPECT_EQ(home.claim_button()->text(), QStringLiteral("Claim: Treat"));
}

TEST_F(HomeTest, WithoutAnEventsFileTheEventButtonOpensNothing)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", std::nullopt}});
    Home& home = start_home();
    EXPECT_EQ(home.event_button()->full_text(), QStringLiteral("Hotel event"));
    click(home.event_button());
    EXPECT_FALSE(home.event_dialog()->is_open());
}

TEST_F(HomeTest, TheDialogPanelIsAsWideAsTheWindowAllowsWithinItsBounds)
{
    // The panel takes the window's width less 32, held between 280 and 340: 340 gives 308, 390
    // would give 358 and is held at 340, and 300 would give 268 and is raised to 280.
    const std::pair<int, int> cases[] = {{390, 340}, {1024, 340}, {340, 308}, {300, 280}};
    Main& shell = start();
    Home& home = *shell.home();
    for (const auto& [window, panel] : cases) {
        shell.resize(window, 844);
        click(home.event_button());
        EXPECT_EQ(home.event_dialog()->panel()->width(), panel) << window;
        // Closed after each width so that the next click reaches the event button rather than the
        // overlay, and the panel is measured anew for the new window.
        home.event_dialog()->close();
    }
}

TEST_F(HomeTest, APressOnTheScrimOutsideThePanelClosesTheDialogWithoutClaiming)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", FAIR_EVENTS}});
    Home& home = open_ready_event();
    ASSERT_TRUE(home.claim_button()->isEnabled());

    Overlay* dialog = home.event_dialog();
    // The event is sent to the overlay itself, even though the point lies on the panel, so the
    // overlay has to decide from the position whether the press was outside.
    QTest::mouseClick(dialog, Qt::LeftButton, {}, dialog->panel()->geometry().center());
    EXPECT_TRUE(dialog->is_open());  // a press on the panel is not outside it
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(dialog->width() / 2, 4));
    EXPECT_FALSE(dialog->is_open());
    EXPECT_FALSE(save->event_claimed("cheese_fair"));
}

TEST_F(HomeTest, TheClaimButtonIsOrangeWhileItCanBeClaimedAndPaperWithInkTextAfter)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", FAIR_EVENTS}});
    Home& home = open_ready_event();
    KitButton* claim = home.claim_button();
    // Inside the rounded box, left of any text; without focus, which lightens the fill.
    const QPoint inside(claim->height() / 2 + 2, claim->height() / 2);
    claim->clearFocus();
    EXPECT_TRUE(testing::near(testing::render(*claim).pixelColor(inside), Palette::ORANGE));

    click(claim);
    ASSERT_FALSE(claim->isEnabled());
    const QImage after = testing::render(*claim);
    EXPECT_TRUE(testing::near(after.pixelColor(inside), Palette::PAPER_DARK));
    // The darkest pixel of the text is the ink colour, not a greyed one.
    QColor darkest = Qt::white;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor pixel = after.pixelColor(x, y);
            if (pixel.alpha() == 255 && pixel.lightness() < darkest.lightness()) {
                darkest = pixel;
            }
        }
    }
    EXPECT_TRUE(testing::near(darkest, Palette::INK));
}

TEST_F(HomeTest, BackWithTheDialogOpenAsksToQuitAboveIt)
{
    Main& shell = start();
    Home& home = *shell.home();
    click(home.event_button());
    press_back();
    EXPECT_TRUE(shell.quit_confirm()->is_open());
    EXPECT_TRUE(home.event_dialog()->is_open());
    // The second press closes only the question on top. The event dialog keeps its state
    // throughout, so Back does not close it by itself.
    press_back();
    EXPECT_FALSE(shell.quit_confirm()->is_open());
    EXPECT_TRUE(home.event_dialog()->is_open());
}

// --- Signals and refreshes ----------------------------------------------------------------------

TEST_F(HomeTest, EachButtonLeadsWhereItSays)
{
    Main& shell = start();
    Home& home = *shell.home();
    // The widgets are fetched through functions at the time of the click, not when the table is
    // built, since a refresh may rebuild some of them in between. Two rows share the guest book
    // signal: the pill and the button are separate ways to one screen.
    const struct {
        const char* name;
        std::function<QWidget*()> button;
        void (Home::*signal)();
        QString screen;
    } ways[] = {
        {"avatar", [&] { return home.avatar_button(); }, &Home::profile_pressed, QStringLiteral("profile")},
        {"pill", [&] { return home.guest_pill(); }, &Home::guest_book_pressed, QStringLiteral("guest_book")},
        {"settings", [&] { return home.settings_button(); }, &Home::settings_pressed, QStringLiteral("home")},
        {"daily", [&] { return home.daily_button(); }, &Home::daily_pressed, QStringLiteral("game")},
        {"free play", [&] { return home.freeplay_button(); }, &Home::freeplay_pressed, QStringLiteral("game")},
        {"streak", [&] { return home.streak_button(); }, &Home::streak_pressed, QStringLiteral("streak")},
        {"main", [&] { return home.main_button(); }, &Home::play_pressed, QStringLiteral("game")},
        {"guest book", [&] { return home.guest_book_button(); }, &Home::guest_book_pressed, QStringLiteral("guest_book")},
        {"rules", [&] { return home.rules_button(); }, &Home::rules_pressed, QStringLiteral("rules")},
    };
    for (const auto& way : ways) {
        // A new spy for each row, so a count of 1 covers this click alone, even where two rows use
        // the same signal.
        QSignalSpy spy(&home, way.signal);
        click(way.button());
        EXPECT_EQ(spy.count(), 1) << way.name;
        EXPECT_EQ(shell.current(), way.screen) << way.name;
        // Settings open as a sheet over the lobby, so the current screen does not change. The
        // sheet is checked and closed here, because the loop below would find the shell already at
        // home and do nothing.
        if (way.screen == QStringLiteral("home")) {
            EXPECT_TRUE(shell.settings_sheet()->isVisible());
            shell.close_settings();
        }
        while (shell.current() != QStringLiteral("home")) {
            shell.go_back();
        }
    }
}

TEST_F(HomeTest, TheDailyButtonStartsTodaysDailyRoom)
{
    Main& shell = start();
    click(shell.home()->daily_button());
    EXPECT_EQ(shell.current(), QStringLiteral("game"));
    EXPECT_TRUE(shell.game()->daily_mode());
    EXPECT_EQ(shell.game()->daily_key(), "2026-12-30");
}

TEST_F(HomeTest, ShowingTheLobbyDoesNotRefreshItButTheNextChangeDoes)
{
    Main& shell = start();
    Home& home = *shell.home();
    save->data()["last_room"] = 5;  // changed without a signal
    shell.show_screen(QStringLiteral("profile"));
    shell.go_back();
    EXPECT_EQ(home.main_button()->text(), QStringLiteral("Check in"));

    // This setting has nothing to do with the main button. It merely causes a refresh, which then
    // picks up the 5 written earlier and offers Room 6.
    save->set_setting("patterns", false);
    EXPECT_EQ(home.main_button()->text(), QStringLiteral("Continue Room 6"));
}

TEST_F(HomeTest, ThePlacementHintAndTheTextSizeChangeAtOnce)
{
    Home& home = start_home();
    save->set_setting("double_tap_place", false);
    EXPECT_EQ(home.hint_label()->text(), QStringLiteral("Tap = X · Hold or right-click = check in"));

    save->set_setting("ui_scale", 1.3);
    EXPECT_EQ(home.hint_label()->font().pixelSize(), UI::scaled_size(10, 1.3));
    EXPECT_EQ(home.main_button()->font().pixelSize(), UI::scaled_size(UI::BTN_FONT, 1.3));
    EXPECT_EQ(home.event_button()->font().pixelSize(), UI::scaled_size(12, 1.3));
    // 120 / 1.3, rounded to 92: the card gives up room while the texts around it grow.
    EXPECT_EQ(home.mascot_card()->width(), 92);
}

// The leading colons are needed: inside this namespace a plain testing means the project's own
// test helpers, not the test framework. The parameter is the text scale.
class ClaimAtTextSize : public HomeTest, public ::testing::WithParamInterface<double> {};

TEST_P(ClaimAtTextSize, TheClaimButtonShowsTheGiftsWholeNameInsideItself)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json", R"([{
        "id": "harvest", "name": "Harvest Supper", "duration_days": 1000, "gift": "Harvest wreath frame"}])"}});
    Home& home = start_home();
    save->set_setting("ui_scale", GetParam());
    click(home.event_button());
    // Lets pending layout work finish first, as the claim button's rectangle is read right after
    // this.
    QApplication::processEvents();

    KitButton* claim = home.claim_button();
    EXPECT_EQ(claim->text(), QStringLiteral("Claim: Harvest wreath frame"));
    const QRect inner = claim->rect().marginsRemoved(claim->look().box.margins);
    // Measures the text as wrapped and centred in the space left by the margins. Text too tall or
    // with too long a word gives a rectangle that reaches beyond the inner one.
    const QRect drawn = QFontMetrics(claim->font()).boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, claim->text());
    EXPECT_TRUE(inner.contains(drawn)) << "drawn " << drawn.width() << " x " << drawn.height() << " in "
                                       << inner.width() << " x " << inner.height();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClaimAtTextSize, ::testing::Values(1.0, 1.15, 1.3));

TEST_F(HomeTest, CutTextsStayInsideTheirButtonsAtEveryTextSize)
{
    const ScopedChanges changes(AlteredStore::Changes{{"data/events.json",
                                  R"([{"id": "long", "duration_days": 1000,
                                       "name": "The Extraordinarily Long Midwinter Lantern and Cheese Festival"}])"}});
    for (const double scale : {1.0, 1.3}) {
        Home& home = start_home();
        save->set_setting("ui_scale", scale);
        // Taken inside the loop because each pass ends by destroying the save, which would leave
        // an older reference dangling.
        json& daily = save->daily_data();
        daily["streak"] = 41;
        daily["last_completed"] = "2026-12-29";
        // Extends the streak from 41 to 42, so the daily button carries its solved form with a
        // two-digit number, a wider text than a short streak would give.
        save->complete_daily("2026-12-30");
        QApplication::processEvents();

        EXPECT_TRUE(home.event_button()->is_elided()) << scale;
        EXPECT_TRUE(home.event_button()->text().endsWith(QStringLiteral("…"))) << scale;
        // The shown text is cut, so the full one has to stay available to screen readers and as a
        // tooltip.
        EXPECT_EQ(home.event_button()->accessibleName(), home.event_button()->full_text()) << scale;
        EXPECT_EQ(home.event_button()->toolTip(), home.event_button()->full_text()) << scale;

        const int row_width = home.daily_button()->width();
        for (const ElidedButton* entry : home.findChildren<ElidedButton*>()) {
            // Hidden buttons may never have been laid out, so their widths say nothing about what
            // the player sees.
            if (!entry->isVisibleTo(&home)) {
                continue;
            }
            const QMargins& m = entry->look().box.margins;
            EXPECT_LE(QFontMetrics(entry->font()).horizontalAdvance(entry->text()), entry->width() - m.left() - m.right())
                << entry->full_text().toStdString() << " at " << scale;
            EXPECT_LE(entry->geometry().right(), home.width() - UI::MARGIN) << entry->full_text().toStdString();
        }
        // Equal shares, give or take the pixel left over from dividing the row.
        EXPECT_NEAR(home.freeplay_button()->width(), row_width, 1) << scale;
        EXPECT_NEAR(home.streak_button()->width(), row_width, 1) << scale;
        shell.reset();
        save.reset();
    }
}

}  // namespace
}  // namespace tuckery
