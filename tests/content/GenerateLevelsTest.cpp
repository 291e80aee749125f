/*
 * Runs the level generation command against throwaway folders and checks what a caller can
 * observe: the exit code, the printed report, the log and the bytes left on disk. Each test builds
 * a TempDir, prepares the level file's place where needed, and calls generate_in, which returns
 * code and report together. The shipped level file, read from the source tree, is the expected
 * result of a run that starts without usable rooms. Failure cases block the write in different
 * ways, then compare the file's place before and after the run.
 */
#include "content/GenerateLevels.h"

#include "CapturedLog.h"
#include "RoomChecks.h"
#include "content/LevelGenerator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace tuckery {
namespace {

namespace fs = std::filesystem;
using testing::CapturedLog;
using testing::TempDir;

// Relative on purpose: it is joined to the source tree for the shipped copy and to the temporary
// folder for the generated one.
constexpr const char* FILE_PATH = "data/levels.json";

// Reads in binary so that line endings reach the comparison untouched. A file that cannot be
// opened yields an empty string rather than an error, so a wrong source folder shows up as a text
// mismatch.
std::string shipped_text()
{
    std::ifstream in(testing::source_dir() / FILE_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
    int code = -1;
    std::string out;
};

Outcome generate_in(const TempDir& dir)
{
    std::ostringstream out;
    const int code = GenerateLevels::run(dir.path(), out);
    return {code, out.str()};
}

// The counters must add up: 30 accepted + 0 bad shapes + 40 ambiguous = 70 attempts. A progress
// line appears at each fifth accepted room. The comparison is exact, so a change in the
// generator's draws alters the attempt numbers here as well as the shipped file.
const std::string FIRST_RUN_OUTPUT =
    "Existing levels: 0, target: 30\n"
    "Accepted 5 rooms after 19 attempts.\n"
    "Accepted 10 rooms after 29 attempts.\n"
    "Accepted 15 rooms after 39 attempts.\n"
    "Accepted 20 rooms after 49 attempts.\n"
    "Accepted 25 rooms after 57 attempts.\n"
    "Accepted 30 rooms after 70 attempts.\n"
    "Generated 30 levels in 70 attempts -> data/levels.json\n"
    "New rooms this run: 30\n"
    "Rejects: shape=0 ambiguous=40\n";

TEST(GenerateLevels, WritesTheShippedFileIntoAnEmptyStore)
{
    const TempDir dir;
    const CapturedLog log;
    const Outcome outcome = generate_in(dir);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, FIRST_RUN_OUTPUT);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(dir.read(FILE_PATH), shipped_text());
    // A successful run must not leave its staging file beside the finished one.
    EXPECT_FALSE(fs::exists(GenerateLevels::staging_path(dir.path() / FILE_PATH)));
}

TEST(GenerateLevels, WritesTabIndentedJsonWithSortedKeys)
{
    const TempDir dir;
    ASSERT_EQ(generate_in(dir).code, 0);
    const std::string text = dir.read(FILE_PATH);
    // The opening text also fixes the first room's first clue as [1, 0], so it depends on the
    // generated rooms and not just on the formatting.
    EXPECT_TRUE(text.starts_with("[\n\t{\n\t\t\"clues\": [\n\t\t\t[\n\t\t\t\t1,\n\t\t\t\t0\n\t\t\t],\n"));
    // The first room's keys in ascending order, each on its own line two tabs in.
    const auto keys = {"\"clues\"", "\"id\"", "\"n\"", "\"regions\"", "\"solution\""};
    std::size_t at = 0;
    for (const char* key : keys) {
        // Searching from the previous key's position enforces the order: a key that appears only
        // earlier in the text is not found.
        const std::size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        // The three characters before the key must be a newline and two tabs, which rules out a
        // match nested deeper in the room.
        EXPECT_EQ(text.substr(found - 3, 3), "\n\t\t") << key;
        at = found;
    }
}

// The parameter is the text already in the level file: malformed or cut-off JSON, or valid JSON
// whose top level is not an array. The run must count no existing levels and still succeed.
class GenerateLevelsOverAnUnusableFile : public ::testing::TestWithParam<const char*> {};

TEST_P(GenerateLevelsOverAnUnusableFile, ReplacesItWithThirtyNewRooms)
{
    const TempDir dir;
    dir.write(FILE_PATH, GetParam());
    const Outcome outcome = generate_in(dir);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out, FIRST_RUN_OUTPUT);
    EXPECT_EQ(dir.read(FILE_PATH), shipped_text());
}

INSTANTIATE_TEST_SUITE_P(Texts, GenerateLevelsOverAnUnusableFile,
                         ::testing::Values("", "not json", "{\"rooms\": []}", "[{\"id\": \"room-01\""));

TEST(GenerateLevels, RewritesAFullFileWithoutAnAttempt)
{
    const TempDir dir;
    // With 30 rooms present nothing is generated, yet the file must survive the read and rewrite
    // byte for byte.
    dir.write(FILE_PATH, shipped_text());
    const Outcome outcome = generate_in(dir);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out,
              "Existing levels: 30, target: 30\n"
              "Generated 30 levels in 0 attempts -> data/levels.json\n"
              "New rooms this run: 0\n"
              "Rejects: shape=0 ambiguous=0\n");
    EXPECT_EQ(dir.read(FILE_PATH), shipped_text());
}

TEST(GenerateLevels, KeepsExistingRoomsAsReadAndAppendsTheRest)
{
    const TempDir dir;
    // Neither element is a complete room, and the second is not even an object. Both still count
    // towards the target of 30, so 28 rooms are added.
    dir.write(FILE_PATH, R"([{"id": "mine", "n": 8.0}, "not a room"])");
    const Outcome outcome = generate_in(dir);
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')), "Existing levels: 2, target: 30");
    EXPECT_NE(outcome.out.find("New rooms this run: 28\n"), std::string::npos);

    const json rooms = json::parse(dir.read(FILE_PATH));
    ASSERT_EQ(rooms.size(), 30u);
    EXPECT_EQ(rooms[0], json::parse(R"({"id": "mine", "n": 8.0})"));
    EXPECT_EQ(rooms[1], "not a room");
    // New ids come from the position in the array, not from a count of generated rooms: index 2
    // becomes room-03 although it is the first new room.
    EXPECT_EQ(Json::get(rooms[2], "id"), "room-03");
    EXPECT_EQ(Json::get(rooms[29], "id"), "room-30");
    EXPECT_TRUE(testing::is_campaign_room(rooms[2]));
}

TEST(GenerateLevels, CreatesTheDataFolder)
{
    const TempDir dir;
    // Removes the folder, if there is one, so that the run has to create it before it can write.
    fs::remove_all(dir.path() / "data");
    ASSERT_EQ(generate_in(dir).code, 0);
    EXPECT_TRUE(fs::is_regular_file(dir.path() / FILE_PATH));
}

// What the level file's place holds, as far as a failed run could have changed it.
std::string fingerprint(const fs::path& file)
{
    // A folder has no text of its own to read, so it gets a marker that tells it apart from an
    // empty or absent file.
    if (fs::is_directory(file)) {
        return "<folder>";
    }
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct UnwritableCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and contain no
    // spaces or punctuation.
    const char* name;
    // Prepares the store so that the level file cannot be replaced, even for root.
    std::function<void(const TempDir&)> block;
};

class GenerateLevelsUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(GenerateLevelsUnwritable, ExitsWithOneAndLeavesTheOldFileAsItWas)
{
    const TempDir dir;
    dir.write(FILE_PATH, R"([{"id": "old"}])");
    GetParam().block(dir);
    // Taken after the block is in place, because one of the blocks replaces the old file with a
    // folder.
    const std::string before = fingerprint(dir.path() / FILE_PATH);
    const CapturedLog log;

    const Outcome outcome = generate_in(dir);

    EXPECT_EQ(outcome.code, 1);
    // Must stop the test on a mismatch, since the next lines index the first entry.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, Log::Level::Error);
    EXPECT_EQ(log.entries[0].second, "Could not write data/levels.json");
    // Only the closing summary must be absent. The lines printed before the write is tried are not
    // checked here.
    EXPECT_EQ(outcome.out.find("Generated"), std::string::npos);
    EXPECT_EQ(outcome.out.find("New rooms"), std::string::npos);
    EXPECT_EQ(outcome.out.find("Rejects"), std::string::npos);
    EXPECT_EQ(fingerprint(dir.path() / FILE_PATH), before);
    // Asks for a regular file instead of mere existence, because one block leaves its own folder
    // at the staging path.
    EXPECT_FALSE(fs::is_regular_file(GenerateLevels::staging_path(dir.path() / FILE_PATH)));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, GenerateLevelsUnwritable,
    ::testing::Values(
        // A folder in the file's place: nothing can be renamed over it.
        UnwritableCase{"FolderInTheFilesPlace",
                       [](const TempDir& dir) {
                           fs::remove(dir.path() / FILE_PATH);
                           // The file inside keeps the folder non-empty, so a plain remove cannot
                           // clear the way either.
                           dir.write("data/levels.json/inside.txt", "kept");
                       }},
        // A folder where the new text is staged: it cannot be opened for writing.
        UnwritableCase{"StagingCannotBeOpened",
                       [](const TempDir& dir) {
                           const fs::path staged = GenerateLevels::staging_path(dir.path() / FILE_PATH);
                           // The inner folder makes the staging folder non-empty, so it cannot be
                           // cleared with a plain remove.
                           fs::create_directories(staged / "inside");
                       }},
        // A full disk: the staging file opens but the text does not fit.
        UnwritableCase{"DiskFull",
                       [](const TempDir& dir) {
                           // On Linux this device accepts being opened but fails each write with
                           // "no space left", so the error appears only once text is written out.
                           fs::create_symlink("/dev/full", GenerateLevels::staging_path(dir.path() / FILE_PATH));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuckery
