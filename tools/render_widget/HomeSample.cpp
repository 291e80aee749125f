#include "Samples.h"

#include "content/Daily.h"
#include "content/Levels.h"
#include "core/Json.h"
#include "save/SaveGame.h"
#include "screens/ElidedButton.h"
#include "screens/Home.h"
#include "screens/Main.h"
#include "ui/FrameClock.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QLabel>

namespace tuckery::render {

namespace {

Home* home_of(QWidget* shell)
{
    auto* main = qobject_cast<Main*>(shell);
    return main ? main->home() : nullptr;
}

}  // namespace

// The shell on the lobby after a dozen rooms, a five-day streak with today's daily solved and a
// hotel event whose gift is ready; the avatar is a checked-in guest in the gold frame.
QWidget* home_progress_sample()
{
    if (SaveGame* save = SaveGame::instance()) {
        const json levels = Levels::load_all();
        for (int number = 1; number <= 12 && number <= int(levels.size()); ++number) {
            save->complete_room(Json::to_text(Json::get(levels[number - 1], "id")), number);
        }
        const int today = Daily::day_number(Daily::today_key());
        json& daily = save->daily_data();
        daily["streak"] = 4;
        daily["best_streak"] = 4;
        daily["last_completed"] = Daily::key_from_day_number(today - 1);
        save->record_daily_event_progress(Daily::key_from_day_number(today - 2));
        save->record_daily_event_progress(Daily::key_from_day_number(today - 1));
        save->complete_daily(Daily::today_key(), 140);
        save->select_avatar("pepper");
        save->select_frame("gold");
    }
    return shell_sample("home");
}

// Opens the hotel-event dialog of a shell on the lobby.
void home_open_event(QWidget* shell)
{
    if (Home* home = home_of(shell)) {
        home->event_button()->click();
        FrameClock::instance().tick(1.0);  // the fade-in is over
        QApplication::processEvents();
    }
}

// Taps the mascot until it shows a guest whose first story line is cut short.
void home_cycle_to_long_line(QWidget* shell)
{
    Home* home = home_of(shell);
    if (!home) {
        return;
    }
    for (int tap = 0; tap < 30; ++tap) {
        home->mascot_button()->click();
        if (home->mascot_note()->text().endsWith(QStringLiteral("…"))) {
            break;
        }
    }
    QApplication::processEvents();
}

}  // namespace tuckery::render
