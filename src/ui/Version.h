#pragma once
// The build's version texts, shown by the lobby and the settings sheet.

#include <string_view>

namespace tuckery {

struct Version {
    static constexpr std::string_view NUMBER = "0.9.0-alpha";
    static constexpr std::string_view BUILD_DATE = "2026-12-05";
    // Stored as written, not put together at run time.
    static constexpr std::string_view BUILD_LABEL = "v0.9.0-alpha · build 2026-12-05";
};

}  // namespace tuckery
