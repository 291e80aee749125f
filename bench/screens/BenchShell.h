#pragma once
// The real shell for a screen benchmark: the shipped files from the source tree, a save of its
// own in a scratch folder with campaign rooms 1 to rooms solved, shown at a phone's size.

#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "screens/Main.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace tuckery {

struct BenchShell {
    explicit BenchShell(int rooms = 0, bool reduce_motion = true)
        : scoped(std::filesystem::path(TUCKERY_SOURCE_DIR)), save(folder.path().toStdString())
    {
        save.set_setting("music", false);
        save.set_setting("reduce_motion", reduce_motion);
        for (int number = 1; number <= rooms; ++number) {
            char id[16];
            std::snprintf(id, sizeof id, "room-%02d", number);
            save.complete_room(id, number);
        }
        shell = std::make_unique<Main>();
        shell->resize(390, 844);
        shell->show();
        QApplication::processEvents();
    }

    ScopedResourceStore scoped;
    QTemporaryDir folder;
    SaveGame save;
    std::unique_ptr<Main> shell;
};

}  // namespace tuckery
