#include "ui/QtLog.h"

#include "core/Log.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

namespace tuckery {
namespace {

// Kept outside the test because a Qt message handler is a plain function pointer and cannot
// capture anything.
std::vector<std::pair<QtMsgType, std::string>> seen;

void record(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    seen.emplace_back(type, message.toStdString());
}

TEST(QtLog, SendsWarningsAndErrorsToQtsOutputOneLineEach)
{
    seen.clear();
    const QtMessageHandler previous = qInstallMessageHandler(record);
    QtLog::install();
    Log::warning("No level file at data/levels.json. Run tools/generate_levels.");
    Log::error("Could not write data/levels.json");
    // Both hooks are undone before the checks, since a failing ASSERT_EQ leaves the test at once.
    qInstallMessageHandler(previous);
    Log::set_sink({});

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, QtWarningMsg);
    EXPECT_EQ(seen[0].second, "No level file at data/levels.json. Run tools/generate_levels.");
    EXPECT_EQ(seen[1].first, QtCriticalMsg);
    EXPECT_EQ(seen[1].second, "Could not write data/levels.json");
}

}  // namespace
}  // namespace tuckery
