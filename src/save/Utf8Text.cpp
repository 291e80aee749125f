#include "save/Utf8Text.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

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

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool in_ranges(const std::array<Range, N>& ranges, char32_t c)
{
    // Sorted by first: the last range starting at or before c is the only one that can hold it.
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), c,
                                        [](char32_t value, const Range& r) { return value < r.first; });
    return after != ranges.begin() && c <= std::prev(after)->last;
}

// Marks that sit on the character before them (accents, vowel signs, enclosing marks), with
// the joiners and selectors that never start a grapheme of their own.
constexpr std::array<Range, 72> EXTENDING = {{
    {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
    {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711},
    {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x0816, 0x082D},   {0x0859, 0x085B},
    {0x08D3, 0x08FF},   {0x0E31, 0x0E31},   {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x0EB1, 0x0EB1},
    {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD},   {0x0F18, 0x0F19},   {0x0F35, 0x0F35},   {0x0F37, 0x0F37},
    {0x0F39, 0x0F39},   {0x0F71, 0x0F84},   {0x0F86, 0x0F87},   {0x0F8D, 0x0FBC},   {0x102B, 0x103E},
    {0x1056, 0x1059},   {0x1160, 0x11FF},   {0x135D, 0x135F},   {0x1712, 0x1714},   {0x1732, 0x1734},
    {0x1752, 0x1753},   {0x1772, 0x1773},   {0x17B4, 0x17D3},   {0x180B, 0x180D},   {0x18A9, 0x18A9},
    {0x1920, 0x193B},   {0x1A17, 0x1A1B},   {0x1AB0, 0x1AFF},   {0x1B00, 0x1B04},   {0x1B34, 0x1B44},
    {0x1DC0, 0x1DFF},   {0x200C, 0x200D},   {0x20D0, 0x20FF},   {0x2CEF, 0x2CF1},   {0x2DE0, 0x2DFF},
    {0x302A, 0x302F},   {0x3099, 0x309A},   {0xA66F, 0xA672},   {0xA674, 0xA67D},   {0xA69E, 0xA69F},
    {0xA6F0, 0xA6F1},   {0xA8E0, 0xA8F1},   {0xD7B0, 0xD7FB},   {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},
    {0xFE20, 0xFE2F},   {0x1D165, 0x1D169}, {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1F3FB, 0x1F3FF},
    {0xE0020, 0xE007F}, {0xE0100, 0xE01EF},
}};

// Characters that draw nothing by themselves.
constexpr std::array<Range, 20> INVISIBLE = {{
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064}, {0x2066, 0x206F},
    {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
    {0x1BCA0, 0x1BCA3}, {0x1D159, 0x1D159}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F}, {0xE0100, 0xE01EF},
}};

// Emoji and pictographs: what a zero-width joiner binds into one picture.
constexpr std::array<Range, 16> PICTOGRAPHIC = {{
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x21AA}, {0x231A, 0x23FF}, {0x24C2, 0x24C2}, {0x25AA, 0x27BF},
    {0x2934, 0x2935}, {0x2B05, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3299},
    {0x1F000, 0x1FAFF},
}};

constexpr char32_t ZERO_WIDTH_JOINER = 0x200D;

bool is_regional_indicator(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The vowel and consonant signs of the Indic scripts, which share Devanagari's layout.
bool is_indic_sign(char32_t c)
{
    if (c < 0x0900 || c > 0x0D7F) {
        return false;
    }
    const char32_t offset = (c - 0x0900) % 0x80;
    return offset <= 0x03 || (offset >= 0x3A && offset <= 0x3C) || (offset >= 0x3E && offset <= 0x4F) ||
           (offset >= 0x51 && offset <= 0x57) || (offset >= 0x62 && offset <= 0x63);
}

bool is_hangul_leading(char32_t c) { return (c >= 0x1100 && c <= 0x115F) || (c >= 0xA960 && c <= 0xA97F); }

bool extends(char32_t c) { return in_ranges(EXTENDING, c) || is_indic_sign(c); }

// Breaks that a reader never sees as characters of a name.
bool is_control_or_break(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

bool opens_embedding(char32_t c) { return c == 0x202A || c == 0x202B || c == 0x202D || c == 0x202E; }
bool opens_isolate(char32_t c) { return c >= 0x2066 && c <= 0x2068; }
constexpr char32_t POP_DIRECTIONAL_FORMATTING = 0x202C;
constexpr char32_t POP_DIRECTIONAL_ISOLATE = 0x2069;

struct Piece {
    std::size_t begin;
    std::size_t length;
    char32_t code_point;
};

std::vector<Piece> pieces_of(std::string_view text)
{
    std::vector<Piece> pieces;
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decode_at(text, pos);
        pieces.push_back({pos, d.length, d.code_point});
        pos += d.length;
    }
    return pieces;
}

// Keeps direction controls only in pairs that open and close within the text, so a name can
// never turn the text shown after it around.
std::string balanced_directions(std::string_view text)
{
    const std::vector<Piece> pieces = pieces_of(text);
    std::vector<bool> keep(pieces.size(), true);
    std::vector<std::size_t> open;  // indices of openers not closed yet, innermost last
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const char32_t c = pieces[i].code_point;
        if (opens_embedding(c) || opens_isolate(c)) {
            open.push_back(i);
        } else if (c == POP_DIRECTIONAL_FORMATTING) {
            if (!open.empty() && opens_embedding(pieces[open.back()].code_point)) {
                open.pop_back();
            } else {
                keep[i] = false;
            }
        } else if (c == POP_DIRECTIONAL_ISOLATE) {
            const auto isolate = std::find_if(open.rbegin(), open.rend(),
                                              [&](std::size_t j) { return opens_isolate(pieces[j].code_point); });
            if (isolate == open.rend()) {
                keep[i] = false;
                continue;
            }
            // An isolate's end also ends every embedding opened inside it, unclosed.
            while (open.back() != *isolate) {
                keep[open.back()] = false;
                open.pop_back();
            }
            open.pop_back();
        }
    }
    for (const std::size_t i : open) {
        keep[i] = false;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (keep[i]) {
            out.append(text.substr(pieces[i].begin, pieces[i].length));
        }
    }
    return out;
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


std::string_view Utf8Text::first_graphemes(std::string_view text, std::size_t count)
{
    std::size_t end = 0;        // byte end of the last whole grapheme taken
    std::size_t taken = 0;      // characters up to end
    std::size_t pos = 0;
    std::size_t in_grapheme = 0;  // characters of the grapheme being read
    char32_t previous = INVALID;
    int regional_run = 0;  // regional indicators in a row: pairs make flags
    while (pos < text.size()) {
        const Decoded d = decode_at(text, pos);
        const char32_t c = d.code_point;
        bool joins = false;
        if (previous != INVALID) {
            joins = extends(c) || (previous == ZERO_WIDTH_JOINER && in_ranges(PICTOGRAPHIC, c)) ||
                    (is_regional_indicator(c) && regional_run % 2 == 1) ||
                    (is_hangul_leading(previous) && (is_hangul_leading(c) || (c >= 0xAC00 && c <= 0xD7A3)));
        }
        if (!joins) {
            if (taken + in_grapheme > count) {
                break;
            }
            taken += in_grapheme;
            end = pos;
            in_grapheme = 0;
        }
        regional_run = is_regional_indicator(c) ? regional_run + 1 : 0;
        ++in_grapheme;
        previous = c;
        pos += d.length;
    }
    if (pos >= text.size() && taken + in_grapheme <= count) {
        end = text.size();
    }
    return text.substr(0, end);
}

bool Utf8Text::is_blank(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = decode_at(text, pos);
        const char32_t c = d.code_point;
        if (!is_white_space(c) && !in_ranges(INVISIBLE, c) && !extends(c) && !is_control_or_break(c)) {
            return false;
        }
        pos += d.length;
    }
    return true;
}

std::string Utf8Text::name(std::string_view text, std::size_t max_chars, bool trim)
{
    const std::string valid = repaired(text);
    std::string shown;
    shown.reserve(valid.size());
    for (const Piece& piece : pieces_of(valid)) {
        if (!is_control_or_break(piece.code_point)) {
            shown.append(valid, piece.begin, piece.length);
        }
    }
    std::string_view kept = shown;
    if (trim) {
        kept = trimmed(kept);
    }
    std::string cut = balanced_directions(first_graphemes(kept, max_chars));
    return is_blank(cut) ? std::string() : cut;
}

}  // namespace tuckery
