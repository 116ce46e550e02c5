/*
 * Turns a star total into a rank and works out the total that follows a match or a season change.
 * standing walks the tier table from the bottom; apply and soft_reset take the tier and division
 * base from it instead of repeating the walk. The season functions are separate arithmetic on days
 * since SEASON_EPOCH and read no stars.
 */
#include "core/rank_ladder.h"

#include <algorithm>
#include <limits>

#include "core/local_day.h"

namespace varendali {

namespace {

// Leaves room to add the largest gain, 2, or one more streak win without signed overflow.
constexpr std::int64_t MAX_TOTAL = std::numeric_limits<std::int64_t>::max() - 2;

}  // namespace

std::int64_t RankLadder::tier_base(std::int64_t index) {
    std::int64_t base = 0;
    for (std::int64_t i = 0; i < std::min<std::int64_t>(index, TIERS.size()); ++i)
        base += TIERS[static_cast<std::size_t>(i)].divisions * TIERS[static_cast<std::size_t>(i)].stars;
    return base;
}

// For example, 30 lies in Master, which starts at 21 with 4 stars a division: climbed is 2, so the
// result is Master II with 1 star and a division_base of 29.
RankLadder::Standing RankLadder::standing(std::int64_t total) {
    total = std::max<std::int64_t>(total, 0);
    std::int64_t base = 0;
    for (std::size_t index = 0; index < TIERS.size(); ++index) {
        const Tier& tier = TIERS[index];
        std::int64_t span = tier.divisions * tier.stars;
        if (total < base + span) {
            std::int64_t climbed = (total - base) / tier.stars;
            Standing result;
            result.tier = static_cast<std::int64_t>(index);
            result.name = tier.name;
            // Numerals fall as stars rise: a five-division tier starts at V and ends at I.
            result.roman = ROMAN[static_cast<std::size_t>(tier.divisions - climbed - 1)];
            result.label = result.name + " " + result.roman;
            result.stars = (total - base) % tier.stars;
            result.stars_per_division = tier.stars;
            result.points = -1;
            result.division_base = base + climbed * tier.stars;
            return result;
        }
        base += span;
    }
    Standing result;
    result.tier = static_cast<std::int64_t>(TIERS.size());
    result.points = total - LADDER_STARS;
    result.name = TOP_BANDS.back().name;
    // The bands must stay sorted from highest to lowest, since the first match wins: a total of
    // 140 is 28 points, Mythical Honor.
    for (const Band& band : TOP_BANDS) {
        if (result.points >= band.points_from) {
            result.name = band.name;
            break;
        }
    }
    result.label = result.name + "  " + std::to_string(result.points);
    result.division_base = LADDER_STARS;
    return result;
}

std::int64_t RankLadder::total_of(const Standing& standing) {
    if (standing.tier >= static_cast<std::int64_t>(TIERS.size()))
        return LADDER_STARS + std::max<std::int64_t>(standing.points, 0);
    return standing.division_base + standing.stars;
}

int RankLadder::outcome_for(std::int64_t placement, std::int64_t players) {
    if (placement <= 1) return WIN;
    // The division rounds down, so among 5 players second place draws and third loses; with two
    // players second place loses.
    if (players <= 2 || placement > players / 2) return LOSS;
    return DRAW;
}

RankLadder::Step RankLadder::apply(std::int64_t total, std::int64_t streak, int outcome) {
    // Totals come from stored files and the server: keep the arithmetic in range.
    total = std::clamp<std::int64_t>(total, std::numeric_limits<std::int64_t>::min() / 2, MAX_TOTAL);
    Standing here = standing(total);
    if (outcome > 0) {
        std::int64_t new_streak = std::min(std::max<std::int64_t>(streak, 0), MAX_TOTAL) + 1;
        // The bonus counts the win being applied: a streak of 2 becomes 3 and earns 2 stars, but
        // only below Epic.
        std::int64_t gain = new_streak >= STREAK_FROM && here.tier < EPIC ? 2 : 1;
        return {total + gain, new_streak, gain};
    }
    if (outcome < 0) {
        // Below Legend a loss cannot leave the division: 29 stays 29, while 30 drops to 29. From
        // Legend up only zero stops it, so 87 falls to 86, back in Epic.
        bool floor = total <= 0 || (here.tier < LEGEND && total == here.division_base);
        std::int64_t loss = floor ? 0 : 1;
        return {total - loss, 0, -loss};
    }
    return {total, 0, 0};
}

// For example, any Legend total becomes 37 + 2 * 5 = 47, and any Epic total 21 + 2 * 4 = 29.
std::int64_t RankLadder::soft_reset(std::int64_t total) {
    switch (standing(total).tier) {
        case 6: return tier_base(EPIC);
        // Two tiers down (one from above the ladder), two divisions into that tier.
        case LEGEND: return tier_base(GRANDMASTER) + 2 * TIERS[GRANDMASTER].stars;
        case EPIC: return tier_base(GRANDMASTER - 1) + 2 * TIERS[GRANDMASTER - 1].stars;
        case GRANDMASTER: return tier_base(GRANDMASTER - 2) + 2 * TIERS[GRANDMASTER - 2].stars;
        default: return 0;
    }
}

std::int64_t RankLadder::day_number(engine::CalendarDate date) {
    // Parsed once, on first use, and dereferenced unchecked, so SEASON_EPOCH must remain a valid
    // date.
    static const std::int64_t epoch = LocalDay::day_number(*LocalDay::parse(SEASON_EPOCH));
    return LocalDay::day_number(date) - epoch;
}

std::int64_t RankLadder::season_of(engine::CalendarDate date) {
    std::int64_t days = day_number(date);
    // Without this, a date 70 days before the epoch would give -1 + 1, season 0.
    if (days < 0) return 1;
    return days / SEASON_DAYS + 1;
}

std::int64_t RankLadder::season_of(std::string_view iso_date) {
    auto date = LocalDay::parse(iso_date);
    return date ? season_of(*date) : 1;
}

std::int64_t RankLadder::current_season() { return season_of(LocalDay::today()); }

std::int64_t RankLadder::days_left_in_season(engine::CalendarDate today) {
    std::int64_t into = day_number(today) % SEASON_DAYS;
    // The remainder of a negative day is negative; the day before the epoch gives -1, then 69, so
    // 1 day is left.
    if (into < 0) into += SEASON_DAYS;
    return SEASON_DAYS - into;
}

std::int64_t RankLadder::days_left_in_season() { return days_left_in_season(LocalDay::today()); }

}  // namespace varendali
