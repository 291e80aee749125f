#pragma once
// The level generator's command: keeps the rooms the level file holds, appends new ones up to
// the campaign's count, writes the file and reports on a stream.

#include <filesystem>
#include <ostream>

namespace tuckery {

class GenerateLevels {
public:
    // root is the resource store's folder. Returns the exit code: 0, or 1 (with one logged
    // error, no summary and the old file untouched) when the file cannot be written.
    static int run(const std::filesystem::path& root, std::ostream& out);

    // The new text is written here first and then renamed over the file, so a failed write
    // never leaves half a file behind.
    static std::filesystem::path staging_path(const std::filesystem::path& file);
};

}  // namespace tuckery
