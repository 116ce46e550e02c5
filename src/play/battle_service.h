#pragma once
// BattleService shows a fight on screen: the landing awaits `run` with a
// battle that is set up for interactive play, and reads the outcome from the
// battle afterwards. The battle overlay implements it; without one every
// fight is resolved at once without a screen.
//
// No Object itself: the match holds engine::Weak<BattleService> made from a
// Weak of the implementing node.

#include "engine/core/task.h"

namespace varendali {

class BattleController;

class BattleService {
public:
    virtual ~BattleService() = default;

    // Plays the battle to its end and returns once it has finished and its
    // result was shown. The battle is the resolver's child and lives until
    // the landing frees it after this returns.
    [[nodiscard]] virtual engine::Task<void> run(BattleController& battle) = 0;

protected:
    BattleService() = default;
    BattleService(const BattleService&) = default;
    BattleService& operator=(const BattleService&) = default;
};

}  // namespace varendali
