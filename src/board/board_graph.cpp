/*
 * Stores the board's nodes, island names and links, and answers distance, reach and route queries
 * by breadth-first search. Linking fills neighbour lists in both directions, plus a separate table
 * of route kinds keyed by the ordered pair. Distance queries share one search and path queries
 * share one route walk, each with or without blocked nodes. No result is cached, so a node or link
 * added later counts in the next query.
 */
#include "board/board_graph.h"

#include <algorithm>
#include <cmath>

namespace varendali {

namespace {

// Gives both directions of a link one key: (20, 17) and (17, 20) both become (17, 20).
Edge ordered_pair(int a, int b) { return a < b ? Edge{a, b} : Edge{b, a}; }

// A null blocked means nothing blocks. The start is exempt, so a search can leave a node that is
// itself in the blocked set.
bool is_blocked(const NodeMap* blocked, int node, int start) {
    return blocked && node != start && blocked->contains(node);
}

}  // namespace

void BoardGraph::add_node(int id, engine::Vec2 position, TileType::Kind kind, int island) {
    _nodes.set(id, NodeInfo{position, kind, island});
    // A link made before its node has already created this list, and resetting it would drop that
    // link.
    if (!_adjacency.contains(id)) _adjacency.set(id, {});
}

void BoardGraph::set_island_name(int island, std::string name) { _island_names[island] = std::move(name); }

void BoardGraph::link(int a, int b, RouteType::Kind kind) {
    if (a == b) return;
    auto join = [this](int from, int to) {
        auto& list = _adjacency[from];
        // Skipping known neighbours keeps a relinked pair at its first place in the list, so
        // search tie-breaks do not shift.
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    };
    join(a, b);
    join(b, a);
    _route_kinds[ordered_pair(a, b)] = kind;
}

bool BoardGraph::has_node_id(int id) const { return _nodes.contains(id); }

std::vector<int> BoardGraph::node_ids() const { return _nodes.keys(); }

int BoardGraph::size() const { return static_cast<int>(_nodes.size()); }

engine::Vec2 BoardGraph::position_of(int id) const {
    const NodeInfo* node = _nodes.find(id);
    return node ? node->position : engine::Vec2{};
}

TileType::Kind BoardGraph::kind_of(int id) const {
    const NodeInfo* node = _nodes.find(id);
    return node ? node->kind : TileType::Kind::NORMAL;
}

int BoardGraph::island_of(int id) const {
    const NodeInfo* node = _nodes.find(id);
    return node ? node->island : 0;
}

std::string BoardGraph::island_name(int island) const {
    auto it = _island_names.find(island);
    return it == _island_names.end() ? std::string() : it->second;
}

std::vector<int> BoardGraph::island_ids() const {
    std::vector<int> ids;
    for (const auto& [island, name] : _island_names) ids.push_back(island);
    return ids;
}

std::vector<int> BoardGraph::nodes_in_island(int island) const {
    std::vector<int> ids;
    for (const auto& [id, node] : _nodes)
        if (node.island == island) ids.push_back(id);
    return ids;
}

std::vector<int> BoardGraph::neighbors(int id) const { return _adjacency.get(id); }

RouteType::Kind BoardGraph::route_type_of(int a, int b) const {
    auto it = _route_kinds.find(ordered_pair(a, b));
    return it == _route_kinds.end() ? RouteType::Kind::LAND : it->second;
}

std::vector<Edge> BoardGraph::edges() const {
    std::vector<Edge> out;
    for (const auto& [node, list] : _adjacency) {
        for (int other : list) {
            Edge edge = ordered_pair(node, other);
            // Each link sits in the lists of both its ends, so its second appearance is dropped
            // here.
            if (std::find(out.begin(), out.end(), edge) == out.end()) out.push_back(edge);
        }
    }
    return out;
}

std::vector<Edge> BoardGraph::edges_of_type(RouteType::Kind kind) const {
    std::vector<Edge> out;
    for (const Edge& edge : edges())
        if (route_type_of(edge.first, edge.second) == kind) out.push_back(edge);
    return out;
}

// The counts double as the visited set: in breadth-first order the first count a node gets is its
// smallest. On the archipelago of board_maps.cpp, starting at 3 with 4 blocked, 4 still gets count
// 1 but is not expanded, so 5 gets 10, the long way round through 12, 13 and 20, instead of 2.
NodeMap BoardGraph::search(int start, const NodeMap* blocked) const {
    NodeMap counts;
    if (!has_node_id(start)) return counts;
    counts.set(start, 0);
    std::vector<int> queue{start};
    // An index walks the queue because push_back may move its storage and invalidate iterators.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        int node = queue[head];
        if (is_blocked(blocked, node, start)) continue;
        int next = counts.get(node) + 1;
        if (const auto* list = _adjacency.find(node)) {
            for (int other : *list) {
                if (counts.contains(other)) continue;
                counts.set(other, next);
                queue.push_back(other);
            }
        }
    }
    return counts;
}

// Keeps the order of the input. Zero points leave only the start, and negative points leave
// nothing.
NodeMap BoardGraph::within(const NodeMap& distances, int points) {
    NodeMap out;
    for (const auto& [node, count] : distances)
        if (count <= points) out.set(node, count);
    return out;
}

NodeMap BoardGraph::distances_from(int start) const { return search(start, nullptr); }

NodeMap BoardGraph::reachable_within(int start, int points) const { return within(distances_from(start), points); }

NodeMap BoardGraph::distances_avoiding(int start, const NodeMap& blocked) const { return search(start, &blocked); }

NodeMap BoardGraph::reachable_avoiding(int start, int points, const NodeMap& blocked) const {
    return within(distances_avoiding(start, blocked), points);
}

// Walks like search, but records parents instead of counts and stops at the goal. When start
// equals goal, the path is that single node.
std::vector<int> BoardGraph::route(int start, int goal, const NodeMap* blocked) const {
    if (!has_node_id(start) || !has_node_id(goal)) return {};
    NodeMap parents;  // node to the node it was discovered from
    parents.set(start, start);
    std::vector<int> queue{start};
    bool found = false;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        int node = queue[head];
        // Tested before the blocked check, so a blocked goal can still end the route.
        if (node == goal) {
            found = true;
            break;
        }
        if (is_blocked(blocked, node, start)) continue;
        if (const auto* list = _adjacency.find(node)) {
            for (int other : *list) {
                if (parents.contains(other)) continue;
                parents.set(other, node);
                queue.push_back(other);
            }
        }
    }
    if (!found) return {};
    std::vector<int> path{goal};
    for (int node = goal; node != start;) {
        node = parents.get(node);
        path.push_back(node);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<int> BoardGraph::path_between(int start, int goal) const { return route(start, goal, nullptr); }

std::vector<int> BoardGraph::path_avoiding(int start, int goal, const NodeMap& blocked) const {
    return route(start, goal, &blocked);
}

int BoardGraph::node_at(engine::Vec2 point, double radius) const {
    int best = -1;
    // The limit starts at the radius and shrinks with each hit, so one comparison tests both range
    // and nearness.
    double best_distance = radius;
    for (const auto& [id, node] : _nodes) {
        double dx = static_cast<double>(node.position.x) - point.x;
        double dy = static_cast<double>(node.position.y) - point.y;
        double distance = std::sqrt(dx * dx + dy * dy);
        if (distance <= best_distance) {
            best = id;
            best_distance = distance;
        }
    }
    return best;
}

}  // namespace varendali
