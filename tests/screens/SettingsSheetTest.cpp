#include "ShellFixture.h"

namespace tuckery {
namespace {

using SettingsSheetTest = testing::ShellFixture;

TEST_F(SettingsSheetTest, IsAScreenOfTheShell) { EXPECT_NE(start().screen_keys().size(), 0); }

}  // namespace
}  // namespace tuckery
