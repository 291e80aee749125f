#include "Samples.h"

#include "content/Daily.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "save/SaveGame.h"
#include "screens/Main.h"
#include "screens/Profile.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace tuckery::render {
namespace {

// A Wednesday afternoon, so the week has days behind it and ahead.
const Clock& wednesday()
{
    static const ManualClock clock = [] {
        ManualClock c;
        c.date = {2026, 12, 30, 3};
        c.seconds_of_day = 15 * 3600 + 42 * 60 + 10;
        c.unix = 1798645330;
        return c;
    }();
    return clock;
}

// Daily rooms solved on the given days of this week (0 Monday), in the given seconds each.
void solve_days(SaveGame& save, const std::vector<std::pair<int, int>>& days, int best)
{
    const std::vector<std::string> week = Daily::week_keys();
    json& daily = save.daily_data();
    json history = json::array();
    for (const auto& [day, seconds] : days) {
        history.push_back({{"date", week[std::size_t(day)]}, {"seconds", seconds}});
    }
    daily["history"] = history;
    daily["streak"] = static_cast<int>(days.size());
    daily["last_completed"] = week[std::size_t(days.back().first)];
    daily["best_streak"] = best;
    save.save_game();
}

}  // namespace

// The profile or the streak screen of a save at a moment: "fresh"; "progress" (twelve rooms, a
// three-day streak, a name, a chosen look); "midweek" (three days this week with times and a best
// of seven, so the gift waits to be claimed).
QWidget* profile_sample(const char* screen, const std::string& moment)
{
    Clock::install(&wednesday());
    if (SaveGame* save = SaveGame::instance(); save && moment != "fresh") {
        for (int room = 1; room <= 12; ++room) {
            save->complete_room(QStringLiteral("room-%1").arg(room, 2, 10, QLatin1Char('0')).toStdString(), room);
        }
        save->set_player_name("Pip of the Attic");
        if (moment == "midweek") {
            solve_days(*save, {{0, 75}, {1, 0}, {2, 212}}, 7);
        } else {
            solve_days(*save, {{0, 130}, {1, 95}, {2, 61}}, 3);
            save->apply_profile("ludo", "regular");
        }
    }
    return shell_sample(screen);
}

// After showing: "frame" shows the frame tab, scrolled to the grid; "avatars" the avatar grid; "rename" opens the rename
// dialog with a name typed in.
void profile_after(QWidget* shell, const std::string& step)
{
    auto* main = qobject_cast<Main*>(shell);
    if (!main) {
        return;
    }
    Profile* profile = main->profile();
    if (step == "frame" || step == "avatars") {
        if (KitButton* tab = button_of(profile, step == "frame" ? Profile::tr("Frame") : Profile::tr("Avatar"))) {
            tab->click();
        }
        QApplication::processEvents();
        QScrollBar* bar = profile->scroll()->verticalScrollBar();
        bar->setValue(step == "frame" ? bar->maximum() - 40 : 560);
    } else if (step == "rename") {
        // Shown at once, not a frame into its fade.
        if (SaveGame* save = SaveGame::instance()) {
            save->set_setting("reduce_motion", true);
        }
        if (KitButton* edit = button_of(profile, Profile::tr("Edit"))) {
            edit->click();
        }
    }
}

}  // namespace tuckery::render
