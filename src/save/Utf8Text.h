#pragma once
// Text typed by the player or found in a damaged file, made safe to keep: valid UTF-8,
// trimmed and cut by characters (code points), never by bytes, and never inside a character
// as the player sees it (a grapheme: an emoji with its modifiers, a flag, a letter with its
// accents).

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
    // The longest run of whole graphemes from the start that holds at most count characters.
    // Expects valid UTF-8.
    static std::string_view first_graphemes(std::string_view text, std::size_t count);
    // Whether nothing of the text would show: only white space, zero-width and direction
    // marks, blank fillers, soft hyphens and marks with no letter to sit on. Expects valid UTF-8.
    static bool is_blank(std::string_view text);
    // A name fit to keep and show: valid UTF-8 without control characters or line breaks,
    // cut to whole graphemes within max_chars characters, direction overrides and isolates
    // only where they are closed again. Trimmed at both ends before the cut when trim is set. Empty when
    // nothing of it would show.
    static std::string name(std::string_view text, std::size_t max_chars, bool trim);
};

}  // namespace tuckery
