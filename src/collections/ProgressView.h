#pragma once
// What the avatar and frame unlock rules ask of the player's progress. The save service
// implements it; collections sit below the save layer and never reach up to it.

#include <string>
#include <string_view>
#include <vector>

namespace tuckery {

class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual bool is_guest_unlocked(std::string_view guest_id) const = 0;
    virtual int rooms_completed() const = 0;
    virtual int best_streak() const = 0;
    virtual std::vector<std::string> claimed_event_frames() const = 0;
};

}  // namespace tuckery
