#pragma once
// The one stateful service: the save document in memory, written whole to
// "tuckery_save.json" after every change. (Skeleton: the save issue fills in the rest.)

#include "core/Json.h"
#include "core/Signal.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tuckery {

class SaveGame {
public:
    static constexpr std::string_view FILE_NAME = "tuckery_save.json";

    // Loads from data_dir at once. The newest live instance is the running service.
    explicit SaveGame(std::filesystem::path data_dir);
    ~SaveGame();
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // The running service, or nullptr when none exists (tools, some tests).
    static SaveGame* instance();

    json get_setting(std::string_view key) const;
    void set_setting(std::string_view key, const json& value);

    Signal settings_changed;
    Signal progress_changed;
};

}  // namespace tuckery
