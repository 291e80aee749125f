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

// A save with twelve rooms solved, so cards of both kinds show.
void solve_rooms(SaveGame& save, int rooms)
{
    for (int room = 1; room <= rooms; ++room) {
        char id[16];
        std::snprintf(id, sizeof id, "room-%02d", room);
        save.complete_room(id, room);
    }
}

// Shown again with nothing changed since: every card comes out as it was.
void BM_GuestBookRefreshUnchanged(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    solve_rooms(save, 12);
    GuestBook book;
    book.resize(360, 844);
    book.show();
    QApplication::processEvents();
    for (auto _ : state) {
        book.refresh();
        QApplication::processEvents();  // the deferred layout, deletions and repaint belong to the cost
    }
}
BENCHMARK(BM_GuestBookRefreshUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The worst case: every guest who is not a resident (20 of 25) changes between refreshes, so
// their cards are all built again.
void BM_GuestBookRefreshAllChanged(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    GuestBook book;
    book.resize(360, 844);
    book.show();
    QApplication::processEvents();
    json everyone = json::array();
    for (const std::string& id : Guests::ids()) {
        everyone.push_back(id);
    }
    bool all_in = false;
    for (auto _ : state) {
        state.PauseTiming();
        all_in = !all_in;
        save.data()["unlocked_guests"] = all_in ? everyone : json::array();  // quietly, without a refresh
        state.ResumeTiming();
        book.refresh();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_GuestBookRefreshAllChanged)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One glide frame at 60 frames per second: a scroll step of 12 units and the repaint it asks for.
void BM_GuestBookScrolledFrame(benchmark::State& state)
{
    const ScopedResourceStore scoped(SOURCE_DIR);
    QTemporaryDir folder;
    SaveGame save(folder.path().toStdString());
    solve_rooms(save, 12);
    GuestBook book;
    book.resize(360, 844);
    book.show();
    QApplication::processEvents();
    QScrollBar* bar = book.scroll()->verticalScrollBar();
    int step = 12;
    for (auto _ : state) {
        if (bar->value() + step > bar->maximum() || bar->value() + step < 0) {
            step = -step;
        }
        bar->setValue(bar->value() + step);
        book.scroll()->viewport()->repaint();
    }
}
BENCHMARK(BM_GuestBookScrolledFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tuckery
