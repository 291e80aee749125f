#pragma once
// A save service over a fresh data folder, with the paths the game keeps its copies under and
// the files it kept aside.

#include "SaveFixture.h"
#include "save/SaveFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace tuckery::testing {

class SaveGameRecovery : public SaveFixture {
protected:
    std::filesystem::path save_path() const { return data_dir_.path() / SaveGame::FILE_NAME; }
    std::filesystem::path backup_path() const { return SaveFile::backup_for(save_path()); }

    // The files the game kept aside, as found in the data folder.
    std::vector<std::filesystem::path> kept_aside() const
    {
        settle();
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(data_dir_.path())) {
            if (entry.path().filename().string().starts_with("tuckery_save.json.damaged-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::string read_whole(const std::filesystem::path& file) const
    {
        settle();
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void write_whole(const std::filesystem::path& file, std::string_view text)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
};

}  // namespace tuckery::testing
