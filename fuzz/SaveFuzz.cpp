// Any bytes at all as the save file: the load must give a working document, a handful of
// everyday operations must keep it working, and what they write must load back the same.

#include "content/Daily.h"
#include "core/Clock.h"
#include "core/ResourceStore.h"
#include "save/SaveGame.h"
#include "save/Utf8Text.h"
#include "save/WorkingDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace {

using tuckery::SaveGame;

// The trap kills the process, so the fuzzer keeps the input that broke the rule; the message has
// to be printed before it.
void require(bool condition, std::string_view what)
{
    if (!condition) {
        // A string_view need not end in a null byte, so its length is passed as the precision.
        std::fprintf(stderr, "save fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
        __builtin_trap();
    }
}

void require_working(const SaveGame& save)
{
    // The helper answers with a description of the first thing wrong, and empty text means the
    // document is sound.
    const std::string problem = tuckery::testing::working_document_problem(save.document());
    require(problem.empty(), problem);
}

// Each worker its own folder, in memory when the system offers one: every write flushes to disk.
std::filesystem::path data_dir()
{
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    // The process id in the name keeps workers that run side by side from overwriting each other's
    // save file.
    const auto dir = base / ("tuckery-save-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Static because install() is given its address: the clock has to outlive this call and serve
    // every input that follows.
    static tuckery::ManualClock clock;
    // A fixed day makes a run repeatable: the daily key and the streak sums depend on the input
    // alone, not on when the fuzzer runs.
    clock.date = {2026, 12, 3, 4};
    clock.unix = 1796300000;
    tuckery::Clock::install(&clock);
    tuckery::ResourceStore::set_backend(std::make_shared<tuckery::DirectoryStore>(TUCKERY_SOURCE_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // Made on the first input and reused by the later ones, each of which replaces the save file
    // left by the one before.
    static const std::filesystem::path dir = data_dir();
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // SaveGame opens the folder.
    std::ofstream(dir / SaveGame::FILE_NAME, std::ios::binary | std::ios::trunc) << input;

    SaveGame save(dir);
    require_working(save);

    for (const auto& setting : tuckery::SaveDocument::DEFAULTS) {
        require(!save.get_setting(setting.key).is_null(), "a setting has no value");
    }
    require(save.get_setting("no_such_setting").is_null(), "an unknown setting has a value");

    // Cutting at 64 bytes can split a multi-byte character, and the input may be empty or no UTF-8
    // at all; the stored name must come out valid and not empty even so.
    save.set_player_name(input.substr(0, 64));
    const std::string name = save.player_name();
    require(!name.empty() && tuckery::Utf8Text::repaired(name) == name, "the name is not valid text");
    require(tuckery::Utf8Text::first_chars(name, SaveGame::NAME_MAX_CHARS) == name, "the name is too long");

    const int rooms = save.rooms_completed();
    save.complete_room("room-01", 1);
    // The loaded file may already list this room, so the count may stay as it was, but it must not
    // fall and must be at least one.
    require(save.rooms_completed() >= rooms && save.rooms_completed() >= 1, "the room was not recorded");
    save.record_guest_visit("pepper");

    const int best = save.best_streak();
    // The fuzzed history can make the call decline to count the room. Today must read as completed
    // either way, while the streak and the cap are checked only when it was counted.
    const bool counted = save.complete_daily(tuckery::Daily::today_key(), 42);
    require(save.daily_completed_today(), "today's daily room was not recorded");
    require(!counted || save.daily_streak() >= 1, "a counted daily room left no streak");
    require(save.best_streak() >= best, "the best streak fell");
    require(save.total_dailies() <= static_cast<int>(SaveGame::HISTORY_MAX_ENTRIES) || !counted,
            "the history outgrew its cap");

    save.event_progress();
    // The id comes from the event current under the fixed clock. The result is ignored: the claim
    // may be refused, but the document must still be working afterwards.
    save.claim_event(tuckery::Json::to_text(tuckery::Json::get(save.current_event(), "id")));
    save.achievements();
    require(save.is_theme_unlocked(save.theme_id()), "the wallpaper in use is locked");
    save.load_board("campaign");
    require_working(save);

    // Written and flushed before the second SaveGame reads the same folder, or the comparison
    // could meet an older file.
    save.save_game();
    save.flush();
    const SaveGame reloaded(dir);
    require_working(reloaded);
    require(reloaded.document() == save.document(), "the document did not load back the same");
    return 0;
}
