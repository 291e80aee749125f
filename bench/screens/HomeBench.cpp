// The lobby in the real shell: one refresh (every text, the mascot and the avatar brought up to
// date) and the repaint it asks for. It runs on every change of progress or settings.

#include "BenchShell.h"

#include "screens/Home.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace tuckery {
namespace {

void BM_HomeRefresh(benchmark::State& state)
{
    BenchShell app(12);
    Home* home = app.shell->home();
    for (auto _ : state) {
        home->refresh();
        QApplication::processEvents();  // the repaint
    }
}
BENCHMARK(BM_HomeRefresh)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// What a change of progress costs while the lobby shows: the write and every listener.
void BM_ProgressChangeOnTheLobby(benchmark::State& state)
{
    BenchShell app(12);
    int frame = 0;
    for (auto _ : state) {
        app.save.select_frame(frame++ % 2 == 0 ? "plain" : "paper");
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ProgressChangeOnTheLobby)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tuckery
