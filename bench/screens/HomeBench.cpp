// The lobby in the real shell: one refresh (every text, the mascot and the avatar brought up to
// date) and the repaint it asks for. It runs on every change of progress or settings.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Home.h"
#include "screens/Main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace tuckery {
namespace {

const std::filesystem::path SOURCE_DIR = TUCKERY_SOURCE_DIR;

struct Shell {
    Shell() : scoped(SOURCE_DIR), save(folder.path().toStdString())
    {
        save.set_setting("music", false);
        save.set_setting("reduce_motion", true);
        for (int number = 1; number <= 12; ++number) {
            const std::string id = number < 10 ? "room-0" + std::to_string(number) : "room-" + std::to_string(number);
            save.complete_room(id, number);
        }
        shell.resize(390, 844);
        shell.show();
        QApplication::processEvents();
    }
    ScopedResourceStore scoped;
    QTemporaryDir folder;
    SaveGame save;
    Main shell;
};

void BM_HomeRefresh(benchmark::State& state)
{
    Shell app;
    Home* home = app.shell.home();
    for (auto _ : state) {
        home->refresh();
        QApplication::processEvents();  // the repaint
    }
}
BENCHMARK(BM_HomeRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a change of progress costs while the lobby shows: the write and every listener.
void BM_ProgressChangeOnTheLobby(benchmark::State& state)
{
    Shell app;
    int frame = 0;
    for (auto _ : state) {
        app.save.select_frame(frame++ % 2 == 0 ? "plain" : "paper");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ProgressChangeOnTheLobby)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tuckery
