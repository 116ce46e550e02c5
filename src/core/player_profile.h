#pragma once
// PlayerProfile is the player's saved progress outside matches. This part of
// it is the battle-item side that a match reads: the items owned and the
// loadout chosen for the next match, which a seat takes (and consumes) when
// the match starts.
//
// The rest of the profile (currencies, characters and skins, party, daily
// counters, rank, the settings file and the server form) extends this class
// under the same names; the loadout side is in memory until then.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ordered_map.h"

namespace varendali {

class PlayerProfile {
public:
    // Item id to owned count. A count consumed down to 0 stays listed.
    OrderedMap<std::string, std::int64_t> items;
    // Item id to the count chosen for the next match.
    OrderedMap<std::string, std::int64_t> loadout_choice;

    // The item's count grows by count (from 0 when absent).
    void add_item(std::string_view item_id, std::int64_t count = 1);
    std::int64_t item_count(std::string_view item_id) const;
    // False, with nothing taken, when fewer than count are owned.
    bool consume_item(std::string_view item_id, std::int64_t count = 1);

    // The stored choice, or the cap when none is stored, kept within 0 and
    // the cap: the item's per-match limit or the owned count, the smaller.
    std::int64_t loadout_count(std::string_view item_id) const;
    // Stores the choice within 0 and the per-match limit (not the owned
    // count); nothing for an id the item catalog does not know.
    void set_loadout_count(std::string_view item_id, std::int64_t count);
    // Every catalog item, in catalog order, whose loadout_count is above 0.
    OrderedMap<std::string, std::int64_t> loadout_for_match() const;
};

}  // namespace varendali
