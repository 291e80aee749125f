/*
 * Walks a loaded save from the outside in and returns a sentence for the first rule it breaks. The
 * order matters: the kinds of the settings are settled before their ranges are read, and the daily
 * record is known to be an object before its entries are visited. One fault hides those after it,
 * so a caller learns of one problem at a time.
 */
#pragma once
// What every loaded save document must offer the rest of the game, whatever the file held.
// Shared by the tests and the fuzz target; an empty answer means the document is sound.

#include "core/Json.h"
#include "save/SaveDocument.h"

#include <string>

namespace tuckery::testing {

// The kind is tested first because get<std::string>() throws on a value that is no string.
inline bool is_filled_text(const json& value) { return value.is_string() && !value.get<std::string>().empty(); }

// An empty array passes; a single entry of another kind, such as a number among the ids, fails the
// whole list.
inline bool holds_only_texts(const json& value)
{
    if (!value.is_array()) {
        return false;
    }
    for (const json& entry : value) {
        if (!entry.is_string()) {
            return false;
        }
    }
    return true;
}

inline std::string working_document_problem(const json& document)
{
    if (!document.is_object()) {
        return "the document is no object";
    }
    // A version above the current one passes as well.
    if (!Json::get(document, "version").is_number() || Json::to_int(Json::get(document, "version")) < SaveDocument::VERSION) {
        return "the version is below the current one";
    }
    const json& settings = Json::get(document, "settings");
    if (!settings.is_object()) {
        return "settings are no object";
    }
    // Keys that DEFAULTS does not know are tolerated.
    for (const auto& setting : SaveDocument::DEFAULTS) {
        const auto it = settings.find(setting.key);
        if (it == settings.end()) {
            return "setting missing: " + std::string(setting.key);
        }
        // A default that is neither boolean nor text calls for a number, whole or real, so 1 is
        // accepted where the default is 1.0.
        const bool same_kind = setting.value.is_boolean() ? it->is_boolean()
                               : setting.value.is_string() ? it->is_string()
                                                           : it->is_number();
        if (!same_kind) {
            return "setting of the wrong kind: " + std::string(setting.key);
        }
    }
    // Must stay below the loop over the settings: get<double>() throws on a value that is no
    // number. Both ends of each range are allowed, so a scale of 1.3 passes and 1.31 does not.
    const double scale = Json::get(settings, "ui_scale").get<double>();
    const double hold = Json::get(settings, "hold_seconds").get<double>();
    if (scale < 1.0 || scale > 1.3 || hold < 0.1 || hold > 1.0) {
        return "a clamped setting is out of range";
    }
    const json& daily = Json::get(document, "daily");
    // The two streaks and the last day need only be present, whatever they hold; the history must
    // be an array, which may be empty.
    if (!daily.is_object() || !daily.contains("last_completed") || !daily.contains("streak") ||
        !daily.contains("best_streak") || !Json::get(daily, "history").is_array()) {
        return "the daily record is incomplete";
    }
    for (const json& entry : Json::get(daily, "history")) {
        if (!entry.is_object()) {
            return "a history entry is no object";
        }
    }
    if (!is_filled_text(Json::get(document, "profile_frame")) || !is_filled_text(Json::get(document, "avatar_id")) ||
        !is_filled_text(Json::get(document, "player_name")) || !is_filled_text(Json::get(document, "player_id"))) {
        return "the look or the identity is missing";
    }
    for (const char* key : {"achievements", "saved_boards", "guest_notes", "events"}) {
        if (!Json::get(document, key).is_object()) {
            return std::string(key) + " is no object";
        }
    }
    // Entries of gift_claimed are not looked at, unlike those of the other two lists.
    if (!Json::get(document, "gift_claimed").is_array() || !holds_only_texts(Json::get(document, "completed_rooms")) ||
        !holds_only_texts(Json::get(document, "unlocked_guests"))) {
        return "a list is broken";
    }
    return {};
}

}  // namespace tuckery::testing
