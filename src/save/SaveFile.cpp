#include "save/SaveFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <mutex>
#include <new>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <cstdio>
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tuckery {
namespace {

std::filesystem::path with_suffix(std::filesystem::path file, std::string_view suffix)
{
    file += std::string(suffix);
    return file;
}

std::mutex flush_hook_mutex;
std::function<void()> flush_hook;

void before_flush()
{
    std::function<void()> hook;
    {
        const std::lock_guard lock(flush_hook_mutex);
        hook = flush_hook;
    }
    if (hook) {
        hook();
    }
}

// Beside the file that a write replaces.
constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
constexpr std::string_view BACKUP_SUFFIX = ".bak";

#if defined(_WIN32)

SaveFile::Contents read_contents(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        return {SaveFile::State::missing, {}};
    }
    if (ec || status.type() != std::filesystem::file_type::regular) {
        return {SaveFile::State::unreadable, {}};
    }
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        return {SaveFile::State::unreadable, {}};
    }
    if (size > SaveFile::MAX_BYTES) {
        return {SaveFile::State::too_large, {}};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        return {SaveFile::State::unreadable, {}};
    }
    return {SaveFile::State::text, std::move(text)};
}

bool write_fresh(std::filesystem::path& file, std::string_view text)
{
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::FILE* stream = _wfopen(file.c_str(), L"wbx");
    if (stream == nullptr) {
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
    before_flush();
    written = written && _commit(_fileno(stream)) == 0;
    written = std::fclose(stream) == 0 && written;
    if (!written) {
        std::filesystem::remove(file, ec);
    }
    return written;
}

bool link_or_copy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
}

void keep_backup(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(target, ec)) {
        link_or_copy(target, backup);
    }
}

bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

void sync_folder(const std::filesystem::path&) {}

#else

// Nothing, or the bytes of a regular file: a pipe or a device is never opened, so nothing
// can block on it.
SaveFile::Contents read_contents(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        return {absent ? SaveFile::State::missing : SaveFile::State::unreadable, {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {SaveFile::State::unreadable, {}};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > SaveFile::MAX_BYTES) {
        return {SaveFile::State::too_large, {}};
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {SaveFile::State::unreadable, {}};
    }
    SaveFile::Contents contents{SaveFile::State::unreadable, {}};
    // The path may have changed between the look and the open: judge what was opened.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        contents.state = SaveFile::State::text;
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got == 0) {
                break;
            }
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                contents.state = SaveFile::State::unreadable;
                break;
            }
            if (contents.text.size() + static_cast<std::size_t>(got) > SaveFile::MAX_BYTES) {
                contents.state = SaveFile::State::too_large;
                break;
            }
            contents.text.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (contents.state != SaveFile::State::text) {
        contents.text.clear();
    }
    return contents;
}

bool write_all(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t put = ::write(fd, text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

// A new file of our own at the path. Whatever sits there (a leftover, a link planted to
// redirect the write, a pipe, a device) is unlinked, never followed or opened. When it cannot
// be unlinked (a folder), a new unique name beside it is taken instead.
int create_fresh(std::filesystem::path& file)
{
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        ::unlink(file.c_str());
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
        return fd;
    }
    std::string unique = file.string() + "-XXXXXX";
    const int unique_fd = ::mkstemp(unique.data());
    if (unique_fd >= 0) {
        file = unique;
    }
    return unique_fd;
}

// Writes the whole text to a new file and flushes it to disk; nothing is left of a failure.
// The path becomes the name actually used.
bool write_fresh(std::filesystem::path& file, std::string_view text)
{
    const int fd = create_fresh(file);
    if (fd < 0) {
        return false;
    }
    // A rename only protects the old text if the new one has reached the disk before it.
    bool written = write_all(fd, text);
    before_flush();
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(file.c_str());
    }
    return written;
}

// A second name for the same bytes, so keeping them costs no copy. A folder that cannot hold
// two names for a file gets a copy.
bool link_or_copy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::link(from.c_str(), to.c_str()) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    const SaveFile::Contents old = read_contents(from);
    if (old.state != SaveFile::State::text) {
        return false;
    }
    std::filesystem::path staged = with_suffix(to, TEMPORARY_SUFFIX);
    if (!write_fresh(staged, old.text)) {
        return false;
    }
    if (::rename(staged.c_str(), to.c_str()) != 0) {
        ::unlink(staged.c_str());
        return false;
    }
    return true;
}

// The file about to be replaced becomes the backup.
void keep_backup(const std::filesystem::path& target, const std::filesystem::path& backup)
{
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return;
    }
    if (::lstat(backup.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) {
        ::unlink(backup.c_str());
    }
    link_or_copy(target, backup);
}

bool rename_over(const std::filesystem::path& from, const std::filesystem::path& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A rename lives in the folder: until the folder reaches the disk, a power cut can undo it.
void sync_folder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

#endif

// Puts the file under a name that holds the stamp and that nothing uses yet, then flushes the
// folder; the new path, or nothing.
std::optional<std::filesystem::path> put_aside(const std::filesystem::path& file, std::string_view stamp,
                                               bool (*put)(const std::filesystem::path&, const std::filesystem::path&))
{
    try {
        const std::filesystem::path target = SaveFile::target_of(file);
        std::error_code ec;
        for (int attempt = 1; attempt < 100; ++attempt) {
            std::string suffix = ".damaged-" + std::string(stamp);
            if (attempt > 1) {
                suffix += "-" + std::to_string(attempt);
            }
            const std::filesystem::path aside = with_suffix(target, suffix);
            if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
                continue;
            }
            if (!put(target, aside)) {
                return std::nullopt;
            }
            sync_folder(target.parent_path());
            return aside;
        }
    } catch (...) {
    }
    return std::nullopt;
}

}  // namespace

void SaveFile::set_flush_hook(std::function<void()> hook)
{
    const std::lock_guard lock(flush_hook_mutex);
    flush_hook = std::move(hook);
}

SaveFile::Contents SaveFile::contents(const std::filesystem::path& file)
{
    try {
        return read_contents(file);
    } catch (...) {
        // Out of memory, or a path the system cannot take: nothing that could be read.
        return {State::unreadable, {}};
    }
}

std::optional<std::string> SaveFile::read(const std::filesystem::path& file)
{
    Contents read = contents(file);
    if (read.state != State::text) {
        return std::nullopt;
    }
    return std::move(read.text);
}

std::filesystem::path SaveFile::target_of(const std::filesystem::path& file)
{
    std::filesystem::path target = file;
    std::error_code ec;
    // A chain longer than the system's own limit is a loop: stop where it stands.
    for (int hop = 0; hop < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec)); ++hop) {
        const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            break;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target.lexically_normal();
}

std::filesystem::path SaveFile::temporary_for(const std::filesystem::path& file)
{
    return with_suffix(target_of(file), TEMPORARY_SUFFIX);
}

std::filesystem::path SaveFile::backup_for(const std::filesystem::path& file)
{
    return with_suffix(target_of(file), BACKUP_SUFFIX);
}

bool SaveFile::replace(const std::filesystem::path& file, std::string_view text, Backup backup)
{
    try {
        const std::filesystem::path target = target_of(file);
        // The user data folder need not exist before the game first writes into it.
        std::error_code ec;
        if (target.has_parent_path()) {
            std::filesystem::create_directories(target.parent_path(), ec);
        }
        // Beside the target, so the rename stays within its folder.
        std::filesystem::path temporary = with_suffix(target, TEMPORARY_SUFFIX);
        if (!write_fresh(temporary, text)) {
            return false;
        }
        if (backup == Backup::keep_previous) {
            keep_backup(target, with_suffix(target, BACKUP_SUFFIX));
        }
        if (!rename_over(temporary, target)) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
        sync_folder(target.parent_path());
        return true;
    } catch (...) {
        return false;
    }
}

std::optional<std::filesystem::path> SaveFile::move_aside(const std::filesystem::path& file, std::string_view stamp)
{
    return put_aside(file, stamp, rename_over);
}

std::optional<std::filesystem::path> SaveFile::copy_aside(const std::filesystem::path& file, std::string_view stamp)
{
    return put_aside(file, stamp, link_or_copy);
}

}  // namespace tuckery
