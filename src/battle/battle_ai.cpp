/*
 * Picks a battle move by trying a fixed order of wishes: heal a badly hurt ally, raise a support
 * effect while healthy, make the strike of most worth, and failing all that, guard. Each helper
 * answers null when its wish cannot be met, which sends choose() on to the next one. Move and
 * patient come from separate calls, but both rest on most_hurt_ally(), so they agree as long as
 * the fighters do not change in between.
 */
#include "battle/battle_ai.h"

#include <algorithm>

namespace varendali {

std::shared_ptr<BattleMove> BattleAi::choose(const Combatant& actor, const std::vector<Combatant*>& allies,
                                             const std::vector<Combatant*>& enemies) {
    std::vector<Combatant*> active_enemies;
    for (Combatant* enemy : enemies)
        if (enemy && enemy->is_active()) active_enemies.push_back(enemy);
    // best_strike() reads its target without a null check, so it relies on this return for a list
    // with at least one enemy.
    if (active_enemies.empty()) return _fallback(actor);

    const auto usable = actor.available_moves();
    if (auto heal = best_heal(usable)) {
        const Combatant* patient = most_hurt_ally(actor, allies);
        if (patient && patient->health_fraction() <= LOW_HEALTH) return heal;
    }
    // With LOW_HEALTH at 0.35, a fighter at 0.30 skips its support moves and goes straight to
    // striking.
    if (actor.health_fraction() > LOW_HEALTH)
        if (auto support = support_to_raise(actor, usable)) return support;
    if (auto strike = best_strike(actor, usable, active_enemies)) return strike;
    return _fallback(actor);
}

const Combatant* BattleAi::most_hurt_ally(const Combatant& actor, const std::vector<Combatant*>& allies) {
    const Combatant* best = nullptr;
    for (const Combatant* ally : allies) {
        if (!ally || !ally->is_active() || ally->is_player != actor.is_player) continue;
        if (!best || ally->health_fraction() < best->health_fraction()) best = ally;
    }
    // The actor stands in only when the list gave nobody; otherwise it competes just like the
    // others, if it is listed.
    if (!best && actor.is_active()) return &actor;
    return best;
}

Combatant* BattleAi::heal_target(Combatant& actor, const std::vector<Combatant*>& allies) {
    const Combatant* patient = most_hurt_ally(actor, allies);
    if (patient == &actor) return &actor;
    // The search yields a const pointer, so the same fighter is looked up again in the list to
    // hand it back as changeable.
    for (Combatant* ally : allies)
        if (ally == patient) return ally;
    return nullptr;
}

Combatant* BattleAi::target_for(Combatant& actor, const BattleMove& move, const std::vector<Combatant*>& allies) {
    return move.heals ? heal_target(actor, allies) : nullptr;
}

std::shared_ptr<BattleMove> BattleAi::_fallback(const Combatant& actor) {
    const auto usable = actor.available_moves();
    for (const auto& move : usable)
        if (move->kind == BattleMove::Kind::DEFEND) return move;
    if (!usable.empty()) return usable.front();
    return BattleMove::create(BattleMove::Kind::DEFEND, "Defend", 0);
}

std::shared_ptr<BattleMove> BattleAi::best_heal(const std::vector<std::shared_ptr<BattleMove>>& usable) {
    std::shared_ptr<BattleMove> best;
    for (const auto& move : usable)
        if (move->heals && (!best || move->power > best->power)) best = move;
    return best;
}

std::shared_ptr<BattleMove> BattleAi::support_to_raise(const Combatant& actor,
                                                       const std::vector<std::shared_ptr<BattleMove>>& usable) {
    // The order of the move list is the priority: the first effect not already running wins.
    for (const auto& move : usable) {
        switch (move->effect) {
            case BattleMove::Effect::SHIELD:
                if (actor.shield_turns <= 0) return move;
                break;
            case BattleMove::Effect::RALLY:
                if (actor.rally_turns <= 0) return move;
                break;
            case BattleMove::Effect::EVADE:
                if (!actor.is_evading) return move;
                break;
            default: break;
        }
    }
    return nullptr;
}

std::shared_ptr<BattleMove> BattleAi::best_strike(const Combatant& actor,
                                                  const std::vector<std::shared_ptr<BattleMove>>& usable,
                                                  const std::vector<Combatant*>& active_enemies) {
    const Combatant* target = nullptr;
    for (const Combatant* enemy : active_enemies)
        if (!target || enemy->hp < target->hp) target = enemy;

    std::shared_ptr<BattleMove> best;
    std::int64_t best_worth = 0;
    for (const auto& move : usable) {
        if (move->heals || move->is_support() || move->kind == BattleMove::Kind::FLEE ||
            move->kind == BattleMove::Kind::DEFEND)
            continue;
        // Worth is measured against the enemy with the lowest HP. With three active enemies, a
        // sweep doing 6 counts as 18, while a stun doing 12 counts as 12 + 8 = 20 and wins.
        std::int64_t worth = actor.damage_against(*target, move->power);
        if (move->effect == BattleMove::Effect::SWEEP)
            worth *= std::max<std::int64_t>(1, static_cast<std::int64_t>(active_enemies.size()));
        if (move->effect == BattleMove::Effect::STUN) worth += STUN_VALUE;
        // Testing for no best yet lets a strike worth 0 still be chosen; on a tie the earlier move
        // stays.
        if (!best || worth > best_worth) {
            best = move;
            best_worth = worth;
        }
    }
    return best;
}

}  // namespace varendali
