#pragma once
// ProfileFields are the saved values of a PlayerProfile, in file order. They
// live apart from the profile's identity (which file it speaks for, which
// instance it is) so that copying a profile copies these and nothing else.

#include <cstdint>
#include <string>
#include <vector>

#include "core/ordered_map.h"

namespace varendali {

struct ProfileFields {
    static constexpr std::int64_t STARTING_COINS = 250;
    static constexpr std::int64_t STARTING_DIAMONDS = 0;

    std::int64_t coins = STARTING_COINS;
    std::int64_t diamonds = STARTING_DIAMONDS;
    // Item id to owned count. A count consumed down to 0 stays listed.
    OrderedMap<std::string, std::int64_t> items;
    std::vector<std::string> unlocked_members;
    std::vector<std::string> unlocked_skins;
    // Character id to the id of the skin it wears.
    OrderedMap<std::string, std::string> equipped_skins;
    std::int64_t daily_matches = 0;
    bool daily_quest_claimed = false;
    std::int64_t ad_items_used = 0;
    // Item id to the count chosen for the next match.
    OrderedMap<std::string, std::int64_t> loadout_choice;
    std::vector<std::string> party;
    // The local date of the last daily reset, "YYYY-MM-DD"; empty before the first.
    std::string last_daily_reset;
    bool free_spin_used = false;
    std::int64_t ad_spins_used = 0;
    std::int64_t ad_rewards_used = 0;
    std::int64_t rank_stars = 0;
    std::int64_t rank_streak = 0;
    // 0 until a first season roll-over.
    std::int64_t rank_season = 0;
    std::int64_t rank_best = 0;
    // Local changes the server has not accepted.
    bool pending_sync = false;
    // The profile has met the server: a server copy was applied, an upload
    // was accepted, or the server said it holds none.
    bool reconciled = false;
};

}  // namespace varendali
