#pragma once
// Where the engine's time comes from. The real clock reads the system; the
// manual clock is moved by hand (tests, headless runs, benchmarks).

#include <cstdint>

namespace engine {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const CalendarDate&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started, as a real (frame times are differences of this).
    virtual double seconds() const = 0;
    // Whole milliseconds since the clock started.
    std::int64_t msec() const { return static_cast<std::int64_t>(seconds() * 1000.0); }
    // Whole seconds of Unix time.
    virtual std::int64_t unix_seconds() const = 0;
    // Today's date on the local calendar.
    virtual CalendarDate local_date() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    double seconds() const override;
    std::int64_t unix_seconds() const override;
    CalendarDate local_date() const override;

private:
    std::int64_t _start_ns;
};

class ManualClock final : public Clock {
public:
    double seconds() const override { return _seconds; }
    std::int64_t unix_seconds() const override { return _unix + static_cast<std::int64_t>(_seconds); }
    CalendarDate local_date() const override;

    void advance(double seconds) { _seconds += seconds; }
    void set_unix_seconds(std::int64_t unix_time) { _unix = unix_time - static_cast<std::int64_t>(_seconds); }
    // Pins the calendar date; unset, the date follows Unix time in UTC.
    void set_local_date(CalendarDate date) {
        _date = date;
        _date_set = true;
    }

private:
    double _seconds = 0;
    std::int64_t _unix = 1'700'000'000;
    CalendarDate _date;
    bool _date_set = false;
};

// The civil date (proleptic Gregorian) of a count of days since 1970-01-01.
CalendarDate date_from_days(std::int64_t days);
std::int64_t days_from_date(CalendarDate date);

}  // namespace engine
