#include "SingleCopy.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace tuckery {
namespace {

using tuckery::testing::TempDir;

QString folder_of(const TempDir& dir) { return QString::fromStdString(dir.path().string()); }

TEST(SingleCopyTest, ASecondCopyOfTheSameFolderIsRefusedAndWakesTheFirst)
{
    TempDir dir;
    SingleCopy first(folder_of(dir));
    ASSERT_TRUE(first.acquire());
    SingleCopy second(folder_of(dir));
    EXPECT_FALSE(second.acquire());

    QSignalSpy woken(&first, &SingleCopy::woken);
    EXPECT_TRUE(second.wake_running_copy());
    EXPECT_TRUE(woken.wait(2000));
}

TEST(SingleCopyTest, CopiesOfDifferentFoldersRunSideBySide)
{
    TempDir one;
    TempDir two;
    SingleCopy first(folder_of(one));
    SingleCopy second(folder_of(two));
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(second.acquire());
}

TEST(SingleCopyTest, ALockLeftByACrashedCopyIsTakenOver)
{
    TempDir dir;
    // What a copy that died without unlocking leaves: its pid, which no process has now.
    QFile lock(QDir(folder_of(dir)).filePath(QString::fromLatin1(SingleCopy::LOCK_NAME)));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray("2147480000\ntuckery\n") + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();

    SingleCopy copy(folder_of(dir));
    EXPECT_TRUE(copy.acquire());
}

TEST(SingleCopyTest, MakesTheDataFolderOnFirstStart)
{
    TempDir dir;
    const QString nested = QDir(folder_of(dir)).filePath(QStringLiteral("a/b"));
    SingleCopy copy(nested);
    EXPECT_TRUE(copy.acquire());
    EXPECT_TRUE(QDir(nested).exists());
}

}  // namespace
}  // namespace tuckery
