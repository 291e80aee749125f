#include "ShellFixture.h"

namespace tuckery {
namespace {

using ProfileTest = testing::ShellFixture;

TEST_F(ProfileTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
