#pragma once
// RankLadder is the rule set of ranked play: six tiers of divisions of
// stars, named point bands above them, how a placement becomes a win, draw
// or loss, the star step with its streak bonus and division floors, and
// 70-day seasons with a soft reset. It keeps no state: a player's standing
// is one number, the total stars, and everything shown is derived from it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace varendali {

class RankLadder {
public:
    RankLadder() = delete;

    struct Tier {
        const char* name;
        std::int64_t divisions;
        std::int64_t stars;  // per division
    };
    struct Band {
        std::int64_t points_from;
        const char* name;
    };

    // Where a total stands. Inside the ladder `points` is -1; above it
    // `tier` is 6, `roman` empty and `stars_per_division` 0.
    struct Standing {
        std::int64_t tier = 0;
        std::string name;
        std::string roman;
        std::string label;
        std::int64_t stars = 0;
        std::int64_t stars_per_division = 0;
        std::int64_t points = -1;
        std::int64_t division_base = 0;
        bool operator==(const Standing&) const = default;
    };

    // The result of one ranked match on the ladder.
    struct Step {
        std::int64_t total = 0;
        std::int64_t streak = 0;
        std::int64_t delta = 0;
        bool operator==(const Step&) const = default;
    };

    static constexpr std::array<Tier, 6> TIERS{{
        {"Warrior", 3, 3},
        {"Elite", 3, 4},
        {"Master", 4, 4},
        {"Grandmaster", 5, 5},
        {"Epic", 5, 5},
        {"Legend", 5, 5},
    }};
    static constexpr std::array<Band, 4> TOP_BANDS{{
        {100, "Mythical Immortal"},
        {50, "Mythical Glory"},
        {25, "Mythical Honor"},
        {0, "Mythic"},
    }};
    static constexpr std::int64_t LADDER_STARS = 112;
    static constexpr std::int64_t GRANDMASTER = 3;
    static constexpr std::int64_t EPIC = 4;
    static constexpr std::int64_t LEGEND = 5;
    static constexpr std::int64_t STREAK_FROM = 3;
    static constexpr std::int64_t SEASON_DAYS = 70;
    static constexpr const char* SEASON_EPOCH = "2026-09-14";
    static constexpr std::array<const char*, 5> ROMAN{{"I", "II", "III", "IV", "V"}};

    static constexpr int WIN = 1;
    static constexpr int DRAW = 0;
    static constexpr int LOSS = -1;

    // Stars of every tier below `index` (0, 9, 21, 37, 62, 87, 112).
    static std::int64_t tier_base(std::int64_t index);
    static Standing standing(std::int64_t total);
    // The total a standing was made from.
    static std::int64_t total_of(const Standing& standing);
    // WIN, DRAW or LOSS for a placement (1 = winner) among `players`.
    static int outcome_for(std::int64_t placement, std::int64_t players);
    static Step apply(std::int64_t total, std::int64_t streak, int outcome);
    static std::int64_t soft_reset(std::int64_t total);

    // Season 1 begins at the epoch; every date before it is in season 1 too.
    static std::int64_t season_of(engine::CalendarDate date);
    // The same for an ISO date text; a text that is no date counts as season 1.
    static std::int64_t season_of(std::string_view iso_date);
    static std::int64_t current_season();
    // Days left in the season of `today`, counting today: 70 down to 1.
    static std::int64_t days_left_in_season(engine::CalendarDate today);
    static std::int64_t days_left_in_season();

private:
    static std::int64_t day_number(engine::CalendarDate date);
};

}  // namespace varendali
