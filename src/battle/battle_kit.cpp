/*
 * Makes item moves, always with an MP cost of zero, and recognises a character id by whether the
 * folklore roster returns a non-empty result for it.
 */
#include "core/battle_kit.h"

#include <utility>

#include "battle/battle_move.h"
#include "battle/folklore_roster.h"

namespace varendali {

std::shared_ptr<BattleMove> BattleKit::item_move(std::string name, std::int64_t power, bool heals, std::int64_t uses,
                                                 MoveEffect effect, std::int64_t effect_power) {
    return BattleMove::create(BattleMove::Kind::ITEM, std::move(name), power, heals, uses, effect, effect_power, 0);
}

bool BattleKit::is_character(std::string_view id) { return !FolkloreRoster::by_id(id).empty(); }

}  // namespace varendali
