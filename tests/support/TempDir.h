/*
 * Gives a test a folder of its own for as long as the object lives, with write and read taking
 * paths relative to it.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace tuckery::testing {

class TempDir {
public:
    TempDir()
    {
        // The counter separates folders made within one process, the random number those of
        // processes running side by side.
        static std::atomic<int> counter{0};
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("tuckery-test-" + std::to_string(entropy()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir()
    {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes a file below the folder, creating its parents.
    std::filesystem::path write(std::string_view relative, std::string_view text) const
    {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::string read(std::string_view relative) const
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path source_dir() { return TUCKERY_SOURCE_DIR; }

}  // namespace tuckery::testing
