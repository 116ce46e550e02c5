/*
 * Pins down how a bot values each node it could move to and how it picks among them. base_score
 * gives the fixed part, made of the tile, the bot's health and mana, its quests and the hops to a
 * living rival. choose_target adds a random jitter from the generator passed in and takes the
 * highest total. The expected values are written as sums of their terms, so a changed weight shows
 * which term moved.
 */
#include "play/simple_ai.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/board_maps.h"
#include "play/player_state.h"

namespace varendali {
namespace {

// A bot on a plain node between a plain node and a monster den:
//   2 (plain) - 1 (plain, the bot) - 3 (monster) - 4 (plain) - 5 (town) - 6 (shop)
class BotOnALine : public ::testing::Test {
protected:
    void SetUp() override {
        graph.add_node(1, {0, 0});
        graph.add_node(2, {-40, 0});
        graph.add_node(3, {40, 0}, TileType::Kind::MONSTER);
        graph.add_node(4, {80, 0});
        graph.add_node(5, {120, 0}, TileType::Kind::TOWN);
        graph.add_node(6, {160, 0}, TileType::Kind::SHOP);
        // The line runs on past the shop to a lair, which the tile test needs as node 7.
        graph.add_node(7, {200, 0}, TileType::Kind::BOSS);
        graph.link(1, 2);
        graph.link(1, 3);
        graph.link(3, 4);
        graph.link(4, 5);
        graph.link(5, 6);
        graph.link(6, 7);
    }

    double score(int node, bool peace) const { return SimpleAi::base_score(graph, bot, others(), node, peace); }
    // Points at the member itself, so a test that changes rival.hp or its node is seen by the next
    // score.
    std::vector<const PlayerState*> others() const { return {&rival}; }

    BoardGraph graph;
    PlayerState bot{0, "Ucok", {}, 1};
    PlayerState rival{1, "Made", {}, 2};
};

TEST_F(BotOnALine, WithoutCandidatesTheBotStaysWhereItIs) {
    engine::Rng rng(1);
    EXPECT_EQ(SimpleAi::choose_target(graph, bot, others(), {}, false, rng), 1);
}

// Sharing the rival's node is worth 42 outside peace and costs 6 in peace. Elsewhere each hop to
// the rival counts 2.5, against the node when hunting and for it when keeping away. Node 3 is two
// hops from the rival on node 2, which gives -20 - 5 = -25 or -20 + 5 = -15.
TEST_F(BotOnALine, AHealthyBotGoesForThePlayerOutsidePeaceAndKeepsAwayInPeace) {
    EXPECT_DOUBLE_EQ(score(2, false), 42.0);
    EXPECT_DOUBLE_EQ(score(3, false), -20.0 - 2.5 * 2);
    EXPECT_DOUBLE_EQ(score(2, true), -6.0);
    EXPECT_DOUBLE_EQ(score(3, true), -20.0 + 2.5 * 2);
    engine::Rng rng(5);
    EXPECT_EQ(SimpleAi::choose_target(graph, bot, others(), {{3, 1}, {2, 1}}, false, rng), 2);
}

TEST_F(BotOnALine, ABotAtHalfHealthCountsAsHurt) {
    bot.hp = 50;
    EXPECT_DOUBLE_EQ(score(2, false), -34.0);
    EXPECT_DOUBLE_EQ(score(3, false), -20.0 * 1.5 + 2.5 * 2);
    bot.hp = 51;
    EXPECT_DOUBLE_EQ(score(2, false), 42.0 * 0.51);
}

TEST_F(BotOnALine, TilesAreValuedByHealthManaAndErrands) {
    bot.hp = 40;
    bot.mp = 15;   // half the mana spent
    rival.hp = 0;  // no living opponent: no distance term
    struct Case {
        int node;
        double expected;
    };
    // With 0.6 of the health missing, the den scores -20 * 1.6 = -32. The town adds up to 15 +
    // 27.6 + 12 + 20 = 74.6, the last 20 being for a quest to pick up there, and the shop to 4 + 6
    // = 10.
    for (const Case& c : {Case{3, -20.0 * 1.6}, Case{7, -46.0 * 1.6}, Case{4, 0.0},
                          Case{5, 15.0 + 46.0 * 0.6 + 24.0 * 0.5 + 20.0}, Case{6, 4.0 + 24.0 * 0.5 * 0.5}})
        EXPECT_DOUBLE_EQ(score(c.node, false), c.expected) << c.node;

    // A visit quest has a goal of 1, so progress 1 completes it. It can be claimed at a town or a
    // shop, adding 30 to both, while the town it came from loses its 20.
    Quest done = Quest::visit(0);
    done.progress = 1;
    done.source_node = 5;
    bot.take_quest(done);
    EXPECT_DOUBLE_EQ(score(5, false), 15.0 + 46.0 * 0.6 + 24.0 * 0.5 + 30.0);  // no second quest from 5
    EXPECT_DOUBLE_EQ(score(6, false), 4.0 + 24.0 * 0.5 * 0.5 + 30.0);
}

TEST_F(BotOnALine, EqualScoresAreDecidedByTheJitterAndEqualTotalsByOrder) {
    rival.hp = 0;
    // Nodes 2 and 4 both score 0; over many draws each wins sometimes.
    int wins_for_2 = 0, wins_for_4 = 0;
    engine::Rng rng(9);
    for (int i = 0; i < 200; ++i) {
        int chosen = SimpleAi::choose_target(graph, bot, others(), {{2, 1}, {4, 2}}, false, rng);
        wins_for_2 += chosen == 2;
        wins_for_4 += chosen == 4;
    }
    // An even split would give about 100 each, so 50 leaves wide room for chance.
    EXPECT_GT(wins_for_2, 50);
    EXPECT_GT(wins_for_4, 50);
    EXPECT_EQ(wins_for_2 + wins_for_4, 200);

    // The same node twice ties exactly: the first stays.
    engine::Rng same(3), replay(3);
    double first = replay.randf(), second = replay.randf();
    NodeMap twice{{2, 1}, {4, 2}};
    int chosen = SimpleAi::choose_target(graph, bot, others(), twice, false, same);
    // Both base scores are 0, so the larger draw decides, and on equal draws node 2 stays because
    // it came first.
    EXPECT_EQ(chosen, second > first ? 4 : 2);
}

TEST(SimpleAiOnTheArchipelago, ScoresEveryCandidateFromItsOwnNode) {
    auto graph = BoardMaps::create_archipelago();
    PlayerState bot{0, "Ucok", {}, 3};
    PlayerState rival{1, "Made", {}, 13};
    std::vector<const PlayerState*> others{&rival};
    // The shop of Kalimantan is 1 hop from the rival, its town 2.
    EXPECT_DOUBLE_EQ(SimpleAi::base_score(*graph, bot, others, 12, false), 4.0 - 2.5 * 1);
    EXPECT_DOUBLE_EQ(SimpleAi::base_score(*graph, bot, others, 11, false), 15.0 + 20.0 - 2.5 * 2);
}

}  // namespace
}  // namespace varendali
