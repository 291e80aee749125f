#include "ShellFixture.h"

namespace tuckery {
namespace {

using RulebookTest = testing::ShellFixture;

TEST_F(RulebookTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
