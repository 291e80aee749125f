#pragma once
// The one stateful service: the save document in memory, loaded once at start, written whole
// to "tuckery_save.json" after every change, and announced through two signals. The writing is
// done by a thread of its own: a change is handed over and the caller goes on at once.

#include "collections/ProgressView.h"
#include "core/Json.h"
#include "core/Signal.h"
#include "core/Translatable.h"
#include "save/SaveDocument.h"
#include "save/SaveWriter.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuckery {

class SaveGame final : public ProgressView {
public:
    static constexpr std::string_view FILE_NAME = "tuckery_save.json";

    struct Theme {
        std::string_view id;
        std::string_view name;
        std::string_view background;  // base colour, six hex digits
        int rooms;                     // rooms completed needed
        int streak;                    // best daily streak needed
    };
    // The wallpapers, in the picker's order. "gold" follows the seven-day gift alone. The names
    // are English, translated where shown.
    static constexpr std::array<Theme, 5> THEMES = {{
        {"cream", QT_TRANSLATE_NOOP("Themes", "Cream"), "fbf1df", 0, 0},
        {"sage", QT_TRANSLATE_NOOP("Themes", "Sage"), "dce9df", 10, 0},
        {"rose", QT_TRANSLATE_NOOP("Themes", "Rose"), "f6dfdc", 0, 3},
        {"dusk", QT_TRANSLATE_NOOP("Themes", "Dusk"), "e4dfef", 20, 0},
        {"gold", QT_TRANSLATE_NOOP("Themes", "Gold"), "f7e7bc", 0, 0},
    }};
    // The wallpaper of that id, or nullptr for an id that names none.
    static const Theme* find_theme(std::string_view id);

    // Loads from data_dir at once. The newest live instance is the running service.
    explicit SaveGame(std::filesystem::path data_dir);
    ~SaveGame() override;
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    // The running service, or nullptr when none exists (tools, some tests).
    static SaveGame* instance();

    // --- The document and its file ---------------------------------------------------------
    // The document but for its saved boards, which live beside it (load_board).
    json& data() { return data_; }
    const json& data() const { return data_; }
    // The whole document as it is written, saved boards and all: made afresh at each call.
    json document() const;
    const std::filesystem::path& path() const { return path_; }
    // Replaces the document by the file's, repaired and migrated; a migrated one is written back.
    // Whatever was handed to the writer reaches the file first.
    void load_game();
    // Hands the whole document to the writer. A write that fails leaves the old file and
    // changes nothing but write_failing; while a failed write is not followed by a good one,
    // every change tries again. Of several changes waiting, only the newest is written.
    void save_game();
    // Returns once every change handed over is on disk or has failed, with write_failing and
    // its signal brought up to date. For quitting, going to the background, and tests.
    void flush();
    // How the writer's answers reach this thread without a flush: post runs its argument on this
    // thread soon (the app's event loop). Without one they wait for the next flush or load.
    using Post = std::function<void(std::function<void()>)>;
    void set_answer_post(Post post);
    // True from a write that failed until a write succeeds, as far as the writer's answers
    // have reached this thread: the progress lives only in memory.
    bool write_failing() const { return write_failing_; }
    // Where the last load kept a damaged save that left nothing to recover, so the game started
    // afresh; empty otherwise.
    const std::filesystem::path& kept_damaged_save() const { return kept_damaged_save_; }

    // --- Settings ---------------------------------------------------------------------------
    // The stored value, else the default, else null.
    json get_setting(std::string_view key) const;
    // Stored as given: the clamps belong to the load.
    void set_setting(std::string_view key, const json& value);

    // --- Saved boards, one per mode ("campaign", "daily", "free") -----------------------------
    using BoardMaker = SaveWriter::BoardMaker;
    void save_board(std::string_view mode, const json& snapshot);
    // The same, taking over a snapshot made for the call instead of copying it.
    void save_board(std::string_view mode, json&& snapshot);
    // The same, with the snapshot made only where it is needed (on the writer's thread for the
    // file): the board in play hands over its state so, and a move never waits for its JSON.
    void save_board(std::string_view mode, BoardMaker make);
    json load_board(std::string_view mode) const;
    void clear_board(std::string_view mode);

    // --- Campaign progress ------------------------------------------------------------------
    bool is_guest_unlocked(std::string_view guest_id) const override;
    // Records a solved room; the id of a newly checked-in guest, or "".
    std::string complete_room(std::string_view room_id, int room_number);
    int unlocked_count(const json& guests) const;
    int rooms_completed() const override;
    int record_guest_visit(std::string_view id);
    int guest_visits(std::string_view id) const;
    int story_line_count(std::string_view id) const;

    // --- Daily record and the seven-day gift --------------------------------------------------
    json& daily_data();
    int daily_streak() const;
    int best_streak() const override;
    bool daily_completed_today() const;
    // Whether the completion counted: key must be today's and not counted yet.
    bool complete_daily(std::string_view key, int seconds = 0);
    json daily_entries() const;
    std::vector<std::string> daily_history() const;
    int total_dailies() const;
    json gift_claimed() const;
    bool claim_gift();

    // --- Hotel events ---------------------------------------------------------------------------
    const json& event_defs() const;
    int event_cycle_length() const;
    json current_event() const;
    json event_state(std::string_view id, int cycle) const;
    void record_daily_event_progress(std::string_view date_key);
    // Of the current event when id is empty.
    int event_progress(std::string_view id = "") const;
    bool event_claimable(std::string_view id) const;
    bool claim_event(std::string_view id);
    bool event_claimed(std::string_view id) const;
    std::vector<std::string> claimed_event_frames() const override;

    // --- Achievements, computed at each call ----------------------------------------------------
    json achievements() const;

    // --- Profile: look, name and id, wallpapers, reset ------------------------------------------
    std::string selected_frame() const;
    std::string selected_avatar() const;
    void select_frame(std::string_view id);
    void select_avatar(std::string_view id);
    void apply_profile(std::string_view avatar_id, std::string_view frame_id);
    std::string player_name() const;
    // Trimmed, then cut to 18 characters; blank becomes "Innkeeper".
    void set_player_name(std::string_view value);
    std::string player_id() const;
    bool is_theme_unlocked(std::string_view id) const;
    // The wallpaper in use: the chosen one while it is unlocked, else "cream".
    std::string theme_id() const;
    void select_theme(std::string_view id);
    // Wipes campaign progress, saved boards and events; keeps settings, daily record and identity.
    void reset_progress();

    static constexpr std::size_t NAME_MAX_CHARS = 18;
    static constexpr std::size_t HISTORY_MAX_ENTRIES = 60;
    static constexpr int EVENT_GOAL = 3;

    Signal settings_changed;
    Signal progress_changed;
    // Emitted when write_failing changes.
    Signal write_state_changed;
    // Emitted after both others when a save that could not be read at the load was found
    // readable and loaded in place of what was played meanwhile: a screen that holds more than
    // those two refresh (the board in play) takes the loaded document up.
    Signal reloaded;

private:
    // The damaged save's replacement: the backup's document when it holds one, else nothing
    // (and the damaged file is moved aside).
    std::optional<json> _recover_damaged(SaveWriter::FileState& state);
    // The document to load from a save that parses: the backup's when the save's progress needs
    // repairs and the backup's does not, else the save's own.
    std::optional<json> _recover_earned(SaveDocument::Parsed stored, SaveWriter::FileState& state);
    void _put_back(const std::string& backup_text, SaveWriter::FileState& state);
    // On the writer's thread: an answer waits, to be taken on this one.
    void _answer_waits();
    void _post_delivery();
    void _take_answer();
    void _set_write_failing(bool failing);
    // Hands the document over, then tells the listeners.
    void _announce_progress();
    const json& _section(std::string_view key) const;
    json& _object(std::string_view key);
    json& _array(std::string_view key);
    const json& _daily() const;
    int _count_in_daily(std::string_view key) const;
    int _current_cycle() const;
    // Counts a daily room for the current event in memory; whether anything changed.
    bool _count_event_day(std::string_view date_key);
    static std::optional<int> _day_of(std::string_view key);

    std::filesystem::path path_;
    std::filesystem::path kept_damaged_save_;
    json data_;
    SaveWriter::Boards boards_;
    bool write_failing_ = false;

    std::mutex post_mutex_;
    Post post_;
    // Lets a delivery posted before this service ended find it gone.
    std::shared_ptr<SaveGame*> self_ = std::make_shared<SaveGame*>(this);

    // Last, so that it ends first: what it finishes writing still finds everything above.
    SaveWriter writer_;
};

}  // namespace tuckery
