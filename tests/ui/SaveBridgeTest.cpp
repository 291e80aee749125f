/*
 * Runs a SaveGame with a SaveBridge on real files: a failed write must be announced once through
 * Qt's event loop, and a move to the background must leave the last change on disk. The flush hook
 * and the application state are process-wide, so the helper classes put both back.
 */
#include "core/Json.h"
#include "save/SaveFile.h"
#include "save/SaveGame.h"
#include "support/TempDir.h"
#include "ui/SaveBridge.h"

#include <QCoreApplication>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace tuckery {
namespace {

using tuckery::testing::TempDir;

TEST(SaveBridgeTest, AFailedWriteIsToldThroughTheEventLoopWithoutAnyoneWaiting)
{
    TempDir dir;
    // A plain file sits where the save wants its folder, so the write cannot succeed.
    SaveGame save(dir.write("blocked", "not a folder"));
    SaveBridge bridge(save);
    int told = 0;
    save.write_state_changed.connect([&] { ++told; });
    save.set_setting("music", false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return save.write_failing(); }, 5000));
    EXPECT_EQ(told, 1);
}

// A slow disk: each write takes a tenth of a second to reach it.
class SlowDisk {
public:
    SlowDisk()
    {
        SaveFile::set_flush_hook([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    }
    ~SlowDisk() { SaveFile::set_flush_hook({}); }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
};

class SaveBridgeState : public ::testing::TestWithParam<Qt::ApplicationState> {
protected:
    ~SaveBridgeState() override
    {
        // Without this the next test would start in the background state that this one left
        // behind.
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
        QCoreApplication::processEvents();
    }
};

TEST_P(SaveBridgeState, GoingToTheBackgroundPutsEveryChangeOnDiskFirst)
{
    TempDir dir;
    SaveGame save(dir.path());
    SaveBridge bridge(save);
    const SlowDisk disk;
    save.complete_room("room-01", 1);
    QWindowSystemInterface::handleApplicationStateChanged(GetParam());
    // Delivers the queued state change. The file is read straight after, so a write still sleeping
    // in the 100 ms hook would be missed and fail the test.
    QCoreApplication::processEvents();
    const json on_disk = Json::parse(dir.read(SaveGame::FILE_NAME)).value_or(json());
    EXPECT_EQ(Json::get(on_disk, "completed_rooms"), json::array({"room-01"}));
}

INSTANTIATE_TEST_SUITE_P(States, SaveBridgeState, ::testing::Values(Qt::ApplicationSuspended, Qt::ApplicationHidden),
                         [](const auto& info) {
                             return info.param == Qt::ApplicationSuspended ? std::string("Suspended")
                                                                            : std::string("Hidden");
                         });

}  // namespace
}  // namespace tuckery
