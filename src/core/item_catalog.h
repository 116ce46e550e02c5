#pragma once
// ItemCatalog lists the consumable battle items the player keeps in the
// saved profile: bought in the shop with coins, brought into a match up to a
// per-match cap, and used in battle as item moves.
//
// Items outlive a match in the profile; their ids are not gear ids.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/move_effect.h"

namespace varendali {

class BattleMove;

// One battle item; the empty record (no id) stands for "no such item".
struct ItemRecord {
    std::string id;
    std::string name_key;
    std::int64_t price = 0;  // profile coins
    std::int64_t max_per_match = 0;
    std::int64_t power = 0;
    bool heals = false;
    MoveEffect effect = MoveEffect::NONE;
    std::int64_t effect_power = 0;

    bool empty() const { return id.empty(); }
};

class ItemCatalog {
public:
    ItemCatalog() = delete;

    // In catalog order, which every list of items follows.
    static const std::array<ItemRecord, 5> ITEMS;

    // "jamu", "keris", "bedil", "azimat", "kemenyan".
    static std::vector<std::string> ids();
    // The empty record for an id that is not listed.
    static ItemRecord get_item(std::string_view id);
    // The translated name; the id itself when it is not listed.
    static std::string display_name(std::string_view id);
    // 0 when not listed.
    static std::int64_t price(std::string_view id);
    // 1 when not listed.
    static std::int64_t max_per_match(std::string_view id);
    // A new ITEM move with count uses; none for an unlisted id or a count of 0 or less.
    static std::shared_ptr<BattleMove> to_move(std::string_view id, std::int64_t count);
};

}  // namespace varendali
