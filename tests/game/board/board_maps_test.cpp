/*
 * Pins down the archipelago map that BoardMaps builds: its counts, names, start distances, routes
 * and tap positions. The expected routes and reach lists depend on the order in which the map
 * links its nodes, so a change to that data shows up here even when the counts stay the same.
 */
#include "board/board_maps.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace varendali {
namespace {

using Kind = TileType::Kind;

// Each test gets a newly built graph, since the fixture is constructed again for every test.
class Archipelago : public ::testing::Test {
protected:
    std::unique_ptr<BoardGraph> graph = BoardMaps::create_archipelago();
};

TEST_F(Archipelago, HasItsNodesPathsLanesAndIslandsAndIsConnected) {
    EXPECT_EQ(graph->size(), 28);
    EXPECT_EQ(graph->edges_of_type(RouteType::Kind::LAND).size(), 22u);
    EXPECT_EQ(graph->edges_of_type(RouteType::Kind::SEA).size(), 11u);
    EXPECT_EQ(graph->island_ids(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // A search from node 0 that finds all 28 nodes shows that no island is cut off.
    EXPECT_EQ(graph->distances_from(0).size(), 28u);
    EXPECT_EQ(graph->island_name(BoardMaps::JAVA), "Jawa");
    EXPECT_EQ(graph->island_name(BoardMaps::NUSA_TENGGARA), "Nusa Tenggara");
}

// Both breakdowns add up to the whole board: 7+6+5+5+4+1 and 4+4+5+5+3+3+4 are each 28.
TEST_F(Archipelago, CountsItsTileKindsAndIslandSizes) {
    std::map<Kind, int> kinds;
    for (int id : graph->node_ids()) kinds[graph->kind_of(id)]++;
    EXPECT_EQ(kinds[Kind::TOWN], 7);
    EXPECT_EQ(kinds[Kind::MONSTER], 6);
    EXPECT_EQ(kinds[Kind::SHOP], 5);
    EXPECT_EQ(kinds[Kind::NORMAL], 5);
    EXPECT_EQ(kinds[Kind::SHRINE], 4);
    EXPECT_EQ(kinds[Kind::BOSS], 1);
    std::vector<std::size_t> sizes;
    for (int island : graph->island_ids()) sizes.push_back(graph->nodes_in_island(island).size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4, 4, 5, 5, 3, 3, 4}));
    EXPECT_EQ(graph->kind_of(BoardMaps::boss_node_id()), Kind::BOSS);
}

TEST_F(Archipelago, StartNodesLieSixOrSevenHopsFromTheBoss) {
    EXPECT_EQ(BoardMaps::start_node_ids(), (std::vector<int>{0, 7, 8, 24}));
    // Stands in the same order as START_NODE_IDS, so the two lists must change together.
    const int expected[] = {7, 6, 6, 6};
    for (std::size_t i = 0; i < 4; ++i) {
        int start = BoardMaps::START_NODE_IDS[i];
        EXPECT_EQ(graph->distances_from(start).get(BoardMaps::BOSS_NODE_ID), expected[i]) << start;
    }
    for (int dead_end : {0, 8, 15, 24}) EXPECT_EQ(graph->neighbors(dead_end).size(), 1u) << dead_end;
    EXPECT_EQ(graph->neighbors(15), std::vector<int>{14});
}

// A route names both of its ends, so eight nodes from 0 to 15 mean seven hops.
TEST_F(Archipelago, ShortestRoutesFollowLinkOrder) {
    struct Case {
        int from, to;
        std::vector<int> route;
    };
    const Case cases[] = {
        {0, 15, {0, 1, 2, 3, 12, 13, 14, 15}},
        {7, 24, {7, 18, 19, 20, 27, 25, 24}},
        {24, 0, {24, 25, 27, 20, 17, 14, 13, 12, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(graph->path_between(c.from, c.to), c.route) << c.from << "->" << c.to;
}

// Four points reach the nodes at distance 4 as well, and the start itself is listed at 0.
TEST_F(Archipelago, ReachFromJawaWithFourPointsInDiscoveryOrder) {
    NodeMap within = graph->reachable_within(7, 4);
    std::vector<std::pair<int, int>> reach(within.begin(), within.end());
    EXPECT_EQ(
        reach,
        (std::vector<std::pair<int, int>>{
            {7, 0}, {6, 1}, {18, 1}, {5, 2}, {19, 2}, {4, 3}, {20, 3}, {3, 4}, {12, 4}, {17, 4}, {23, 4}, {27, 4}}));
}

// Unblocked, 13 lies two hops from 3, by way of 12. With 12 blocked it takes ten, while 12 itself
// can still be entered.
TEST_F(Archipelago, ABlockerOnTwelveSendsTheWayRoundByJawa) {
    NodeMap blocked{{12, 1}};
    NodeMap distances = graph->distances_avoiding(3, blocked);
    EXPECT_EQ(distances.get(12, -1), 1);
    EXPECT_EQ(distances.get(13, -1), 10);
    EXPECT_EQ(graph->path_avoiding(3, 12, blocked), (std::vector<int>{3, 12}));
    EXPECT_EQ(graph->path_avoiding(3, 13, blocked), (std::vector<int>{3, 4, 5, 6, 7, 18, 19, 20, 17, 14, 13}));
}

TEST_F(Archipelago, SeaLanesReadTheSameBothWays) {
    EXPECT_EQ(graph->route_type_of(27, 20), RouteType::Kind::SEA);
    EXPECT_EQ(graph->route_type_of(20, 27), RouteType::Kind::SEA);
    EXPECT_EQ(graph->route_type_of(0, 1), RouteType::Kind::LAND);
    // An unlinked pair also answers LAND, so this call cannot tell whether a link exists.
    EXPECT_EQ(graph->route_type_of(0, 5), RouteType::Kind::LAND);  // never linked
}

TEST_F(Archipelago, ATapWithinThirtyUnitsFindsTheNode) {
    EXPECT_EQ(graph->node_at({95, 135}, 30), 0);
    EXPECT_EQ(graph->node_at({95, 165}, 30), 0);
    EXPECT_EQ(graph->node_at({20, 700}, 30), -1);
}

}  // namespace
}  // namespace varendali
