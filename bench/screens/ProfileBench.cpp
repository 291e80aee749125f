// The profile's and the streak screen's refresh, as every progress change runs it: the stats,
// the achievements and the card grid of the tab shown, then the repaint that follows.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Profile.h"
#include "screens/ProfileCard.h"
#include "screens/Streak.h"
#include "ui/KitButton.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace tuckery {
namespace {

const std::filesystem::path SOURCE_DIR = TUCKERY_SOURCE_DIR;

// A screen shown at a phone's column over a save with twelve rooms in and a three-day best, so
// cards of both kinds, locked and not, show.
template <typename Screen>
struct Shown {
    Shown()
    {
        for (int room = 1; room <= 12; ++room) {
            save.complete_room("room-" + std::string(room < 10 ? "0" : "") + std::to_string(room), room);
        }
        save.daily_data()["best_streak"] = 3;
        screen.resize(360, 844);
        screen.show();
        QApplication::processEvents();
    }

    const ScopedResourceStore scoped{SOURCE_DIR};
    QTemporaryDir folder;
    SaveGame save{folder.path().toStdString()};
    Screen screen;
};

void show_tab(Profile& profile, const QString& tab)
{
    for (KitButton* button : profile.findChildren<KitButton*>()) {
        if (button->text() == tab && button->isVisible()) {
            button->click();
            return;
        }
    }
}

// range(0): 0 the avatar tab (Crumb and every guest), 1 the frame tab.
void BM_ProfileRefresh(benchmark::State& state)
{
    Shown<Profile> shown;
    Profile& profile = shown.screen;
    if (state.range(0) == 1) {
        show_tab(profile, QStringLiteral("Frame"));
    }
    QApplication::processEvents();
    for (auto _ : state) {
        profile.refresh();
        QApplication::processEvents();
    }
    state.counters["cards"] = double(profile.cards().size());
}
BENCHMARK(BM_ProfileRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A preview: the grid restyled for another pending frame, and the repaint.
void BM_ProfilePreviewFrame(benchmark::State& state)
{
    Shown<Profile> shown;
    Profile& profile = shown.screen;
    show_tab(profile, QStringLiteral("Frame"));
    QApplication::processEvents();
    bool paper = false;
    for (auto _ : state) {
        paper = !paper;
        profile.card(paper ? "paper" : "gold")->click();
        QApplication::processEvents();  // the deferred preview and its repaint
    }
}
BENCHMARK(BM_ProfilePreviewFrame)->Unit(benchmark::kMillisecond);

void BM_StreakRefresh(benchmark::State& state)
{
    Shown<Streak> shown;
    for (auto _ : state) {
        shown.screen.refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_StreakRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tuckery
