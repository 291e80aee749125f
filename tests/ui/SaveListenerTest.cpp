/*
 * Checks that a SaveListener finds the SaveGame already running, and that its connections end when
 * it is destroyed.
 */
#include "ui/SaveListener.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tuckery {
namespace {

using tuckery::testing::TempDir;

TEST(SaveListenerTest, HearsTheRunningServiceUntilItGoes)
{
    TempDir folder;
    SaveGame save(folder.path());
    int heard = 0;
    {
        SaveListener listener;
        EXPECT_EQ(listener.save(), &save);
        listener.on(&SaveGame::settings_changed, [&heard] { ++heard; });
        save.set_setting("sfx", false);
        EXPECT_EQ(heard, 1);
    }
    // The listener is gone but the save lives on, so this change must leave the count at 1.
    save.set_setting("sfx", true);
    EXPECT_EQ(heard, 1);
}

TEST(SaveListenerTest, WithoutAServiceItListensToNothing)
{
    SaveListener listener;
    EXPECT_EQ(listener.save(), nullptr);
    listener.on(&SaveGame::settings_changed, [] { FAIL(); });
}

}  // namespace
}  // namespace tuckery
