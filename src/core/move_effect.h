#pragma once
// MoveEffect is the side effect a battle move has beyond its power. It lives
// in core because the item catalog, below the battle code, gives each item
// one; BattleMove knows it as BattleMove::Effect.

namespace varendali {

enum class MoveEffect {
    NONE = 0,
    STUN = 1,
    SHIELD = 2,
    RALLY = 3,
    SWEEP = 4,
    DRAIN = 5,
    GIANT_KILLER = 6,
    RECOIL = 7,
    EVADE = 8,
};

}  // namespace varendali
