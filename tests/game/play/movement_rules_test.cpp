/*
 * Checks the rules that decide where a seat may walk in one turn: which nodes it reaches, which
 * living seat stops it, which route and warning it is shown, and where seats start a match. The
 * archipelago tests put four seats on chosen nodes, build the rules for peace or war with a number
 * of move points, and compare exact routes, costs and texts. Two tests use tiny hand-made boards
 * instead, where costs and ties can be counted by hand. In war a target behind another seat stays
 * reachable, but the route is cut at the blocker unless a detour fits the points left.
 */
#include "play/movement_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "board/board_maps.h"
#include "engine/text/translation_server.h"

namespace varendali {
namespace {

using Route = std::vector<int>;
using Entries = std::vector<std::pair<int, int>>;

// Turned into a vector so that a comparison pins the order of the entries as well as their
// content; several callers treat the order as part of the result.
Entries entries(const NodeMap& map) { return {map.begin(), map.end()}; }

// Four seats on the archipelago; tests move them about.
class OnTheArchipelago : public ::testing::Test {
protected:
    // The warnings are looked up in the process-wide translation server, so each test loads its
    // own small table and picks English, the language of the expected texts. The reset here and
    // the one in TearDown keep these texts from leaking between tests.
    void SetUp() override {
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text(
            "key,en,id\nTILE_SHOP,Shop,Toko\nON_ISLAND,on,di\n"
            "TRAVEL_WARN_PVP,{0} waits there,{0} menunggu di sana\n"
            "TRAVEL_WARN_BLOCKED,{0} stops you at the {1},{0} menghadangmu di {1}\n"
            "TRAVEL_WARN_PVP_GROUP,{0} all wait there,{0} semua menunggu\n"
            "TRAVEL_WARN_BLOCKED_GROUP,{0} all stop you at the {1},{0} semua menghadangmu di {1}\n",
            "movement test");
        engine::TranslationServer::instance().set_locale("en");
        const char* names[] = {"Player 1", "Ucok", "Made", "Nona"};
        // A seat's id equals its index, so the ids that blockers_for returns can be read as
        // indices into seats.
        for (int i = 0; i < 4; ++i) seats.push_back(std::make_unique<PlayerState>(i, names[i], engine::Color{}, 0));
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }

    // Needs one node per seat, in seat order: the loop runs over the seats, so a list shorter than
    // four would be read past its end.
    void place(std::vector<int> nodes) {
        for (std::size_t i = 0; i < seats.size(); ++i) seats[i]->node_id = nodes[i];
    }
    MovementRules rules(bool peace, int moves_left = 4) const { return {*graph, seats, peace, moves_left}; }

    std::unique_ptr<BoardGraph> graph = BoardMaps::create_archipelago();
    std::vector<std::unique_ptr<PlayerState>> seats;
};

// A seat stands on 12, in the middle of the route to 13, yet the walk goes straight through it and
// ending on its node gives no warning.
TEST_F(OnTheArchipelago, InPeaceNobodyBlocksAndRoutesAreShortestPaths) {
    place({3, 12, 4, 2});
    MovementRules peace = rules(true);
    EXPECT_TRUE(peace.blockers_for(seats[0].get()).empty());
    EXPECT_EQ(entries(peace.reachable_for(*seats[0])), entries(graph->reachable_within(3, 4)));
    EXPECT_EQ(peace.route_to(*seats[0], 13), (Route{3, 12, 13}));
    EXPECT_EQ(peace.route_warning(*seats[0], 12, Route{3, 12}), "");
}

// The map goes from node to the id of the seat met there. Seats 1 and 2 share node 12, so the
// later entry, 2, replaces the earlier. Seat 3 has no health and is left out, and seat 1 does not
// count itself but still sees seat 2 on its own node.
TEST_F(OnTheArchipelago, BlockersAreTheOtherLivingSeatsTheLaterOnASharedNode) {
    place({3, 12, 12, 20});
    seats[3]->hp = 0;
    MovementRules war = rules(false);
    EXPECT_EQ(entries(war.blockers_for(seats[0].get())), (Entries{{12, 2}}));
    EXPECT_EQ(entries(war.blockers_for(seats[1].get())), (Entries{{3, 0}, {12, 2}}));
    EXPECT_TRUE(war.blockers_for(nullptr).empty());
}

// The wording depends on whether the route ends on the target. Route {3, 12} to 12 arrives, so the
// text says who waits there; the same route to 13 falls short, so it says who stops the seat and
// where. Two or more names pick the group text.
TEST_F(OnTheArchipelago, AWarningNamesEverySeatStandingWhereTheRouteEnds) {
    place({3, 12, 12, 20});
    MovementRules war = rules(false);
    EXPECT_EQ(war.route_warning(*seats[0], 12, Route{3, 12}), "Ucok, Made all wait there");
    EXPECT_EQ(war.route_warning(*seats[0], 13, Route{3, 12}), "Ucok, Made all stop you at the Shop on Kalimantan");
    // Health is read when the warning is built, so the same rules object drops the fallen seat and
    // returns to the text for one name.
    seats[2]->hp = 0;  // the fallen do not fight
    EXPECT_EQ(war.route_warning(*seats[0], 12, Route{3, 12}), "Ucok waits there");
}

// Reachable does not mean arriving: 13 is listed at cost 2, but its route is cut to {3, 12}. A
// caller must therefore compare the route's last node with the target. A route to the own node is
// that node alone.
TEST_F(OnTheArchipelago, ASeatBehindABlockerStopsOnIt) {
    place({3, 12, 0, 0});
    MovementRules war = rules(false);
    NodeMap reach = war.reachable_for(*seats[0]);
    EXPECT_EQ(reach.get(12, -1), 1);
    EXPECT_EQ(reach.get(13, -1), 2);  // at its plain distance, found behind the blocker
    EXPECT_EQ(war.route_to(*seats[0], 12), (Route{3, 12}));
    EXPECT_EQ(war.route_warning(*seats[0], 12, Route{3, 12}), "Ucok waits there");
    Route to_13 = war.route_to(*seats[0], 13);
    EXPECT_EQ(to_13, (Route{3, 12}));  // the way round by Jawa is 10 hops
    EXPECT_EQ(war.route_warning(*seats[0], 13, to_13), "Ucok stops you at the Shop on Kalimantan");
    EXPECT_EQ(war.route_to(*seats[0], 3), Route{3});
    EXPECT_EQ(war.route_warning(*seats[0], 3, {}), "");
}

// The name holds both a printf pattern and a placeholder. If the tile text were filled in after
// the name by a second pass, {1} inside the name would be replaced too.
TEST_F(OnTheArchipelago, NamesFromOutsideStayAsWrittenInWarnings) {
    seats[1]->display_name = "%s {1} %n";
    place({3, 12, 0, 0});
    MovementRules war = rules(false);
    EXPECT_EQ(war.route_warning(*seats[0], 13, Route{3, 12}), "%s {1} %n stops you at the Shop on Kalimantan");
}

// A node found by the unblocked search keeps the cost of that search. Node 11 is two hops away
// through 12, but it is listed at 3, the way round by 2 and 10. Nodes such as 13 follow at their
// plain distance, even after entries of cost 4.
TEST_F(OnTheArchipelago, ReachListsTheUnblockedSearchFirst) {
    place({3, 12, 0, 0});
    // Reached without passing 12, in discovery order; then what lies behind it.
    EXPECT_EQ(entries(rules(false).reachable_for(*seats[0])), (Entries{{3, 0},
                                                                       {2, 1},
                                                                       {12, 1},
                                                                       {4, 1},
                                                                       {1, 2},
                                                                       {10, 2},
                                                                       {5, 2},
                                                                       {0, 3},
                                                                       {11, 3},
                                                                       {6, 3},
                                                                       {9, 4},
                                                                       {7, 4},
                                                                       {13, 2},
                                                                       {14, 3},
                                                                       {16, 3},
                                                                       {8, 4},
                                                                       {15, 4},
                                                                       {17, 4},
                                                                       {21, 4}}));
}

TEST_F(OnTheArchipelago, BotOptionsSkipTheOwnNodeAndTargetsBehindABlocker) {
    place({3, 12, 0, 0});
    NodeMap options = rules(false).ai_options(*seats[0]);
    EXPECT_FALSE(options.contains(3));
    EXPECT_TRUE(options.contains(12));
    EXPECT_FALSE(options.contains(13));
    EXPECT_TRUE(options.contains(11));   // round by 2 and 10 fits in 3 hops
    EXPECT_FALSE(options.contains(16));  // behind the blocker, and no detour fits
    EXPECT_TRUE(options.contains(4));
    // Whatever is offered to a bot must be a place it really gets to, so the route to each option
    // has to end on that option and not on a blocker.
    for (const auto& [node, cost] : options) EXPECT_EQ(rules(false).route_to(*seats[0], node).back(), node);
}

TEST_F(OnTheArchipelago, ADetourThatFitsGoesRoundTheBlocker) {
    place({4, 3, 0, 0});
    MovementRules war = rules(false);
    // 4 to 2 would pass the seat on 3; the way round by 12, 11 and 10 takes all 4 points.
    EXPECT_EQ(war.route_to(*seats[0], 2), (Route{4, 12, 11, 10, 2}));
    EXPECT_EQ(war.route_warning(*seats[0], 2, Route{4, 12, 11, 10, 2}), "");
    // With one point less the four-hop detour no longer fits, so the route falls back to the
    // shortest path and stops at the seat on 3.
    MovementRules short_of_points = rules(false, 3);
    EXPECT_EQ(short_of_points.route_to(*seats[0], 2), (Route{4, 3}));
}

TEST_F(OnTheArchipelago, ThePointerPreviewsReachableRoutesOnly) {
    place({3, 12, 0, 0});
    MovementRules war = rules(false);
    struct Case {
        const char* label;
        engine::Vec2 point;
        Route route;
        int pips;
    };
    // The pips are the points left after the route shown: 4 without a route, and 4 - 1 = 3 for {3,
    // 12}. The cut route is counted, not the distance to the node under the pointer.
    const Case cases[] = {
        {"no node under the pointer", {20, 700}, {}, 4},
        {"the seat's own node", {310, 440}, {}, 4},
        {"out of reach", {1320, 390}, {}, 4},
        {"across the sea lane", {355, 512}, {3, 4}, 3},
        {"behind the blocker", {755, 285}, {3, 12}, 3},
    };
    for (const Case& c : cases) {
        PointerPreview preview = war.pointer_preview(*seats[0], c.point, 30);
        EXPECT_EQ(preview.route, c.route) << c.label;
        EXPECT_EQ(preview.pips, c.pips) << c.label;
    }
}

TEST_F(OnTheArchipelago, TheTutorialSuggestsNothingUnlessAHumanPlots) {
    place({7, 0, 8, 24});
    MovementRules peace = rules(true);
    EXPECT_EQ(peace.tutorial_suggestion(nullptr), -1);
    EXPECT_EQ(peace.tutorial_suggestion(seats[0].get()), 6);  // the monster next door
}

// Kind comes before cost: with 4 points the monster on 2, two hops away, wins over the town one
// hop away. Node 4 costs the same as 2 but is found later, because 0 was linked to 1 before 3.
TEST(MovementRulesOnASmallBoard, TheTutorialPrefersMonstersThenTownsThenTheCheapest) {
    BoardGraph g;
    using K = TileType::Kind;
    // 0 - town 1 - monster 2 ; 0 - plain 3 - monster 4
    g.add_node(0, {}, K::NORMAL);
    g.add_node(1, {}, K::TOWN);
    g.add_node(2, {}, K::MONSTER);
    g.add_node(3, {}, K::NORMAL);
    g.add_node(4, {}, K::MONSTER);
    g.link(0, 1);
    g.link(1, 2);
    g.link(0, 3);
    g.link(3, 4);
    std::vector<std::unique_ptr<PlayerState>> seats;
    seats.push_back(std::make_unique<PlayerState>(0, "P", engine::Color{}, 0));
    EXPECT_EQ(MovementRules(g, seats, true, 4).tutorial_suggestion(seats[0].get()), 2);  // equal cost: found first
    EXPECT_EQ(MovementRules(g, seats, true, 1).tutorial_suggestion(seats[0].get()), 1);  // no monster in reach
    g.add_node(5, {}, K::MONSTER);
    g.link(0, 5);  // a monster at one hop beats the town at one hop
    EXPECT_EQ(MovementRules(g, seats, true, 4).tutorial_suggestion(seats[0].get()), 5);
    // A board with no other node gives -1, the same answer as for no seat.
    BoardGraph lonely;
    lonely.add_node(0, {});
    std::vector<std::unique_ptr<PlayerState>> alone;
    alone.push_back(std::make_unique<PlayerState>(0, "P", engine::Color{}, 0));
    EXPECT_EQ(MovementRules(lonely, alone, true, 4).tutorial_suggestion(alone[0].get()), -1);
}

TEST_F(OnTheArchipelago, SpawnsLieOnDistinctQuietNodes) {
    const std::set<int> quiet{0, 4, 7, 8, 10, 13, 14, 17, 24};
    // Forty seeds, since one lucky draw could hide a duplicate or a node outside the quiet set.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Rng rng(seed);
        std::vector<int> spawns = MovementRules::spawn_nodes(*graph, 4, rng);
        ASSERT_EQ(spawns.size(), 4u) << seed;
        EXPECT_EQ(std::set<int>(spawns.begin(), spawns.end()).size(), 4u) << seed;
        for (int node : spawns) EXPECT_TRUE(quiet.contains(node)) << seed << ": " << node;
    }
}

TEST_F(OnTheArchipelago, TheGreedyWalkKeepsOnlyOneOfANearbyCluster) {
    // 13, 14 and 17 lie 1 or 2 hops apart: spacing 3 keeps 13 and skips both others.
    std::vector<int> spawns = MovementRules::spread_out(*graph, {13, 14, 17, 0, 4, 7, 8, 10, 24}, 4);
    // After 13, node 0 is far enough, 4 is dropped because 12 links it to 13 in two hops, and 7
    // and 8 complete the four. The order of the candidates thus decides the result.
    EXPECT_EQ(spawns, (std::vector<int>{13, 0, 7, 8}));
    // Too few quiet nodes far apart: the spacing shrinks until four fit.
    EXPECT_EQ(MovementRules::spread_out(*graph, {13, 14, 17, 15}, 4), (std::vector<int>{13, 14, 17, 15}));
    // With fewer candidates than seats no spacing can help, and the answer is empty instead of a
    // partial list.
    EXPECT_TRUE(MovementRules::spread_out(*graph, {13, 14}, 4).empty());
}

// A town and a shrine are not quiet, so nothing can be drawn here. The ids then come from the
// map's fixed list, cut to the number asked for, and not from the board passed in.
TEST(MovementRulesOnASmallBoard, TooFewQuietNodesFallBackToTheMapsStartNodes) {
    BoardGraph g;
    g.add_node(0, {}, TileType::Kind::TOWN);
    g.add_node(1, {}, TileType::Kind::SHRINE);
    engine::Rng rng(3);
    EXPECT_EQ(MovementRules::spawn_nodes(g, 4, rng), BoardMaps::start_node_ids());
    EXPECT_EQ(MovementRules::spawn_nodes(g, 2, rng), (std::vector<int>{0, 7}));
}

}  // namespace
}  // namespace varendali
