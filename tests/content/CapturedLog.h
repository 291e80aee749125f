#pragma once
// Collects what the game logs while it lives, instead of letting it reach standard error.

#include "core/Log.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tuckery::testing {

class CapturedLog {
public:
    using Entry = std::pair<Log::Level, std::string>;

    CapturedLog()
    {
        Log::set_sink([this](Log::Level level, std::string_view message) { entries.emplace_back(level, message); });
    }
    ~CapturedLog() { Log::set_sink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<Entry> entries;
};

}  // namespace tuckery::testing
