/*
 * Reads the current local date from a clock and converts dates to and from the hyphenated text
 * form, with parse as the strict inverse of iso for four-digit years.
 */
#include "core/local_day.h"

#include "engine/core/format.h"
#include "engine/scene/scene_tree.h"

namespace varendali {

engine::CalendarDate LocalDay::today() {
    if (engine::SceneTree* tree = engine::SceneTree::instance()) return tree->clock().local_date();
    return engine::RealClock().local_date();
}

std::string LocalDay::iso(engine::CalendarDate date) {
    return engine::str_format("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::optional<engine::CalendarDate> LocalDay::parse(std::string_view text) {
    // With the size fixed at 10, the offsets read below all stay inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    auto year = number(0, 4);
    auto month = number(5, 2);
    auto day = number(8, 2);
    // The upper bound of the day is left open here: 2026-02-30 passes this line and is caught by
    // the round trip below.
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    engine::CalendarDate date{*year, *month, *day};
    // A day past the month's end comes back from the round trip as another date.
    if (engine::date_from_days(engine::days_from_date(date)) != date) return std::nullopt;
    return date;
}

}  // namespace varendali
