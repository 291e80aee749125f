// Cold start: from the start of main() to the first painted frame of the shell, each run a fresh
// process with the real embedded resources and a fresh save. The parent runs the children and
// reports the child's own phases as counters (milliseconds):
//   app    QApplication and the resource store
//   save   the save service loaded
//   shell  Main built as far as the first frame needs (the lobby; the wallpaper is decoded
//          meanwhile on a thread of its own)
//   paint  the first frame painted (its end is the iteration's time)
//   rest   after it, the other screens and the sheet built and the sounds opened
// Run with QT_QPA_PLATFORM=xcb under Xvfb to include a real window system.

#include "AppWindow.h"

#include "save/SaveGame.h"
#include "screens/Main.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tuckery {
namespace {

using Clock = std::chrono::steady_clock;

std::string self_path;

double ms_since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// Quits at the first paint of the window, once that paint has finished.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(std::function<void()> done) : done_(std::move(done)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && done_) {
            QTimer::singleShot(0, std::exchange(done_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> done_;
};

int run_child(int argc, char** argv, Clock::time_point start)
{
    QApplication app(argc, argv);
    AppWindow::set_up_application();
    const double app_ms = ms_since(start);
    QTemporaryDir data_dir;
    SaveGame save(data_dir.path().toStdString());
    const double save_ms = ms_since(start);
    Main window;
    AppWindow::dress(window);
    const double shell_ms = ms_since(start);
    FirstFrame first_frame([&] {
        const double frame_ms = ms_since(start);
        // Queued after what the shell queued at its first paint.
        QTimer::singleShot(0, [&, frame_ms] {
            std::printf("%.3f %.3f %.3f %.3f %.3f\n", app_ms, save_ms, shell_ms, frame_ms, ms_since(start));
            QApplication::quit();
        });
    });
    window.installEventFilter(&first_frame);
    window.show();
    return QApplication::exec();
}

void BM_ColdStart(benchmark::State& state)
{
    double phases[5] = {};
    for (auto _ : state) {
        FILE* child = popen(("'" + self_path + "' --child 2>/dev/null").c_str(), "r");
        double app = 0, save = 0, shell = 0, frame = 0, rest = 0;
        const bool read = child && std::fscanf(child, "%lf %lf %lf %lf %lf", &app, &save, &shell, &frame, &rest) == 5;
        if (child) {
            pclose(child);
        }
        if (!read) {
            state.SkipWithError("the child did not report its first frame");
            return;
        }
        state.SetIterationTime(frame / 1000.0);
        phases[0] += app;
        phases[1] += save - app;
        phases[2] += shell - save;
        phases[3] += frame - shell;
        phases[4] += rest - frame;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["app_ms"] = phases[0] / n;
    state.counters["save_ms"] = phases[1] / n;
    state.counters["shell_ms"] = phases[2] / n;
    state.counters["paint_ms"] = phases[3] / n;
    state.counters["rest_ms"] = phases[4] / n;
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tuckery

int main(int argc, char** argv)
{
    const auto start = tuckery::Clock::now();
    if (argc >= 2 && std::string(argv[1]) == "--child") {
        if (!std::getenv("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return tuckery::run_child(argc, argv, start);
    }
    tuckery::self_path = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
