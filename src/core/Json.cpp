/*
 * Turns text into JSON values and back, and reads single values out with a fallback. Parsing first
 * measures bracket nesting in the raw text, which decides between a plain parse and a slower one
 * with a depth guard. The readers check the stored type before they take a value, so a mismatch
 * yields the caller's fallback instead of an exception.
 */
#include "core/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tuckery {

namespace {

// The deepest nesting of brackets outside strings, counted in one pass.
int nesting_of(std::string_view text)
{
    // A stray closing bracket can take this below zero; the parser rejects such text at that
    // bracket anyway.
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Steps over the escaped character, so \" does not end the string. A backslash at
                // the very end just finishes the loop.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<json> Json::parse(std::string_view text)
{
    // The guarded parse below looks over a whole array at every object in it: a long list of
    // objects would take seconds. Text that nests no deeper than allowed needs no guard.
    if (nesting_of(text) <= MAX_DEPTH) {
        json value = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) {
            return std::nullopt;
        }
        return value;
    }
    bool too_deep = false;
    const json::parser_callback_t guard = [&too_deep](int depth, json::parse_event_t, json&) {
        if (depth > MAX_DEPTH) {
            // Returning false only drops this value and lets parsing go on, so without the flag
            // the caller would get a document with pieces missing.
            too_deep = true;
            return false;
        }
        return true;
    };
    json value = json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/false);
    if (too_deep || value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

std::string Json::dump(const json& value, std::size_t expected_bytes)
{
    std::string text;
    text.reserve(expected_bytes);
    // Using the serializer directly lets it write into the reserved string, where json::dump would
    // build its own. It belongs to the library's internal namespace, so check this call when the
    // library is upgraded.
    nlohmann::detail::serializer<json> writer(nlohmann::detail::output_adapter<char, std::string>(text), '\t',
                                              json::error_handler_t::replace);
    writer.dump(value, /*pretty_print=*/true, /*ensure_ascii=*/false, /*indent_step=*/1);
    return text;
}

long long Json::to_int64(const json& value, long long fallback)
{
    constexpr auto lo = std::numeric_limits<long long>::min();
    constexpr auto hi = std::numeric_limits<long long>::max();
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<unsigned long long>();
            // A plain cast would turn values above hi negative.
            return u > static_cast<unsigned long long>(hi) ? hi : static_cast<long long>(u);
        }
        return value.get<long long>();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isnan(d)) {
            return fallback;
        }
        if (d <= static_cast<double>(lo)) {
            return lo;
        }
        // As a double, hi rounds up to 2^63, which no longer fits, hence >= here: casting such a
        // value would be undefined.
        if (d >= static_cast<double>(hi)) {
            return hi;
        }
        return static_cast<long long>(std::trunc(d));
    }
    return fallback;
}

int Json::to_int(const json& value, int fallback)
{
    if (!value.is_number()) {
        return fallback;
    }
    if (value.is_number_float() && std::isnan(value.get<double>())) {
        return fallback;
    }
    const long long wide = to_int64(value, fallback);
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    // 3000000000 becomes 2147483647.
    return static_cast<int>(wide < lo ? lo : (wide > hi ? hi : wide));
}

double Json::to_real(const json& value, double fallback)
{
    return value.is_number() ? value.get<double>() : fallback;
}

std::string Json::to_text(const json& value, std::string_view fallback)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_number_integer()) {
        return value.dump();
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // 3.0 gives "3", while 2.5 goes to dump. The bound keeps the cast in range; NaN and
        // infinity also reach dump, which writes null.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) {
            return std::to_string(static_cast<long long>(d));
        }
        return value.dump();
    }
    return std::string(fallback);
}

const json& Json::get(const json& value, std::string_view key)
{
    // Static because the result is a reference that must outlive the call. A found member lives
    // inside value, so don't keep the result of a lookup in a temporary.
    static const json null_value;
    if (!value.is_object()) {
        return null_value;
    }
    const auto it = value.find(key);
    return it == value.end() ? null_value : *it;
}

}  // namespace tuckery
