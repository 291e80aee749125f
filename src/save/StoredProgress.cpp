/*
 * Judges a parsed save document member by member and returns the worst verdict found, leaving the
 * document unchanged. A table pairs each key with a judging function; StoredProgress::of looks the
 * keys up one after another and folds the verdicts together. The judges are built from small
 * yes/no predicates on JSON values, whose answer becomes whole or damaged. Judges of ids also ask
 * the game's catalogues whether the id is known, but only once the value has proved to be text.
 */
#include "save/StoredProgress.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "collections/Guests.h"
#include "save/SaveDocument.h"
#include "save/SaveGame.h"
#include "save/Utf8Text.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tuckery {
namespace {

using Standing = StoredProgress::Standing;

// Relies on the enumerators being declared from whole to worst: of unknown_ids and damaged,
// std::max picks damaged. Reordering the enum would change which verdict wins.
Standing worse(Standing a, Standing b) { return std::max(a, b); }

Standing kind(bool right) { return right ? Standing::whole : Standing::damaged; }

// An empty list passes, so a save with no completed rooms yet is still whole.
bool all_of(const json& list, bool (*each)(const json&))
{
    return std::all_of(list.begin(), list.end(), each);
}

bool is_text(const json& value) { return value.is_string(); }

// The type check has to come first, because get_ref to a string is only valid on a string value.
bool is_filled_text(const json& value) { return value.is_string() && !value.get_ref<const std::string&>().empty(); }

// Each named member present with the kind it is written with.
bool has_members(const json& value, std::initializer_list<std::pair<const char*, bool (*)(const json&)>> members)
{
    // Members that are not named are ignored, so an extra one does no harm.
    return value.is_object() && std::all_of(members.begin(), members.end(), [&value](const auto& member) {
               const auto found = value.find(member.first);
               return found != value.end() && member.second(*found);
           });
}

bool is_number(const json& value) { return value.is_number(); }
bool is_flag(const json& value) { return value.is_boolean(); }

// Guests are only judged unknown against a catalogue that could be read.
bool names_no_guest(std::string_view id) { return !Guests::all().empty() && Guests::by_id(id).empty(); }

Standing text_list(const json& value) { return kind(value.is_array() && all_of(value, is_text)); }

Standing guest_list(const json& value)
{
    // Settles that the elements are text before the search below takes string references to them:
    // ["a", 3] is damaged and never reaches the catalogue.
    if (text_list(value) != Standing::whole) {
        return Standing::damaged;
    }
    const bool unknown = std::any_of(value.begin(), value.end(), [](const json& id) {
        return names_no_guest(id.get_ref<const std::string&>());
    });
    return unknown ? Standing::unknown_ids : Standing::whole;
}

// Iterating a JSON object visits its values, so each sees what is stored under a key, not the key
// itself. An empty object is whole.
Standing objects_of(const json& value, bool (*each)(const json&))
{
    if (!value.is_object()) {
        return Standing::damaged;
    }
    return kind(std::all_of(value.begin(), value.end(), each));
}

Standing guest_notes(const json& value)
{
    return objects_of(value, [](const json& note) { return has_members(note, {{"visits", is_number}}); });
}

Standing events(const json& value)
{
    return objects_of(value, [](const json& state) {
        return has_members(state, {{"cycle", is_number}, {"progress", is_number}, {"claimed", is_flag},
                                   {"last_date", is_text}});
    });
}

Standing boards(const json& value)
{
    // Looks no deeper than the outer shape: what is inside a saved board is not judged here.
    return objects_of(value, [](const json& board) { return board.is_object(); });
}

bool is_history_entry(const json& entry)
{
    // A plain date key is the older form of an entry, not damage.
    return entry.is_string() || has_members(entry, {{"date", is_text}, {"seconds", is_number}});
}

Standing daily(const json& value)
{
    return kind(has_members(value, {{"last_completed", is_text}, {"streak", is_number}, {"best_streak", is_number},
                                    {"history", [](const json& history) {
                                         return history.is_array() && all_of(history, is_history_entry);
                                     }}}));
}

Standing whole_number(const json& value) { return kind(value.is_number()); }

Standing player_id(const json& value) { return kind(is_filled_text(value)); }

Standing player_name(const json& value)
{
    // is_blank expects valid UTF-8, hence the repair first. The repaired copy is only used for the
    // verdict; ill-formed bytes alone do not make a name damaged, since U+FFFD counts as visible.
    return kind(value.is_string() && !Utf8Text::is_blank(Utf8Text::repaired(value.get_ref<const std::string&>())));
}

// A filled-in id, judged by whether it names something the game knows.
Standing known_if(const json& value, bool (*known)(std::string_view id))
{
    // An empty id is damaged rather than unknown, and is not looked up.
    if (!is_filled_text(value)) {
        return Standing::damaged;
    }
    return known(value.get_ref<const std::string&>()) ? Standing::whole : Standing::unknown_ids;
}

Standing frame(const json& value)
{
    return known_if(value, [](std::string_view id) { return !Frames::by_id(id).empty(); });
}

Standing avatar(const json& value)
{
    // CRUMB_ID is accepted without asking the guest catalogue.
    return known_if(value, [](std::string_view id) { return id == Avatars::CRUMB_ID || !names_no_guest(id); });
}

Standing wallpaper(const json& value)
{
    return known_if(value, [](std::string_view id) { return SaveGame::find_theme(id) != nullptr; });
}

struct Member {
    std::string_view key;
    Standing (*judge)(const json&);
    // False exempts an absent member from the incomplete verdict; when present it is judged like
    // the others.
    bool always_written;
};

// The order of rows does not matter, as the worst verdict wins. The array size must follow the
// number of rows, or a spare one would hold a null judge.
constexpr std::array<Member, 13> EARNED = {{
    {"completed_rooms", text_list, true},
    {"unlocked_guests", guest_list, true},
    {"guest_notes", guest_notes, true},
    {"events", events, true},
    {"last_room", whole_number, true},
    {"daily", daily, true},
    {"profile_frame", frame, true},
    {"avatar_id", avatar, true},
    {"player_name", player_name, true},
    {"player_id", player_id, true},
    {"gift_claimed", text_list, true},
    {"saved_boards", boards, true},
    {"player_theme", wallpaper, false},
}};

}  // namespace

Standing StoredProgress::of(const json& stored)
{
    // Versions before this one had fewer members; what they lack is no loss.
    const bool current = Json::to_int(Json::get(stored, "version"), 1) >= SaveDocument::VERSION;
    Standing standing = Standing::whole;
    // Goes through the whole table, since a later member may be worse. With an unknown frame and
    // no gift_claimed, a save of the current version is incomplete, while one of an older version
    // is only unknown_ids.
    for (const Member& member : EARNED) {
        const auto found = stored.find(member.key);
        if (found != stored.end()) {
            standing = worse(standing, member.judge(*found));
        } else if (current && member.always_written) {
            standing = worse(standing, Standing::incomplete);
        }
    }
    return standing;
}

}  // namespace tuckery
