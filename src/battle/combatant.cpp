/*
 * Works out what strikes, healing and moves do to one fighter's numbers. damage_against only
 * computes an amount; HP changes when that amount goes to take_damage. pay_for does not test
 * affordability, so can_use belongs before it.
 */
#include "battle/combatant.h"

#include <algorithm>
#include <cmath>

namespace varendali {

void Combatant::tick_status() {
    stunned_turns = std::max<std::int64_t>(0, stunned_turns - 1);
    shield_turns = std::max<std::int64_t>(0, shield_turns - 1);
    rally_turns = std::max<std::int64_t>(0, rally_turns - 1);
}

double Combatant::health_fraction() const {
    return static_cast<double>(hp) / static_cast<double>(std::max<std::int64_t>(max_hp, 1));
}

double Combatant::mp_fraction() const {
    // With the default max_mp of 0, the floor of 1 gives 0 / 1 = 0 instead of dividing by zero.
    return static_cast<double>(mp) / static_cast<double>(std::max<std::int64_t>(max_mp, 1));
}

// Both guards multiply: attack 20, power 0 against defense 6, defending and shielded, is 20 - 6 *
// 2 * 1.45 = 2.6, rounded to 3.
std::int64_t Combatant::damage_against(const Combatant& target, std::int64_t power) const {
    double armour = static_cast<double>(target.defense);
    if (target.is_defending) armour *= DEFEND_MULTIPLIER;
    if (target.shield_turns > 0) armour *= SHIELD_MULTIPLIER;
    double offence = static_cast<double>(attack + power + (rally_turns > 0 ? RALLY_BONUS : 0));
    // llround rounds halves away from zero.
    return std::max<std::int64_t>(MIN_DAMAGE, std::llround(offence - armour));
}

std::int64_t Combatant::take_damage(std::int64_t amount) {
    std::int64_t lost = std::clamp<std::int64_t>(amount, 0, hp);
    hp -= lost;
    return lost;
}

std::int64_t Combatant::restore(std::int64_t amount) {
    // The inner max keeps the upper bound from dropping below 0 when hp exceeds max_hp; std::clamp
    // needs low <= high.
    std::int64_t gained = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(0, max_hp - hp));
    hp += gained;
    return gained;
}

bool Combatant::can_use(const BattleMove* move) const {
    return move != nullptr && move->is_available() && mp >= move->mp_cost;
}

void Combatant::pay_for(BattleMove& move) {
    move.consume();
    mp = std::max<std::int64_t>(0, mp - move.mp_cost);
}

std::vector<std::shared_ptr<BattleMove>> Combatant::available_moves() const {
    std::vector<std::shared_ptr<BattleMove>> usable;
    for (const auto& move : moves)
        if (can_use(move.get())) usable.push_back(move);
    return usable;
}

}  // namespace varendali
