/*
 * Passes each log message to Qt, Error through qCritical and other levels through qWarning.
 */
#include "ui/QtLog.h"

#include "core/Log.h"

#include <QtGlobal>

#include <string>

namespace tuckery {

void QtLog::install()
{
    Log::set_sink([](Log::Level level, std::string_view message) {
        // A string_view need not end in a zero byte, which %s relies on.
        const std::string line(message);
        if (level == Log::Level::Error) {
            qCritical("%s", line.c_str());
        } else {
            qWarning("%s", line.c_str());
        }
    });
}

}  // namespace tuckery
