/*
 * Checks the seeded random numbers, the calendar and manual clock, and the text form of numbers.
 * The seeds are fixed, so the statistical checks give the same result on each run.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/rng.h"

namespace {

TEST(Rng, TheSameSeedGivesTheSameSequence) {
    engine::Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        auto x = a.randi_range(0, 1000);
        EXPECT_EQ(x, b.randi_range(0, 1000));
        // Single draws of two seeds may agree by chance, so one difference in 100 draws is enough.
        differs = differs || x != c.randi_range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Rng, RangesIncludeBothEndsAndNothingElse) {
    engine::Rng rng(7);
    std::map<std::int64_t, int> seen;
    for (int i = 0; i < 6000; ++i) seen[rng.randi_range(1, 6)]++;
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 6);
    // 6000 draws over six faces give 1000 each on average. A fair die strays by about 29, so 150
    // leaves wide room.
    for (auto [face, count] : seen) EXPECT_NEAR(count, 1000, 150) << face;
    EXPECT_EQ(rng.randi_range(5, 5), 5);
    // A range of one value at the lowest integer must not overflow when its width is worked out.
    EXPECT_EQ(rng.randi_range(INT64_MIN, INT64_MIN), INT64_MIN);
}

TEST(Rng, RealsStayInTheHalfOpenUnitRange) {
    engine::Rng rng(9);
    double low = 1, high = 0;
    for (int i = 0; i < 10000; ++i) {
        double r = rng.randf();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

TEST(Clock, CalendarDatesRoundTripThroughDayCounts) {
    struct Case {
        std::int64_t days;
        engine::CalendarDate date;
    };
    // Day 0 is 1 January 1970. Day 59 is 31 + 28 days later, thus 1 March, and -1 falls before the
    // start.
    for (const Case& c : {Case{0, {1970, 1, 1}}, Case{59, {1970, 3, 1}}, Case{11016, {2000, 2, 29}},
                          Case{20819, {2027, 1, 1}}, Case{-1, {1969, 12, 31}}}) {
        EXPECT_EQ(engine::date_from_days(c.days), c.date) << c.days;
        EXPECT_EQ(engine::days_from_date(c.date), c.days) << c.days;
    }
}

TEST(Clock, AManualClockMovesOnlyWhenTold) {
    engine::ManualClock clock;
    clock.set_unix_seconds(86400 * 3 + 10);
    EXPECT_EQ(clock.local_date(), (engine::CalendarDate{1970, 1, 4}));
    clock.advance(1.5);
    EXPECT_EQ(clock.msec(), 1500);
    // 10 s plus 1.5 s is 11.5 s, and the half second is dropped.
    EXPECT_EQ(clock.unix_seconds(), 86400 * 3 + 11);
    clock.set_local_date({2026, 12, 31});
    EXPECT_EQ(clock.local_date(), (engine::CalendarDate{2026, 12, 31}));
}

TEST(Format, RealsUseTheShortestTextThatReadsBack) {
    EXPECT_EQ(engine::real_to_text(0.1), "0.1");
    EXPECT_EQ(engine::real_to_text(2.0), "2");
    EXPECT_EQ(engine::real_to_text(1.0 / 3.0), "0.3333333333333333");
    // Braces inside an argument are plain text and are not filled in again.
    EXPECT_EQ(engine::str_format("%s has %d", "{1}", 3), "{1} has 3");
}

}  // namespace
