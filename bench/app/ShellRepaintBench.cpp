// One repaint of the board inside the real shell at a phone's size, 1x and 2x: the board, and
// the wallpaper and veil behind it, which every repaint of a see-through screen redraws.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Game.h"
#include "screens/Home.h"
#include "screens/Main.h"
#include "ui/BoardWidget.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace tuckery {
namespace {

void BM_BoardRepaintInTheShell(benchmark::State& state)
{
    const ScopedResourceStore scoped(std::filesystem::path(TUCKERY_SOURCE_DIR));
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    save.set_setting("music", false);
    Main shell;
    shell.resize(390, 844);
    shell.show();
    Q_EMIT shell.home()->play_pressed();
    QApplication::processEvents();
    BoardWidget* board = shell.game()->board_widget();
    for (auto _ : state) {
        board->repaint();
    }
}
BENCHMARK(BM_BoardRepaintInTheShell)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery
