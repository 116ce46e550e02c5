/*
 * Scores each candidate node and keeps the best. `choose_target` adds the jitter to `base_score`,
 * which sums who stands on the node, what its tile offers (`tile_term`) and how far the nearest
 * living opponent is. Health runs through all three parts and turns a bot from hunting to
 * avoiding.
 */
#include "play/simple_ai.h"

#include <algorithm>
#include <optional>

#include "play/player_state.h"

namespace varendali {

int SimpleAi::choose_target(const BoardGraph& graph, const PlayerState& bot,
                            const std::vector<const PlayerState*>& others, const NodeMap& candidates, bool peace,
                            engine::Rng& rng) {
    int best = bot.node_id;
    // Empty until the first candidate, so that one is taken even with a negative total.
    std::optional<double> best_total;
    for (const auto& [node, cost] : candidates) {
        double total = base_score(graph, bot, others, node, peace) + rng.randf() * JITTER;
        if (!best_total || total > *best_total) {
            best = node;
            best_total = total;
        }
    }
    return best;
}

double SimpleAi::base_score(const BoardGraph& graph, const PlayerState& bot,
                            const std::vector<const PlayerState*>& others, int node, bool peace) {
    const double h = bot.health_fraction();
    // Exactly half health counts as low.
    const bool healthy = h > LOW_HEALTH;
    double score = 0.0;

    bool occupied = std::any_of(others.begin(), others.end(), [node](const PlayerState* other) {
        return other && other->is_alive() && other->node_id == node;
    });
    if (occupied) {
        if (peace)
            score -= PEACE_CROWD_PENALTY;
        else
            score += healthy ? ATTACK_VALUE * h : -RETREAT_PENALTY;
    }

    score += tile_term(graph, bot, node);

    // Hops ignore blockers: it is how near the opponent is, not the way there.
    NodeMap distances = graph.distances_from(node);
    std::optional<int> nearest;
    for (const PlayerState* other : others) {
        if (!other || !other->is_alive()) continue;
        const int* hops = distances.find(other->node_id);
        if (hops && (!nearest || *hops < *nearest)) nearest = *hops;
    }
    if (nearest) {
        const double term = CLOSING_WEIGHT * *nearest;
        // Four hops cost a healthy bot at war 10 points, so it closes in; in peace or at low
        // health they add 10, so it keeps away.
        score += healthy && !peace ? -term : term;
    }
    return score;
}

double SimpleAi::tile_term(const BoardGraph& graph, const PlayerState& bot, int node) {
    const double h = bot.health_fraction();
    const double spent_mp =
        1.0 - static_cast<double>(bot.mp) / static_cast<double>(std::max<std::int64_t>(bot.max_mp, 1));
    const bool claim = !bot.ready_quests().empty();
    switch (graph.kind_of(node)) {
        // A fight costs 20 at full health and 30 at half.
        case TileType::Kind::MONSTER: return -MONSTER_COST * (2.0 - h);
        case TileType::Kind::BOSS: return -BOSS_COST * (2.0 - h);
        case TileType::Kind::TOWN:
            // At half health with half the points spent, and no quest or claim, a town scores 15 +
            // 23 + 12 = 50.
            return TOWN_BASE + TOWN_VALUE * (1.0 - h) + MP_VALUE * spent_mp +
                   (bot.can_take_quest_from(node) ? QUEST_VALUE : 0.0) + (claim ? CLAIM_VALUE : 0.0);
        case TileType::Kind::SHOP: return SHOP_VALUE + MP_VALUE * 0.5 * spent_mp + (claim ? CLAIM_VALUE : 0.0);
        case TileType::Kind::NORMAL:
        case TileType::Kind::SHRINE: return 0.0;
    }
    return 0.0;
}

}  // namespace varendali
