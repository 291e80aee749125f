#pragma once
// Text typed by the player or found in a damaged file, made safe to keep: valid UTF-8,
// trimmed and cut by characters (code points), never by bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace tuckery {

class Utf8Text {
public:
    // The text with every ill-formed sequence replaced by U+FFFD.
    static std::string repaired(std::string_view text);
    // The text without white space (ASCII, Unicode and zero-width spaces) at either end.
    // Expects valid UTF-8.
    static std::string_view trimmed(std::string_view text);
    // The first count characters of the text. Expects valid UTF-8.
    static std::string_view first_chars(std::string_view text, std::size_t count);
};

}  // namespace tuckery
