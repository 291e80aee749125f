/*
 * Turns the guest catalogue into avatar records, with Crumb's own record put in front. Nothing is
 * cached: by_id() builds the whole list to find one record, and portrait_path() and is_unlocked()
 * go through it.
 */
#include "collections/Avatars.h"

#include "collections/Guests.h"

#include <utility>

namespace tuckery {
namespace {

json crumb()
{
    return {{"id", Avatars::CRUMB_ID}, {"name", Avatars::CRUMB_NAME}, {"path", Avatars::CRUMB_HEAD}, {"room", 0}};
}

json avatar_of(const json& guest, const std::string& id)
{
    std::string name = Json::to_text(Json::get(guest, "name"));
    if (name.empty()) {
        name = id;
    }
    return {{"id", id}, {"name", name}, {"path", Guests::portrait(id)}, {"room", Json::to_int(Json::get(guest, "unlock_room"))}};
}

}  // namespace

json Avatars::all()
{
    json list = json::array({crumb()});
    for (const auto& guest : Guests::all()) {
        const std::string id = Json::to_text(Json::get(guest, "id"));
        // A guest without an id could not be chosen or looked up, so it gets no avatar.
        if (!id.empty()) {
            list.push_back(avatar_of(guest, id));
        }
    }
    return list;
}

json Avatars::by_id(std::string_view id)
{
    for (auto& avatar : all()) {
        if (Json::to_text(Json::get(avatar, "id")) == id) {
            // The list is a temporary that lives until the loop ends, so the record can be moved
            // out of it.
            return std::move(avatar);
        }
    }
    return json::object();
}

std::string Avatars::portrait_path(std::string_view id)
{
    // An unknown id yields an empty object, which has no path, so the fallback applies.
    return Json::to_text(Json::get(by_id(id), "path"), CRUMB_HEAD);
}

std::string Avatars::head_path(std::string_view id)
{
    if (id == CRUMB_ID) {
        return std::string(CRUMB_HEAD);
    }
    return "art/guests/heads/" + std::string(id) + ".png";
}

bool Avatars::is_unlocked(std::string_view id, const ProgressView& progress)
{
    if (id == CRUMB_ID) {
        return true;
    }
    // The catalogue is asked first, so progress that names an unknown guest unlocks nothing.
    return !by_id(id).empty() && progress.is_guest_unlocked(id);
}

}  // namespace tuckery
