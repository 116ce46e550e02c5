#pragma once
// BattleMove is one command a fighter can give in battle: a strike, a named
// skill, a consumable item, a guard or a flight.
//
// Moves are made fresh for every battle by the rosters and the item catalog
// and are held through shared pointers: one item move may stand in several
// fighters' lists (a side's common stock of uses), and the controller, the
// battle AI, the overlay and the HUD all read the same object.

#include <cstdint>
#include <memory>
#include <string>

#include "core/move_effect.h"

namespace varendali {

class BattleMove {
public:
    // The numeric values are shared with the tutorial coach and the arena.
    enum class Kind { ATTACK = 0, SKILL = 1, ITEM = 2, DEFEND = 3, FLEE = 4 };
    using Effect = MoveEffect;

    Kind kind = Kind::ATTACK;
    // Shown as it is: already translated, or a proper name.
    std::string display_name = "Attack";
    // A strike adds it to the attacker's attack; a heal restores this much HP.
    std::int64_t power = 0;
    bool heals = false;
    // -1 is unlimited, 0 is spent.
    std::int64_t uses_left = -1;
    std::int64_t mp_cost = 0;
    Effect effect = Effect::NONE;
    std::int64_t effect_power = 0;

    static std::shared_ptr<BattleMove> create(Kind kind, std::string name, std::int64_t power, bool heals = false,
                                              std::int64_t uses = -1, Effect effect = Effect::NONE,
                                              std::int64_t effect_power = 0, std::int64_t mp_cost = 0);

    // SHIELD, RALLY and EVADE raise a status on the user's side.
    bool is_support() const;
    bool is_available() const { return uses_left != 0; }
    // Uses one; unlimited stays unlimited and spent stays spent.
    void consume();

    // Menu text: the name with its MP cost, or with its uses left.
    std::string label() const;
    // The translated description of what the move does.
    std::string describe() const;
    // The sound effect played when the move lands.
    std::string sound() const;
};

}  // namespace varendali
