/*
 * Checks the arithmetic that turns a running star total into a rank and moves it after matches and
 * between seasons. A placement becomes an outcome, apply turns total, streak and outcome into the
 * next step, and standing describes a total as tier, division and stars. The tables sit on both
 * sides of tier and season boundaries, where an off-by-one would show. Calls without a date take
 * today from the fixture's clock; the others are given their date.
 */
#include "core/rank_ladder.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/local_day.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

// Dereferences the parse result, so the text must be a real date in ISO form. Malformed text can
// only be tried through the season_of overload that takes a string.
engine::CalendarDate day(const char* iso) { return *LocalDay::parse(iso); }

TEST(RankLadder, TierBasesAddUpTheDivisionsBelow) {
    // Each base adds divisions times stars per division: 3 x 3 = 9, then 3 x 4 more gives 21, 4 x
    // 4 gives 37, and three tiers of 5 x 5 give 62, 87 and 112. Index 7 lies past the last tier
    // and stays at 112.
    const std::int64_t expected[] = {0, 9, 21, 37, 62, 87, 112, 112};
    for (std::int64_t index = 0; index < 8; ++index) EXPECT_EQ(RankLadder::tier_base(index), expected[index]) << index;
    EXPECT_EQ(RankLadder::tier_base(6), RankLadder::LADDER_STARS);
}

TEST(RankLadder, StandingsOfTotalsInsideTheLadder) {
    struct Case {
        std::int64_t total;
        std::int64_t tier;
        const char* label;
        std::int64_t stars, per_division, base;
    };
    const Case cases[] = {
        {0, 0, "Warrior III", 0, 3, 0},     {-5, 0, "Warrior III", 0, 3, 0}, {8, 0, "Warrior I", 2, 3, 6},
        {9, 1, "Elite III", 0, 4, 9},       {20, 1, "Elite I", 3, 4, 17},    {21, 2, "Master IV", 0, 4, 21},
        {37, 3, "Grandmaster V", 0, 5, 37}, {62, 4, "Epic V", 0, 5, 62},     {87, 5, "Legend V", 0, 5, 87},
        {111, 5, "Legend I", 4, 5, 107},
    };
    for (const Case& c : cases) {
        auto standing = RankLadder::standing(c.total);
        EXPECT_EQ(standing.tier, c.tier) << c.total;
        EXPECT_EQ(standing.label, c.label) << c.total;
        EXPECT_EQ(standing.stars, c.stars) << c.total;
        EXPECT_EQ(standing.stars_per_division, c.per_division) << c.total;
        EXPECT_EQ(standing.division_base, c.base) << c.total;
        // Points of -1 mark a standing inside the ladder, because 0 is a real value at total 112.
        EXPECT_EQ(standing.points, -1) << c.total;
    }
}

TEST(RankLadder, StandingsAboveTheLadderAreNamedByBand) {
    struct Case {
        std::int64_t total;
        const char* name;
        std::int64_t points;
    };
    // Points are the total minus 112, and the name changes at 25, 50 and 100 points. So 136 has 24
    // and is still Mythic, while 137 has 25.
    const Case cases[] = {{112, "Mythic", 0},
                          {136, "Mythic", 24},
                          {137, "Mythical Honor", 25},
                          {162, "Mythical Glory", 50},
                          {212, "Mythical Immortal", 100}};
    for (const Case& c : cases) {
        auto standing = RankLadder::standing(c.total);
        EXPECT_EQ(standing.tier, 6);
        EXPECT_EQ(standing.name, c.name);
        EXPECT_EQ(standing.points, c.points);
        EXPECT_EQ(standing.roman, "");
        EXPECT_EQ(standing.stars, 0);
        EXPECT_EQ(standing.stars_per_division, 0);
        EXPECT_EQ(standing.division_base, 112);
        // Two spaces separate the name from the points.
        EXPECT_EQ(standing.label, std::string(c.name) + "  " + std::to_string(c.points));
    }
}

TEST(RankLadder, EveryStandingTurnsBackIntoItsTotal) {
    // The range runs past 112, so both ways of storing a position, stars in a division and points
    // above the ladder, must convert back.
    for (std::int64_t total = 0; total < 400; ++total) {
        auto standing = RankLadder::standing(total);
        EXPECT_EQ(RankLadder::total_of(standing), total);
        if (standing.tier < 6) {
            // A full division is shown as the next one with 0 stars, so the two numbers are not
            // equal inside the ladder.
            EXPECT_LT(standing.stars, standing.stars_per_division);
        }
    }
}

TEST(RankLadder, PlacementsBecomeWinsDrawsAndLosses) {
    struct Case {
        std::int64_t placement, players;
        int outcome;
    };
    // First place wins, other places in the top half draw and the rest lose. With 4 players second
    // is a draw, but with 3 it is a loss, since 2 x 2 is more than 3. Placement 0 counts as a win.
    const Case cases[] = {{1, 4, 1},  {2, 4, 0}, {3, 4, -1}, {4, 4, -1}, {2, 3, -1},
                          {2, 2, -1}, {1, 1, 1}, {0, 4, 1},  {3, 6, 0},  {4, 6, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(RankLadder::outcome_for(c.placement, c.players), c.outcome) << c.placement << " of " << c.players;
}

TEST(RankLadder, ThreeWinsInARowEarnTheStreakBonus) {
    RankLadder::Step step{0, 0, 0};
    std::int64_t deltas[3];
    std::int64_t totals[3];
    for (int i = 0; i < 3; ++i) {
        // Feeds each result into the next call, because apply keeps no state between matches. The
        // third win pays 2, so the totals run 1, 2, 4.
        step = RankLadder::apply(step.total, step.streak, RankLadder::WIN);
        deltas[i] = step.delta;
        totals[i] = step.total;
    }
    EXPECT_EQ((std::vector<std::int64_t>{totals, totals + 3}), (std::vector<std::int64_t>{1, 2, 4}));
    EXPECT_EQ((std::vector<std::int64_t>{deltas, deltas + 3}), (std::vector<std::int64_t>{1, 1, 2}));
    EXPECT_EQ(step.streak, 3);
}

TEST(RankLadder, StarStepsFollowTheTiersAndFloors) {
    struct Case {
        std::int64_t total, streak;
        int outcome;
        RankLadder::Step step;
    };
    // A step holds total, streak and delta. The tier before the match decides the bonus: 61 is
    // still Grandmaster, so the third win pays 2 even though it ends in Epic. Delta is the real
    // change, so a loss stopped by a floor gives 0, not -1.
    const Case cases[] = {
        {62, 5, 1, {63, 6, 1}},                                                        // Epic: no streak bonus
        {61, 2, 1, {63, 3, 2}},                                                        // Grandmaster I on the third win
        {9, 4, -1, {9, 0, 0}},                                                         // Elite III with no star: floor
        {10, 4, -1, {9, 0, -1}},    {87, 0, -1, {86, 0, -1}},                          // Legend has no floor
        {112, 0, -1, {111, 0, -1}}, {0, 0, -1, {0, 0, 0}},    {40, 2, 0, {40, 0, 0}},  // a draw ends the streak
        {5, -3, 1, {6, 1, 1}},  // a negative streak counts as none
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankLadder::apply(c.total, c.streak, c.outcome), c.step) << c.total << " " << c.outcome;
}

TEST(RankLadder, HugeTotalsAndStreaksStayInRange) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    // Adding a star or a win to the largest value would overflow, so both must be limited first.
    auto step = RankLadder::apply(max, max, RankLadder::WIN);
    EXPECT_GT(step.total, 0);
    EXPECT_GT(step.streak, 0);
    EXPECT_EQ(RankLadder::standing(max).tier, 6);
    step = RankLadder::apply(std::numeric_limits<std::int64_t>::min(), 0, RankLadder::LOSS);
    EXPECT_EQ(step.delta, 0);
}

TEST(RankLadder, SoftResetDropsTwoTiers) {
    // Every total within a tier resets to the same value: 37 and 61 both give 17, 87 and 111 both
    // give 47. Anything below Grandmaster goes to 0, and 112 and 300 both land on 62, the base of
    // Epic.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{36, 0},  {37, 17},  {61, 17},  {62, 29},  {86, 29},
                                                           {87, 47}, {111, 47}, {112, 62}, {300, 62}, {0, 0}};
    for (auto [total, reset] : cases) EXPECT_EQ(RankLadder::soft_reset(total), reset) << total;
    EXPECT_EQ(RankLadder::standing(47).label, "Grandmaster III");
    EXPECT_EQ(RankLadder::standing(29).label, "Master II");
    EXPECT_EQ(RankLadder::standing(17).label, "Elite I");
}

TEST(RankLadder, SeasonsAreSeventyDaysFromTheEpoch) {
    EXPECT_EQ(RankLadder::season_of(day("2026-09-14")), 1);
    // This is day 70 counted from 2026-09-14, the last of season 1. Dates before that start and
    // unreadable text also count as season 1.
    EXPECT_EQ(RankLadder::season_of(day("2026-11-22")), 1);
    EXPECT_EQ(RankLadder::season_of(day("2026-11-23")), 2);
    EXPECT_EQ(RankLadder::season_of(day("2020-01-01")), 1);
    EXPECT_EQ(RankLadder::season_of("2027-02-01"), 3);
    EXPECT_EQ(RankLadder::season_of("not a date"), 1);
    EXPECT_EQ(RankLadder::days_left_in_season(day("2026-11-23")), 70);
    // Today is included in the days left: 32 days after the season's start leave 70 - 32 = 38, and
    // the last day gives 1, not 0.
    EXPECT_EQ(RankLadder::days_left_in_season(day("2026-12-25")), 38);
    EXPECT_EQ(RankLadder::days_left_in_season(day("2026-11-22")), 1);
    EXPECT_EQ(RankLadder::days_left_in_season(day("2026-09-13")), 1);
}

TEST(RankLadder, TodayComesFromTheTreesClock) {
    testing_support::TreeFixture fixture;
    fixture.clock.set_local_date({2026, 12, 25});
    EXPECT_EQ(RankLadder::current_season(), 2);
    EXPECT_EQ(RankLadder::days_left_in_season(), 38);
}

TEST(LocalDay, OnlyRealDatesInIsoFormParse) {
    EXPECT_EQ(LocalDay::parse("2024-02-29"), (engine::CalendarDate{2024, 2, 29}));
    // Covers a leap day in a common year, months and days out of range, a missing zero, wrong
    // separators and a stray letter. "20260101xx" has the right length of ten, so checking length
    // alone would let it through.
    for (const char* bad : {"2023-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "2026/01/01", "", "20260101xx",
                            "2026-01-32", "2026-01-0a"})
        EXPECT_FALSE(LocalDay::parse(bad)) << bad;
    EXPECT_EQ(LocalDay::iso({2026, 9, 4}), "2026-09-04");
}

}  // namespace
}  // namespace varendali
