/*
 * Turns save text into a complete document. parse reads the text and notes repeated keys; load
 * lays the stored members over a full set of defaults, repairs the sections in place and then
 * brings an older version number up to date. Members the defaults don't know are kept. The repairs
 * share the one document and depend on their order, as later steps index into sections that
 * earlier ones have made objects.
 */
#include "save/SaveDocument.h"

#include "core/Clock.h"
#include "core/TextHash.h"
#include "save/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tuckery {
namespace {

struct Clamp {
    std::string_view key;
    double lo;
    double hi;
};

// Each key must name a numeric entry of DEFAULTS, because the clamping step reads the setting as a
// double.
constexpr std::array<Clamp, 4> CLAMPS = {{
    {"hold_seconds", 0.1, 1.0},
    {"music_volume", 0.0, 1.0},
    {"sfx_volume", 0.0, 1.0},
    {"ui_scale", 1.0, 1.3},
}};

// A default that is neither boolean nor text is taken for a number. Integers and floats count
// alike, so a stored 1 is accepted where the default is 0.7, but null never matches.
bool same_kind(const json& value, const json& default_value)
{
    if (default_value.is_boolean()) {
        return value.is_boolean();
    }
    if (default_value.is_string()) {
        return value.is_string();
    }
    return value.is_number();
}

bool is_filled_text(const json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

// Anything but a string counts as blank, so a mistyped name is replaced just like an empty one.
bool is_blank_text(const json& value)
{
    return !value.is_string() || Utf8Text::is_blank(Utf8Text::repaired(value.get_ref<const std::string&>()));
}

// Builds the document as the library's own parser does, and notes any member named twice in
// one object, which that parser drops without a word.
class DuplicateWatch {
public:
    // The false turns exceptions off in the wrapped parser, so malformed text makes sax_parse
    // return false instead of throwing.
    explicit DuplicateWatch(json& result) : dom_(result, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const json::string_t& text) { return dom_.number_float(value, text); }
    bool string(json::string_t& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size)
    {
        // Each open object has its own set of names, so a name used in both a parent and its child
        // is no duplicate.
        keys_.emplace_back();
        return deeper() && dom_.start_object(size);
    }
    bool key(json::string_t& key)
    {
        // The insert stands before the || so that it runs for each key, even once a duplicate has
        // been found.
        duplicate_keys_ = !keys_.back().insert(key).second || duplicate_keys_;
        return dom_.key(key);
    }
    bool end_object()
    {
        keys_.pop_back();
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t size) { return deeper() && dom_.start_array(size); }
    bool end_array()
    {
        --depth_;
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error)
    {
        return dom_.parse_error(position, token, error);
    }

    bool duplicate_keys() const { return duplicate_keys_; }

private:
    // Objects and arrays count towards the same depth. Nesting of exactly MAX_DEPTH passes; one
    // level more returns false, which stops the parse and makes it fail.
    bool deeper() { return ++depth_ <= Json::MAX_DEPTH; }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    std::vector<std::set<std::string, std::less<>>> keys_;
    int depth_ = 0;
    bool duplicate_keys_ = false;
};

// Indexing a missing key inserts null, which is no object, so absent and mistyped sections both
// end up as empty objects.
void ensure_object(json& document, const char* key)
{
    if (!document[key].is_object()) {
        document[key] = json::object();
    }
}

}  // namespace

// Each value also fixes the kind a stored setting must have. A setting added here is filled in for
// saves that lack it, with no further code.
const std::array<SaveDocument::Setting, 15> SaveDocument::DEFAULTS = {{
    {"patterns", true},
    {"show_timer", true},
    {"reduce_motion", false},
    {"hold_seconds", 0.35},
    {"double_tap_place", true},
    {"music", true},
    {"music_volume", 0.7},
    {"sfx", true},
    {"sfx_volume", 0.8},
    {"difficulty", "normal"},
    {"theme", "cream"},
    {"ui_scale", 1.0},
    {"haptics", true},
    {"explain_hints", false},
    {"clear_text", false},
}};

json SaveDocument::default_settings()
{
    json settings = json::object();
    for (const auto& setting : DEFAULTS) {
        settings[std::string(setting.key)] = setting.value;
    }
    return settings;
}

// The pointer leads into DEFAULTS itself, so it stays good after the call; an unknown key gives
// nullptr.
const json* SaveDocument::default_setting(std::string_view key)
{
    const auto it = std::find_if(DEFAULTS.begin(), DEFAULTS.end(), [key](const Setting& s) { return s.key == key; });
    return it == DEFAULTS.end() ? nullptr : &it->value;
}

json SaveDocument::_default_daily()
{
    return {{"last_completed", ""}, {"streak", 0}, {"best_streak", 0}, {"history", json::array()}};
}

json SaveDocument::_default_data()
{
    return {
        {"version", VERSION},
        {"completed_rooms", json::array()},
        {"unlocked_guests", json::array()},
        {"guest_notes", json::object()},
        {"events", json::object()},
        {"settings", default_settings()},
        {"last_room", 0},
        {"daily", _default_daily()},
        {"profile_frame", "plain"},
        {"avatar_id", "crumb"},
        {"player_name", DEFAULT_NAME},
        {"player_id", _new_player_id()},
        {"achievements", json::object()},
        {"gift_claimed", json::array()},
        {"saved_boards", json::object()},
    };
}

// The id depends on nothing but the clock's seconds, so two calls that read the same second return
// the same id.
std::string SaveDocument::_new_player_id()
{
    const std::string seed = "Tuckery" + std::to_string(Clock::now().unix_seconds());
    // Widen before taking the absolute value: the hash read as signed may be INT32_MIN.
    const std::int64_t signed_hash = static_cast<std::int32_t>(TextHash::of(seed));
    // The remainder is at most 16777214, or FFFFFE, so the id has exactly six hex digits and its
    // ten characters fit the buffer. A hash of 0xFFFFFFFF reads as -1 and gives RAT-000001.
    const auto value = static_cast<unsigned>(std::llabs(signed_hash) % 16777215);
    char id[16];
    std::snprintf(id, sizeof id, "RAT-%06X", value);
    return id;
}

SaveDocument::Parsed SaveDocument::parse(std::string_view text)
{
    json value;
    DuplicateWatch watch(value);
    // Valid JSON with something other than an object at the top gets the same empty result as text
    // that fails to parse.
    if (!json::sax_parse(text.begin(), text.end(), &watch) || !value.is_object()) {
        return {};
    }
    return {std::move(value), watch.duplicate_keys()};
}

// Without a stored object the result is the plain defaults, and migrated stays false because
// stored_version is still VERSION.
SaveDocument::Loaded SaveDocument::load(std::optional<json> stored)
{
    Loaded loaded{_default_data(), false};
    json& document = loaded.document;
    int stored_version = VERSION;

    if (stored && stored->is_object()) {
        // Anything but a number (absent, text, ...) reads as the oldest version.
        stored_version = Json::to_int(Json::get(*stored, "version"), 1);
        // A stored member replaces the default one whole, with no merging inside it. Settings
        // stored without ui_scale therefore lose the default too, until _repair_settings puts it
        // back.
        for (auto& [key, value] : stored->items()) {
            document[key] = std::move(value);
        }
    }

    _repair_settings(document["settings"]);
    _repair_daily(document);
    _repair_look(document);
    _repair_history(document);
    _repair_identity(document);
    _repair_sections(document);

    // Runs after _repair_settings, which has made settings an object. Saves below version 2 get
    // the setting switched on even if they stored false.
    if (stored_version < 2) {
        document["settings"]["double_tap_place"] = true;
    }
    // A save with a number above VERSION is not marked as migrated and keeps its own number.
    loaded.migrated = stored_version < VERSION;

    _keep_text_entries(document["completed_rooms"]);
    _keep_text_entries(document["unlocked_guests"]);

    if (loaded.migrated) {
        document["version"] = VERSION;
    }
    return loaded;
}

void SaveDocument::_repair_settings(json& settings)
{
    if (!settings.is_object()) {
        settings = default_settings();
    }
    for (const auto& setting : DEFAULTS) {
        // A missing key is inserted as null, which matches no kind, so it takes the default just
        // as a mistyped value does.
        json& value = settings[std::string(setting.key)];
        if (!same_kind(value, setting.value)) {
            value = setting.value;
        }
    }
    // The loop above has made sure these are numbers, which get<double> needs. A stored ui_scale
    // of 2 becomes 1.3, and a hold_seconds of 0 becomes 0.1.
    for (const auto& clamp : CLAMPS) {
        json& value = settings[std::string(clamp.key)];
        value = std::clamp(value.get<double>(), clamp.lo, clamp.hi);
    }
}

void SaveDocument::_repair_daily(json& document)
{
    json& daily = document["daily"];
    if (!daily.is_object()) {
        daily = _default_daily();
    }
    const json defaults = _default_daily();
    // Fills in absent keys only; the type of history is settled later by _repair_history.
    for (const auto& [key, value] : defaults.items()) {
        if (!daily.contains(key)) {
            daily[key] = value;
        }
    }
}

void SaveDocument::_repair_history(json& document)
{
    // Needs _repair_daily to have run, since indexing a daily that is text or a number by key
    // would throw.
    json& history = document["daily"]["history"];
    if (!history.is_array()) {
        history = json::array();
        return;
    }
    for (json& entry : history) {
        if (!entry.is_object()) {
            // The older form: a plain date key with no time.
            entry = {{"date", Json::to_text(entry)}, {"seconds", 0}};
        }
    }
}

void SaveDocument::_repair_look(json& document)
{
    // Any text that isn't empty passes; whether it names a known frame or avatar is not checked
    // here.
    if (!is_filled_text(document["profile_frame"])) {
        document["profile_frame"] = "plain";
    }
    if (!is_filled_text(document["avatar_id"])) {
        document["avatar_id"] = "crumb";
    }
}

void SaveDocument::_repair_identity(json& document)
{
    if (is_blank_text(document["player_name"])) {
        document["player_name"] = DEFAULT_NAME;
    }
    // A save without this key already has the fresh id from _default_data, so this replaces a
    // stored one that is empty or not text.
    if (!is_filled_text(document["player_id"])) {
        document["player_id"] = _new_player_id();
    }
}

void SaveDocument::_repair_sections(json& document)
{
    for (const char* key : {"achievements", "saved_boards", "guest_notes", "events"}) {
        ensure_object(document, key);
    }
    if (!document["gift_claimed"].is_array()) {
        document["gift_claimed"] = json::array();
    }
}

// Strings keep their order and repeats stay, while other entries are dropped: ["a", 3, "b"]
// becomes ["a", "b"].
void SaveDocument::_keep_text_entries(json& list)
{
    if (!list.is_array()) {
        list = json::array();
        return;
    }
    json texts = json::array();
    for (const json& entry : list) {
        if (entry.is_string()) {
            texts.push_back(entry);
        }
    }
    list = std::move(texts);
}

}  // namespace tuckery
