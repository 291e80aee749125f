#pragma once
// Whole-file reading and crash-safe replacing of the one file the game writes, with the
// previous good copy kept beside it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tuckery {

class SaveFile {
public:
    // A save above this size is no save the game wrote: it is read as damaged, never loaded.
    static constexpr std::uintmax_t MAX_BYTES = 16u * 1024u * 1024u;

    enum class State {
        missing,     // nothing at the path (a link to nothing counts as nothing)
        unreadable,  // something is there but cannot be read: no permission, an I/O error,
                     // a folder, a pipe or a device
        too_large,   // a regular file above MAX_BYTES
        text,        // read whole
    };
    struct Contents {
        State state = State::missing;
        std::string text;
    };
    static Contents contents(const std::filesystem::path& file);

    // The file's whole text; nothing unless it could be read whole.
    static std::optional<std::string> read(const std::filesystem::path& file);

    enum class Backup {
        keep_previous,  // the file being replaced becomes the backup
        leave,          // the backup stays as it is (the file being replaced is not worth keeping)
    };
    // Writes the text to a fresh temporary file beside the file, flushes it to disk and renames
    // it over the file, then flushes the folder, so a crash or power cut leaves the old text or
    // the new one, never half of one. Before the rename the old file becomes the backup: at
    // every instant there is a whole save or a whole backup. A file that is a symbolic link
    // stays one: the file it points to is replaced. A missing folder is made first. On any
    // failure the old file stays as it was and false is returned.
    static bool replace(const std::filesystem::path& file, std::string_view text,
                        Backup backup = Backup::keep_previous);

    // Moves the file out of the way under a name that holds the stamp and that nothing uses
    // yet; the new path, or nothing when it could not be moved.
    static std::optional<std::filesystem::path> move_aside(const std::filesystem::path& file, std::string_view stamp);
    // Keeps the file's bytes under such a name as well, leaving the file where it is.
    static std::optional<std::filesystem::path> copy_aside(const std::filesystem::path& file, std::string_view stamp);

    // Runs on the writing thread just before each new file is flushed to disk, in place of a
    // disk that stalls there: tests hold a write with it, benchmarks slow one. None by default.
    static void set_flush_hook(std::function<void()> hook);

    // The file that a write replaces: the path with its symbolic links followed.
    static std::filesystem::path target_of(const std::filesystem::path& file);
    // The temporary sibling used by replace.
    static std::filesystem::path temporary_for(const std::filesystem::path& file);
    // The previous good copy.
    static std::filesystem::path backup_for(const std::filesystem::path& file);
};

}  // namespace tuckery
