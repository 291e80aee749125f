/*
 * Keeps the player's progress in memory as one JSON document, data_, with the saved boards apart
 * in boards_, and answers the game's questions from both. A load judges the stored file, turns to
 * the backup or a fresh document where needed, and tells the writer how to treat what is on disk.
 * Methods that change progress edit data_ or boards_, hand both to the writer, and then emit a
 * signal where listeners must know. The writer's results come back through the answer post to
 * _take_answer, which may load the file again. The post and self_ are guarded by post_mutex_;
 * data_ and boards_ have no lock here, so their users share one thread.
 */
#include "save/SaveGame.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "collections/Guests.h"
#include "content/Daily.h"
#include "core/Clock.h"
#include "save/HotelEvents.h"
#include "save/SaveDocument.h"
#include "save/SaveFile.h"
#include "save/StoredProgress.h"
#include "save/Utf8Text.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace tuckery {
namespace {

SaveGame* running = nullptr;

// The kind is checked first because get<bool> throws on other kinds; a stored 1 or "true" counts
// as false.
bool is_true(const json& value) { return value.is_boolean() && value.get<bool>(); }

// Counters read from a file may already sit at the top of the range.
int plus_one(int value) { return value == INT_MAX ? value : value + 1; }

// A section that is no array holds nothing, and entries of other kinds are passed over, as get_ref
// would throw on them.
bool holds_text(const json& list, std::string_view text)
{
    return list.is_array() && std::any_of(list.begin(), list.end(), [text](const json& entry) {
               return entry.is_string() && entry.get_ref<const std::string&>() == text;
           });
}

// The date of a history entry, whichever form it has.
std::string entry_date(const json& entry)
{
    // complete_daily writes objects with "date" and "seconds"; a bare date text is accepted as
    // well.
    return entry.is_object() ? Json::to_text(Json::get(entry, "date")) : Json::to_text(entry);
}

// The history entry of a date, or the end.
template <class History>
auto entry_of(History& history, std::string_view key)
{
    return std::find_if(history.begin(), history.end(), [key](const json& entry) { return entry_date(entry) == key; });
}

// At least one day, so that each event takes up room in the cycle: a stored 0 or -4 becomes 1.
int duration_days(const json& definition)
{
    return std::max(1, Json::to_int(Json::get(definition, "duration_days"), 3));
}

// Days before 1970 still fall into a cycle and a position, the way the rotation runs on.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }

int today() { return Daily::day_number(Daily::today_key()); }

// The previous good copy beside the save, as far as it can be read.
struct KeptBackup {
    std::string text;
    SaveDocument::Parsed parsed;
};

// Returns the raw text along with its parse, because _put_back writes those same bytes to the
// save. A backup that is missing, unreadable or too large gives no document, so callers need to
// test just parsed.document.
KeptBackup kept_backup(const std::filesystem::path& save)
{
    SaveFile::Contents read = SaveFile::contents(SaveFile::backup_for(save));
    if (read.state != SaveFile::State::text) {
        return {};
    }
    // Parsed before the text is moved out below, since parse works on a view of it.
    SaveDocument::Parsed parsed = SaveDocument::parse(read.text);
    return {std::move(read.text), std::move(parsed)};
}

// What a stored save holds of the player's progress; a member named twice lost a value.
StoredProgress::Standing standing_of(const SaveDocument::Parsed& stored)
{
    // The caller must have checked that the document is there: without duplicate keys it is
    // dereferenced here.
    return stored.duplicate_keys ? StoredProgress::Standing::damaged : StoredProgress::of(*stored.document);
}

// When a damaged save was found, as part of the name it is kept under.
std::string stamp_now()
{
    const Clock& clock = Clock::now();
    const CivilDate date = clock.local_date();
    const int seconds = clock.local_seconds_of_day();
    char stamp[32];
    // Second 45296 of the day gives 45296 / 3600 = 12, 754 % 60 = 34 and 45296 % 60 = 56, so the
    // stamp ends in "-123456".
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", date.year, date.month, date.day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return stamp;
}

}  // namespace

SaveGame::SaveGame(std::filesystem::path data_dir)
    : path_(std::move(data_dir) / FILE_NAME), writer_(path_, [this] { _answer_waits(); })
{
    try {
        load_game();
    } catch (...) {
        // Out of memory on a hostile file: start afresh. The load left the stored file kept, so
        // nothing is written over it.
        data_ = SaveDocument::_default_data();
        // The load may have stopped after filling some of the boards; they must not join the fresh
        // document.
        boards_.clear();
    }
    running = this;
}

SaveGame::~SaveGame()
{
    // A newer service may have taken over the pointer; the end of an older one must leave it
    // alone.
    if (running == this) {
        running = nullptr;
    }
    // The writer still finishes what is waiting; nobody is told any more.
    const std::lock_guard lock(post_mutex_);
    // Under the lock, the writer's callback has either finished posting or finds no post. Dropping
    // self_ then makes deliveries that are already queued do nothing.
    post_ = nullptr;
    self_.reset();
}

SaveGame* SaveGame::instance() { return running; }

// --- The document and its file -------------------------------------------------------------

json SaveGame::document() const
{
    // data_ carries no boards while the game runs, so each maker is run here to put its board back
    // under "saved_boards".
    json whole = data_;
    json& boards = whole["saved_boards"] = json::object();
    for (const auto& [mode, maker] : boards_) {
        boards[mode] = (*maker)();
    }
    return whole;
}

// Runs at construction and again when the writer reports the file readable. It replaces data_ and
// boards_ as a whole, so a reference obtained earlier, such as the one from daily_data, must not
// be used afterwards.
void SaveGame::load_game()
{
    // What was handed over reaches the file first. Until the file has been judged, it is kept:
    // a load cut short must not let a write replace it.
    writer_.flush();
    SaveWriter::FileState state;
    state.keep_stored = true;
    writer_.reset(state);
    // This changes the state that is handed over at the end. An exception before that second reset
    // leaves the writer with the protection set above.
    state.keep_stored = false;
    state.stamp = stamp_now();
    kept_damaged_save_.clear();
    std::optional<json> document;
    SaveFile::Contents stored = SaveFile::contents(path_);
    switch (stored.state) {
    // The document stays empty and SaveDocument::load starts afresh; the backup is not consulted
    // for a missing save.
    case SaveFile::State::missing:
        break;
    case SaveFile::State::unreadable:
        // It may hold the player's progress: play on from memory, write nothing over it.
        state.keep_stored = true;
        break;
    case SaveFile::State::text: {
        SaveDocument::Parsed parsed = SaveDocument::parse(stored.text);
        // Text that gives no JSON object goes the same way as a file that is too large; an object
        // is still judged for the progress it holds.
        document = parsed.document ? _recover_earned(std::move(parsed), state) : _recover_damaged(state);
        break;
    }
    case SaveFile::State::too_large:
        document = _recover_damaged(state);
        break;
    }
    SaveDocument::Loaded loaded = SaveDocument::load(std::move(document));
    data_ = std::move(loaded.document);
    boards_.clear();
    // A loaded board becomes a maker that returns it, so later code need not tell it from a board
    // saved during play.
    for (auto& [mode, board] : data_["saved_boards"].items()) {
        boards_[mode] = std::make_shared<const BoardMaker>([board = std::move(board)] { return board; });
    }
    // The boards were moved out above, so what is left under this key is of no use; document()
    // builds the section anew.
    data_.erase("saved_boards");
    // The writer must know the state of the file before save_game below hands it anything to
    // write.
    writer_.reset(std::move(state));
    if (loaded.migrated) {
        save_game();
    }
}

// For a save with nothing usable in it. Any backup that parses is taken, without judging its
// standing, as there is no stored document to weigh it against. Without one the file is moved out
// of the way, and the empty result leads to a fresh document.
std::optional<json> SaveGame::_recover_damaged(SaveWriter::FileState& state)
{
    KeptBackup backup = kept_backup(path_);
    if (backup.parsed.document) {
        _put_back(backup.text, state);
        return std::move(backup.parsed.document);
    }
    if (const auto aside = SaveFile::move_aside(path_, state.stamp)) {
        kept_damaged_save_ = *aside;
    } else {
        // The damaged file still sits at the save's path, which the writer has to know before it
        // replaces anything there.
        state.damaged_in_place = true;
    }
    return std::nullopt;
}

// Chooses between a save that parsed and its backup. A whole save is used at once; otherwise a
// whole backup replaces it. With a damaged save and no whole backup, the save is copied aside and
// its own document goes on to be repaired by the load.
std::optional<json> SaveGame::_recover_earned(SaveDocument::Parsed stored, SaveWriter::FileState& state)
{
    const StoredProgress::Standing standing = standing_of(stored);
    if (standing == StoredProgress::Standing::whole) {
        return std::move(stored.document);
    }
    // A backup that holds the progress whole wins, at most one change older.
    KeptBackup backup = kept_backup(path_);
    // The document is tested first because standing_of may dereference it.
    const bool backup_whole = backup.parsed.document && standing_of(backup.parsed) == StoredProgress::Standing::whole;
    // The save is kept aside first: neither the backup's return nor the writes of a repaired
    // document can then cost what it held.
    if (backup_whole || standing == StoredProgress::Standing::damaged) {
        SaveFile::copy_aside(path_, state.stamp);
    }
    if (!backup_whole) {
        return std::move(stored.document);
    }
    _put_back(backup.text, state);
    return std::move(backup.parsed.document);
}

// Backup::leave matters here: keeping the previous file would put the bad save over the very
// backup being restored. If replace fails, the bad save is still at the path while memory holds
// the backup's document, and the flag records that.
void SaveGame::_put_back(const std::string& backup_text, SaveWriter::FileState& state)
{
    // Until the save is replaced, it must never become the backup.
    state.backup_is_the_copy = !SaveFile::replace(path_, backup_text, SaveFile::Backup::leave);
}

// Success or failure is not known on return; it arrives later in _take_answer. Each maker is const
// and save_board puts a new one in its place, so a maker the writer still holds does not change.
void SaveGame::save_game() { writer_.hand_over(data_, boards_); }

// Takes the answer on the calling thread without waiting for a posted delivery. This can reload
// the document and emit signals before flush returns.
void SaveGame::flush()
{
    writer_.flush();
    _take_answer();
}

void SaveGame::set_answer_post(Post post)
{
    const std::lock_guard lock(post_mutex_);
    post_ = std::move(post);
    // An answer may already wait from before: the first delivery takes it.
    _post_delivery();
}

void SaveGame::_answer_waits()
{
    const std::lock_guard lock(post_mutex_);
    _post_delivery();
}

// The caller holds post_mutex_, and may be on the writer's thread. The post should therefore queue
// the delivery for the thread that uses this object: _take_answer changes data_ without a lock,
// and its reload flushes the writer, whose callback needs this same mutex.
void SaveGame::_post_delivery()
{
    if (post_ && self_) {
        // The weak pointer lets a delivery outlive the service. Locking it keeps the pointer's
        // cell alive, not the service itself, so deliveries must run on the thread that destroys
        // the service.
        post_([alive = std::weak_ptr<SaveGame*>(self_)] {
            if (const std::shared_ptr<SaveGame*> self = alive.lock()) {
                (*self)->_take_answer();
            }
        });
    }
}

void SaveGame::_take_answer()
{
    const std::optional<SaveWriter::Outcome> outcome = writer_.take_answer();
    // A delivery may come too late, for instance when flush has already taken the answer.
    if (!outcome) {
        return;
    }
    switch (*outcome) {
    case SaveWriter::Outcome::written:
        _set_write_failing(false);
        break;
    case SaveWriter::Outcome::failed:
        _set_write_failing(true);
        break;
    case SaveWriter::Outcome::readable_again:
        // The stored progress outweighs what was played over a fresh document meanwhile; it is on
        // disk as it is in memory now, and the screens are told.
        load_game();
        // Signals follow the reload, so a listener that reads the service sees the stored
        // progress.
        _set_write_failing(false);
        settings_changed.emit();
        progress_changed.emit();
        reloaded.emit();
        break;
    }
}

void SaveGame::_set_write_failing(bool failing)
{
    // Several failed writes in a row tell the listeners once; the next success tells them once
    // more.
    if (failing != write_failing_) {
        write_failing_ = failing;
        write_state_changed.emit();
    }
}

void SaveGame::_announce_progress()
{
    // Handed over before the signal, so a listener that throws cannot keep the change from the
    // writer.
    save_game();
    progress_changed.emit();
}

const json& SaveGame::_section(std::string_view key) const { return Json::get(data_, key); }

// For writing: a missing section, or one of another kind, is replaced by an empty object in data_.
// Readers use _section instead, which changes nothing.
json& SaveGame::_object(std::string_view key)
{
    json& section = data_[std::string(key)];
    if (!section.is_object()) {
        section = json::object();
    }
    return section;
}

json& SaveGame::_array(std::string_view key)
{
    json& section = data_[std::string(key)];
    if (!section.is_array()) {
        section = json::array();
    }
    return section;
}

// --- Settings --------------------------------------------------------------------------------

json SaveGame::get_setting(std::string_view key) const
{
    // A stored value wins whatever its kind, as neither this nor set_setting checks kinds. A key
    // with no stored value and no default gives null.
    const json& settings = _section("settings");
    if (settings.is_object()) {
        const auto stored = settings.find(key);
        if (stored != settings.end()) {
            return *stored;
        }
    }
    const json* fallback = SaveDocument::default_setting(key);
    return fallback ? *fallback : json();
}

// Saves and signals even when the value is the one already stored.
void SaveGame::set_setting(std::string_view key, const json& value)
{
    _object("settings")[std::string(key)] = value;
    save_game();
    settings_changed.emit();
}

// --- Saved boards ----------------------------------------------------------------------------

void SaveGame::save_board(std::string_view mode, const json& snapshot) { save_board(mode, json(snapshot)); }

void SaveGame::save_board(std::string_view mode, json&& snapshot)
{
    // The board is copied out at each call, not moved, because a maker can be run many times: by
    // load_board, by document and for writes.
    save_board(mode, [board = std::move(snapshot)] { return board; });
}

// The maker is stored without being run. It must own what it uses and keep giving the same board,
// since it may run long after the game has moved on.
void SaveGame::save_board(std::string_view mode, BoardMaker make)
{
    boards_[std::string(mode)] = std::make_shared<const BoardMaker>(std::move(make));
    save_game();
}

json SaveGame::load_board(std::string_view mode) const
{
    const auto stored = boards_.find(mode);
    if (stored == boards_.end()) {
        return json::object();
    }
    // A maker whose result is no object counts as no board, so callers get an object in every
    // case.
    json board = (*stored->second)();
    return board.is_object() ? board : json::object();
}

void SaveGame::clear_board(std::string_view mode)
{
    // Looked up first and erased by iterator, as the standard maps take no string_view key in
    // erase before C++23.
    if (const auto stored = boards_.find(mode); stored != boards_.end()) {
        boards_.erase(stored);
    }
    save_game();
}

// --- Campaign progress -----------------------------------------------------------------------

bool SaveGame::is_guest_unlocked(std::string_view guest_id) const
{
    // An id that Guests does not know stays locked, even if the stored list names it. A guest with
    // unlock_room 0 needs no entry in that list.
    const json guest = Guests::by_id(guest_id);
    if (guest.empty()) {
        return false;
    }
    return Json::to_int(Json::get(guest, "unlock_room"), 0) == 0 || holds_text(_section("unlocked_guests"), guest_id);
}

// Returns the guest who checks in with this solve, or an empty text when there is none or the
// guest was already there. Solving a room again adds nothing to the lists but still saves and
// signals.
std::string SaveGame::complete_room(std::string_view room_id, int room_number)
{
    json& rooms = _array("completed_rooms");
    if (!holds_text(rooms, room_id)) {
        rooms.push_back(std::string(room_id));
    }
    // The highest room reached: solving room 5 after room 12 leaves 12.
    data_["last_room"] = std::max(Json::to_int(_section("last_room"), 0), room_number);

    std::string checked_in;
    // Room 0 is no room: residents are checked in from the start, never by a solve.
    if (room_number >= 1) {
        const std::string guest_id = Json::to_text(Json::get(Guests::for_room(room_number), "id"));
        json& guests = _array("unlocked_guests");
        if (!guest_id.empty() && !holds_text(guests, guest_id)) {
            guests.push_back(guest_id);
            checked_in = guest_id;
        }
    }
    _announce_progress();
    return checked_in;
}

int SaveGame::unlocked_count(const json& guests) const
{
    if (!guests.is_array()) {
        return 0;
    }
    return static_cast<int>(std::count_if(guests.begin(), guests.end(), [this](const json& guest) {
        return is_guest_unlocked(Json::to_text(Json::get(guest, "id")));
    }));
}

int SaveGame::rooms_completed() const
{
    const json& rooms = _section("completed_rooms");
    // complete_room adds an id once, so replays do not raise this count.
    return rooms.is_array() ? static_cast<int>(rooms.size()) : 0;
}

// An empty, unknown or locked id changes nothing and gives the stored count. A recorded visit is
// saved without progress_changed, so listeners are not told of it.
int SaveGame::record_guest_visit(std::string_view id)
{
    if (id.empty() || !is_guest_unlocked(id)) {
        return guest_visits(id);
    }
    json& note = _object("guest_notes")[std::string(id)];
    if (!note.is_object()) {
        note = json::object();
    }
    const int visits = plus_one(guest_visits(id));
    note["visits"] = visits;
    save_game();
    return visits;
}

int SaveGame::guest_visits(std::string_view id) const
{
    // Below zero only a damaged file can go.
    return std::max(0, Json::to_int(Json::get(Json::get(_section("guest_notes"), id), "visits"), 0));
}

int SaveGame::story_line_count(std::string_view id) const
{
    if (!is_guest_unlocked(id)) {
        return 0;
    }
    const int visits = guest_visits(id);
    // An unlocked guest shows one line even before the first visit: 0 to 2 visits give 1, 3 to 6
    // give 2, and 7 or more give 3.
    return visits >= 7 ? 3 : (visits >= 3 ? 2 : 1);
}

// --- Daily record and the seven-day gift ---------------------------------------------------

std::optional<int> SaveGame::_day_of(std::string_view key)
{
    // Day 0 is also the answer for a malformed key; only 1970-01-01 itself is day 0.
    const int day = Daily::day_number(key);
    if (day == 0 && key != Daily::key_from_day_number(0)) {
        return std::nullopt;
    }
    return day;
}

// For reading: a section of the wrong kind is answered by the defaults but left as it is in data_,
// whereas daily_data replaces it.
const json& SaveGame::_daily() const
{
    static const json fallback = SaveDocument::_default_daily();
    const json& daily = _section("daily");
    return daily.is_object() ? daily : fallback;
}

// The reference points into data_; a caller that changes it must call save_game itself.
json& SaveGame::daily_data()
{
    json& daily = data_["daily"];
    if (!daily.is_object()) {
        daily = SaveDocument::_default_daily();
    }
    return daily;
}

int SaveGame::daily_streak() const
{
    const auto last = _day_of(Json::to_text(Json::get(_daily(), "last_completed")));
    const int now = today();
    // A last completion after today means the clock is behind: the streak stands as stored.
    if (!last || *last < now - 1) {
        return 0;
    }
    return _count_in_daily("streak");
}

int SaveGame::best_streak() const { return _count_in_daily("best_streak"); }

int SaveGame::_count_in_daily(std::string_view key) const
{
    // A count below zero can only come from a damaged file; it means no streak.
    return std::max(0, Json::to_int(Json::get(_daily(), key), 0));
}

bool SaveGame::daily_completed_today() const
{
    const std::string key = Daily::today_key();
    if (Json::to_text(Json::get(_daily(), "last_completed")) == key) {
        return true;
    }
    // With the clock behind, today's room may be counted in the history alone.
    const json& history = Json::get(_daily(), "history");
    return history.is_array() && entry_of(history, key) != history.end();
}

// Accepts today's key alone, and each day once. A true result means the history, the streak where
// it applies, and the hotel event were updated together and saved.
bool SaveGame::complete_daily(std::string_view key, int seconds)
{
    if (key.empty() || key != Daily::today_key()) {
        return false;
    }
    json& daily = daily_data();
    const std::string last_key = Json::to_text(Json::get(daily, "last_completed"));
    if (last_key == key) {
        return false;
    }
    json& history = daily["history"];
    if (!history.is_array()) {
        history = json::array();
    }
    // Nothing is added to the history before this iterator is used, so it stays valid in both
    // branches below.
    const auto same_day = entry_of(history, key);
    json entry = {{"date", std::string(key)}, {"seconds", std::max(0, seconds)}};
    const int day = Daily::day_number(key);
    const auto last = _day_of(last_key);
    if (last && *last > day) {
        // The clock is behind the last completion (a dead battery, a time zone, a hand on the
        // settings): the day joins the history in its place, and the streak stands as it is.
        if (same_day != history.end()) {
            return false;
        }
        // Goes before the first later date, which keeps the history in order. Dates written year
        // first with fixed widths sort as text: 2024-05-02 lands between 2024-05-01 and
        // 2024-05-03.
        history.insert(std::find_if(history.begin(), history.end(),
                                    [key](const json& e) { return entry_date(e) > key; }),
                       std::move(entry));
    } else {
        // With a streak of 4 last completed on day 100, day 101 makes it 5 and day 102 starts
        // again at 1. A last date that cannot be read also starts at 1.
        const int streak = last && *last == day - 1 ? plus_one(_count_in_daily("streak")) : 1;
        daily["streak"] = streak;
        daily["last_completed"] = std::string(key);
        daily["best_streak"] = std::max(best_streak(), streak);
        // The history can hold today although last_completed does not say so; the entry is
        // replaced, so the day is not counted twice.
        if (same_day != history.end()) {
            *same_day = std::move(entry);
        } else {
            history.push_back(std::move(entry));
        }
    }
    // One cut, however long a damaged file made the history.
    if (history.size() > HISTORY_MAX_ENTRIES) {
        // The oldest entries sit at the front, so they are the ones cut: three too many removes
        // the first three.
        const auto excess = static_cast<std::ptrdiff_t>(history.size() - HISTORY_MAX_ENTRIES);
        history.erase(history.begin(), history.begin() + excess);
    }

    // Counted before the announcement, so that one save holds both the daily and the event's
    // progress.
    _count_event_day(key);
    _announce_progress();
    return true;
}

json SaveGame::daily_entries() const
{
    const json& history = Json::get(_daily(), "history");
    return history.is_array() ? history : json::array();
}

std::vector<std::string> SaveGame::daily_history() const
{
    std::vector<std::string> dates;
    const json& history = Json::get(_daily(), "history");
    if (history.is_array()) {
        for (const json& entry : history) {
            dates.push_back(entry_date(entry));
        }
    }
    return dates;
}

// Counts the entries still kept, so after a completion it is at most HISTORY_MAX_ENTRIES.
int SaveGame::total_dailies() const
{
    const json& history = Json::get(_daily(), "history");
    return history.is_array() ? static_cast<int>(history.size()) : 0;
}

json SaveGame::gift_claimed() const
{
    const json& gifts = _section("gift_claimed");
    return gifts.is_array() ? gifts : json::array();
}

bool SaveGame::claim_gift()
{
    json& gifts = _array("gift_claimed");
    // The best streak decides, so a player whose streak has since lapsed can still claim. The
    // entry in the list is what stops a second claim.
    if (best_streak() < 7 || holds_text(gifts, "7day")) {
        return false;
    }
    gifts.push_back("7day");
    _announce_progress();
    return true;
}

// --- Hotel events ------------------------------------------------------------------------------

const json& SaveGame::event_defs() const { return HotelEvents::all(); }

int SaveGame::event_cycle_length() const
{
    std::int64_t length = 0;
    for (const json& definition : event_defs()) {
        length += duration_days(definition);
    }
    // Never 0, even without events, because the cycle arithmetic divides by it. The sum is made in
    // 64 bits so it cannot overflow before the clamp.
    return static_cast<int>(std::clamp<std::int64_t>(length, 1, INT_MAX));
}

int SaveGame::_current_cycle() const { return static_cast<int>(floor_div(today(), event_cycle_length())); }

json SaveGame::current_event() const
{
    // Cycle and position from one reading of the clock, so both name the same day.
    const std::int64_t length = event_cycle_length();
    const std::int64_t day = today();
    // With a length of 9, day 20000 is position 2 of cycle 2222, since 2222 * 9 = 19998. Day -1
    // falls in cycle -1 at position 8, the last day of the cycle.
    const std::int64_t cycle = floor_div(day, length);
    const std::int64_t position = day - cycle * length;
    std::int64_t start = 0;
    for (const json& definition : event_defs()) {
        start += duration_days(definition);
        // start is now the first day after this event: with three events of 3 days, positions 0 to
        // 2 pick the first and 3 to 5 the second.
        if (position < start) {
            json event = definition;
            event["cycle"] = static_cast<int>(cycle);
            return event;
        }
    }
    return json::object();
}

// State stored under another cycle counts as none, so an event that comes round again starts from
// zero. The old state stays in data_ until a new one is written over it.
json SaveGame::event_state(std::string_view id, int cycle) const
{
    const json& stored = Json::get(_section("events"), id);
    if (stored.is_object() && Json::to_int(Json::get(stored, "cycle"), -1) == cycle) {
        json state = stored;
        if (state.contains("progress")) {
            state["progress"] = std::clamp(Json::to_int(state["progress"], 0), 0, EVENT_GOAL);
        }
        return state;
    }
    return {{"cycle", cycle}, {"progress", 0}, {"claimed", false}, {"last_date", ""}};
}

// Changes data_ without saving; the caller does that when the result is true. The last counted
// date is remembered, so complete_daily followed by record_daily_event_progress for the same day
// adds one step, not two.
bool SaveGame::_count_event_day(std::string_view date_key)
{
    const json event = current_event();
    const std::string id = Json::to_text(Json::get(event, "id"));
    if (id.empty()) {
        return false;
    }
    const int cycle = Json::to_int(Json::get(event, "cycle"));
    json state = event_state(id, cycle);
    if (Json::to_text(Json::get(state, "last_date")) == date_key) {
        return false;
    }
    state["cycle"] = cycle;
    state["last_date"] = std::string(date_key);
    state["progress"] = std::min(EVENT_GOAL, plus_one(Json::to_int(Json::get(state, "progress"), 0)));
    _object("events")[id] = std::move(state);
    return true;
}

void SaveGame::record_daily_event_progress(std::string_view date_key)
{
    if (_count_event_day(date_key)) {
        save_game();
    }
}

int SaveGame::event_progress(std::string_view id) const
{
    // An empty id asks for the event running today.
    const std::string event_id = id.empty() ? Json::to_text(Json::get(current_event(), "id")) : std::string(id);
    return Json::to_int(Json::get(event_state(event_id, _current_cycle()), "progress"), 0);
}

// The event need not be running any more: one that reached the goal earlier in this cycle can be
// claimed until the cycle ends.
bool SaveGame::event_claimable(std::string_view id) const
{
    const json state = event_state(id, _current_cycle());
    return Json::to_int(Json::get(state, "progress"), 0) >= EVENT_GOAL && !is_true(Json::get(state, "claimed"));
}

bool SaveGame::claim_event(std::string_view id)
{
    if (!event_claimable(id)) {
        return false;
    }
    json state = event_state(id, _current_cycle());
    state["claimed"] = true;
    _object("events")[std::string(id)] = std::move(state);
    _announce_progress();
    return true;
}

bool SaveGame::event_claimed(std::string_view id) const
{
    return is_true(Json::get(event_state(id, _current_cycle()), "claimed"));
}

std::vector<std::string> SaveGame::claimed_event_frames() const
{
    std::vector<std::string> frames;
    for (const json& definition : event_defs()) {
        const json& state = Json::get(_section("events"), Json::to_text(Json::get(definition, "id")));
        if (is_true(Json::get(state, "claimed"))) {
            frames.push_back(Json::to_text(Json::get(definition, "reward_frame")));
        }
    }
    return frames;
}

// --- Achievements ------------------------------------------------------------------------------

json SaveGame::achievements() const
{
    // Worked out afresh from the stored progress at each call. After reset_progress the room
    // achievements are therefore lost, while those for streaks, dailies and the gift remain.
    const int rooms = rooms_completed();
    const int best = best_streak();
    return {
        {"first_room", rooms >= 1},
        {"ten_rooms", rooms >= 10},
        {"thirty_rooms", rooms >= 30},
        {"all_guests", unlocked_count(Guests::all()) >= 25},
        {"streak_3", best >= 3},
        {"streak_7", best >= 7},
        {"daily_10", total_dailies() >= 10},
        {"week_gift", holds_text(_section("gift_claimed"), "7day")},
    };
}

// --- Profile -------------------------------------------------------------------------------------

std::string SaveGame::selected_frame() const { return Json::to_text(_section("profile_frame"), "plain"); }

std::string SaveGame::selected_avatar() const { return Json::to_text(_section("avatar_id"), "crumb"); }

// Stores the id without asking whether the frame is unlocked; select_avatar and apply_profile do
// the same, so the caller has to check.
void SaveGame::select_frame(std::string_view id)
{
    data_["profile_frame"] = std::string(id);
    _announce_progress();
}

void SaveGame::select_avatar(std::string_view id)
{
    data_["avatar_id"] = std::string(id);
    _announce_progress();
}

// Sets both choices with one save and one signal, so listeners do not see the new avatar beside
// the old frame.
void SaveGame::apply_profile(std::string_view avatar_id, std::string_view frame_id)
{
    data_["avatar_id"] = std::string(avatar_id);
    data_["profile_frame"] = std::string(frame_id);
    _announce_progress();
}

std::string SaveGame::player_name() const
{
    // A file edited by hand is held to what the name field lets through.
    const json& stored = _section("player_name");
    // The cleaned name is just the answer; the stored one stays until set_player_name is called.
    // Another kind of value, or a name with nothing left, reads as the default.
    const std::string name =
        stored.is_string() ? Utf8Text::name(stored.get_ref<const std::string&>(), NAME_MAX_CHARS, false) : "";
    return name.empty() ? std::string(SaveDocument::DEFAULT_NAME) : name;
}

void SaveGame::set_player_name(std::string_view value)
{
    const std::string name = Utf8Text::name(value, NAME_MAX_CHARS, true);
    data_["player_name"] = name.empty() ? std::string(SaveDocument::DEFAULT_NAME) : name;
    _announce_progress();
}

std::string SaveGame::player_id() const { return Json::to_text(_section("player_id")); }

const SaveGame::Theme* SaveGame::find_theme(std::string_view id)
{
    const auto theme =
        std::find_if(THEMES.begin(), THEMES.end(), [id](const Theme& candidate) { return candidate.id == id; });
    return theme == THEMES.end() ? nullptr : &*theme;
}

bool SaveGame::is_theme_unlocked(std::string_view id) const
{
    const Theme* theme = find_theme(id);
    if (!theme) {
        return false;
    }
    // The seven-day gift opens this theme; its rooms and streak numbers are not looked at.
    if (theme->id == "gold") {
        return holds_text(_section("gift_claimed"), "7day");
    }
    // Both marks must be met. The best streak is used, so a broken streak does not lock a theme
    // again.
    return rooms_completed() >= theme->rooms && best_streak() >= theme->streak;
}

std::string SaveGame::theme_id() const
{
    // The player's own choice comes before the setting. A theme that is locked again, as after
    // reset_progress, reads as "cream", but the stored choice stays and returns once it is
    // unlocked.
    const std::string id = data_.contains("player_theme") ? Json::to_text(_section("player_theme"))
                                                          : Json::to_text(get_setting("theme"));
    return is_theme_unlocked(id) ? id : "cream";
}

void SaveGame::select_theme(std::string_view id)
{
    if (!is_theme_unlocked(id)) {
        return;
    }
    data_["player_theme"] = std::string(id);
    // Written directly, not through set_setting, so both places change in one save before either
    // signal goes out.
    _object("settings")["theme"] = std::string(id);
    save_game();
    settings_changed.emit();
    progress_changed.emit();
}

// Clears rooms, guests, boards, visits and events. The daily record, the claimed gift, the
// settings, the name and the player id stay.
void SaveGame::reset_progress()
{
    data_["completed_rooms"] = json::array();
    data_["unlocked_guests"] = json::array();
    data_["last_room"] = 0;
    boards_.clear();
    data_["guest_notes"] = json::object();
    data_["events"] = json::object();
    // Checked after the clearing above, because the unlock rules are given this object and must
    // see the progress as it now stands.
    if (!Frames::is_unlocked(selected_frame(), *this)) {
        data_["profile_frame"] = "plain";
    }
    if (!Avatars::is_unlocked(selected_avatar(), *this)) {
        data_["avatar_id"] = "crumb";
    }
    _announce_progress();
}

}  // namespace tuckery
