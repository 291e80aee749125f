#include "SingleCopy.h"

#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tuckery {
namespace {

namespace fs = std::filesystem;
using tuckery::testing::TempDir;
using Start = SingleCopy::Start;

QString qt_path(const fs::path& path) { return QString::fromStdString(path.string()); }

std::string lock_text(qint64 pid, const QString& host)
{
    return std::to_string(pid) + "\ntuckery\n" + host.toStdString() + "\n";
}

// --- What is on disk at the lock's path, in a usable folder -------------------------------------

struct LockState {
    const char* name;
    std::function<void(const TempDir&)> make;
    Start start;
};

void lock_file(const TempDir& dir, std::string_view text) { dir.write(SingleCopy::LOCK_NAME, text); }

const LockState LOCK_STATES[] = {
    {"NoLock", [](const TempDir&) {}, Start::locked},
    {"AnEmptyLock", [](const TempDir& dir) { lock_file(dir, ""); }, Start::locked},
    {"AllZeroBytes", [](const TempDir& dir) { lock_file(dir, std::string(64, '\0')); }, Start::locked},
    {"Garbage", [](const TempDir& dir) { lock_file(dir, "\xff\xfe{not a lock at all}\n\n\x01"); }, Start::locked},
    {"ADeadProcessOfThisMachine",
     [](const TempDir& dir) { lock_file(dir, lock_text(2147480000, QSysInfo::machineHostName())); }, Start::locked},
    // A live process id, as the other machine's copy may well have had.
    {"WrittenOnAnotherMachine",
     [](const TempDir& dir) { lock_file(dir, lock_text(QCoreApplication::applicationPid(), "elsewhere.example")); },
     Start::locked},
    // Process 1 is always alive, yet it is no copy of the game: the lock is from a boot long gone.
    {"FromABootLongGone",
     [](const TempDir& dir) {
         lock_file(dir, lock_text(1, QSysInfo::machineHostName()) + QSysInfo::machineUniqueId().toStdString() +
                            "\n00000000-0000-0000-0000-000000000000\n");
     },
     Start::locked},
    {"AFolderInItsPlace", [](const TempDir& dir) { fs::create_directories(dir.path() / SingleCopy::LOCK_NAME); },
     Start::unlocked},
};

class SingleCopyLockState : public ::testing::TestWithParam<LockState> {};

TEST_P(SingleCopyLockState, DecidesTheStartAndALaterStartFindsThisCopy)
{
    TempDir dir;
    GetParam().make(dir);
    SingleCopy first(qt_path(dir.path()));
    EXPECT_EQ(first.acquire(), GetParam().start);

    QSignalSpy woken(&first, &SingleCopy::woken);
    SingleCopy later(qt_path(dir.path()));
    EXPECT_EQ(later.acquire(), Start::second_copy);
    EXPECT_TRUE(woken.wait(2000));
}

INSTANTIATE_TEST_SUITE_P(LockStates, SingleCopyLockState, ::testing::ValuesIn(LOCK_STATES),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Folders the lock cannot be made in -----------------------------------------------------------

struct FolderState {
    const char* name;
    // The data folder to start in, made as the state says.
    std::function<fs::path(const TempDir&)> make;
};

const FolderState UNUSABLE_FOLDERS[] = {
    // XDG_DATA_HOME pointing to a file.
    {"AFileWhereTheFolderShouldBe",
     [](const TempDir& dir) { return dir.write("data-home", "a file") / "Tuckery" / "Tuckery"; }},
    {"APathLongerThanTheSystemTakes",
     [](const TempDir& dir) { return dir.path() / std::string(300, 'x') / "Tuckery"; }},
};

class SingleCopyUnusableFolder : public ::testing::TestWithParam<FolderState> {};

TEST_P(SingleCopyUnusableFolder, PlaysWithoutALockAndALaterStartStillFindsThisCopy)
{
    TempDir dir;
    const fs::path folder = GetParam().make(dir);
    SingleCopy first(qt_path(folder));
    EXPECT_EQ(first.acquire(), Start::unlocked);
    SingleCopy later(qt_path(folder));
    EXPECT_EQ(later.acquire(), Start::second_copy);
}

INSTANTIATE_TEST_SUITE_P(Folders, SingleCopyUnusableFolder, ::testing::ValuesIn(UNUSABLE_FOLDERS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleCopyTest, AFullDiskLetsTheGamePlayWithoutALock)
{
    TempDir dir;
    const tuckery::testing::FileSizeLimit full_disk(0);
    SingleCopy copy(qt_path(dir.path()));
    EXPECT_EQ(copy.acquire(), Start::unlocked);
}

TEST(SingleCopyTest, AReadOnlyFolderLetsTheGamePlayWithoutALock)
{
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT(tuckery::testing::as_ordinary_user({}, [&] {
                    SingleCopy copy(qt_path(dir.path()));
                    return copy.acquire() == Start::unlocked;
                }),
                ::testing::ExitedWithCode(0), "");
}

// --- Live copies ------------------------------------------------------------------------------------

TEST(SingleCopyTest, ACopyThatHoldsTheLockButNeverAnswersDoesNotStopPlay)
{
    TempDir dir;
    QLockFile held(qt_path(dir.path() / SingleCopy::LOCK_NAME));
    ASSERT_TRUE(held.tryLock(0));
    SingleCopy copy(qt_path(dir.path()));
    EXPECT_EQ(copy.acquire(), Start::unlocked);
}

TEST(SingleCopyTest, CopiesOfDifferentFoldersRunSideBySide)
{
    TempDir one;
    TempDir two;
    SingleCopy first(qt_path(one.path()));
    SingleCopy second(qt_path(two.path()));
    EXPECT_EQ(first.acquire(), Start::locked);
    EXPECT_EQ(second.acquire(), Start::locked);
}

TEST(SingleCopyTest, MakesTheDataFolderOnFirstStart)
{
    TempDir dir;
    const fs::path nested = dir.path() / "a" / "b";
    SingleCopy copy(qt_path(nested));
    EXPECT_EQ(copy.acquire(), Start::locked);
    EXPECT_TRUE(fs::is_directory(nested));
}

TEST(SingleCopyTest, AStartAfterTheRunningCopyEndedTakesTheLock)
{
    TempDir dir;
    {
        SingleCopy first(qt_path(dir.path()));
        ASSERT_EQ(first.acquire(), Start::locked);
        SingleCopy second(qt_path(dir.path()));
        EXPECT_EQ(second.acquire(), Start::second_copy);
    }
    SingleCopy again(qt_path(dir.path()));
    EXPECT_EQ(again.acquire(), Start::locked);
}

}  // namespace
}  // namespace tuckery
