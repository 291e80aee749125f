/*
 * Checks the contract of the Json helpers: parse answers an empty optional for bad input, to_int
 * and to_text turn a value into a number or a text with a fallback, dump writes text that parse
 * can read back, and get reads a member that may be absent. The number conversions run from a
 * table, one test per IntCase.
 */
#include "core/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tuckery {
namespace {

TEST(Json, ParseRefusesWhatIsNotJson)
{
    EXPECT_FALSE(Json::parse("").has_value());
    EXPECT_FALSE(Json::parse("{\"a\": ").has_value());
    EXPECT_FALSE(Json::parse("NaN").has_value());
    EXPECT_TRUE(Json::parse("[1, 2.0]").has_value());
}

TEST(Json, ParseRefusesNestingDeeperThanTheLimit)
{
    // 100000 open brackets ask for as many levels and must be refused, while 50 must pass, so the
    // limit lies somewhere between the two.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_FALSE(Json::parse(deep).has_value());
    const std::string fine = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(Json::parse(fine).has_value());
}

struct IntCase {
    const char* text;
    int expected;
};

class JsonToInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(JsonToInt, CutsTowardZeroAndClamps)
{
    const auto value = Json::parse(GetParam().text);
    ASSERT_TRUE(value.has_value());
    // -99 is the fallback. No numeric case expects it, so it shows that strings, booleans, null
    // and arrays are not read as numbers.
    EXPECT_EQ(Json::to_int(*value, -99), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, JsonToInt,
                         ::testing::Values(IntCase{"3", 3}, IntCase{"3.0", 3}, IntCase{"3.9", 3}, IntCase{"-3.9", -3},
                                           IntCase{"1e300", std::numeric_limits<int>::max()},
                                           IntCase{"-1e300", std::numeric_limits<int>::min()},
                                           IntCase{"18446744073709551615", std::numeric_limits<int>::max()},
                                           IntCase{"\"3\"", -99}, IntCase{"true", -99}, IntCase{"null", -99},
                                           IntCase{"[3]", -99}));

TEST(Json, TextSpellsOutWholeNumbers)
{
    EXPECT_EQ(Json::to_text(json("room-01")), "room-01");
    EXPECT_EQ(Json::to_text(json(5)), "5");
    EXPECT_EQ(Json::to_text(json(5.0)), "5");
    EXPECT_EQ(Json::to_text(json(nullptr), "x"), "x");
    EXPECT_EQ(Json::to_text(json::array(), "x"), "x");
}

TEST(Json, DumpUsesTabsSortedKeysAndSurvivesBadUtf8)
{
    // The bytes ff and fe cannot occur in valid UTF-8, yet the dumped text has to parse. "b" is
    // listed first so that the order check below means something.
    json doc = {{"b", 1}, {"a", "\xff\xfe ok"}};
    const std::string text = Json::dump(doc);
    EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
    EXPECT_NE(text.find("\n\t\"a\""), std::string::npos);
    EXPECT_TRUE(Json::parse(text).has_value());
}

TEST(Json, GetAnswersNullForMissingMembers)
{
    const json doc = {{"a", 1}};
    EXPECT_EQ(Json::get(doc, "a"), 1);
    EXPECT_TRUE(Json::get(doc, "b").is_null());
    EXPECT_TRUE(Json::get(json::array(), "a").is_null());
}

}  // namespace
}  // namespace tuckery
