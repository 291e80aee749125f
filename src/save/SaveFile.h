#pragma once
// Whole-file reading and crash-safe replacing of the one file the game writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tuckery {

class SaveFile {
public:
    // The file's whole text; nothing when it is missing, not a regular file or unreadable.
    static std::optional<std::string> read(const std::filesystem::path& file);

    // Writes the text to a temporary file beside it, flushes that to disk and renames it over
    // the file, so a crash or power cut leaves the old text or the new one, never half of it.
    // A missing folder is made first. On any failure the old file stays as it was and false is
    // returned.
    static bool replace(const std::filesystem::path& file, std::string_view text);

    // The temporary sibling used by replace.
    static std::filesystem::path temporary_for(const std::filesystem::path& file);
};

}  // namespace tuckery
