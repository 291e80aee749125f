#include "DataFolder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace tuckery {
namespace {

// Sets a variable for one test, or unsets it with nothing, and puts it back afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name)) {
            previous_ = qgetenv(name);
        }
        set(value);
    }
    ~ScopedVariable() { set(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void set(const std::optional<QByteArray>& value) const
    {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    std::optional<QByteArray> previous_;
};

// The game's folder under a data home, named as the platform names it.
std::string app_folder(const QString& data_home)
{
    QString folder = data_home;
    for (const QString& part : {QCoreApplication::organizationName(), QCoreApplication::applicationName()}) {
        if (!part.isEmpty()) {
            folder += QStringLiteral("/") + part;
        }
    }
    return folder.toStdString();
}

TEST(DataFolderTest, AnAbsoluteDataHomeIsUsed)
{
    const ScopedVariable data_home("XDG_DATA_HOME", QByteArrayLiteral("/srv/play"));
    EXPECT_EQ(DataFolder::path().toStdString(), app_folder(QStringLiteral("/srv/play")));
}

TEST(DataFolderTest, ARelativeDataHomeIsIgnoredSoTheSaveNeverFollowsTheWorkingFolder)
{
    const ScopedVariable home("HOME", QByteArrayLiteral("/home/bramble"));
    const ScopedVariable data_home("XDG_DATA_HOME", QByteArrayLiteral("saves"));
    EXPECT_EQ(DataFolder::path().toStdString(), app_folder(QStringLiteral("/home/bramble/.local/share")));
}

TEST(DataFolderTest, WithoutHomeTheAccountsOwnHomeIsUsed)
{
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const ScopedVariable home("HOME", std::nullopt);
    const ScopedVariable data_home("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(DataFolder::path().toStdString(), app_folder(QDir::cleanPath(QString::fromLocal8Bit(account->pw_dir)) +
                                             QStringLiteral("/.local/share")));
}

}  // namespace
}  // namespace tuckery
