// The Guest Book's two costs that a player can feel: a refresh (every time the book is shown),
// and one frame of a kinetic glide: a scroll step and its repaint.

#include "collections/Guests.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/GuestBook.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace tuckery {
namespace {

const std::filesystem::path SOURCE_DIR = TUCKERY_SOURCE_DIR;

// The book shown at a phone's size over a save of its own, with rooms 1 to rooms solved.
struct ShownBook {
    explicit ShownBook(int rooms) : save(folder.path().toStdString())
    {
        for (int room = 1; room <= rooms; ++room) {
            char id[16];
            std::snprintf(id, sizeof id, "room-%02d", room);
            save.complete_room(id, room);
        }
        book.resize(360, 844);
        book.show();
        QApplication::processEvents();
    }

    const ScopedResourceStore scoped{SOURCE_DIR};
    QTemporaryDir folder;
    SaveGame save;
    GuestBook book;
};

// Shown again with nothing changed since: every card comes out as it was.
void BM_GuestBookRefreshUnchanged(benchmark::State& state)
{
    ShownBook shown(12);
    for (auto _ : state) {
        shown.book.refresh();
        QApplication::processEvents();  // the deferred layout, deletions and repaint belong to the cost
    }
}
BENCHMARK(BM_GuestBookRefreshUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The worst case: every guest who is not a resident (20 of 25) changes between refreshes, so
// their cards are all built again.
void BM_GuestBookRefreshAllChanged(benchmark::State& state)
{
    ShownBook shown(0);
    json everyone = json::array();
    for (const std::string& id : Guests::ids()) {
        everyone.push_back(id);
    }
    bool all_in = false;
    for (auto _ : state) {
        state.PauseTiming();
        all_in = !all_in;
        shown.save.data()["unlocked_guests"] = all_in ? everyone : json::array();  // quietly, without a refresh
        state.ResumeTiming();
        shown.book.refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GuestBookRefreshAllChanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One glide frame at 60 frames per second: a scroll step of 12 units and the repaint it asks for.
void BM_GuestBookScrolledFrame(benchmark::State& state)
{
    ShownBook shown(12);
    QScrollBar* bar = shown.book.scroll()->verticalScrollBar();
    int step = 12;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0) {
            step = -step;
        }
        bar->setValue(bar->value() + step);
        shown.book.scroll()->viewport()->repaint();
    }
}
BENCHMARK(BM_GuestBookScrolledFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tuckery
