#pragma once
// The one source of "now": the local calendar date, the time of day, Unix seconds and a
// monotonic millisecond count. Tests install a ManualClock to choose them.

#include <cstdint>

namespace tuckery {

struct CivilDate {
    int year = 1970;
    int month = 1;    // 1 to 12
    int day = 1;      // 1 to 31
    int weekday = 4;  // 0 Sunday, 1 Monday, ... 6 Saturday
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual CivilDate local_date() const = 0;
    virtual int local_seconds_of_day() const = 0;  // 0 to 86399
    virtual std::int64_t unix_seconds() const = 0;
    virtual std::int64_t monotonic_ms() const = 0;

    // The clock in use: the system clock unless a test installed another.
    static const Clock& now();
    // Installs a clock (not owned); nullptr goes back to the system clock.
    static void install(const Clock* clock);
};

class SystemClock final : public Clock {
public:
    CivilDate local_date() const override;
    int local_seconds_of_day() const override;
    std::int64_t unix_seconds() const override;
    std::int64_t monotonic_ms() const override;
};

// A clock that stands still until told otherwise.
class ManualClock final : public Clock {
public:
    CivilDate local_date() const override { return date; }
    int local_seconds_of_day() const override { return seconds_of_day; }
    std::int64_t unix_seconds() const override { return unix; }
    std::int64_t monotonic_ms() const override { return monotonic; }

    void advance_ms(std::int64_t ms) { monotonic += ms; }

    CivilDate date;
    int seconds_of_day = 12 * 3600;
    std::int64_t unix = 0;
    std::int64_t monotonic = 0;
};

// Installs a clock for the lifetime of a scope (tests).
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) { Clock::install(&clock); }
    ~ScopedClock() { Clock::install(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace tuckery
