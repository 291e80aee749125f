#include "ShellFixture.h"

namespace tuckery {
namespace {

using GuestBookTest = testing::ShellFixture;

TEST_F(GuestBookTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
