/*
 * Checks BoardGraph on small hand-built graphs whose answers can be worked out on paper. The tests
 * add nodes, link them, then read back lookups, edge lists, breadth-first distances, routes and
 * tap hits. Order is part of what is checked: nodes keep the order they were added in, neighbours
 * the order they were linked in, and searches follow both. Reordering the set-up calls can
 * therefore change the expected lists even when the graph has the same shape.
 */
#include "board/board_graph.h"

#include <gtest/gtest.h>

#include <vector>

namespace varendali {
namespace {

using Kind = TileType::Kind;

// Copies the map in iteration order, so a comparison checks the order of discovery as well as the
// distances.
std::vector<std::pair<int, int>> entries(const NodeMap& map) { return {map.begin(), map.end()}; }

// A diamond with a tail: 0 links to 1 and 2, both link to 3, 3 links to 4.
//     1
//   0   3 - 4
//     2
class BoardGraphOnADiamond : public ::testing::Test {
protected:
    // The link order decides ties: 1 comes before 2 in the lists of both 0 and 3, so searches from
    // either side try 1 first.
    BoardGraphOnADiamond() {
        for (int id = 0; id < 5; ++id) g.add_node(id, {static_cast<float>(id * 10), 0});
        g.link(0, 1);
        g.link(0, 2);
        g.link(1, 3);
        g.link(2, 3, RouteType::Kind::SEA);
        g.link(3, 4);
    }
    BoardGraph g;
};

// Island 3 holds a node but was given no name, so its name reads as empty too.
TEST(BoardGraph, UnknownIdsReadAsOriginNormalAndIslandZero) {
    BoardGraph g;
    g.add_node(7, {5, 6}, Kind::TOWN, 3);
    EXPECT_EQ(g.position_of(7), (engine::Vec2{5, 6}));
    EXPECT_EQ(g.kind_of(7), Kind::TOWN);
    EXPECT_EQ(g.island_of(7), 3);
    EXPECT_EQ(g.position_of(8), engine::Vec2{});
    EXPECT_EQ(g.kind_of(8), Kind::NORMAL);
    EXPECT_EQ(g.island_of(8), 0);
    EXPECT_EQ(g.island_name(3), "");
    EXPECT_TRUE(g.neighbors(8).empty());
}

TEST(BoardGraph, ReAddingANodeOverwritesItButKeepsItsLinksAndPlace) {
    BoardGraph g;
    g.add_node(1, {0, 0});
    g.add_node(2, {0, 0});
    g.link(1, 2);
    g.add_node(1, {9, 9}, Kind::SHOP, 4);
    EXPECT_EQ(g.node_ids(), (std::vector<int>{1, 2}));
    EXPECT_EQ(g.kind_of(1), Kind::SHOP);
    EXPECT_EQ(g.neighbors(1), std::vector<int>{2});
    EXPECT_EQ(g.size(), 2);
}

TEST(BoardGraph, LinksAreUndirectedWithoutDuplicatesOrSelfLoops) {
    BoardGraph g;
    g.add_node(1, {});
    g.add_node(2, {});
    // A node linked to itself gains no neighbour, so 1's list below holds just 2.
    g.link(1, 1);
    g.link(2, 1, RouteType::Kind::LAND);
    g.link(1, 2, RouteType::Kind::SEA);  // the same pair again: only its kind changes
    EXPECT_TRUE(g.neighbors(1) == std::vector<int>{2});
    EXPECT_TRUE(g.neighbors(2) == std::vector<int>{1});
    EXPECT_EQ(g.route_type_of(1, 2), RouteType::Kind::SEA);
    EXPECT_EQ(g.route_type_of(2, 1), RouteType::Kind::SEA);
    EXPECT_EQ(g.edges(), (std::vector<Edge>{{1, 2}}));
}

// The smaller id stands first in each pair, and a pair already met from its other end is not
// listed again: 1's list reads 3, 5, but 1-5 came from node 5, so just 1-3 is added.
TEST(BoardGraph, EdgesFollowTheOrderTheNeighbourListsWereMade) {
    BoardGraph g;
    g.add_node(5, {});
    g.add_node(1, {});
    g.add_node(3, {});
    g.link(3, 1, RouteType::Kind::SEA);
    g.link(1, 5);
    g.link(5, 3);
    // Lists were made for 5, 1, 3 (by add_node); 5's list reads 1, 3.
    EXPECT_EQ(g.edges(), (std::vector<Edge>{{1, 5}, {3, 5}, {1, 3}}));
    EXPECT_EQ(g.edges_of_type(RouteType::Kind::SEA), (std::vector<Edge>{{1, 3}}));
    EXPECT_EQ(g.edges_of_type(RouteType::Kind::LAND), (std::vector<Edge>{{1, 5}, {3, 5}}));
}

// Island 2 is named and filled before island 0, yet 0 is listed first. Within an island nothing is
// sorted: 9 stays ahead of 1.
TEST(BoardGraph, IslandsAreListedAscendingAndNodesInNodeOrder) {
    BoardGraph g;
    g.set_island_name(2, "Two");
    g.set_island_name(0, "Zero");
    g.add_node(9, {}, Kind::NORMAL, 2);
    g.add_node(4, {}, Kind::NORMAL, 0);
    g.add_node(1, {}, Kind::NORMAL, 2);
    EXPECT_EQ(g.island_ids(), (std::vector<int>{0, 2}));
    EXPECT_EQ(g.island_name(2), "Two");
    EXPECT_EQ(g.nodes_in_island(2), (std::vector<int>{9, 1}));
}

// The start counts as a node at distance 0, while an unknown start gives an empty map.
TEST_F(BoardGraphOnADiamond, DistancesStandInDiscoveryOrder) {
    EXPECT_EQ(entries(g.distances_from(0)), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 3}}));
    EXPECT_EQ(entries(g.reachable_within(0, 1)), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}}));
    EXPECT_EQ(entries(g.distances_from(4)), (std::vector<std::pair<int, int>>{{4, 0}, {3, 1}, {1, 2}, {2, 2}, {0, 3}}));
    EXPECT_TRUE(g.distances_from(99).empty());
}

TEST_F(BoardGraphOnADiamond, ABlockedNodeIsReachedButNeverPassed) {
    // The values are 0 here and still block, so it is the presence of the key that counts.
    NodeMap blocked{{1, 0}, {2, 0}};
    EXPECT_EQ(entries(g.distances_avoiding(0, blocked)), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}}));
    // Both ways to 3 lead through a blocked node, so there is no route, yet 2 can still be a
    // destination although it is blocked.
    EXPECT_TRUE(g.path_avoiding(0, 3, blocked).empty());
    EXPECT_EQ(g.path_avoiding(0, 2, blocked), (std::vector<int>{0, 2}));
    // Standing on a blocked node does not stop the seat from leaving it.
    EXPECT_EQ(entries(g.reachable_avoiding(1, 1, blocked)), (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {3, 1}}));
    EXPECT_EQ(g.path_avoiding(1, 4, blocked), (std::vector<int>{1, 3, 4}));
}

// From 0 to 4 both ways round take three steps. Blocking node 1 leaves the way through 2, at the
// same length.
TEST_F(BoardGraphOnADiamond, ATieBetweenRoutesGoesToTheOneFoundFirst) {
    EXPECT_EQ(g.path_between(0, 4), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(g.path_avoiding(0, 4, NodeMap{{1, 2}}), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(g.path_between(4, 0), (std::vector<int>{4, 3, 1, 0}));
}

// A route to the node itself is that one node, so an empty list can stand for no route at all.
TEST_F(BoardGraphOnADiamond, RoutesToItselfOrToUnknownNodes) {
    g.add_node(9, {});  // an island of its own
    EXPECT_EQ(g.path_between(2, 2), std::vector<int>{2});
    EXPECT_TRUE(g.path_between(2, 42).empty());
    EXPECT_TRUE(g.path_between(42, 2).empty());
    EXPECT_TRUE(g.path_between(0, 9).empty());
}

// The point at x 130 is 30 from both node 1 and node 2, so a radius of 29.9 finds neither and the
// answer is -1.
TEST(BoardGraph, NodeAtTakesTheNearestWithinTheRadius) {
    BoardGraph g;
    g.add_node(1, {100, 100});
    g.add_node(2, {160, 100});
    g.add_node(3, {300, 100});
    struct Case {
        engine::Vec2 point;
        double radius;
        int expected;
    };
    const Case cases[] = {
        {{105, 100}, 30, 1},                          // plainly nearest
        {{130, 100}, 30, 2},                          // equally near 1 and 2: the later node wins
        {{130, 100}, 29.9, -1}, {{270, 100}, 30, 3},  // exactly on the radius counts
        {{200, 300}, 30, -1},                         // nothing near
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.node_at(c.point, c.radius), c.expected) << c.point.x << "," << c.point.y << " r" << c.radius;
}

}  // namespace
}  // namespace varendali
