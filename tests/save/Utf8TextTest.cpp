/*
 * Checks the text helpers that repair broken UTF-8, trim spaces, cut text to a length and tell
 * whether anything would show. Two tables drive the repair and grapheme cases, and plain tests
 * cover the rest. Lengths are counted in code points rather than bytes, and first_graphemes also
 * refuses to split a group of code points that is shown as one character.
 */
#include "save/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace tuckery {
namespace {

struct RepairCase {
    const char* name;
    std::string text;
    std::string repaired;
};

class Utf8TextRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(Utf8TextRepair, ReplacesEachBrokenSequenceOnce)
{
    EXPECT_EQ(Utf8Text::repaired(GetParam().text), GetParam().repaired);
}

// A sequence cut short gives one mark for all its bytes: f0 9f 90 becomes a single U+FFFD. When
// the second byte is not allowed after the first, each byte is marked by itself: 80 cannot follow
// e0, so e0 80 af gives three. The same holds for a surrogate (ed a0) and for a value above
// U+10FFFF (f4 90). The text with a zero byte is built with its length, since a plain literal
// would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8TextRepair,
    ::testing::Values(RepairCase{"ValidTextStays", "Nib 旅 🐀 é", "Nib 旅 🐀 é"},
                      RepairCase{"LoneContinuationByte", "a\x80z", "a\uFFFDz"},
                      RepairCase{"ByteThatNeverStartsACharacter", "\xff", "\uFFFD"},
                      RepairCase{"TruncatedAtTheEnd", "ab\xf0\x9f\x90", "ab\uFFFD"},
                      RepairCase{"TruncatedInTheMiddle", "\xe6\x97z", "\uFFFDz"},
                      RepairCase{"OverlongSlash", "\xc0\xaf", "\uFFFD\uFFFD"},
                      RepairCase{"OverlongThreeBytes", "\xe0\x80\xaf", "\uFFFD\uFFFD\uFFFD"},
                      RepairCase{"Surrogate", "\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"},
                      RepairCase{"AboveTheLastCodePoint", "\xf4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
                      RepairCase{"EmbeddedZeroStays", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Text, TrimsAsciiAndUnicodeSpaces)
{
    EXPECT_EQ(Utf8Text::trimmed(" \t\nNib\r\n "), "Nib");
    // The zero-width space at the end is trimmed too, while the space between the words stays.
    EXPECT_EQ(Utf8Text::trimmed("\u3000\u00a0Nib Crumbly\u2003\u200b"), "Nib Crumbly");
    EXPECT_EQ(Utf8Text::trimmed("é "), "é");
    EXPECT_EQ(Utf8Text::trimmed("\u3000 \u2028"), "");
    EXPECT_EQ(Utf8Text::trimmed(""), "");
}

TEST(Utf8Text, CutsByCharactersNeverThroughOne)
{
    // These characters take three bytes each and the emoji below four, so a cut by bytes would
    // land inside one.
    EXPECT_EQ(Utf8Text::first_chars("旅の鼠宿屋", 3), "旅の鼠");
    EXPECT_EQ(Utf8Text::first_chars("🐀🐀🐀", 2), "🐀🐀");
    EXPECT_EQ(Utf8Text::first_chars("ab", 5), "ab");
    EXPECT_EQ(Utf8Text::first_chars("ab", 0), "");
}


// The count is a limit in code points; kept is the longest run of whole graphemes that fits within
// it.
struct GraphemeCase {
    const char* name;
    std::string text;
    std::size_t count;
    std::string kept;
};

class Utf8TextGraphemes : public ::testing::TestWithParam<GraphemeCase> {};

TEST_P(Utf8TextGraphemes, CutBackToTheLastWholeGraphemeWithinTheCount)
{
    EXPECT_EQ(Utf8Text::first_graphemes(GetParam().text, GetParam().count), GetParam().kept);
}

// The family is five code points, so after "a" it needs a count of 6; with 5 it is dropped whole
// and "a" remains. Flags are pairs, so a count of 3 keeps one flag and not half of the next. If
// even the first grapheme is too long, the result is empty, as with "e" and two marks at a count
// of 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8TextGraphemes,
    ::testing::Values(
        GraphemeCase{"PlainLetters", "abcdef", 4, "abcd"},
        GraphemeCase{"AllFits", "ab", 5, "ab"},
        GraphemeCase{"NothingAsked", "ab", 0, ""},
        GraphemeCase{"ZwjFamilyIsOneGrapheme", "a\U0001F468\u200D\U0001F469\u200D\U0001F467", 5, "a"},
        GraphemeCase{"ZwjFamilyFits", "a\U0001F468\u200D\U0001F469\u200D\U0001F467b", 6,
                     "a\U0001F468\u200D\U0001F469\u200D\U0001F467"},
        GraphemeCase{"SkinTone", "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FF", 3, "\U0001F44D\U0001F3FD"},
        GraphemeCase{"FlagsPairUp", "\U0001F1EB\U0001F1F7\U0001F1E9\U0001F1EA\U0001F1EE\U0001F1F9", 3,
                     "\U0001F1EB\U0001F1F7"},
        GraphemeCase{"TagSequenceFlag", "a\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F", 7,
                     "a"},
        GraphemeCase{"CombiningMarks", "e\u0301\u0323a", 2, ""},
        GraphemeCase{"CombiningMarksFit", "e\u0301\u0323a", 3, "e\u0301\u0323"},
        GraphemeCase{"Keycap", "1\uFE0F\u20E3#", 2, ""},
        GraphemeCase{"HangulJamo", "\u1100\u1161\u11A8\u1100", 3, "\u1100\u1161\u11A8"},
        GraphemeCase{"DevanagariVowelSign", "\u0915\u093F\u0916", 1, ""},
        GraphemeCase{"TextEmojiSelector", "\u2764\uFE0Fx", 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Text, BlankMeansNothingWouldShow)
{
    // None of these draws anything by itself: spaces, joiners, fillers, a combining mark without a
    // base, direction marks and control characters.
    for (const char* blank : {"", " \t", "\u200B\u200C\u200D", "\u3164", "\u2800", "\u0301", "\u200E\u200F",
                              "\u00AD", "\u202E\u202C", "\uFE0F", "\x01\x7F"}) {
        EXPECT_TRUE(Utf8Text::is_blank(blank)) << blank;
    }
    // One visible character is enough, even beside invisible ones. U+FFFD counts as visible, so
    // text made only of repair marks is not blank.
    for (const char* shown : {"a", " . ", "\u0301a", "\U0001F400", "\u3164\u3131", "\uFFFD"}) {
        EXPECT_FALSE(Utf8Text::is_blank(shown)) << shown;
    }
}

}  // namespace
}  // namespace tuckery
