/*
 * Shows the daily streak page: the current and best streak, a row of seven day chips, the 7-day
 * gift and the streak rewards. The widgets are built once, and refresh then rewrites their texts,
 * colours and visibility from the save, at the start and again whenever progress changes. _build
 * must run before refresh, which writes to the labels and chips it creates. Claiming goes through
 * the save and comes back to the page as such a change, while sharing copies a line of text to the
 * clipboard.
 */
#include "screens/Streak.h"

#include "content/Daily.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "save/SaveGame.h"
#include "screens/PageColumn.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <string>
#include <vector>

namespace tuckery {
namespace {

constexpr int EMBLEM = 96;
constexpr int STREAK_SIZE = 52;
constexpr int CURRENT_SIZE = 20;
constexpr int BEST_SIZE = 12;
constexpr int GOAL_SIZE = 12;
constexpr int LINE_SIZE = 11;
constexpr int HEADING_SIZE = 18;
constexpr int CHIP_LABEL_SIZE = 9;
// Seven chips and six gaps take 7 × 42 + 6 × 5 = 324 across, so a larger chip or gap has to be
// checked against the screen width.
constexpr int CHIP = 42;
constexpr int CHIP_STAR = 20;
constexpr int CHIP_TIME_SIZE = 8;
constexpr int CHIP_GAP = 5;  // seven chips and their gaps fit inside the screen margins
constexpr int GIFT_STAR = 22;
constexpr int GIFT_SIZE = 12;
constexpr int BUTTON_H = 44;
constexpr int SHARE_FONT = 14;
constexpr int CLAIM_FONT = 17;
constexpr int GIFT_STATUS_SIZE = 10;
constexpr int REWARD_TITLE_SIZE = 10;
constexpr int REWARD_VALUE_SIZE = 13;

const QString STAR_GOLD = QStringLiteral("assets/icons/star_gold.svg");
const QString STAR_WHITE = QStringLiteral("assets/icons/star_white.svg");
// The icons are drawn in their own colours.
constexpr Color AS_DRAWN = {1.0, 1.0, 1.0, 1.0};

// The title is kept untranslated and looked up when the cards are built. It is marked with the
// context "tuckery::Streak" because that is the one Streak's tr() searches.
struct Reward {
    const char* title;
    int days;
};
constexpr Reward REWARDS[] = {{QT_TRANSLATE_NOOP("tuckery::Streak", "3-day · Regular"), 3},
                              {QT_TRANSLATE_NOOP("tuckery::Streak", "7-day · Night Owl"), 7}};

BoxStyle circle_style(bool solved, bool today)
{
    // The two flags act separately: solved picks the fill, today picks the border, so a solved
    // today is gold with a thick orange ring. A radius of half the chip, 21, turns the square into
    // a circle.
    return {.fill = UI::qcolor(solved ? Palette::GOLD : Palette::PAPER),
            .radius = CHIP / 2,
            .border_width = today ? 3 : 1,
            .border = UI::qcolor(today ? Palette::ORANGE : Palette::PAPER_DARK),
            .margins = QMargins()};
}

bool holds_text(const json& list, std::string_view text)
{
    // The type is checked before get_ref, which throws on an item that is not a string. A value
    // that is not an array counts as not holding the text.
    return list.is_array() && std::any_of(list.begin(), list.end(), [text](const json& item) {
               return item.is_string() && item.get_ref<const std::string&>() == text;
           });
}

}  // namespace

Streak::Streak(QWidget* parent) : QWidget(parent)
{
    _build();
    // The listener reports later changes alone, so the page is filled once by hand right after.
    save_listener_.on(&SaveGame::progress_changed, [this] { refresh(); });
    refresh();
}

QString Streak::countdown_text(int seconds_of_day)
{
    // The clamp keeps the result between 1 and DAY_SECONDS, so the countdown never shows 00:00:00
    // or a negative time: the last second of the day gives 00:00:01. With 3725 seconds left the
    // text is 01:02:05.
    const int left = DAY_SECONDS - std::clamp(seconds_of_day, 0, DAY_SECONDS - 1);
    return QString::asprintf("%02d:%02d:%02d", left / 3600, left % 3600 / 60, left % 60);
}

QString Streak::solve_time_text(int seconds)
{
    // Minutes are not split into hours, so 3725 seconds read as 62:05.
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

QString Streak::goal_text(int streak)
{
    // The next goal follows the current streak: 2 gives 1 more day to the Regular frame, 3 gives 4
    // more to the Night Owl frame. The number passed last fills %n and picks the plural form.
    if (streak >= 7) {
        return tr("Week complete — your 7-day gift is ready.");
    }
    return streak >= 3 ? tr("%n more day(s) until the Night Owl frame", nullptr, 7 - streak)
                       : tr("%n more day(s) until the Regular frame", nullptr, 3 - streak);
}

QString Streak::share_text() const
{
    const int streak = save_ ? save_->daily_streak() : 0;
    const int best = save_ ? save_->best_streak() : 0;
    const int total = save_ ? save_->total_dailies() : 0;
    return tr("Tuckery daily: %1-day streak, best %2, %3 daily rooms solved.").arg(streak).arg(best).arg(total);
}

// --- Building ------------------------------------------------------------------------------------

void Streak::_build()
{
    QVBoxLayout* layout = UI::column(this, 8);
    layout->setContentsMargins(0, UI::safe_top(), 0, UI::safe_bottom());
    // top_row fills this pointer with the button it creates, so the connection has to come after
    // the call. The row sits outside the scroll area and stays in view.
    KitButton* back = nullptr;
    layout->addWidget(PageColumn::top_row(tr("Daily Streak"), Qt::AlignHCenter, &back));
    connect(back, &QPushButton::clicked, this, &Streak::back_pressed);

    auto* content = new QWidget;
    QVBoxLayout* column = UI::column(content, 8);
    column->setContentsMargins(UI::MARGIN, 4, UI::MARGIN, PageColumn::BOTTOM_ROOM);
    column->addWidget(_build_header());
    column->addSpacing(6);
    column->addWidget(UI::heading(tr("This week"), HEADING_SIZE));
    column->addWidget(_build_week(), 0, Qt::AlignHCenter);
    column->addSpacing(6);
    column->addWidget(_build_gift());
    column->addSpacing(6);
    column->addWidget(UI::heading(tr("Streak rewards"), HEADING_SIZE));
    column->addWidget(_build_rewards());
    column->addStretch();

    scroll_ = PageColumn::scroll_area(content);
    layout->addWidget(scroll_, 1);
    UI::pass_scroll_input(content);
}

QWidget* Streak::_build_header()
{
    auto* header = new QWidget;
    QVBoxLayout* column = UI::column(header, 4);
    Picture* emblem = UI::icon(STAR_GOLD, EMBLEM, AS_DRAWN);
    emblem->setFixedSize(EMBLEM, EMBLEM);
    emblem->setAccessibleName(tr("Gold star"));
    column->addWidget(emblem, 0, Qt::AlignHCenter);

    streak_ = UI::heading(QString(), STREAK_SIZE, Palette::ORANGE);
    column->addWidget(streak_);
    column->addWidget(UI::heading(tr("Current Streak"), CURRENT_SIZE, Palette::ORANGE));

    Panel* pill = UI::panel(Palette::WHITE, 13, 5);
    pill->setContentsMargins(14, 5, 14, 5);
    best_ = UI::label(QString(), BEST_SIZE, Palette::MUTED);
    // Without wrapping the label asks for the width of its text, and the centred alignment below
    // keeps the pill at that width instead of stretching it across the column.
    best_->setWordWrap(false);
    UI::column(pill)->addWidget(best_);
    column->addSpacing(2);
    column->addWidget(pill, 0, Qt::AlignHCenter);
    column->addSpacing(4);

    goal_ = UI::label(QString(), GOAL_SIZE, Palette::INK);
    column->addWidget(goal_);
    total_ = UI::label(QString(), LINE_SIZE, Palette::MUTED);
    column->addWidget(total_);
    countdown_ = UI::label(QString(), LINE_SIZE, Palette::MUTED);
    column->addWidget(countdown_);
    return header;
}

QWidget* Streak::_build_week()
{
    auto* week = new QWidget;
    QHBoxLayout* row = UI::row(week, CHIP_GAP);
    const std::vector<std::string> labels = Daily::weekday_labels();
    // The position in chips_ is the day's index, and _show_week uses it to look up the matching
    // date, so the chips must be appended in the order of Daily::weekday_labels(). A missing label
    // leaves the text empty but still makes a chip.
    for (int day = 0; day < 7; ++day) {
        Chip chip;
        auto* box = new QWidget;
        QVBoxLayout* column = UI::column(box, 3);
        const QString label = day < static_cast<int>(labels.size())
                                  ? QCoreApplication::translate("Daily", labels[std::size_t(day)].c_str())
                                  : QString();
        chip.label = UI::label(label, CHIP_LABEL_SIZE, Palette::MUTED);
        chip.label->setWordWrap(false);
        column->addWidget(chip.label);
        chip.circle = new Panel(circle_style(false, false));
        chip.circle->setFixedSize(CHIP, CHIP);
        chip.star = UI::icon(STAR_WHITE, CHIP_STAR, AS_DRAWN);
        chip.star->setFixedSize(CHIP_STAR, CHIP_STAR);
        UI::column(chip.circle)->addWidget(chip.star, 0, Qt::AlignCenter);
        column->addWidget(chip.circle, 0, Qt::AlignHCenter);
        chip.time = UI::label(QString(), CHIP_TIME_SIZE, Palette::MUTED);
        chip.time->setWordWrap(false);
        // Reserves one line of text, so a chip keeps its height when its time is empty and the row
        // does not shift as days are solved.
        chip.time->setMinimumHeight(chip.time->fontMetrics().height());
        column->addWidget(chip.time);
        column->addStretch();
        row->addWidget(box, 0, Qt::AlignTop);
        chips_.append(chip);
    }
    return week;
}

QWidget* Streak::_build_gift()
{
    auto* gift = new QWidget;
    QVBoxLayout* column = UI::column(gift, 8);

    auto* title = new QWidget;
    QHBoxLayout* row = UI::row(title, 6);
    row->addStretch();
    Picture* star = UI::icon(STAR_GOLD, GIFT_STAR, AS_DRAWN);
    star->setFixedSize(GIFT_STAR, GIFT_STAR);
    row->addWidget(star);
    QLabel* words = UI::label(tr("7-day gift"), GIFT_SIZE, Palette::MUTED);
    words->setWordWrap(false);
    row->addWidget(words);
    row->addStretch();
    column->addWidget(title);

    claim_ = UI::button(tr("Claim 7-day gift"), true, BUTTON_H);
    UI::set_font_size(claim_, CLAIM_FONT);
    claim_->setAccessibleName(claim_->text());
    connect(claim_, &QPushButton::clicked, this, &Streak::_claim);
    column->addWidget(claim_);

    gift_status_ = UI::status_line(QString(), GIFT_STATUS_SIZE, Palette::MUTED);
    column->addWidget(gift_status_);

    share_ = UI::button(tr("Share result"), false, BUTTON_H);
    UI::set_font_size(share_, SHARE_FONT);
    share_->setAccessibleName(tr("Share result: copy it to the clipboard"));
    connect(share_, &QPushButton::clicked, this, &Streak::_share);
    column->addWidget(share_);
    return gift;
}

QWidget* Streak::_build_rewards()
{
    auto* rewards = new QWidget;
    QHBoxLayout* row = UI::row(rewards, 10);
    for (const Reward& reward : REWARDS) {
        // White, so a gold "Unlocked" stands out.
        Panel* card = UI::panel(Palette::WHITE, 14, 10);
        QVBoxLayout* lines = UI::column(card, 2);
        lines->addWidget(UI::label(tr(reward.title), REWARD_TITLE_SIZE, Palette::MUTED));
        QLabel* value = UI::heading(QString(), REWARD_VALUE_SIZE);
        lines->addWidget(value);
        // refresh() pairs this list with REWARDS by index, so one value is appended for each
        // reward, in the same order.
        reward_values_.append(value);
        row->addWidget(card, 1);
    }
    return rewards;
}

// --- Showing -------------------------------------------------------------------------------------

void Streak::refresh()
{
    const int streak = save_ ? save_->daily_streak() : 0;
    const int best = save_ ? save_->best_streak() : 0;
    const bool claimed = save_ && holds_text(save_->gift_claimed(), "7day");

    streak_->setText(QString::number(streak));
    best_->setText(tr("Best streak: %1").arg(best));
    goal_->setText(goal_text(streak));
    total_->setText(tr("%n daily rooms solved", nullptr, save_ ? save_->total_dailies() : 0));
    countdown_->setText(tr("Next room in %1").arg(countdown_text(Clock::now().local_seconds_of_day())));
    // The claim depends on the best streak, not the current one, so a week once completed can
    // still be claimed after the streak breaks.
    claim_->setVisible(best >= 7 && !claimed);
    // This also clears or replaces a "Result copied" message left in the same line.
    gift_status_->setText(claimed ? tr("Gift claimed · Gold wallpaper unlocked") : QString());

    for (qsizetype i = 0; i < reward_values_.size(); ++i) {
        const int days = REWARDS[i].days;
        // With a best streak of 5 the 3-day reward is unlocked and the 7-day one shows 2 to go.
        const bool unlocked = best >= days;
        QLabel* value = reward_values_[i];
        value->setText(unlocked ? tr("Unlocked") : tr("%n to go", nullptr, days - best));
        UI::set_text_color(value, unlocked ? Palette::GOLD : Palette::INK);
    }
    _show_week();
}

void Streak::_show_week()
{
    const std::vector<std::string> keys = Daily::week_keys();
    const std::vector<std::string> history = save_ ? save_->daily_history() : std::vector<std::string>();
    const json entries = save_ ? save_->daily_entries() : json::array();
    const std::string today = Daily::today_key();
    for (qsizetype day = 0; day < chips_.size(); ++day) {
        const Chip& chip = chips_[day];
        // A day without a date gets an empty key and counts as not solved.
        const std::string key = std::size_t(day) < keys.size() ? keys[std::size_t(day)] : std::string();
        // The history alone decides whether a day is solved; the entries below add just the time.
        // A solved day without an entry, or with 0 seconds, keeps its star and shows no time.
        const bool solved = !key.empty() && std::find(history.begin(), history.end(), key) != history.end();
        chip.circle->set_box_style(circle_style(solved, key == today));
        chip.star->setVisible(solved);
        int seconds = 0;
        if (solved) {
            for (const json& entry : entries) {
                // The first entry with this date wins.
                if (Json::to_text(Json::get(entry, "date")) == key) {
                    seconds = Json::to_int(Json::get(entry, "seconds"));
                    break;
                }
            }
        }
        chip.time->setText(seconds > 0 ? solve_time_text(seconds) : QString());
        // The ring round today and the star are visible cues only, so the spoken name puts both
        // facts into words.
        const QString day_name = key == today ? tr("%1, today").arg(chip.label->text()) : chip.label->text();
        chip.circle->setAccessibleName(!solved       ? tr("%1: not solved").arg(day_name)
                                       : seconds > 0 ? tr("%1: solved in %2").arg(day_name, chip.time->text())
                                                     : tr("%1: solved").arg(day_name));
    }
}

// --- Actions -------------------------------------------------------------------------------------

void Streak::_claim()
{
    if (!save_) {
        return;
    }
    // A successful claim refreshes every listener from inside the call, this screen included.
    if (save_->claim_gift()) {
        SoundEffects::play(SoundEffects::Effect::RewardClaimed);
        // The colour is set after the call, when refresh() has already put the claimed message in
        // place.
        UI::set_text_color(gift_status_, Palette::GOLD);
    } else {
        // A refused claim may not trigger the listener, so the page is refreshed here to match the
        // button to the save.
        refresh();
    }
}

void Streak::_share()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(share_text());
    }
    // Shares its line with the gift message, so it covers "Gift claimed" until the next refresh().
    gift_status_->say(tr("Result copied to clipboard."), Palette::MUTED);
}

}  // namespace tuckery
