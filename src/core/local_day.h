#pragma once
// LocalDay names the device's calendar day as the stored files and the
// season rules write it: "2026-09-14". Today comes from the running scene
// tree's clock (a manual clock pins it in tests), or the system clock when
// no tree runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace varendali {

class LocalDay {
public:
    LocalDay() = delete;

    static engine::CalendarDate today();
    // Four-digit year, month and day joined by hyphens.
    static std::string iso(engine::CalendarDate date);
    // The date of an ISO text of exactly that form, a real calendar day;
    // nothing otherwise.
    static std::optional<engine::CalendarDate> parse(std::string_view text);
    // Whole days since 1970-01-01.
    static std::int64_t day_number(engine::CalendarDate date) { return engine::days_from_date(date); }
};

}  // namespace varendali
