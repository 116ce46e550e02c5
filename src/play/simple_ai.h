#pragma once
// SimpleAi decides where a bot seat goes on each leg: every candidate target
// gets a score from the bot's health and mana, the tile there, whether a
// player stands on it, the errands waiting at a town and how near the closest
// opponent would be, plus a small random jitter; the best one wins.
//
// Only static operations and no state. The match controller asks once per
// leg with the bot's candidates (nodes it can really reach this leg); what
// the bot does in a battle or a town is chosen elsewhere.

#include <vector>

#include "board/board_graph.h"
#include "engine/core/rng.h"

namespace varendali {

class PlayerState;

class SimpleAi {
public:
    SimpleAi() = delete;

    static constexpr double LOW_HEALTH = 0.5;
    static constexpr double ATTACK_VALUE = 42.0;
    static constexpr double RETREAT_PENALTY = 34.0;
    static constexpr double PEACE_CROWD_PENALTY = 6.0;
    static constexpr double MONSTER_COST = 20.0;
    static constexpr double BOSS_COST = 46.0;
    static constexpr double TOWN_VALUE = 46.0;
    static constexpr double TOWN_BASE = 15.0;
    static constexpr double MP_VALUE = 24.0;
    static constexpr double QUEST_VALUE = 20.0;
    static constexpr double CLAIM_VALUE = 30.0;
    static constexpr double SHOP_VALUE = 4.0;
    static constexpr double CLOSING_WEIGHT = 2.5;
    static constexpr double JITTER = 3.0;

    // The best-scoring candidate (walked in the map's order; a later one
    // wins only with a strictly higher total), or the bot's own node when
    // there are no candidates. The candidates' costs play no part.
    static int choose_target(const BoardGraph& graph, const PlayerState& bot,
                             const std::vector<const PlayerState*>& others, const NodeMap& candidates, bool peace,
                             engine::Rng& rng);
    // The score of a node before the jitter.
    static double base_score(const BoardGraph& graph, const PlayerState& bot,
                             const std::vector<const PlayerState*>& others, int node, bool peace);

private:
    static double tile_term(const BoardGraph& graph, const PlayerState& bot, int node);
};

}  // namespace varendali
