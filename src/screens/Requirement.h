#pragma once
// What a profile avatar or frame asks of the player, in the player's language: the profile's
// locked cards, their spoken names and its status line say it.

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace tuckery {

class Requirement {
    Q_DECLARE_TR_FUNCTIONS(Requirement)

public:
    Requirement() = delete;

    // "Meet in Room %1" with the room that checks the guest in; Crumb is always available.
    // Empty for an id that is no avatar.
    static QString of_avatar(std::string_view id);
    // The rooms to complete, the best streak to reach, or the event that gives it; empty for
    // an id that is no frame.
    static QString of_frame(std::string_view id);
    // The rooms to complete and the best streak to reach, either of them 0 when not asked.
    static QString of_progress(int rooms, int streak);
};

}  // namespace tuckery
