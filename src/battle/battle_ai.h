#pragma once
// BattleAi chooses the move, and for a heal the patient, of every fighter
// whose command does not come from the human: bots and creatures, every
// fighter in automatic play, and a human whose command clock ran out.
//
// It keeps no state and changes nothing; it only reads the fighters given.

#include <memory>
#include <vector>

#include "battle/battle_move.h"
#include "battle/combatant.h"

namespace varendali {

class BattleAi {
public:
    BattleAi() = delete;

    // At or below this health fraction a heal is wanted; above it a fighter
    // raises its support effects.
    static constexpr double LOW_HEALTH = 0.35;
    static constexpr std::int64_t STUN_VALUE = 8;

    // `allies` and `enemies` are the active fighters of each side.
    static std::shared_ptr<BattleMove> choose(const Combatant& actor, const std::vector<Combatant*>& allies,
                                              const std::vector<Combatant*>& enemies);
    // The active ally of the actor's side with the lowest health fraction,
    // else the actor itself while active, else nullptr.
    static Combatant* heal_target(Combatant& actor, const std::vector<Combatant*>& allies);
    // The patient of a heal; nullptr for every other move (the controller
    // then strikes the enemy with the lowest HP).
    static Combatant* target_for(Combatant& actor, const BattleMove& move, const std::vector<Combatant*>& allies);

private:
    friend class BattleController;

    // The first usable guard, else the first usable move, else a fresh guard
    // that is not added to the fighter's list.
    static std::shared_ptr<BattleMove> _fallback(const Combatant& actor);

    static const Combatant* most_hurt_ally(const Combatant& actor, const std::vector<Combatant*>& allies);
    static std::shared_ptr<BattleMove> best_heal(const std::vector<std::shared_ptr<BattleMove>>& usable);
    static std::shared_ptr<BattleMove> support_to_raise(const Combatant& actor,
                                                        const std::vector<std::shared_ptr<BattleMove>>& usable);
    static std::shared_ptr<BattleMove> best_strike(const Combatant& actor,
                                                   const std::vector<std::shared_ptr<BattleMove>>& usable,
                                                   const std::vector<Combatant*>& active_enemies);
};

}  // namespace varendali
