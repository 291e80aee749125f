// The settings sheet in the real shell: opening it (refresh and the first paint), and one step
// of a slider drag (the write of the whole save file and every listener that follows the setting).

#include "BenchShell.h"

#include "screens/SettingsSheet.h"
#include "ui/FrameClock.h"
#include "ui/Slider.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>


namespace tuckery {
namespace {

void BM_OpenSheet(benchmark::State& state)
{
    BenchShell app;  // in place at once: the cost of opening, not of the rise's frames
    for (auto _ : state) {
        app.shell->open_settings(QStringLiteral("game"));
        QApplication::processEvents();  // the first paint
        state.PauseTiming();
        app.shell->close_settings();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSheet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_VolumeSliderDragStep(benchmark::State& state)
{
    BenchShell app;
    app.shell->open_settings(QStringLiteral("home"));
    QApplication::processEvents();
    Slider* slider = app.shell->settings_sheet()->volume_slider();
    const auto send = [slider](QEvent::Type type, int step, Qt::MouseButtons buttons) {
        const QPointF at(slider->x_of(step), slider->height() / 2.0);
        QMouseEvent event(type, at, slider->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &event);
    };
    send(QEvent::MouseButtonPress, 10, Qt::LeftButton);
    int step = 10;
    for (auto _ : state) {
        step = step == 10 ? 11 : 10;
        send(QEvent::MouseMove, step, Qt::LeftButton);
        QApplication::processEvents();  // the repaints the step asked for
    }
    send(QEvent::MouseButtonRelease, step, Qt::NoButton);
}
BENCHMARK(BM_VolumeSliderDragStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the sheet's rise: the offset moves and the column repaints.
void BM_RiseFrame(benchmark::State& state)
{
    BenchShell app(0, false);
    SettingsSheet* sheet = app.shell->settings_sheet();
    for (auto _ : state) {
        state.PauseTiming();
        if (!sheet->sliding()) {
            app.shell->open_settings(QStringLiteral("home"));
            QApplication::processEvents();
        }
        state.ResumeTiming();
        FrameClock::instance().tick(1.0 / 60.0);
        sheet->repaint();
    }
}
BENCHMARK(BM_RiseFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same write with no screen listening: what the file costs on its own.
void BM_VolumeWriteAlone(benchmark::State& state)
{
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    double volume = 0.5;
    for (auto _ : state) {
        volume = volume == 0.5 ? 0.55 : 0.5;
        save.set_setting("music_volume", volume);
    }
}
BENCHMARK(BM_VolumeWriteAlone)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tuckery
