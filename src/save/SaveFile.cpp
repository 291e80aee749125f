#include "save/SaveFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tuckery {
namespace {

std::FILE* open_for_writing(const std::filesystem::path& file)
{
#if defined(_WIN32)
    return _wfopen(file.c_str(), L"wb");
#else
    return std::fopen(file.c_str(), "wb");
#endif
}

// A rename only protects the old text if the new one has reached the disk before it.
bool flush_to_disk(std::FILE* stream)
{
    if (std::fflush(stream) != 0) {
        return false;
    }
#if defined(_WIN32)
    return _commit(_fileno(stream)) == 0;
#else
    return fsync(fileno(stream)) == 0;
#endif
}

// Writes the whole text to a new file; a file that was begun but not finished is removed.
bool write_whole(const std::filesystem::path& file, std::string_view text)
{
    std::FILE* stream = open_for_writing(file);
    if (stream == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && flush_to_disk(stream);
    if (std::fclose(stream) == 0 && written) {
        return true;
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return false;
}

}  // namespace

std::optional<std::string> SaveFile::read(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

std::filesystem::path SaveFile::temporary_for(const std::filesystem::path& file)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool SaveFile::replace(const std::filesystem::path& file, std::string_view text)
{
    // The user data folder need not exist before the game first writes into it.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    const auto temporary = temporary_for(file);
    if (!write_whole(temporary, text)) {
        return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace tuckery
