/*
 * Builds battle moves and derives their button label, description and sound name from their
 * fields. Kind, healing flag and effect are tested in a fixed order, and the first match decides
 * the text or sound. A negative uses_left means the move is not counted: consume leaves it alone
 * and label shows no number.
 */
#include "battle/battle_move.h"

#include "core/text.h"
#include "engine/core/format.h"

namespace varendali {

std::shared_ptr<BattleMove> BattleMove::create(Kind kind, std::string name, std::int64_t power, bool heals,
                                               std::int64_t uses, Effect effect, std::int64_t effect_power,
                                               std::int64_t mp_cost) {
    auto move = std::make_shared<BattleMove>();
    move->kind = kind;
    move->display_name = std::move(name);
    move->power = power;
    move->heals = heals;
    move->uses_left = uses;
    move->effect = effect;
    move->effect_power = effect_power;
    // A negative cost becomes 0, which label treats as no cost.
    move->mp_cost = mp_cost < 0 ? 0 : mp_cost;
    return move;
}

bool BattleMove::is_support() const {
    return effect == Effect::SHIELD || effect == Effect::RALLY || effect == Effect::EVADE;
}

void BattleMove::consume() {
    // Counts 2, 1, 0 and stays at 0; -1 stays -1.
    if (uses_left > 0) --uses_left;
}

std::string BattleMove::label() const {
    // The cost hides the count: a move with cost 5 and 3 uses left shows only "5 MP".
    if (mp_cost > 0) return engine::str_format("%s  %lld MP", display_name.c_str(), static_cast<long long>(mp_cost));
    if (uses_left >= 0) return engine::str_format("%s (%lld)", display_name.c_str(), static_cast<long long>(uses_left));
    return display_name;
}

std::string BattleMove::describe() const {
    switch (kind) {
        case Kind::ATTACK: return Text::of("DESC_ATTACK");
        case Kind::DEFEND: return Text::of("DESC_DEFEND");
        case Kind::FLEE: return Text::of("DESC_FLEE");
        default: break;
    }
    // Healing comes before the effects, so a healing skill with SHIELD is described as a heal
    // alone.
    if (heals) return Text::fill("DESC_HEAL", {power});
    // A support move without power gets a text of its own: SHIELD with power 0 uses
    // DESC_SHIELD_ONLY, with power 5 DESC_SHIELD.
    if (power <= 0 && is_support()) {
        const char* key = effect == Effect::SHIELD  ? "DESC_SHIELD_ONLY"
                          : effect == Effect::RALLY ? "DESC_RALLY_ONLY"
                                                    : "DESC_EVADE_ONLY";
        return Text::fill(key, {power, effect_power});
    }
    switch (effect) {
        case Effect::STUN: return Text::fill("DESC_STUN", {power});
        case Effect::SHIELD: return Text::fill("DESC_SHIELD", {power, effect_power});
        case Effect::RALLY: return Text::fill("DESC_RALLY", {power, effect_power});
        case Effect::SWEEP: return Text::fill("DESC_SWEEP", {power});
        case Effect::DRAIN: return Text::fill("DESC_DRAIN", {power, effect_power});
        case Effect::GIANT_KILLER: return Text::fill("DESC_GIANT", {power, effect_power});
        case Effect::RECOIL: return Text::fill("DESC_RECOIL", {power, effect_power});
        case Effect::EVADE: return Text::fill("DESC_EVADE", {power});
        case Effect::NONE: break;
    }
    return Text::fill("DESC_DAMAGE", {power});
}

std::string BattleMove::sound() const {
    // Tested first, so a healing move sounds like a heal whatever its kind or effect.
    if (heals) return "heal";
    if (kind == Kind::DEFEND) return "guard";
    if (kind == Kind::FLEE) return "flee";
    // An effect outranks the kind: an attack with STUN gives "stun", not "hit".
    switch (effect) {
        case Effect::STUN: return "stun";
        case Effect::SHIELD: return "shield_up";
        case Effect::RALLY: return "rally";
        case Effect::SWEEP: return "sweep";
        case Effect::DRAIN: return "drain";
        case Effect::GIANT_KILLER: return "crit";
        case Effect::RECOIL: return "recoil";
        case Effect::EVADE: return "evade";
        case Effect::NONE: break;
    }
    // Without an effect, items share "hit" with attacks.
    return kind == Kind::SKILL ? "skill" : "hit";
}

}  // namespace varendali
