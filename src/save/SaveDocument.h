#pragma once
// The save document's shape: its defaults, and the load that merges a stored file over them,
// repairs every section the game relies on and migrates older versions.

#include "core/Json.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tuckery {

class SaveDocument {
public:
    static constexpr int VERSION = 7;
    static constexpr std::string_view DEFAULT_NAME = "Innkeeper";

    struct Setting {
        std::string_view key;
        json value;  // its kind (true/false, real, text) is the kind a stored value must have
    };
    static const std::array<Setting, 15> DEFAULTS;

    // DEFAULTS as a settings object.
    static json default_settings();
    // The default of a setting, or nullptr for a key that has none.
    static const json* default_setting(std::string_view key);

    // A fresh document, with a new player id.
    static json _default_data();
    static json _default_daily();
    // "RAT-" and six hex digits drawn from the current Unix time.
    static std::string _new_player_id();

    struct Parsed {
        std::optional<json> document;  // the text's JSON object; nothing for any other text
        bool duplicate_keys = false;   // a member named twice in one object: only the last is kept
    };
    // The save file's text as JSON, nested no deeper than Json::MAX_DEPTH.
    static Parsed parse(std::string_view text);

    struct Loaded {
        json document;
        bool migrated = false;  // written back at once by the service
    };
    // The document from the save file's parsed object (nothing when there is no readable file).
    static Loaded load(std::optional<json> stored);

private:
    static void _repair_settings(json& settings);
    static void _repair_daily(json& document);
    static void _repair_look(json& document);
    static void _repair_history(json& document);
    static void _repair_identity(json& document);
    static void _repair_sections(json& document);
    static void _keep_text_entries(json& list);
};

}  // namespace tuckery
