#include "ShellFixture.h"

namespace tuckery {
namespace {

using GameTest = testing::ShellFixture;

TEST_F(GameTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
