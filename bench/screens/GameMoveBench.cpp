// The game screen at work and at rest. A move end to end: a real right click on the shown board,
// the board model's move, the change handler writing the whole save file, and the repaint that
// follows; then the same with the move's sound asked for. At rest: the CPU time of a second in
// which nothing is touched.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Game.h"
#include "ui/BoardWidget.h"
#include "ui/SoundEffects.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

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

// Right clicks on one cell of room 1, in and out, each followed by its repaint.
void play_moves(benchmark::State& state)
{
    Game game;
    game.resize(360, 844);
    game.show();
    game.start_level(0);
    QApplication::processEvents();  // the first paint lays the grid out

    BoardWidget* widget = game.board_widget();
    const QPointF cell = quiet_cell(widget->board());
    const QPointF global = widget->mapToGlobal(cell);
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, cell, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, cell, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        QApplication::processEvents();  // the repaint of what the move changed
    }
}

// The history soon holds its 200 grids, so the file written is as large as a long game's.
void BM_GameMoveEndToEnd(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    play_moves(state);
    state.counters["save_bytes"] = double(std::filesystem::file_size(save.path()));
}
BENCHMARK(BM_GameMoveEndToEnd)->Unit(benchmark::kMicrosecond);

// The same with the sound effects loaded and a recorder standing in for the sound device: what
// telling each move's sound and asking for it adds.
void BM_GameMoveEndToEndWithSoundEffects(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    int plays = 0;
    SoundEffects::set_test_recorder([&plays](SoundEffects::Effect, float) { ++plays; });
    SoundEffects effects;
    effects.load();
    play_moves(state);
    SoundEffects::set_test_recorder({});
    state.counters["plays"] = plays;
}
BENCHMARK(BM_GameMoveEndToEndWithSoundEffects)->Unit(benchmark::kMicrosecond);

// The same moves with no save service: what the input, the model and the repaint cost alone.
void BM_GameMoveWithoutSaving(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    play_moves(state);
}
BENCHMARK(BM_GameMoveWithoutSaving)->Unit(benchmark::kMicrosecond);

// The H key with explained hints on, then Ctrl+Z: the engine's step, the board's change, the
// rings, two writes of the save file and the repaints, ending where it began.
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
