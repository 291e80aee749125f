#include "ShellFixture.h"

#include "screens/Game.h"

namespace tuckery {
namespace {

using MainTest = testing::ShellFixture;

TEST_F(MainTest, StartsOnTheLobbyWithSixScreensAndAnEmptyStack)
{
    Main& shell = start();
    EXPECT_EQ(shell.screen_keys().size(), 6);
    EXPECT_EQ(shell.current(), QStringLiteral("home"));
    EXPECT_TRUE(shell.nav_stack().isEmpty());
    for (const QString& key : shell.screen_keys()) {
        EXPECT_EQ(shell.screen(key)->isVisible(), key == QStringLiteral("home")) << key.toStdString();
    }
}

}  // namespace
}  // namespace tuckery
