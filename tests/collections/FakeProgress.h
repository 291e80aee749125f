#pragma once
// Progress set by hand, standing in for the save service.

#include "collections/ProgressView.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tuckery::testing {

struct FakeProgress final : ProgressView {
    std::vector<std::string> guests;
    int rooms = 0;
    int streak = 0;
    std::vector<std::string> claimed;

    bool is_guest_unlocked(std::string_view guest_id) const override
    {
        return std::find(guests.begin(), guests.end(), guest_id) != guests.end();
    }
    int rooms_completed() const override { return rooms; }
    int best_streak() const override { return streak; }
    std::vector<std::string> claimed_event_frames() const override { return claimed; }
};

}  // namespace tuckery::testing
