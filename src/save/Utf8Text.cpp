#include "save/Utf8Text.h"

#include <algorithm>
#include <array>

namespace tuckery {
namespace {

constexpr char32_t INVALID = 0xFFFFFFFF;

struct Decoded {
    char32_t code_point = INVALID;
    std::size_t length = 1;  // bytes taken; for an ill-formed sequence, its maximal valid prefix
};

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One character at pos, following the Unicode recommendation for replacement: an ill-formed
// sequence is cut at the first byte that cannot continue it.
Decoded decode_at(std::string_view text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t code_point = 0;
    unsigned char low = 0x80;   // bounds of the second byte, which rule out overlong forms,
    unsigned char high = 0xBF;  // surrogates and values above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code_point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code_point = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code_point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) {
            return {INVALID, i};
        }
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        const bool fits = i == 1 ? byte >= low && byte <= high : is_continuation(byte);
        if (!fits) {
            return {INVALID, i};
        }
        code_point = (code_point << 6) | (byte & 0x3F);
    }
    return {code_point, length};
}

// Unicode's White_Space, plus the zero-width spaces that would let a name look blank.
bool is_white_space(char32_t c)
{
    static constexpr std::array<char32_t, 11> others = {0x85,   0xA0,   0x1680, 0x2028, 0x2029, 0x202F,
                                                        0x205F, 0x3000, 0x200B, 0x2060, 0xFEFF};
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || (c >= 0x2000 && c <= 0x200A) ||
           std::find(others.begin(), others.end(), c) != others.end();
}

}  // namespace

std::string Utf8Text::repaired(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decode_at(text, pos);
        if (d.code_point == INVALID) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.substr(pos, d.length));
        }
        pos += d.length;
    }
    return out;
}

std::string_view Utf8Text::trimmed(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Decoded d = decode_at(text, begin);
        if (!is_white_space(d.code_point)) {
            break;
        }
        begin += d.length;
    }
    // Walk forward to find where the last non-space character ends: UTF-8 is cheap to read that way.
    std::size_t end = begin;
    for (std::size_t pos = begin; pos < text.size();) {
        const Decoded d = decode_at(text, pos);
        pos += d.length;
        if (!is_white_space(d.code_point)) {
            end = pos;
        }
    }
    return text.substr(begin, end - begin);
}

std::string_view Utf8Text::first_chars(std::string_view text, std::size_t count)
{
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken) {
        pos += decode_at(text, pos).length;
    }
    return text.substr(0, pos);
}

}  // namespace tuckery
