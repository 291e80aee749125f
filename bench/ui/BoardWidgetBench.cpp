#include "ui/BoardWidget.h"

#include "content/Levels.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace tuckery {
namespace {

const std::filesystem::path SOURCE_DIR = TUCKERY_SOURCE_DIR;

// The first campaign room with its whole solution placed: eight rats, patterns on.
std::unique_ptr<BoardWidget> solved_board()
{
    auto widget = std::make_unique<BoardWidget>();
    widget->resize(640, 640);
    Board& board = widget->board();
    board.set_level(Levels::load_all().at(0));
    const std::vector<int> solution = board.solution();
    for (int row = 0; row < board.n(); ++row) {
        board._set_cell({row, solution[std::size_t(row)]}, RAT);
    }
    board.frame_step(1.0);  // the last pop is over
    return widget;
}

void draw_pass(benchmark::State& state, const std::filesystem::path& store)
{
    const ScopedResourceStore scoped(store);
    const auto widget = solved_board();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget->render(&image, {}, {}, QWidget::DrawChildren);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// The shipped heads of the room's guests on every rat.
void BM_DrawPassWithHeads(benchmark::State& state) { draw_pass(state, SOURCE_DIR); }
BENCHMARK(BM_DrawPassWithHeads)->Unit(benchmark::kMicrosecond);

// No art at all: every rat is the vector rat.
void BM_DrawPassWithVectorRats(benchmark::State& state)
{
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tuckery-bench-no-art";
    std::filesystem::create_directories(empty / "data");
    std::filesystem::copy_file(SOURCE_DIR / Levels::PATH, empty / Levels::PATH,
                               std::filesystem::copy_options::overwrite_existing);
    draw_pass(state, empty);
}
BENCHMARK(BM_DrawPassWithVectorRats)->Unit(benchmark::kMicrosecond);

// A draw pass after each step of a volume slider: a setting the board does not draw with.
void BM_DrawPassAfterASettingOfAnotherScreen(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir dir;
    SaveGame save(dir.path().toStdString());
    const auto widget = solved_board();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    bool loud = false;
    for (auto _ : state) {
        state.PauseTiming();  // the save write is not the board's
        loud = !loud;
        save.set_setting("sfx_volume", loud ? 0.9 : 0.8);
        state.ResumeTiming();
        widget->render(&image, {}, {}, QWidget::DrawChildren);
    }
    benchmark::DoNotOptimize(image.constBits());
}
BENCHMARK(BM_DrawPassAfterASettingOfAnotherScreen)->Unit(benchmark::kMicrosecond);

// One right click on the shown board, from the press event to the finished repaint; the
// cell alternates between checked in and out.
void BM_PlacingGesture(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    auto widget = std::make_unique<BoardWidget>();
    widget->resize(640, 640);
    widget->board().set_level(Levels::load_all().at(0));
    widget->show();
    QApplication::processEvents();  // the first paint lays the grid out

    const QPointF cell(8 + 78 * 3 + 39, 8 + 78 * 3 + 39);
    const QPointF global = widget->mapToGlobal(cell);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, cell, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &press);
        QMouseEvent motion(QEvent::MouseMove, cell + QPointF(2, 1), global, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &motion);
        widget->repaint();
        QMouseEvent release(QEvent::MouseButtonRelease, cell, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.get(), &release);
    }
}
BENCHMARK(BM_PlacingGesture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery

// Widgets need a QApplication before the first benchmark runs, on the offscreen platform.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
