#pragma once
// TownService shows a visit to a town or shop: the landing awaits `run`, and
// the visit applies every choice itself through the resolver's settlement
// operations. The town overlay implements it; without one a visit is made
// by automatic choices without a screen.
//
// No Object itself: the match holds engine::Weak<TownService> made from a
// Weak of the implementing node.

#include "board/tile_type.h"
#include "engine/core/task.h"

namespace varendali {

class EncounterResolver;
class PlayerState;

class TownService {
public:
    virtual ~TownService() = default;

    // Returns when the seat leaves. `kind` is TOWN or SHOP; `watching` is
    // true for a bot's visit shown to the person.
    [[nodiscard]] virtual engine::Task<void> run(PlayerState& state, EncounterResolver& resolver, TileType::Kind kind,
                                                 bool watching) = 0;

protected:
    TownService() = default;
    TownService(const TownService&) = default;
    TownService& operator=(const TownService&) = default;
};

}  // namespace varendali
