#pragma once
// ExploreService shows the forest before a human seat's monster fight: the
// landing awaits `run`, the exploration gives its finds to the seat itself
// and reports them. The forest overlay implements it; without one the
// forest is skipped and the fight follows at once.
//
// No Object itself: the match holds engine::Weak<ExploreService> made from a
// Weak of the implementing node.

#include "engine/core/task.h"
#include "play/explore_result.h"

namespace varendali {

class Combatant;
class EncounterResolver;
class PlayerState;

class ExploreService {
public:
    virtual ~ExploreService() = default;

    // Returns once the forest is gone. The creature is the one the seat
    // fights next; it lives until that fight.
    [[nodiscard]] virtual engine::Task<ExploreResult> run(PlayerState& state, EncounterResolver& resolver,
                                                          Combatant& creature) = 0;

protected:
    ExploreService() = default;
    ExploreService(const ExploreService&) = default;
    ExploreService& operator=(const ExploreService&) = default;
};

}  // namespace varendali
