/*
 * Answers movement questions by combining searches over the board graph with a map of the nodes
 * other living seats occupy. That blocker map feeds both the set of nodes a seat may choose and
 * the route it takes, so the two can differ: a node may be in reach while the route to it ends
 * early on a blocker. Callers therefore compare a route's last node with the target. Nothing is
 * cached, so every call searches the graph again. Choosing the start nodes is separate and uses
 * only the graph and a shuffle.
 */
#include "play/movement_rules.h"

#include "board/board_maps.h"
#include "core/text.h"

namespace varendali {

namespace {

// Stands in for the distance to a node that distances_from does not list, so an unconnected node
// passes every spacing tried.
constexpr int NO_PATH = 999;

// A route of 4 nodes costs 3 hops. An empty route gives -1, which would pass as affordable, so
// route_to checks the size first.
int hops(const std::vector<int>& route) { return static_cast<int>(route.size()) - 1; }

int suggestion_rank(TileType::Kind kind) {
    if (kind == TileType::Kind::MONSTER) return 0;
    if (kind == TileType::Kind::TOWN) return 1;
    return 2;
}

}  // namespace

MovementRules::MovementRules(const BoardGraph& graph, Seats players, bool peace, int moves_left)
    : _graph(graph), _players(players), _peace(peace), _moves_left(moves_left) {}

const PlayerState* MovementRules::seat_number(int seat) const {
    for (const auto& player : _players)
        if (player && player->id == seat) return player.get();
    return nullptr;
}

NodeMap MovementRules::blockers_for(const PlayerState* seat) const {
    NodeMap blockers;
    if (_peace || !seat) return blockers;
    for (const auto& other : _players)
        if (other && other->id != seat->id && other->is_alive()) blockers.set(other->node_id, other->id);
    return blockers;
}

NodeMap MovementRules::reachable_for(const PlayerState& seat) const {
    NodeMap reach = _graph.reachable_avoiding(seat.node_id, _moves_left, blockers_for(&seat));
    // Adds only missing nodes, so a detour cost found above stays. A node 2 hops away plainly but
    // 3 round a blocker is listed at 3 with 3 points left, and at 2 with only 2 points left.
    for (const auto& [node, cost] : _graph.reachable_within(seat.node_id, _moves_left))
        if (!reach.contains(node)) reach.set(node, cost);
    return reach;
}

std::vector<int> MovementRules::route_to(const PlayerState& seat, int target) const {
    NodeMap blockers = blockers_for(&seat);
    std::vector<int> detour = _graph.path_avoiding(seat.node_id, target, blockers);
    if (detour.size() >= 2 && hops(detour) <= _moves_left) return detour;
    std::vector<int> path = _graph.path_between(seat.node_id, target);
    // Both ends are skipped: the seat's own node never stops it, and a blocker on the target needs
    // no cut. With a blocker on 9, the path 4, 7, 9, 12 becomes 4, 7, 9.
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (blockers.contains(path[i])) {
            path.resize(i + 1);
            break;
        }
    }
    return path;
}

std::string MovementRules::node_description(int node) const {
    return TileType::name_for(_graph.kind_of(node)) + " " + Text::of("ON_ISLAND") + " " +
           _graph.island_name(_graph.island_of(node));
}

std::string MovementRules::route_warning(const PlayerState& seat, int target, const std::vector<int>& route) const {
    if (route.empty()) return {};
    const int last = route.back();
    if (!blockers_for(&seat).contains(last)) return {};
    // Everyone standing there joins the fight, so the warning names them all.
    std::vector<std::string> names;
    for (const auto& other : _players)
        if (other && other->id != seat.id && other->is_alive() && other->node_id == last)
            names.push_back(other->display_name);
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    const bool group = names.size() > 1;
    // A route that ends on the target means the player chose the fight; otherwise the blocker cut
    // the leg short and the text also says where.
    if (last == target) return Text::fill(group ? "TRAVEL_WARN_PVP_GROUP" : "TRAVEL_WARN_PVP", {joined});
    return Text::fill(group ? "TRAVEL_WARN_BLOCKED_GROUP" : "TRAVEL_WARN_BLOCKED", {joined, node_description(last)});
}

NodeMap MovementRules::ai_options(const PlayerState& seat) const {
    NodeMap options;
    for (const auto& [node, cost] : reachable_for(seat)) {
        if (node == seat.node_id) continue;
        std::vector<int> route = route_to(seat, node);
        if (!route.empty() && route.back() == node) options.set(node, cost);
    }
    return options;
}

int MovementRules::tutorial_suggestion(const PlayerState* plotting_human) const {
    if (!plotting_human) return -1;
    int best = -1, best_rank = 0, best_cost = 0;
    for (const auto& [node, cost] : reachable_for(*plotting_human)) {
        if (node == plotting_human->node_id) continue;
        int rank = suggestion_rank(_graph.kind_of(node));
        // The rank is compared before the cost, so a monster 3 hops away beats a town 1 hop away.
        if (best < 0 || rank < best_rank || (rank == best_rank && cost < best_cost)) {
            best = node;
            best_rank = rank;
            best_cost = cost;
        }
    }
    return best;
}

PointerPreview MovementRules::pointer_preview(const PlayerState& seat, engine::Vec2 point, double radius) const {
    int node = _graph.node_at(point, radius);
    if (node < 0 || node == seat.node_id || !reachable_for(seat).contains(node)) return {{}, _moves_left};
    std::vector<int> route = route_to(seat, node);
    // The pips count the route really taken: one cut short by a blocker uses up only the hops to
    // that blocker.
    return {route, _moves_left - hops(route)};
}

std::vector<int> MovementRules::spread_out(const BoardGraph& graph, const std::vector<int>& candidates, int count) {
    // Each spacing starts again with nothing taken. At 0 the distances no longer matter, so a
    // positive count fails only when there are too few candidates.
    for (int spacing = 3; spacing >= 0; --spacing) {
        std::vector<int> taken;
        for (int node : candidates) {
            if (static_cast<int>(taken.size()) >= count) break;
            NodeMap distances = graph.distances_from(node);
            bool far_enough = true;
            for (int other : taken) far_enough = far_enough && distances.get(other, NO_PATH) >= spacing;
            if (far_enough) taken.push_back(node);
        }
        if (static_cast<int>(taken.size()) == count) return taken;
    }
    return {};
}

std::vector<int> MovementRules::spawn_nodes(const BoardGraph& graph, int count, engine::Rng& rng) {
    std::vector<int> quiet;
    for (int id : graph.node_ids()) {
        TileType::Kind kind = graph.kind_of(id);
        if (kind == TileType::Kind::NORMAL || kind == TileType::Kind::SHRINE) quiet.push_back(id);
    }
    // The greedy walk favours early candidates, so without the shuffle a given board would keep
    // producing the same starts.
    rng.shuffle(quiet);
    std::vector<int> spawns = spread_out(graph, quiet, count);
    // An empty result means failure only when seats were wanted. For a count of 0 it is the right
    // answer and must not fall through to the fixed starts.
    if (!spawns.empty() || count <= 0) return spawns;
    std::vector<int> starts = BoardMaps::start_node_ids();
    if (static_cast<int>(starts.size()) > count) starts.resize(static_cast<std::size_t>(count));
    return starts;
}

}  // namespace varendali
