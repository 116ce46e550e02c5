/*
 * Supplies time from the system or from a hand-moved count, and converts between days and dates. A
 * manual clock without a pinned date goes through date_from_days(), which days_from_date() undoes.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

RealClock::RealClock() : _start_ns(steady_ns()) {}

// Built on the steady clock, so a change of system time does not make it jump.
double RealClock::seconds() const { return static_cast<double>(steady_ns() - _start_ns) * 1e-9; }

std::int64_t RealClock::unix_seconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

CalendarDate RealClock::local_date() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

CalendarDate ManualClock::local_date() const {
    if (_date_set) return _date;
    std::int64_t t = unix_seconds();
    // Division truncates towards zero, so negative times are shifted to round down: t = -1 gives
    // day -1, not 0.
    std::int64_t days = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    return date_from_days(days);
}

// Howard Hinnant's civil-from-days algorithm.
CalendarDate date_from_days(std::int64_t z) {
    // Counts from 1 March of year 0, which puts the leap day at a year's end. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, month index 10, so 1 January 1970.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

std::int64_t days_from_date(CalendarDate date) {
    // January and February count as months 10 and 11 of the previous year.
    std::int64_t y = date.year - (date.month <= 2);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = date.month > 2 ? date.month - 3 : date.month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace engine
