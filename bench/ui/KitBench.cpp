// The kit's work on every settings change: rescaling the text of a whole app-sized tree. And
// the sound effects' one read of their clips after the first frame.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "ui/SoundEffects.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace tuckery {
namespace {

// About the widget count of the app: screens of panels holding labels and buttons.
void fill_app_sized_tree(QWidget& root)
{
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
}

// The walk after a change of one setting, back and forth between two values.
void apply_scale_after(benchmark::State& state, const char* key, const json& one, const json& other)
{
    QTemporaryDir dir;
    SaveGame save(dir.path().toStdString());
    QWidget root;
    fill_app_sized_tree(root);
    bool flipped = false;
    for (auto _ : state) {
        state.PauseTiming();  // the save write is not the kit's
        flipped = !flipped;
        save.set_setting(key, flipped ? one : other);
        state.ResumeTiming();
        UI::apply_scale(&root);
    }
}

void BM_ApplyScaleOverAnAppSizedTree(benchmark::State& state) { apply_scale_after(state, "ui_scale", 1.3, 1.0); }
BENCHMARK(BM_ApplyScaleOverAnAppSizedTree)->Unit(benchmark::kMicrosecond);

// A setting that changes no text, as each step of a volume slider's drag does.
void BM_ApplyScaleAfterAVolumeChange(benchmark::State& state) { apply_scale_after(state, "music_volume", 0.3, 0.5); }
BENCHMARK(BM_ApplyScaleAfterAVolumeChange)->Unit(benchmark::kMicrosecond);

// Every clip read from the store and checked, with the recorder standing in for the sound
// device, so what is timed is the files' part of the load.
void BM_SoundEffectsLoad(benchmark::State& state)
{
    const ScopedResourceStore scoped(std::filesystem::path(TUCKERY_SOURCE_DIR));
    SoundEffects::set_test_recorder([](SoundEffects::Effect, float) {});
    for (auto _ : state) {
        SoundEffects effects;
        effects.load();
        benchmark::DoNotOptimize(effects.loaded(SoundEffects::Effect::Tap));
    }
    SoundEffects::set_test_recorder({});
}
BENCHMARK(BM_SoundEffectsLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tuckery
