#pragma once
// Non-throwing JSON reading and writing. Readers accept 3 and 3.0 alike; writers use one tab
// per level with keys in ascending order, and keep the text valid UTF-8.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tuckery {

using json = nlohmann::json;

class Json {
public:
    // Deeper documents than this are refused rather than risk the stack.
    static constexpr int MAX_DEPTH = 200;

    // No value for text that is not JSON (or nests deeper than MAX_DEPTH).
    static std::optional<json> parse(std::string_view text);
    // Tab-indented, sorted keys; invalid UTF-8 in strings becomes U+FFFD. Never throws.
    // Room for expected_bytes is made at once, for a caller that knows about how long it is.
    static std::string dump(const json& value, std::size_t expected_bytes = 0);

    static bool is_number(const json& value) { return value.is_number(); }
    // A number cut toward zero and clamped to int; fallback for anything else (NaN included).
    static int to_int(const json& value, int fallback = 0);
    static long long to_int64(const json& value, long long fallback = 0);
    static double to_real(const json& value, double fallback = 0.0);
    // Text as stored; whole numbers and booleans spelled out; fallback for anything else.
    static std::string to_text(const json& value, std::string_view fallback = "");

    // The member of an object, or null when value is not an object or lacks the key.
    static const json& get(const json& value, std::string_view key);
};

}  // namespace tuckery
