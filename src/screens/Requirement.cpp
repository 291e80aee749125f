/*
 * Turns an avatar or frame id into the line that tells the player how to earn it. The id is looked
 * up first, an empty entry gives an empty string, and a frame that is no event reward ends in the
 * wording for its two counts.
 */
#include "screens/Requirement.h"

#include "collections/Avatars.h"
#include "collections/Frames.h"
#include "core/Json.h"

namespace tuckery {

QString Requirement::of_avatar(std::string_view id)
{
    const json avatar = Avatars::by_id(id);
    if (avatar.empty()) {
        return QString();
    }
    if (id == Avatars::CRUMB_ID) {
        return tr("Always available");
    }
    return tr("Meet in Room %1").arg(Json::to_int(Json::get(avatar, "room")));
}

QString Requirement::of_frame(std::string_view id)
{
    const json frame = Frames::by_id(id);
    if (frame.empty()) {
        return QString();
    }
    if (Frames::is_event_frame(id)) {
        return tr("Event reward");
    }
    return of_progress(Json::to_int(Json::get(frame, "rooms")), Json::to_int(Json::get(frame, "streak")));
}

QString Requirement::of_progress(int rooms, int streak)
{
    // The pair is tested first: 10 rooms with a 3-day streak would otherwise lose its streak.
    if (rooms > 0 && streak > 0) {
        return tr("%1 rooms · %2-day streak").arg(rooms).arg(streak);
    }
    if (rooms > 0) {
        return tr("Complete %n rooms", nullptr, rooms);
    }
    if (streak > 0) {
        return tr("%1-day best streak").arg(streak);
    }
    return tr("Always available");
}

}  // namespace tuckery
