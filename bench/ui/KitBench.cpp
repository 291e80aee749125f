// The kit's work on every settings change: rescaling the text of a whole app-sized tree.

#include "save/SaveGame.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace tuckery {
namespace {

// About the widget count of the app: screens of panels holding labels and buttons.
void BM_ApplyScaleOverAnAppSizedTree(benchmark::State& state)
{
    QTemporaryDir dir;
    SaveGame save(dir.path().toStdString());
    QWidget root;
    QVBoxLayout* screens = UI::column(&root);
    for (int screen = 0; screen < 8; ++screen) {
        auto* page = new QWidget;
        QVBoxLayout* rows = UI::column(page, 8);
        for (int row = 0; row < 12; ++row) {
            Panel* panel = UI::panel();
            QVBoxLayout* inside = UI::column(panel);
            inside->addWidget(UI::heading("Room", UI::H3));
            inside->addWidget(UI::body("A line of body text."));
            inside->addWidget(UI::button("Open"));
            rows->addWidget(panel);
        }
        screens->addWidget(page);
    }
    bool large = false;
    for (auto _ : state) {
        state.PauseTiming();  // the save write is not the kit's
        large = !large;
        save.set_setting("ui_scale", large ? 1.3 : 1.0);
        state.ResumeTiming();
        UI::apply_scale(&root);
    }
}
BENCHMARK(BM_ApplyScaleOverAnAppSizedTree)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery
