#pragma once
// BoardGraph is the board as a graph: integer node ids with a position in
// board space, a tile kind and an island, named islands, and undirected links
// that are land paths or sea lanes. It answers every spatial question of a
// match: hop distances, reach within movement points, shortest routes with or
// without passing other players, and which node lies under a tap.
//
// The board scene owns the graph for the life of the scene; the controller,
// the resolver and the renderer observe it. Every query is a fresh
// breadth-first search over neighbours in link order, so the order in which
// nodes are added and links are made fixes every tie-break.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/route_type.h"
#include "board/tile_type.h"
#include "core/ordered_map.h"
#include "core/settlement_map.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace varendali {

// Node id to a whole number (a hop count, a cost, a seat number), in the
// order the entries were found.
using NodeMap = OrderedMap<int, int>;
// A link as (smaller id, larger id).
using Edge = std::pair<int, int>;

class BoardGraph : public engine::Object, public SettlementMap {
public:
    BoardGraph() = default;

    // Stores or overwrites the node; links made earlier stay.
    void add_node(int id, engine::Vec2 position, TileType::Kind kind = TileType::Kind::NORMAL, int island = 0);
    void set_island_name(int island, std::string name);
    // Links a and b both ways (never a node to itself). A second link of the
    // same pair only changes its kind. The ids need not be nodes.
    void link(int a, int b, RouteType::Kind kind = RouteType::Kind::LAND);

    bool has_node_id(int id) const;
    // In the order the nodes were added.
    std::vector<int> node_ids() const override;
    int size() const;
    // The origin, NORMAL and island 0 for an id that is not a node.
    engine::Vec2 position_of(int id) const;
    TileType::Kind kind_of(int id) const override;
    int island_of(int id) const override;
    // Empty text for an island without a name.
    std::string island_name(int island) const;
    // The named islands, ascending.
    std::vector<int> island_ids() const;
    // The island's nodes in node order.
    std::vector<int> nodes_in_island(int island) const;
    // In link order; empty for an id without links.
    std::vector<int> neighbors(int id) const;
    // In either order; LAND for a pair never linked.
    RouteType::Kind route_type_of(int a, int b) const;
    // Every link once, walking the neighbour lists in the order they were made.
    std::vector<Edge> edges() const;
    std::vector<Edge> edges_of_type(RouteType::Kind kind) const;

    // Hop counts in discovery order (start first); empty when start is no node.
    NodeMap distances_from(int start) const;
    NodeMap reachable_within(int start, int points) const;
    // Blocked nodes (the keys of blocked) may end a route but are never
    // passed through; the start is never treated as blocked.
    NodeMap distances_avoiding(int start, const NodeMap& blocked) const;
    NodeMap reachable_avoiding(int start, int points, const NodeMap& blocked) const;
    // A shortest route, start and goal included; empty when either is no node
    // or the goal cannot be reached. Ties go to the route found first.
    std::vector<int> path_between(int start, int goal) const;
    std::vector<int> path_avoiding(int start, int goal, const NodeMap& blocked) const;
    // The nearest node within the radius (a node exactly on it counts; the
    // later node wins a tie), or -1.
    int node_at(engine::Vec2 point, double radius) const;

private:
    struct NodeInfo {
        engine::Vec2 position;
        TileType::Kind kind = TileType::Kind::NORMAL;
        int island = 0;
    };

    NodeMap search(int start, const NodeMap* blocked) const;
    std::vector<int> route(int start, int goal, const NodeMap* blocked) const;
    static NodeMap within(const NodeMap& distances, int points);

    OrderedMap<int, NodeInfo> _nodes;
    std::map<int, std::string> _island_names;
    // Neighbour lists in the order they were made (by add_node or by link).
    OrderedMap<int, std::vector<int>> _adjacency;
    std::map<Edge, RouteType::Kind> _route_kinds;
};

}  // namespace varendali
