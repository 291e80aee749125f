#include "ShellFixture.h"

namespace tuckery {
namespace {

using StreakTest = testing::ShellFixture;

TEST_F(StreakTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
