/*
 * Tests of the streak screen: one group checks the goal sentence as a plain function, the rest put
 * a daily record into the save and read the labels, chips and buttons that result. Each fixture
 * test begins with open_streak or start, because the helpers reach the screen through the shell
 * and need it to exist. Records come from solved_this_week, which replaces the stored history and
 * refreshes the screen itself, or from complete_daily, after which the tests call no refresh. Time
 * comes from the fixture's clock, which a test sets by hand.
 */
#include "ShellFixture.h"

#include "../ui/Pixels.h"
#include "content/Daily.h"
#include "screens/Streak.h"
#include "ui/Panel.h"
#include "ui/UI.h"
#include "ui/Picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <string>
#include <utility>
#include <vector>

namespace tuckery {
namespace {

// The fixture's today, Wednesday 2026-12-30, is the third day of its week.
constexpr int TODAY = 2;

class StreakTest : public testing::ShellFixture {
protected:
    // Starts the shell when there is none, so calling this again keeps the running one and just
    // switches back to the screen.
    Streak& open_streak()
    {
        if (!shell) {
            start();
        }
        shell->show_screen(QStringLiteral("streak"));
        // Handles what the screen change queued, so layout and visibility are settled before a
        // test reads them.
        QApplication::processEvents();
        return *shell->streak();
    }

    Streak& streak() { return *shell->streak(); }

    // Daily rooms solved on days of this week (0 Monday) in the given seconds; the streak runs
    // to the last of them. The screen is refreshed, as a progress change would.
    void solved_this_week(const std::vector<std::pair<int, int>>& days, int best)
    {
        // The keys run from Monday, so a day number serves directly as the index and must lie in 0
        // to 6.
        const std::vector<std::string> week = Daily::week_keys();
        json& daily = save->daily_data();
        json history = json::array();
        for (const auto& [day, seconds] : days) {
            history.push_back({{"date", week[std::size_t(day)]}, {"seconds", seconds}});
        }
        daily["history"] = history;
        // The streak is just the number of days given, so callers pass a consecutive run in
        // ascending order: {{0, 40}, {1, 50}} becomes a streak of 2 that ends on Tuesday.
        daily["streak"] = static_cast<int>(days.size());
        // The empty list is split off because back() on an empty vector is undefined.
        daily["last_completed"] = days.empty() ? std::string() : week[std::size_t(days.back().first)];
        daily["best_streak"] = best;
        save->save_game();
        streak().refresh();
    }

    // Leaves the history empty and the streak at 0, so whatever the screen unlocks can come from
    // the best alone.
    void best_of(int best) { solved_this_week({}, best); }

    QString gift_status() { return streak().gift_status()->text(); }
    QColor color_of(QLabel* label) { return label->palette().color(QPalette::WindowText); }
};

struct GoalCase {
    int streak;
    const char* text;
};

// goal_text is called on the class, so these cases need neither shell nor save.
class StreakGoalText : public ::testing::TestWithParam<GoalCase> {};

TEST_P(StreakGoalText, NamesTheNextFrameOrTheGift)
{
    // Read as UTF-8 because the gift sentence contains a dash outside ASCII.
    EXPECT_EQ(Streak::goal_text(GetParam().streak), QString::fromUtf8(GetParam().text));
}

// Covers both sides of the thresholds 3 and 7. The number is the next threshold less the streak,
// so 4 gives 7 - 4 = 3, and one day left takes the singular. Reaching 3 moves on to the next frame
// at once. A negative streak is not raised to 0 first: 3 - (-1) = 4.
INSTANTIATE_TEST_SUITE_P(Streaks, StreakGoalText,
                         ::testing::Values(GoalCase{0, "3 more days until the Regular frame"},
                                           GoalCase{2, "1 more day until the Regular frame"},
                                           GoalCase{3, "4 more days until the Night Owl frame"},
                                           GoalCase{4, "3 more days until the Night Owl frame"},
                                           GoalCase{6, "1 more day until the Night Owl frame"},
                                           GoalCase{7, "Week complete — your 7-day gift is ready."},
                                           GoalCase{40, "Week complete — your 7-day gift is ready."},
                                           GoalCase{-1, "4 more days until the Regular frame"}));

TEST_F(StreakTest, TheWeekRowHasSevenChipsMondayToSundayWithTodayRingedInOrange)
{
    const QList<Streak::Chip>& chips = open_streak().week_chips();
    ASSERT_EQ(chips.size(), 7);
    const QStringList labels = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(chips[day].label->text(), labels[day]);
        const BoxStyle& circle = chips[day].circle->box_style();
        EXPECT_EQ(circle.border_width, day == TODAY ? 3 : 1) << day;
        EXPECT_EQ(circle.border, UI::qcolor(day == TODAY ? Palette::ORANGE : Palette::PAPER_DARK)) << day;
        // With nothing solved even today keeps the paper fill: the ring tells which day it is, the
        // fill whether it was solved.
        EXPECT_EQ(circle.fill, UI::qcolor(Palette::PAPER)) << day;
    }
}

TEST_F(StreakTest, SolvedDaysAreGoldWithAStarAndTheirSolveTime)
{
    open_streak();
    // The times sit on edges. A solve in 0 seconds still counts as solved but shows no time, and
    // 3599 is 59 * 60 + 59, the last second before an hour.
    solved_this_week({{0, 75}, {1, 0}, {2, 3599}}, 3);
    const QList<Streak::Chip>& chips = streak().week_chips();
    const QStringList times = {"01:15", "", "59:59", "", "", "", ""};
    for (int day = 0; day < 7; ++day) {
        const bool solved = day <= TODAY;
        EXPECT_EQ(chips[day].circle->box_style().fill, UI::qcolor(solved ? Palette::GOLD : Palette::PAPER)) << day;
        // isVisibleTo asks whether the star is hidden within its circle, whatever the state of the
        // window around it.
        EXPECT_EQ(chips[day].star->isVisibleTo(chips[day].circle), solved) << day;
        EXPECT_EQ(chips[day].time->text(), times[day]) << day;
    }
    // Drawn: the middle of Monday's circle is the white star, its edge gold.
    QImage drawn = testing::render(*chips[0].circle);
    EXPECT_TRUE(testing::near(drawn.pixelColor(21, 21), Palette::WHITE)) << drawn.pixelColor(21, 21).name().toStdString();
    EXPECT_TRUE(testing::near(drawn.pixelColor(5, 21), Palette::GOLD)) << drawn.pixelColor(5, 21).name().toStdString();
}

TEST_F(StreakTest, TheFiguresFollowTheDailyRecord)
{
    open_streak();
    solved_this_week({{0, 40}, {1, 50}}, 5);
    // First against the save, then against a literal, so a wrong value shared by both would still
    // fail. The last solve was Tuesday and today is Wednesday: the streak stands at 2 although
    // today's room is open.
    EXPECT_EQ(streak().streak_label()->text(), QString::number(save->daily_streak()));
    EXPECT_EQ(streak().streak_label()->text(), QStringLiteral("2"));
    EXPECT_EQ(streak().best_label()->text(), QStringLiteral("Best streak: 5"));
    EXPECT_EQ(streak().total_label()->text(), QStringLiteral("2 daily rooms solved"));
    EXPECT_EQ(streak().goal_label()->text(), QStringLiteral("1 more day until the Regular frame"));
    EXPECT_TRUE(streak().countdown_label()->text().startsWith(QStringLiteral("Next room in")));
}

TEST_F(StreakTest, SolvingTodaysRoomRefreshesTheScreenWhileItIsHidden)
{
    // Uses start and not open_streak, so the screen exists without being the one shown.
    start();
    ASSERT_FALSE(shell->streak()->isVisible());
    // No refresh follows: the screen has to hear of the solve by itself. 75 seconds read as 01:15.
    save->complete_daily(Daily::today_key(), 75);
    EXPECT_EQ(streak().streak_label()->text(), QStringLiteral("1"));
    EXPECT_EQ(streak().week_chips()[TODAY].time->text(), QStringLiteral("01:15"));
}

TEST_F(StreakTest, TheRewardCardsCountDownToThreeAndSevenDays)
{
    open_streak();
    struct Case {
        int best;
        QString regular;
        QString night;
    };
    // Each figure is the card's threshold less the best streak, so a best of 3 unlocks the first
    // card and leaves 7 - 3 = 4 on the second.
    const Case cases[] = {
        {0, QStringLiteral("3 to go"), QStringLiteral("7 to go")},
        {3, QStringLiteral("Unlocked"), QStringLiteral("4 to go")},
        {7, QStringLiteral("Unlocked"), QStringLiteral("Unlocked")},
    };
    for (const Case& c : cases) {
        best_of(c.best);
        QLabel* regular = streak().reward_values()[0];
        QLabel* night = streak().reward_values()[1];
        EXPECT_EQ(regular->text(), c.regular) << c.best;
        EXPECT_EQ(night->text(), c.night) << c.best;
        EXPECT_EQ(color_of(regular), UI::qcolor(c.best >= 3 ? Palette::GOLD : Palette::INK)) << c.best;
        EXPECT_EQ(color_of(night), UI::qcolor(c.best >= 7 ? Palette::GOLD : Palette::INK)) << c.best;
    }
}

TEST_F(StreakTest, TheCountdownIsTheTimeLeftToMidnightAtRefresh)
{
    open_streak();
    // The expected text is 86400 less the second of the day: 8:15 is 29700, which leaves 56700, or
    // 15:45:00. Midnight itself reads as a full day, not as zero.
    const std::pair<int, const char*> cases[] = {
        {23 * 3600 + 59 * 60 + 30, "Next room in 00:00:30"},
        {8 * 3600 + 15 * 60, "Next room in 15:45:00"},
        {0, "Next room in 24:00:00"},
        {86399, "Next room in 00:00:01"},
    };
    for (const auto& [seconds, expected] : cases) {
        clock.seconds_of_day = seconds;
        streak().refresh();
        EXPECT_EQ(streak().countdown_label()->text(), QString::fromLatin1(expected)) << seconds;
    }
    // It does not tick by itself.
    clock.seconds_of_day = 12 * 3600;
    // A recomputed label would read 12:00:00; it must still hold the text of the last case, 86400
    // - 86399 = 1 second.
    QApplication::processEvents();
    EXPECT_EQ(streak().countdown_label()->text(), QStringLiteral("Next room in 00:00:01"));
}

TEST_F(StreakTest, ShareResultPutsTheSummaryOnTheClipboard)
{
    open_streak();
    solved_this_week({{1, 60}, {2, 70}}, 4);
    click(streak().share_button());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Tuckery daily: 2-day streak, best 4, 2 daily rooms solved."));
    EXPECT_EQ(gift_status(), QStringLiteral("Result copied to clipboard."));
    // The message lasts until the next refresh, which empties the line again.
    streak().refresh();
    EXPECT_EQ(gift_status(), QString());
}

TEST_F(StreakTest, TheClaimButtonShowsOnlyFromABestOfSevenUntilTheGiftIsClaimed)
{
    open_streak();
    best_of(6);
    EXPECT_FALSE(streak().claim_button()->isVisibleTo(&streak()));
    // The current streak is 0 here, so the button depends on the best streak and a broken run does
    // not lose the gift.
    best_of(7);
    ASSERT_TRUE(streak().claim_button()->isVisibleTo(&streak()));
    EXPECT_EQ(gift_status(), QString());

    click(streak().claim_button());
    EXPECT_FALSE(streak().claim_button()->isVisibleTo(&streak()));
    // Compares the whole list, so a gift recorded twice would fail too.
    EXPECT_EQ(save->gift_claimed(), json::array({"7day"}));
    EXPECT_EQ(gift_status(), QStringLiteral("Gift claimed · Gold wallpaper unlocked"));
    EXPECT_EQ(color_of(streak().gift_status()), UI::qcolor(Palette::GOLD));
}

TEST_F(StreakTest, TheColumnScrollsByDraggingAndKeepsItsPlaceAcrossRefreshes)
{
    open_streak();
    // A short window, so the column has more than it shows.
    shell->resize(390, 560);
    QApplication::processEvents();
    QScrollBar* bar = streak().scroll()->verticalScrollBar();
    // The drag below covers 30 pixels, so the column needs at least that much hidden, and the bar
    // must start above 30 or it would stop at 0.
    ASSERT_GT(bar->maximum(), 30);
    QWidget* share = streak().share_button();
    streak().scroll()->ensureWidgetVisible(share);
    const int start_value = bar->value();
    ASSERT_GT(start_value, 30);
    // The events go to the window, not to the button, so Qt picks the receiver as it does for a
    // real pointer; the point is therefore in the shell's coordinates.
    const QPoint from = share->mapTo(shell.get(), share->rect().center());
    QTest::mousePress(shell->windowHandle(), Qt::LeftButton, {}, from);
    // Three moves of 10 pixels each: pulling the content down by 30 lowers the bar's value by 30.
    for (int step = 1; step <= 3; ++step) {
        QTest::mouseMove(shell->windowHandle(), from + QPoint(0, 10 * step));
    }
    QTest::mouseRelease(shell->windowHandle(), Qt::LeftButton, {}, from + QPoint(0, 30));
    EXPECT_EQ(bar->value(), start_value - 30);
    EXPECT_EQ(gift_status(), QString());  // the drag did not share
    // Solving today's room refreshes the screen, and that must not send the column back to its
    // top.
    save->complete_daily(Daily::today_key(), 20);
    EXPECT_EQ(bar->value(), start_value - 30);
}

}  // namespace
}  // namespace tuckery
