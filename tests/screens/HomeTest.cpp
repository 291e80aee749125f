#include "ShellFixture.h"

namespace tuckery {
namespace {

using HomeTest = testing::ShellFixture;

TEST_F(HomeTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
