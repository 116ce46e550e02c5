/*
 * Lands seats on nodes and checks what the resolver makes of it: meetings, truces, shrines,
 * monsters, the boss, forests and town visits. Fake battle, forest and town services stand in for
 * the screens and record how they were called, while the battle fake also decides the outcome and
 * how long a fight lasts. A landing returns true when it finished at once; otherwise the test
 * advances time until it is done. Freed battle controllers leave the tree only on a later frame,
 * which is why short advances follow some landings.
 */
#include "play/encounter_resolver.h"

#include <gtest/gtest.h>

#include "battle/folklore_roster.h"
#include "battle/regional_monsters.h"
#include "resolver_fixture.h"

namespace varendali::testing {
namespace {

using Side = FakeBattleService::Side;

TEST_F(ResolverTest, ALandingOnTwoPlayersOutsidePeaceIsOneBattleAgainstBothParties) {
    attach_battles();
    battles.outcome = FakeBattleService::Outcome::INITIATORS_WIN;
    seat(0).set_party({"malin_kundang", "gatotkaca"});
    seat(1).set_party({"timun_mas"});
    seat(0).quests.push_back(Quest::slay(2));
    seat(1).node_id = 13;
    seat(2).node_id = 13;
    EXPECT_EQ(resolver.opponents_on(13, 0), (std::vector<int>{1, 2}));

    EXPECT_TRUE(land(0, 13));
    EXPECT_EQ(battles.runs, 1);
    // The fighters are numbered through: seat 0 and its two companions are 0 to 2 on the attacking
    // side, seat 1 with its companion is 3 and 4, and seat 2 alone is 5.
    EXPECT_EQ(battles.sides, (std::vector<Side>{{0, true}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}}));
    EXPECT_EQ(feed.front(), "[PvP] Player 1 runs into Ucok, Made on Sulawesi");
    // Two defenders fell, but it was one battle: the reward is paid once and the slay quest moves
    // by one.
    EXPECT_EQ(seat(0).gold, EncounterResolver::PVP_REWARD);
    EXPECT_EQ(seat(0).quests.front().progress, 1);
    EXPECT_EQ(seat(1).gold, 0);
    // The defenders fell, announced in seat order, their tokens hidden.
    EXPECT_EQ(eliminated, (std::vector<int>{1, 2}));
    EXPECT_FALSE(tokens[1]->visible);
    EXPECT_TRUE(tokens[0]->visible);
    EXPECT_EQ(resolver.last_summary, "PvP on Sulawesi - Player 1 at " + std::to_string(seat(0).hp) + " HP");
}

TEST_F(ResolverTest, InPeaceTheyMeetInTruceAndTheTileStillResolves) {
    attach_battles();
    seat(0).hp = 50;
    seat(1).node_id = 7;
    // The last argument turns peace on. The meeting then only adds its line ahead of the tile's,
    // and the shrine still heals, 50 + 15 = 65.
    EXPECT_TRUE(land(0, 7, true));
    EXPECT_EQ(battles.runs, 0);
    ASSERT_GE(feed.size(), 3u);
    EXPECT_EQ(feed[0], "[Truce] Player 1 meets Ucok on Jawa - no fight yet");
    EXPECT_EQ(feed[1], "[Tile] Player 1 arrives at the Shrine on Jawa (node 7)");
    EXPECT_EQ(feed[2], "[Shrine] Player 1 heals 15");
    EXPECT_EQ(resolver.last_summary, "truce on Jawa - Shrine on Jawa - 65 HP");
}

TEST_F(ResolverTest, AnEliminatedSeatOnTheNodeIsNoOpponent) {
    seat(1).node_id = 4;
    // Fallen seats keep their node, so opponents_on has to filter by health and not by place
    // alone.
    seat(1).hp = 0;
    EXPECT_TRUE(resolver.opponents_on(4, 0).empty());
}

TEST_F(ResolverTest, APlainArrivalGoesToTheLogOnlyAndAShrineToTheFeedToo) {
    struct Case {
        int node;
        std::string line;
        bool fed;
    };
    for (const Case& c : {Case{4, "[Tile] Player 1 arrives at the Path on Jawa (node 4)", false},
                          Case{0, "[Tile] Player 1 arrives at the Shrine on Sumatra (node 0)", true}}) {
        feed.clear();
        EXPECT_TRUE(land(0, c.node));
        EXPECT_TRUE(log.contains(c.line)) << c.node;
        // Compared with the expected flag in both directions, so a plain path that starts filling
        // the feed fails as well.
        EXPECT_EQ(in_feed(c.line), c.fed) << c.node;
    }
    EXPECT_EQ(resolver.last_summary, "Shrine on Sumatra - 100 HP");
}

TEST_F(ResolverTest, AShrineHealsBelowSixtyPercentElseGivesGoldToThePoorElseWisdom) {
    struct Case {
        std::int64_t hp, gold;
        std::int64_t hp_after, gold_after, exp_after;
        std::string line;
    };
    // The cases sit on the edges, with 100 as full health: 59 is below sixty percent and heals, 60
    // is not. Then 59 gold counts as poor and gets 20, while 60 gold does not and the seat learns
    // 25 instead.
    for (const Case& c : {Case{59, 0, 74, 0, 0, "[Shrine] Player 1 heals 15"},
                          Case{60, 59, 60, 79, 0, "[Shrine] Player 1 gets 20 gold"},
                          Case{60, 60, 60, 60, 25, "[Shrine] Player 1 learns 25"}}) {
        feed.clear();
        seat(0).hp = c.hp;
        seat(0).gold = c.gold;
        // Reset for each case, as the seat is the same one and wisdom gained earlier would add up.
        seat(0).experience = 0;
        EXPECT_TRUE(land(0, 0));
        EXPECT_EQ(seat(0).hp, c.hp_after) << c.line;
        EXPECT_EQ(seat(0).gold, c.gold_after) << c.line;
        EXPECT_EQ(seat(0).experience, c.exp_after) << c.line;
        EXPECT_TRUE(in_feed(c.line)) << c.line;
    }
    // The gift's coins line comes before the shrine's own.
    seat(0).gold = 0;
    feed.clear();
    land(0, 0);
    EXPECT_LT(feed_index("[Coins] Player 1 +20 (now 20)"), feed_index("[Shrine] Player 1 gets 20 gold"));
}

TEST_F(ResolverTest, AMonsterWinPaysAndRaisesTheLevelWithItsSound) {
    attach_battles();
    battles.outcome = FakeBattleService::Outcome::INITIATORS_WIN;
    // Ten short of a level, so the win's experience carries the seat over 100. The level line then
    // takes the place of the line that counts experience.
    seat(0).experience = 90;
    EXPECT_TRUE(land(0, 6));
    const std::string creature = RegionalMonsters::for_island(BoardMaps::JAVA).name;
    ASSERT_GE(feed.size(), 4u);
    EXPECT_EQ(feed[1], "[Battle] Player 1 faces " + creature + " on Jawa");
    EXPECT_EQ(feed[2], "[Coins] Player 1 +30 (now 30)");
    EXPECT_EQ(feed[3], "[Level] Player 1 reaches level 2");
    EXPECT_EQ(seat(0).level, 2);
    EXPECT_TRUE(played("level_up"));
    EXPECT_TRUE(played("battle_start"));
    EXPECT_EQ(resolver.last_summary, "Den on Jawa - " + std::to_string(seat(0).hp) + " HP");
}

TEST_F(ResolverTest, ExperienceBelowALevelIsCountedOutOfAHundred) {
    attach_battles();
    battles.outcome = FakeBattleService::Outcome::INITIATORS_WIN;
    EXPECT_TRUE(land(0, 15));  // the boss
    EXPECT_TRUE(in_feed("[Battle] Player 1 challenges " + RegionalMonsters::BOSS.name));
    EXPECT_TRUE(in_feed("[Coins] Player 1 +90 (now 90)"));
    // The same kind of win from 0 experience ends at 90, below the level, so the count is shown
    // instead.
    EXPECT_TRUE(in_feed("[Level] Player 1 +90 EXP (90/100)"));
}

TEST_F(ResolverTest, AHeroThatFallsInAWonFightStaysOutAndIsPaidNothing) {
    struct Case {
        int node;
        const char* fight;
    };
    for (const Case& c : {Case{6, "monster"}, Case{15, "boss"}}) {
        // The seat ends the first case dead and with nothing paid, so health, purse, level, quest
        // and records are all put back before the second.
        attach_battles();
        battles.outcome = FakeBattleService::Outcome::INITIATORS_FALL_IN_WIN;
        seat(0).hp = seat(0).max_hp;
        seat(0).gold = 0;
        seat(0).level = 1;
        // At 90, even a small payment of experience would raise the level and show up below.
        seat(0).experience = 90;
        seat(0).set_party({"malin_kundang", "gatotkaca"});
        seat(0).quests = {Quest::slay(2)};
        feed.clear();
        eliminated.clear();
        land(0, c.node);
        fixture.advance(0.02);
        EXPECT_EQ(seat(0).hp, 0) << c.fight;
        EXPECT_FALSE(seat(0).is_alive()) << c.fight;
        EXPECT_EQ(seat(0).gold, 0) << c.fight;
        EXPECT_EQ(seat(0).level, 1) << c.fight;
        EXPECT_EQ(seat(0).quests.front().progress, 0) << c.fight;
        EXPECT_EQ(eliminated, std::vector<int>{0}) << c.fight;
        EXPECT_TRUE(in_feed("[Eliminated] Player 1 is out")) << c.fight;
        // Matched by the tag alone, because the monster and the boss pay different amounts and
        // neither may appear.
        for (const std::string& line : feed) {
            EXPECT_EQ(line.rfind("[Coins]", 0), std::string::npos) << c.fight << ": " << line;
            EXPECT_EQ(line.rfind("[Level]", 0), std::string::npos) << c.fight << ": " << line;
        }
    }
}

TEST_F(ResolverTest, AnAttackerThatFallsWithItsOpponentIsNotPaidTheFight) {
    attach_battles();
    // The attackers win as a side while their hero falls with the defender. Winning is not enough
    // for the reward: the hero has to be standing.
    battles.outcome = FakeBattleService::Outcome::INITIATORS_FALL_IN_WIN;
    seat(0).set_party({"malin_kundang", "gatotkaca"});
    seat(1).node_id = 13;
    land(0, 13);
    fixture.advance(0.02);
    EXPECT_FALSE(seat(0).is_alive());
    EXPECT_FALSE(seat(1).is_alive());
    EXPECT_EQ(seat(0).gold, 0);
    EXPECT_EQ(seat(1).gold, 0);
    EXPECT_EQ(eliminated, (std::vector<int>{0, 1}));
    EXPECT_FALSE(in_feed("[Coins] Player 1 +45 (now 45)"));
}

TEST_F(ResolverTest, TheHauntingsDamageTakesWhatIsLeftAndAnnouncesTheFallOnce) {
    seat(0).hp = 3;
    resolver.damage(seat(0), 5, "Kuntilanak");
    // A hit of 5 on 3 HP is reported as the 3 it really took, and health stops at 0.
    EXPECT_EQ(feed, (std::vector<std::string>{"[Damage] Player 1 -3 HP from Kuntilanak (now 0)",
                                              "[Eliminated] Player 1 is out"}));
    EXPECT_FALSE(tokens[0]->visible);
    EXPECT_EQ(eliminated, std::vector<int>{0});
    // A second hit on a seat already out must not announce its fall again.
    resolver.damage(seat(0), 5, "Kuntilanak");
    EXPECT_EQ(eliminated, std::vector<int>{0});
}

TEST_F(ResolverTest, WithoutABattleServiceAFightIsResolvedAtOnceAndFreed) {
    EXPECT_TRUE(land(0, 6));
    EXPECT_EQ(battles.runs, 0);
    // The controller is still a child just after the landing, although the fight is over. It goes
    // with the next frame.
    EXPECT_NE(resolver.find_child("BattleController"), nullptr);
    fixture.advance(0.02);
    EXPECT_EQ(resolver.child_count(), 0);
}

TEST_F(ResolverTest, ABattleIsShownWithAServiceWhenAHumanFightsOrSpectatingIsOn) {
    struct Case {
        bool service, spectate;
        int mover;
        bool shown;
    };
    // Without a service nothing is shown, even with spectating on. Seat 1 is a bot and is shown
    // only while spectating; seat 0 is human and is shown either way.
    for (const Case& c : {Case{false, true, 0, false}, Case{true, true, 1, true}, Case{true, false, 1, false},
                          Case{true, false, 0, true}}) {
        battles.runs = 0;
        resolver.battle_service = c.service ? engine::Weak<BattleService>(engine::Weak<FakeBattleService>(&battles))
                                            : engine::Weak<BattleService>();
        resolver.spectate = c.spectate;
        seat(c.mover).hp = 100;
        // The mover goes back to this node after its case. Left on node 6, it would be an opponent
        // for the next one to land there, and the case would test a meeting instead of a monster.
        const int home = seat(c.mover).node_id;
        EXPECT_TRUE(land(c.mover, 6));
        EXPECT_EQ(battles.runs, c.shown ? 1 : 0) << c.service << c.spectate << c.mover;
        if (c.shown) {
            EXPECT_TRUE(battles.shown_interactive);
        }
        seat(c.mover).node_id = home;
        fixture.advance(0.02);
    }
}

TEST_F(ResolverTest, AShownBattleHoldsTheLandingUntilItsServiceReturns) {
    attach_battles();
    battles.seconds = 2.0;
    EXPECT_FALSE(land(0, 6));
    fixture.advance(1.0);
    EXPECT_EQ(battles.running, 1);
    EXPECT_EQ(resolver.child_count(), 1);
    // Together the two steps make 2.1 seconds, just past the 2.0 the battle lasts.
    fixture.advance(1.1);
    EXPECT_TRUE(landed);
    EXPECT_EQ(battles.running, 0);
    EXPECT_EQ(resolver.child_count(), 0);
    EXPECT_FALSE(resolver.last_summary.empty());
}

TEST_F(ResolverTest, ASeatGoneWhileItsBattleIsShownIsNotTouchedAfterwards) {
    attach_battles();
    battles.seconds = 1.0;
    battles.outcome = FakeBattleService::Outcome::INITIATORS_WIN;
    EXPECT_FALSE(land(0, 6));
    // The seat is destroyed in the middle of the fight, so the code that resumes afterwards has to
    // notice it is gone before paying anything. The landing must still finish and free its
    // controller.
    seats[0].reset();  // a new match replaced the seats
    fixture.advance(1.1);
    EXPECT_TRUE(landed);
    EXPECT_EQ(resolver.child_count(), 0);
    EXPECT_FALSE(in_feed("[Coins] Player 1 +30 (now 30)"));
}

TEST_F(ResolverTest, AResolverFreedWhileABattleIsShownEndsTheBattle) {
    attach_battles();
    battles.seconds = 5.0;
    EXPECT_FALSE(land(0, 6));
    fixture.advance(0.5);
    EXPECT_EQ(battles.running, 1);
    resolver.queue_free();
    fixture.advance(0.1);
    EXPECT_EQ(battles.running, 0);
    // The landing is dropped with its resolver and does not report that it finished.
    EXPECT_FALSE(landed);
    // Runs past the five seconds the battle would have taken, so anything still waiting on it
    // would wake up here, with the resolver gone.
    fixture.advance(6.0);
}

TEST_F(ResolverTest, AFleeingHeroEndsTheFightUnpaidAndIsNamed) {
    attach_battles();
    battles.outcome = FakeBattleService::Outcome::INITIATOR_FLEES;
    land(0, 6);
    fixture.advance(0.5);
    // The outcome names the one who fled, and fleeing costs the reward but not the seat's life.
    EXPECT_TRUE(in_feed("[Battle] Player 1 escapes"));
    EXPECT_EQ(seat(0).gold, 0);
    EXPECT_TRUE(seat(0).is_alive());
}

TEST_F(ResolverTest, AHumansForestComesFirstItsFindsAreToldAndTheItemsFight) {
    FakeExploreService forest;
    forest.finds.gold = 12;
    forest.finds.items = {"jamu"};
    resolver.explore_service = engine::Weak<FakeExploreService>(&forest);
    attach_battles();
    EXPECT_TRUE(land(0, 6));
    EXPECT_EQ(forest.creatures, std::vector<std::string>{RegionalMonsters::for_island(BoardMaps::JAVA).name});
    EXPECT_LT(feed_index("[Forest] Player 1 found 12 gold"), feed_index("[Forest] Player 1 found Jamu"));
    // An index inside the feed means the line is really there, and since the gold line comes
    // before it, that one is too.
    EXPECT_LT(feed_index("[Forest] Player 1 found Jamu"), feed.size());
    // The party was built again: the found item is one of the hero's moves.
    EXPECT_EQ(seat(0).loadout.get("jamu"), 1);
    bool has_item = false;
    for (const std::string& move : battles.first_moves) has_item = has_item || move == "Jamu";
    EXPECT_TRUE(has_item);

    // A bot goes straight to the battle.
    forest.creatures.clear();
    // The forest service is still attached, so the empty list shows that it was passed over for
    // the bot.
    land(1, 9);
    EXPECT_TRUE(forest.creatures.empty());
}

TEST_F(ResolverTest, TownVisitsGoToTheTownServiceForHumansAndWatchedBots) {
    FakeTownService town;
    town.choices = {"supplies"};
    resolver.town_service = engine::Weak<FakeTownService>(&town);
    seat(0).gold = 30;
    EXPECT_TRUE(land(0, 2));
    EXPECT_TRUE(land(1, 3));
    // The last field is true when the visit is only watched: false for the human seat 0, true for
    // the bot in seat 1.
    EXPECT_EQ(town.visits,
              (std::vector<FakeTownService::Visit>{{0, TileType::Kind::TOWN, false}, {1, TileType::Kind::SHOP, true}}));
    // The service's choice is really carried out and paid for: 30 gold covers one restock at 25.
    EXPECT_EQ(seat(0).restocks, 1);
    // Without watching, a bot's visit is made by its own automatic choices.
    resolver.spectate = false;
    seat(2).hp = 50;
    EXPECT_TRUE(land(2, 11));
    // The count stays at two although seat 2 visited a town. Its own choice was to rest, which
    // took it from 50 to 62 HP.
    EXPECT_EQ(town.visits.size(), 2u);
    EXPECT_EQ(seat(2).hp, 62);
}

TEST_F(ResolverTest, NamesFromOutsideAreWrittenAsTheyAre) {
    // The name looks like format codes and a placeholder. It has to be inserted as plain data,
    // since formatting a finished line a second time would change it or read arguments that do not
    // exist.
    seat(0).display_name = "%s%n {0}";
    seat(0).hp = 100;
    EXPECT_TRUE(land(0, 0));
    EXPECT_TRUE(in_feed("[Coins] %s%n {0} +20 (now 20)"));
    EXPECT_TRUE(in_feed("[Shrine] %s%n {0} gets 20 gold"));
}

}  // namespace
}  // namespace varendali::testing
