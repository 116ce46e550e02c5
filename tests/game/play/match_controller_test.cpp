/*
 * Runs matches on the fixture's boards and fakes, from seating and turn order through the haunting
 * to the final standings, and checks that flows cut short leave nothing behind. Tests set the
 * board and the human seats before begin, then often write turn, hp or nodes directly to jump to
 * the situation they need. With four human seats no bot acts and hold_turns moves the match on;
 * with none, the bots act as the clock advances. The last part plays matches to their end and
 * checks a set of invariants after each frame.
 */
#include "play/match_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/folklore_roster.h"
#include "match_fixture.h"
#include "play/simple_ai.h"

namespace varendali::testing {
namespace {

using Phase = MatchController::Phase;
using Plays = std::vector<std::pair<std::int64_t, int>>;

// --- match start --------------------------------------------------------------------

TEST_F(MatchTest, BeginSeatsFourPlayersOnQuietNodesAndWakesThemInTheStory) {
    // Seats 1 and 3 are left out and fall back to "Player" and their id plus one. Seat 2's name
    // looks like format placeholders and must come through the HUD and the story unchanged.
    match.seat_names = {{0, "Sari"}, {2, "%s {1}"}};
    match.starting_parties = {{0, {"gatotkaca", "timun_mas"}}};
    match.begin();
    ASSERT_EQ(match.players.size(), 4u);
    std::set<int> nodes;
    for (int i = 0; i < 4; ++i) {
        const PlayerState& player = seat(i);
        EXPECT_EQ(player.id, i);
        nodes.insert(player.node_id);
        const TileType::Kind kind = graph->kind_of(player.node_id);
        EXPECT_TRUE(kind == TileType::Kind::NORMAL || kind == TileType::Kind::SHRINE) << player.node_id;
        EXPECT_EQ(player.location_name, graph->island_name(graph->island_of(player.node_id)));
        EXPECT_EQ(player.tint, engine::Color::hex(MatchController::PLAYER_TINTS[static_cast<std::size_t>(i)]));
        EXPECT_EQ(tokens[static_cast<std::size_t>(i)]->tint, player.tint);
        EXPECT_EQ(tokens[static_cast<std::size_t>(i)]->position, graph->position_of(player.node_id));
        EXPECT_TRUE(tokens[static_cast<std::size_t>(i)]->visible);
    }
    // A set drops duplicates, so a size of four proves that no two seats share a start node.
    EXPECT_EQ(nodes.size(), 4u);
    EXPECT_EQ(seat(0).display_name, "Sari");
    EXPECT_EQ(seat(1).display_name, "Player 2");
    EXPECT_EQ(seat(2).display_name, "%s {1}");
    EXPECT_EQ(seat(0).party, (std::vector<std::string>{"gatotkaca", "timun_mas"}));
    EXPECT_TRUE(seat(1).party.empty());
    ASSERT_EQ(hud.story.size(), 4u);
    EXPECT_EQ(hud.story[2], "%s {1} wakes on " + seat(2).location_name);
    EXPECT_EQ(match.phase, Phase::PLOT);
    EXPECT_EQ(match.turn, 1);
    EXPECT_EQ(match.active_player(), &seat(0));
    EXPECT_EQ(match.moves_left, 4);
    ASSERT_NE(match.resolver(), nullptr);
    EXPECT_EQ(match.resolver()->name(), "EncounterResolver");
    EXPECT_EQ(match.resolver()->players.size(), 4u);
}

TEST_F(MatchTest, SeatsWithoutAGivenPartyDrawTwoCharactersWhenAsked) {
    match.fill_missing_parties = true;
    // The one-character party must stay as it is: seats with no entry are filled, but a short
    // party is not topped up to two.
    match.starting_parties = {{0, {"pocong"}}};
    match.begin();
    EXPECT_EQ(seat(0).party, std::vector<std::string>{"pocong"});
    const std::vector<std::string> launch = FolkloreRoster::launch_ids();
    for (int i = 1; i < 4; ++i) {
        ASSERT_EQ(seat(i).party.size(), 2u);
        EXPECT_NE(seat(i).party[0], seat(i).party[1]);
        for (const std::string& id : seat(i).party)
            EXPECT_NE(std::find(launch.begin(), launch.end(), id), launch.end()) << id;
    }
}

TEST_F(MatchTest, WithTooFewQuietNodesTheSeatsStartOnTheMapsStartNodes) {
    auto board = std::make_unique<BoardGraph>();
    for (int id : {0, 7, 8, 24}) board->add_node(id, {static_cast<float>(id), 0}, TileType::Kind::TOWN);
    // These three nodes take add_node's default kind, one too few to give four seats a quiet node
    // each. The seats then start on 0, 7, 8 and 24, in seat order.
    for (int id : {1, 2, 3}) board->add_node(id, {static_cast<float>(id), 50});
    use(std::move(board));
    match.begin();
    std::vector<int> nodes;
    for (const auto& player : match.players) nodes.push_back(player->node_id);
    EXPECT_EQ(nodes, (std::vector<int>{0, 7, 8, 24}));
}

TEST_F(MatchTest, ANewMatchKeepsTheResolverAndBringsBackEveryToken) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    EncounterResolver* first = match.resolver();
    // Far more than the seat's health, so it falls by way of the resolver, which also hides its
    // token and records the elimination. Writing hp = 0 directly would not show that those two are
    // reset by the next begin.
    match.resolver()->damage(seat(3), 500, "test");
    EXPECT_FALSE(tokens[3]->visible);
    EXPECT_EQ(match.elimination_order(), std::vector<int>{3});
    match.begin();
    EXPECT_EQ(match.resolver(), first);
    EXPECT_TRUE(tokens[3]->visible);
    EXPECT_TRUE(match.elimination_order().empty());
    EXPECT_TRUE(seat(3).is_alive());
    // The resolver outlives the old match, so it must now hold the new player objects. A stale
    // list would send damage to a seat nobody plays any more.
    EXPECT_EQ(match.resolver()->players[3].get(), &seat(3));
}

TEST_F(MatchTest, WithoutAGraphNothingBegins) {
    match.graph = nullptr;
    match.begin();
    EXPECT_TRUE(match.players.empty());
    EXPECT_EQ(log.errors(), 1u);
}

// --- rounds --------------------------------------------------------------------------

TEST_F(MatchTest, EachRoundStartsOneSeatLaterAndWrapsAfterFour) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    Plays played = hold_turns(20);
    Plays expected;
    // Round r is opened by seat (r - 1) % 4. Round 2 therefore plays 1, 2, 3, 0, and round 5 is
    // back at seat 0.
    const int firsts[] = {0, 1, 2, 3, 0};
    for (int round = 1; round <= 5; ++round)
        for (int k = 0; k < 4; ++k) expected.emplace_back(round, (firsts[round - 1] + k) % 4);
    EXPECT_EQ(played, expected);
    // Peace and no haunting yet: nobody lost anything.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seat(i).hp, 100);
}

TEST_F(MatchTest, EliminatedSeatsAreSkippedSoOneMayPlayTwiceAcrossARoundsEnd) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    seat(1).hp = 0;
    seat(3).hp = 0;
    // The opening seat still moves on by one each round, and a fallen opener is passed over. Round
    // 2 would open with seat 1, so seat 2 plays, having just closed round 1; round 4 would open
    // with seat 3, so seat 0 plays twice running.
    EXPECT_EQ(hold_turns(10), (Plays{{1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 2}, {3, 0}, {4, 0}, {4, 2}, {5, 0}, {5, 2}}));
}

TEST_F(MatchTest, PeaceLastsFiveRoundsAndTheHuntGrowsFromRoundTwelve) {
    struct Case {
        std::int64_t turn;
        bool peace;
        std::int64_t peace_left, severity;
    };
    for (const Case& c :
         {Case{1, true, 5, 0}, Case{5, true, 1, 0}, Case{6, false, 0, 0}, Case{11, false, 0, 0}, Case{12, false, 0, 1},
          Case{13, false, 0, 2}, Case{20, false, 0, 9}, Case{41, false, 0, 30}}) {
        // All three answers follow from the round number alone, so no match has to be begun. Peace
        // left is 6 - turn down to 0, and the severity is turn - 11 from round 12 on, so round 41
        // gives 30.
        match.turn = c.turn;
        EXPECT_EQ(match.is_peace(), c.peace) << c.turn;
        EXPECT_EQ(match.peace_turns_left(), c.peace_left) << c.turn;
        EXPECT_EQ(match.haunt_severity(), c.severity) << c.turn;
    }
}

TEST_F(MatchTest, TheHauntingStrikesEveryLivingSeatWhenTheRoundWraps) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    match.turn = 11;
    // The blow falls on the wrap and uses the new round's severity: 11 becomes 12, which costs 1
    // HP. In the second pass 19 becomes 20, which costs 9 and takes 99 to 90.
    hold_turns(4);
    EXPECT_EQ(match.turn, 12);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seat(i).hp, 99) << i;
    EXPECT_TRUE(log.contains("[Kuntilanak] round 12 - her cry takes 1 from everyone"));
    EXPECT_TRUE(in_story("[Damage] Player 3 -1 HP from Kuntilanak (now 99)"));
    // The announcement goes to the log only, while the damage lines it leads to reach the story as
    // well.
    EXPECT_FALSE(in_story("[Kuntilanak] round 12 - her cry takes 1 from everyone"));
    match.turn = 19;
    hold_turns(4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seat(i).hp, 90) << i;
}

TEST_F(MatchTest, WhenTheHuntTakesTheLastTwoTheStrongerSurvivesOnOneHealth) {
    struct Case {
        std::int64_t hp0, hp1;
        int winner;
    };
    // Wrapping from round 15 to 16 deals 5, enough to fell both seats in each case. The one with
    // more health before the blow is spared, and at 3 against 3 it is the lower seat.
    for (const Case& c : {Case{4, 2, 0}, Case{2, 4, 1}, Case{3, 3, 0}}) {
        use_line();
        match.human_seats = {0, 1, 2, 3};
        std::vector<int> won;
        // Declared after the vector it writes to, so it disconnects before the vector is
        // destroyed. Each case gets its own connection, and the earlier one cannot add a second
        // entry.
        engine::ScopedConnection watch = match.match_won().connect([&won](int seat) { won.push_back(seat); });
        match.begin();
        seat(0).hp = c.hp0;
        seat(1).hp = c.hp1;
        seat(2).hp = 0;
        seat(3).hp = 0;
        match.turn = 15;
        hold_turns(3);
        const int loser = 1 - c.winner;
        EXPECT_EQ(match.phase, Phase::FINISHED);
        EXPECT_EQ(won, std::vector<int>{c.winner});
        EXPECT_EQ(match.winner_id, c.winner);
        EXPECT_EQ(match.finished_rounds, 16);
        EXPECT_EQ(seat(c.winner).hp, 1);
        EXPECT_EQ(seat(loser).hp, 0);
        // The spared seat was not eliminated for a moment and then revived: the order lists the
        // loser alone, and the winner's token stays visible.
        EXPECT_EQ(match.elimination_order(), std::vector<int>{loser});
        EXPECT_TRUE(tokens[static_cast<std::size_t>(c.winner)]->visible);
        EXPECT_FALSE(tokens[static_cast<std::size_t>(loser)]->visible);
        const std::string survivor = "[Kuntilanak] " + seat(c.winner).display_name + " outlasts the hunt on 1 HP";
        ASSERT_FALSE(hud.story.empty());
        EXPECT_EQ(hud.story.back(), survivor);
        EXPECT_TRUE(log.contains(survivor));
        EXPECT_EQ(match.summary(), seat(c.winner).display_name + " wins");
        EXPECT_TRUE(log.contains("[Match] over - " + seat(c.winner).display_name + " wins"));
        EXPECT_EQ(match.standings().front(), &seat(c.winner));
    }
}

TEST_F(MatchTest, AfterRoundFortyTheHealthiestWinsWithTheLastHauntingDealt) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    const std::int64_t health[] = {300, 300, 400, 400};
    for (int i = 0; i < 4; ++i) {
        // The health values are above the usual 100, so the maximum is raised first to keep hp
        // within max_hp.
        seat(i).max_hp = 500;
        seat(i).hp = health[i];
    }
    match.turn = 40;
    hold_turns(8);
    EXPECT_EQ(match.phase, Phase::FINISHED);
    EXPECT_EQ(match.finished_rounds, 41);
    EXPECT_EQ(match.winner_id, 2);
    // The match is judged after the wrap into round 41, whose haunting deals 30: 400 becomes 370.
    // Seats 2 and 3 are level on that, and the lower seat wins.
    EXPECT_EQ(seat(2).hp, 370);
    EXPECT_EQ(match.summary(), "Player 3 wins on health at the turn cap");
    EXPECT_TRUE(log.contains("[Match] turn cap reached - Player 3 wins on health at the turn cap"));
    EXPECT_EQ(hud.phase, "Over");
    EXPECT_EQ(hud.location, match.summary());
    EXPECT_EQ(marks.current, -1);
}

TEST_F(MatchTest, StandingsPutTheWinnerFirstThenTheHealthyThenTheLastToFall) {
    use_line();
    match.human_seats = {0, 1, 2, 3};
    match.begin();
    match.resolver()->damage(seat(1), 500, "test");
    seat(0).hp = 40;
    seat(3).hp = 40;
    match.winner_id = 2;
    auto order = [this] {
        std::vector<int> ids;
        for (const PlayerState* player : match.standings()) ids.push_back(player->id);
        return ids;
    };
    // The winner leads whatever its health, seats 0 and 3 tie on 40 and keep seat order, and the
    // fallen seat 1 comes last.
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 3, 1}));
    match.resolver()->damage(seat(3), 500, "test");
    match.winner_id = -1;
    seat(0).hp = 10;
    // Without a winner, health decides among the living: seat 2 leads seat 0, which has 10. Seat 3
    // fell after seat 1 and so ranks above it.
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(match.placement_of(3), 3);
    // An id that has no seat is given the last place.
    EXPECT_EQ(match.placement_of(7), 4);
}

// --- flows ------------------------------------------------------------------------------

TEST_F(MatchTest, ABotsWaitThatEndsInANewMatchDoesNothing) {
    // With no human seats, seat 0 is a bot that waits before it chooses. That wait outlasts 0.3 s
    // but not 0.6 s, so the first match's wait ends while the second is still waiting. If it were
    // acted on, the token would already have travelled.
    match.human_seats = {};
    match.begin();
    fixture.advance(0.3);
    match.begin();
    fixture.advance(0.3);  // the first match's wait is over
    EXPECT_EQ(match.phase, Phase::PLOT);
    EXPECT_EQ(match.moves_left, 4);
    EXPECT_TRUE(tokens[0]->travels.empty());
    fixture.advance(0.3);  // the new match's wait is over
    EXPECT_NE(match.phase, Phase::PLOT);
    EXPECT_EQ(tokens[0]->travels.size(), 1u);
}

TEST_F(MatchTest, AMatchFreedWhileABotWaitsStopsCleanly) {
    match.human_seats = {};
    match.begin();
    fixture.advance(0.2);
    match.queue_free();
    // Runs well past the wait, so a flow that had outlived the match would have moved a token by
    // now.
    fixture.advance(2.0);
    for (const FakeToken* token : tokens) EXPECT_TRUE(token->travels.empty());
}

TEST_F(MatchTest, AMatchFreedWhileATokenTravelsEndsTheTravel) {
    tokens[0]->seconds = 2.0;
    match.begin();
    place({4, 24, 17, 8});
    match.select_target(13);
    match.confirm_selection();
    fixture.advance(0.5);
    EXPECT_EQ(tokens[0]->travelling, 1);
    EXPECT_EQ(match.phase, Phase::TRAVEL);
    match.queue_free();
    fixture.advance(0.1);
    // The token itself is still there, so the count can only fall because the suspended travel was
    // destroyed along with the match that awaited it.
    EXPECT_EQ(tokens[0]->travelling, 0);
    // Lets the 2 s delay run out as well, to show that nothing tries to resume the destroyed flow.
    fixture.advance(3.0);
}

TEST_F(MatchTest, AMatchFreedWhileABattleIsShownEndsTheBattle) {
    FakeBattleService battles;
    battles.seconds = 5.0;
    // The service belongs to this test and the match refers to it weakly, so freeing the match
    // leaves the fake readable afterwards.
    match.battle_service = engine::Weak<FakeBattleService>(&battles);
    match.begin();
    place({0, 24, 17, 8});
    match.select_target(1);  // the monster den next to the shrine
    match.confirm_selection();
    // The token travels in no time, so the battle is already on show and has used 0.5 s of its 5
    // s. The battle node hangs under the resolver at this point.
    fixture.advance(0.5);
    EXPECT_EQ(battles.running, 1);
    EXPECT_NE(match.resolver()->find_child("BattleController"), nullptr);
    match.queue_free();
    fixture.advance(0.1);
    EXPECT_EQ(battles.running, 0);
    fixture.advance(6.0);
}

TEST_F(MatchTest, WithoutHudMarksOrTokensTheMatchStillRuns) {
    match.hud = nullptr;
    match.renderer = nullptr;
    match.tokens.clear();
    match.human_seats = {};
    match.begin();
    // A seat turn has at most four legs of 1.55 s: seat 0's is over by then.
    fixture.advance(10.0, 0.25);
    EXPECT_TRUE(match.turn > 1 || match.active_player()->id > 0);
    // The fixture's HUD still exists but is no longer connected, so a count of 0 proves that
    // nothing was published to it.
    EXPECT_EQ(hud.publishes, 0);
}

// --- a whole match ----------------------------------------------------------------------

// Seat 0 plays through the taps a person makes, choosing as the bots do.
void play_like_a_bot(MatchController& match, const BoardGraph& graph) {
    PlayerState* own = match.own_state();
    // Does nothing unless a person's seat is plotting with no target pending, so it can be called
    // on each frame, including during trips, battles and bot turns.
    if (match.phase != MatchController::Phase::PLOT || !match.is_human_turn() || match.pending_target() >= 0) return;
    std::vector<const PlayerState*> others;
    for (const auto& player : match.players)
        if (player.get() != own) others.push_back(player.get());
    // Seeds a fresh generator from the round and the points left, so round 3 with 2 points gives
    // 32. Points stay below ten, so two situations never share a seed, and the same match repeats
    // the same choices.
    engine::Rng choice(static_cast<std::uint64_t>(match.turn * 10 + match.moves_left));
    const int target = SimpleAi::choose_target(graph, *own, others, match.ai_options(*own), match.is_peace(), choice);
    // Choosing the own node means staying, and with nothing pending the primary action is a hold.
    if (target == own->node_id) {
        match.primary_action();
        return;
    }
    match.select_target(target);
    match.confirm_selection();
}

void check_invariants(const MatchController& match, const std::vector<FakeToken*>& tokens, const FakeHud& hud) {
    // A failed ASSERT leaves just this function, so the caller has to test HasFatalFailure to stop
    // its own loop.
    ASSERT_GE(match.moves_left, 0);
    ASSERT_LE(match.moves_left, MatchController::MOVEMENT_POINTS);
    ASSERT_GE(match.turn, 1);
    // The counter goes one past the cap, because the round wraps before the match is closed there.
    ASSERT_LE(match.turn, MatchController::MAX_TURNS + 1);
    const auto& fallen = match.elimination_order();
    for (const auto& player : match.players) {
        ASSERT_GE(player->gold, 0) << player->id;
        ASSERT_GE(player->experience, 0) << player->id;
        ASSERT_GE(player->hp, 0) << player->id;
        ASSERT_LE(player->hp, player->max_hp) << player->id;
        ASSERT_GE(player->mp, 0) << player->id;
        ASSERT_LE(player->mp, player->max_mp) << player->id;
        const bool out = std::find(fallen.begin(), fallen.end(), player->id) != fallen.end();
        // Checked both ways: a seat in the elimination order is dead, and a dead seat is in the
        // order.
        ASSERT_EQ(out, !player->is_alive()) << player->id;
        ASSERT_EQ(tokens[static_cast<std::size_t>(player->id)]->visible, player->is_alive()) << player->id;
    }
    if (match.phase == MatchController::Phase::PLOT) {
        ASSERT_TRUE(match.active_player()->is_alive());
        // A seat with no points left must not be given another plot, since it could not make a
        // leg.
        ASSERT_GT(match.moves_left, 0);
        ASSERT_EQ(hud.phase, "Plotting");
    }
    if (match.phase == MatchController::Phase::FINISHED && match.winner_id >= 0) {
        ASSERT_TRUE(match.players[static_cast<std::size_t>(match.winner_id)]->is_alive());
        ASSERT_LE(match.living_players().size(), 1u);
    }
}

TEST_F(MatchTest, FourSeatsPlayAWholeMatchToItsEndUnderTheBotRules) {
    for (std::uint64_t seed : {3u, 8u}) {
        use_archipelago();
        match.rng().seed(seed);
        // The match has its own generator beside the shared one, and both are seeded so that a
        // failing seed can be run again.
        engine::Rng::shared().seed(seed);
        match.starting_parties = {{0, {"gatotkaca", "timun_mas"}}, {1, {"malin_kundang"}}, {2, {"pocong"}}, {3, {}}};
        std::vector<int> won;
        engine::ScopedConnection watch = match.match_won().connect([&won](int seat) { won.push_back(seat); });
        match.begin();
        int frames = 0;
        // The frame limit stops a match that never finishes from hanging the test; at 0.25 s a
        // frame it allows 5000 s of play.
        while (match.phase != Phase::FINISHED && frames < 20000) {
            play_like_a_bot(match, *graph);
            fixture.advance(0.25, 0.25);
            ++frames;
            check_invariants(match, tokens, hud);
            if (HasFatalFailure()) return;
        }
        ASSERT_EQ(match.phase, Phase::FINISHED) << seed;
        // The signal must fire once and carry winner_id, even if that is -1 because nobody won.
        EXPECT_EQ(won, std::vector<int>{match.winner_id}) << seed;
        EXPECT_EQ(match.finished_rounds, match.turn);
        EXPECT_LE(match.finished_rounds, MatchController::MAX_TURNS + 1);
        if (match.winner_id >= 0) {
            EXPECT_EQ(match.standings().front()->id, match.winner_id);
        }
        EXPECT_EQ(hud.phase, "Over");
        EXPECT_TRUE(log.contains("[Match] "));
        // Seat 0 was asked every trip it took, as a person is.
        EXPECT_GT(hud.travel_asks, 0);
    }
}

}  // namespace
}  // namespace varendali::testing
