#pragma once
// The profile's avatars: Crumb the innkeeper first, then every guest in catalogue order.

#include "collections/ProgressView.h"
#include "core/Json.h"
#include "core/Translatable.h"

#include <string>
#include <string_view>

namespace tuckery {

class Avatars {
public:
    static constexpr std::string_view CRUMB_ID = "crumb";
    static constexpr std::string_view CRUMB_HEAD = "art/crumb_head.png";
    // Crumb is no guest of the catalogue, yet its name and role are translated beside theirs.
    static constexpr const char* CRUMB_NAME = QT_TRANSLATE_NOOP("Guests", "Crumb");
    static constexpr const char* CRUMB_ROLE = QT_TRANSLATE_NOOP("Guests", "Innkeeper");

    // Avatar records {id, name, path, room}, built afresh from the catalogue on each call.
    static json all();
    static json by_id(std::string_view id);
    // The thumbnail; Crumb's head for an unknown id.
    static std::string portrait_path(std::string_view id);
    // The round head the profile shows, whether or not the guest exists.
    static std::string head_path(std::string_view id);

    // A guest's avatar is unlocked once the guest is checked in; Crumb always is.
    static bool is_unlocked(std::string_view id, const ProgressView& progress);
};

}  // namespace tuckery
