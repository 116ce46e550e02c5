#pragma once
// BattleKit is what the item catalog and the profile need from the battle
// code above them: making an item's battle move, and knowing which ids are
// folklore characters.
//
// core may include nothing from the folders above it, so the kit is only
// declared here; src/battle defines it (battle/battle_kit.cpp) on top of
// BattleMove and FolkloreRoster. The game library always links both.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/move_effect.h"

namespace varendali {

class BattleMove;

class BattleKit {
public:
    BattleKit() = delete;

    // A new ITEM move with no mana cost.
    static std::shared_ptr<BattleMove> item_move(std::string name, std::int64_t power, bool heals, std::int64_t uses,
                                                 MoveEffect effect, std::int64_t effect_power);
    // The id names a folklore character (FolkloreRoster::by_id finds it).
    static bool is_character(std::string_view id);
};

}  // namespace varendali
