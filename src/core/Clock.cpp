/*
 * Answers every time query from the platform's wall and steady clocks unless another clock is
 * installed. The installed pointer is process-wide and not owned, so that clock must stay alive
 * until it is replaced.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace tuckery {
namespace {

const Clock* installed = nullptr;

std::tm local_now()
{
    const std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

const Clock& Clock::now()
{
    static const SystemClock system;
    return installed ? *installed : system;
}

void Clock::install(const Clock* clock) { installed = clock; }

CivilDate SystemClock::local_date() const
{
    const std::tm tm = local_now();
    // tm counts years from 1900 and months from 0: 126 and 0 become 2026 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday};
}

int SystemClock::local_seconds_of_day() const
{
    const std::tm tm = local_now();
    return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

std::int64_t SystemClock::unix_seconds() const
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::monotonic_ms() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace tuckery
