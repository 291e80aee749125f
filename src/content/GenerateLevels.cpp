/*
 * Runs the room generator against the level file on disk. The rooms already in the file are read
 * and passed to LevelGenerator, and the completed list goes to replace_file, which writes a staged
 * copy and renames it into place. Progress and totals go to the given stream, while a write
 * failure goes to the log and the exit code.
 */
#include "content/GenerateLevels.h"

#include "content/JsonArrayFile.h"
#include "content/LevelGenerator.h"
#include "core/Log.h"
#include "core/ResourceStore.h"

#include <fstream>
#include <string>
#include <system_error>

namespace tuckery {
namespace {

bool replace_file(const std::filesystem::path& file, const std::string& text)
{
    const std::filesystem::path staged = GenerateLevels::staging_path(file);
    std::error_code ec;
    {
        std::ofstream out(staged, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffered text, so a full disk shows in the stream state tested next.
        // It also releases the file before the rename.
        out.close();
        if (!out) {
            std::filesystem::remove(staged, ec);
            return false;
        }
    }
    std::filesystem::rename(staged, file, ec);
    if (ec) {
        std::filesystem::remove(staged, ec);
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path GenerateLevels::staging_path(const std::filesystem::path& file)
{
    std::filesystem::path staged = file;
    // The suffix is appended to the whole name, so levels.json becomes levels.json.tmp in the same
    // folder and the rename stays within it.
    staged += ".tmp";
    return staged;
}

int GenerateLevels::run(const std::filesystem::path& root, std::ostream& out)
{
    const std::string path(LevelGenerator::OUT);
    const std::filesystem::path file = root / path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);  // a failure shows when writing

    // A file that is missing or not an array is simply replaced.
    json kept = JsonArrayFile::parse(DirectoryStore(root).read(path)).array;
    out << "Existing levels: " << kept.size() << ", target: " << LevelGenerator::COUNT << '\n';

    LevelGenerator generator;
    // kept is moved away here, so its size has to be printed before this call.
    const LevelGenerator::Run run = generator.run(std::move(kept), [&out](int rooms, int attempts) {
        out << "Accepted " << rooms << " rooms after " << attempts << " attempts.\n";
    });

    if (!replace_file(file, Json::dump(run.rooms) + '\n')) {
        Log::error("Could not write " + path);
        return 1;
    }
    out << "Generated " << run.rooms.size() << " levels in " << run.attempts << " attempts -> " << path << '\n';
    out << "New rooms this run: " << run.new_rooms() << '\n';
    out << "Rejects: shape=" << run.rejected_shape << " ambiguous=" << run.rejected_ambiguous << '\n';
    return 0;
}

}  // namespace tuckery
