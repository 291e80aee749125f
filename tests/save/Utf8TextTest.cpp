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
    EXPECT_EQ(Utf8Text::trimmed("\u3000\u00a0Nib Crumbly\u2003\u200b"), "Nib Crumbly");
    EXPECT_EQ(Utf8Text::trimmed("é "), "é");
    EXPECT_EQ(Utf8Text::trimmed("\u3000 \u2028"), "");
    EXPECT_EQ(Utf8Text::trimmed(""), "");
}

TEST(Utf8Text, CutsByCharactersNeverThroughOne)
{
    EXPECT_EQ(Utf8Text::first_chars("旅の鼠宿屋", 3), "旅の鼠");
    EXPECT_EQ(Utf8Text::first_chars("🐀🐀🐀", 2), "🐀🐀");
    EXPECT_EQ(Utf8Text::first_chars("ab", 5), "ab");
    EXPECT_EQ(Utf8Text::first_chars("ab", 0), "");
}

}  // namespace
}  // namespace tuckery
