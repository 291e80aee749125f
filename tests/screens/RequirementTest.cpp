// What the profile says a locked avatar or frame asks for, in English.

#include "screens/Requirement.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

// An id the lookup does not know gives an empty text, not a fallback sentence. QString() equals
// both a null and an empty string, so either passes.
TEST(AvatarRequirement, NamesTheRoomThatChecksTheGuestIn)
{
    EXPECT_EQ(Requirement::of_avatar("crumb"), QStringLiteral("Always available"));
    EXPECT_EQ(Requirement::of_avatar("pepper"), QStringLiteral("Meet in Room 1"));
    EXPECT_EQ(Requirement::of_avatar("nobody"), QString());
}

TEST(FrameRequirement, IsEmptyForAnUnknownFrame)
{
    // Near misses of known ids: "gold_plus" starts with a known id, "event_party" shares the
    // prefix of the event frames, and "Plain" differs from "plain" in case alone. The lookup has
    // to match the whole id exactly.
    for (const char* id : {"gold_plus", "event_party", "", "Plain"}) {
        EXPECT_EQ(Requirement::of_frame(id), QString()) << id;
    }
}

struct RequirementCase {
    const char* id;
    const char* text;
};

class FrameRequirements : public ::testing::TestWithParam<RequirementCase> {};

TEST_P(FrameRequirements, SayWhatTheFrameAsksFor)
{
    EXPECT_EQ(Requirement::of_frame(GetParam().id), QString::fromUtf8(GetParam().text));
}

// The ids are lower case, and both event frames share one text. The sentences are compared whole,
// so new wording has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Texts, FrameRequirements,
    ::testing::Values(RequirementCase{"plain", "Always available"}, RequirementCase{"paper", "Complete 5 rooms"},
                      RequirementCase{"gold", "Complete 10 rooms"}, RequirementCase{"bell", "Complete 20 rooms"},
                      RequirementCase{"star", "Complete 30 rooms"}, RequirementCase{"regular", "3-day best streak"},
                      RequirementCase{"night", "7-day best streak"}, RequirementCase{"event_rain", "Event reward"},
                      RequirementCase{"event_spring", "Event reward"}));

}  // namespace
}  // namespace tuckery
