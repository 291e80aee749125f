// The game screen at work and at rest. A move on the UI thread: a real right click on the shown
// board, the board model's move, the change handler handing the save over to its writer, and the
// repaint that follows, timed move by move for the median and the 99th percentile, with the disk
// as it is and with a disk that takes a tenth of a second to flush; then the same with the move's
// sound asked for. A move until it is on disk: the same, up to the writer's flush. At rest: the
// CPU time of a second in which nothing is touched.

#include "core/ResourceStore.h"
#include "save/SaveFile.h"
#include "save/SaveGame.h"
#include "screens/Game.h"
#include "ui/BoardWidget.h"
#include "ui/SaveBridge.h"
#include "ui/SoundEffects.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace tuckery {
namespace {

const std::filesystem::path SOURCE_DIR = TUCKERY_SOURCE_DIR;

// A cell of the room whose rat breaks no rule with the clues, so the move is a plain one.
QPointF quiet_cell(const Board& board)
{
    for (int r = 0; r < board.n(); ++r) {
        for (int c = 0; c < board.n(); ++c) {
            bool clear = board.cell({r, c}) == Board::EMPTY;
            for (const Cell& clue : board.clues()) {
                clear = clear && clue.row != r && clue.col != c && std::abs(clue.row - r) > 1 &&
                        board.regions()[r][c] != board.regions()[clue.row][clue.col];
            }
            if (clear) {
                const RectF rect = board._cell_rect(r, c);
                return {rect.x + rect.w / 2, rect.y + rect.h / 2};
            }
        }
    }
    return {};
}

// One right click on the cell, in or out, and the repaint it asks for.
void right_click(BoardWidget* widget, QPointF cell)
{
    const QPointF global = widget->mapToGlobal(cell);
    QMouseEvent press(QEvent::MouseButtonPress, cell, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, cell, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
    QApplication::processEvents();
}

// Right clicks on one cell of room 1, each followed by its repaint; then, with until_on_disk, the
// wait for the save's writer. Each move's wall time is kept for the counters. The undo history
// holds its 200 grids from the first timed move on, so the save is as large as a long game's.
void play_moves(benchmark::State& state, SaveGame* save, bool until_on_disk)
{
    Game game;
    game.resize(360, 844);
    game.show();
    game.start_level(0);
    QApplication::processEvents();  // the first paint lays the grid out

    BoardWidget* widget = game.board_widget();
    const QPointF cell = quiet_cell(widget->board());
    for (int move = 0; move < Board::HISTORY_CAP; ++move) {
        right_click(widget, cell);
    }
    if (save) {
        save->flush();
    }
    std::vector<double> moves_us;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        right_click(widget, cell);
        if (until_on_disk) {
            save->flush();
        }
        moves_us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(moves_us.begin(), moves_us.end());
    if (!moves_us.empty()) {
        state.counters["median_us"] = moves_us[moves_us.size() / 2];
        state.counters["p99_us"] = moves_us[std::min(moves_us.size() - 1, moves_us.size() * 99 / 100)];
    }
    if (save) {
        save->flush();
        state.counters["save_bytes"] = double(std::filesystem::file_size(save->path()));
    }
}

// A disk that takes a tenth of a second for every flush, as a phone's flash may.
class SlowDisk {
public:
    explicit SlowDisk(bool slow)
    {
        if (slow) {
            SaveFile::set_flush_hook([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
        }
    }
    ~SlowDisk() { SaveFile::set_flush_hook({}); }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
};

// The save service as the app runs it: the writer's answers come back through the event loop.
void saved_moves(benchmark::State& state, bool slow_disk, bool until_on_disk)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    SaveBridge bridge(save);
    const SlowDisk disk(slow_disk);
    play_moves(state, &save, until_on_disk);
}

void BM_GameMoveOnTheUiThread(benchmark::State& state) { saved_moves(state, false, false); }
BENCHMARK(BM_GameMoveOnTheUiThread)->Unit(benchmark::kMicrosecond);

void BM_GameMoveOnTheUiThreadWithASlowDisk(benchmark::State& state) { saved_moves(state, true, false); }
BENCHMARK(BM_GameMoveOnTheUiThreadWithASlowDisk)->Unit(benchmark::kMicrosecond);

void BM_GameMoveUntilOnDisk(benchmark::State& state) { saved_moves(state, false, true); }
BENCHMARK(BM_GameMoveUntilOnDisk)->Unit(benchmark::kMicrosecond);

void BM_GameMoveUntilOnDiskWithASlowDisk(benchmark::State& state) { saved_moves(state, true, true); }
BENCHMARK(BM_GameMoveUntilOnDiskWithASlowDisk)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same with the sound effects loaded and a recorder standing in for the sound device: what
// telling each move's sound and asking for it adds.
void BM_GameMoveOnTheUiThreadWithSoundEffects(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    SaveBridge bridge(save);
    int plays = 0;
    SoundEffects::set_test_recorder([&plays](SoundEffects::Effect, float) { ++plays; });
    SoundEffects effects;
    effects.load();
    play_moves(state, &save, false);
    SoundEffects::set_test_recorder({});
    state.counters["plays"] = plays;
}
BENCHMARK(BM_GameMoveOnTheUiThreadWithSoundEffects)->Unit(benchmark::kMicrosecond);

// The same moves with no save service: what the input, the model and the repaint cost alone.
void BM_GameMoveWithoutSaving(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    play_moves(state, nullptr, false);
}
BENCHMARK(BM_GameMoveWithoutSaving)->Unit(benchmark::kMicrosecond);

// The H key with explained hints on, then Ctrl+Z: the engine's step, the board's change, the
// rings, two hand-overs of the save to its writer and the repaints, ending where it began.
void BM_ExplainedHintAndUndoEndToEnd(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    save.set_setting("explain_hints", true);
    save.set_setting("reduce_motion", true);  // no fade: every repaint is the hint's own
    Game game;
    game.resize(360, 844);
    game.show();
    game.start_level(0);
    QApplication::processEvents();
    BoardWidget* widget = game.board_widget();
    for (auto _ : state) {
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_H, Qt::NoModifier}, {Qt::Key_Z, Qt::ControlModifier}}) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QCoreApplication::sendEvent(widget, &press);
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_ExplainedHintAndUndoEndToEnd)->Unit(benchmark::kMicrosecond);

// One second of the shown screen with nothing touched, the event loop waiting as the app's does:
// the CPU time is what the screen costs at rest. With the clock shown it wakes once a second; hidden, never.
void idle_second(benchmark::State& state, bool clock_shown)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    save.set_setting("show_timer", clock_shown);
    Game game;
    game.resize(360, 844);
    game.show();
    game.start_level(0);
    QApplication::processEvents();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void BM_IdleSecondWithClockShown(benchmark::State& state) { idle_second(state, true); }
BENCHMARK(BM_IdleSecondWithClockShown)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IdleSecondWithClockHidden(benchmark::State& state) { idle_second(state, false); }
BENCHMARK(BM_IdleSecondWithClockHidden)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tuckery
