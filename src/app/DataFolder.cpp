/*
 * Corrects the environment where XDG rules apply, then asks Qt for the data location. Qt builds
 * that path from the organization and application names, so they must be set before path() is
 * called.
 */
#include "DataFolder.h"

#include <QDir>
#include <QStandardPaths>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
#include <pwd.h>
#include <unistd.h>
#define TUCKERY_XDG_PATHS 1
#endif

namespace tuckery {

QString DataFolder::path()
{
#ifdef TUCKERY_XDG_PATHS
    if (qEnvironmentVariableIsSet("XDG_DATA_HOME") && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"))) {
        qunsetenv("XDG_DATA_HOME");
    }
    if (qEnvironmentVariableIsEmpty("HOME")) {
        // The account lookup can fail; HOME then stays unset.
        if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir && *account->pw_dir) {
            qputenv("HOME", account->pw_dir);
        }
    }
#endif
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace tuckery
