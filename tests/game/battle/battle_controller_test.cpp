/*
 * Plays whole battles through BattleController and checks turn order, damage, effects, flight,
 * time limits and what is written back to the players. There are two ways through a battle. Set up
 * with false, resolve_automatically runs it to the end in one call. Set up with true,
 * begin_interactive_turn asks the humans one by one, submit_move stores their orders, and the
 * round then plays one exchange per pause as time is moved on. Signals must be connected before
 * the battle starts, because the first question, or even the first exchange, can come within that
 * call.
 */
#include "battle/battle_controller.h"

#include <gtest/gtest.h>

#include "core/skin_catalog.h"
#include "engine/core/rng.h"
#include "play/player_state.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "tutorial/tutorial.h"

namespace varendali {
namespace {

using Kind = BattleMove::Kind;
using Effect = BattleMove::Effect;
using MoveList = BattleController::MoveList;

// A default fighter attacks with 20 against a defence of 6, so a strike of power 0 does 14. Most
// expected amounts below build on that.
std::shared_ptr<BattleMove> strike(std::int64_t power = 0) { return BattleMove::create(Kind::ATTACK, "Strike", power); }
std::shared_ptr<BattleMove> guard() { return BattleMove::create(Kind::DEFEND, "Guard", 0); }
std::shared_ptr<BattleMove> flight() { return BattleMove::create(Kind::FLEE, "Flee", 0); }

Combatant fighter(std::int64_t id, bool is_player, std::int64_t speed = 10, MoveList moves = {}) {
    Combatant f;
    f.id = id;
    f.display_name = "F" + std::to_string(id);
    f.is_player = is_player;
    f.speed = speed;
    // An empty list is replaced by a strike and a guard, newly made for each fighter, so no uses
    // are shared by accident. A test that wants sharing has to pass the same move object to both.
    f.moves = moves.empty() ? MoveList{strike(), guard()} : std::move(moves);
    return f;
}

std::vector<std::int64_t> ids(const std::vector<Combatant*>& fighters) {
    std::vector<std::int64_t> out;
    for (const Combatant* f : fighters) out.push_back(f->id);
    return out;
}

// Records every exchange as actor id, target id (-1 for none) and amount.
struct Exchange {
    std::int64_t actor;
    Kind kind;
    std::int64_t target;
    std::int64_t amount;
};

struct Recorder {
    std::vector<Exchange> exchanges;
    std::vector<std::int64_t> asked;
    int finishes = 0;

    // The handlers keep a pointer to this recorder, so it must stay in place for as long as the
    // battle can send signals.
    void watch(BattleController& battle) {
        battle.action_played().connect(
            [this](Combatant& actor, const BattleMove& move, Combatant* target, std::int64_t amount) {
                // Copies ids and numbers instead of keeping references, so the record can still be
                // read after a fighter changes. A missing target is stored as -1.
                exchanges.push_back({actor.id, move.kind, target ? target->id : -1, amount});
            });
        battle.choice_required().connect([this](Combatant& f, const MoveList&) { asked.push_back(f.id); });
        battle.battle_finished().connect([this](bool) { ++finishes; });
    }
};

TEST(BattleControllerTest, TurnOrderInterleavesTheSidesByDescendingSpeedThenId) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, std::int64_t>> party;  // id, speed
        std::vector<std::pair<std::int64_t, std::int64_t>> foes;
        std::vector<std::int64_t> expected;
    };
    // In the first case the party sorts to 1, 0, 2 and the only foe, 3, goes in after the party's
    // fastest: 1, 3, 0, 2. In the third the foes sort to 2, 3, 1, the tie at 9 going to the lower
    // id, and all follow fighter 0. The initiators open even when a foe is faster.
    const Case cases[] = {
        {"three against one", {{0, 12}, {1, 14}, {2, 8}}, {{3, 9}}, {1, 3, 0, 2}},
        {"equal speeds act by id", {{2, 10}, {0, 10}, {1, 10}}, {{3, 10}}, {0, 3, 1, 2}},
        {"the longer responding side finishes the order", {{0, 12}}, {{1, 5}, {2, 9}, {3, 9}}, {0, 2, 3, 1}},
        {"a faster creature still follows the first initiator", {{0, 1}}, {{1, 30}}, {0, 1}},
    };
    for (const auto& c : cases) {
        std::vector<Combatant> party, foes;
        for (auto [id, speed] : c.party) party.push_back(fighter(id, true, speed));
        for (auto [id, speed] : c.foes) foes.push_back(fighter(id, false, speed));
        BattleController battle;
        battle.setup(party, foes, false);
        EXPECT_EQ(ids(battle.turn_order()), c.expected) << c.what;
    }
}

TEST(BattleControllerTest, SidesAndAlliesKeepSetupOrder) {
    BattleController battle;
    battle.setup({fighter(0, true), fighter(1, true)}, {fighter(2, false), fighter(3, false)}, false);
    // One fighter falls and another flees. Both stay in their side's full list, but allies_of and
    // enemies_of leave them out. The ally list includes the fighter who asks.
    battle.combatants()[1].hp = 0;
    battle.combatants()[3].has_fled = true;
    EXPECT_EQ(ids(battle.party()), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(ids(battle.foes()), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(ids(battle.allies_of(battle.combatants()[0])), (std::vector<std::int64_t>{0}));
    EXPECT_EQ(ids(battle.enemies_of(battle.combatants()[0])), (std::vector<std::int64_t>{2}));
}

// Random sides for the invariant runs: the seed draws sizes, stats and moves.
std::vector<Combatant> random_side(engine::Rng& rng, bool is_player, std::int64_t first_id) {
    std::vector<Combatant> side;
    const auto count = rng.randi_range(1, 3);
    for (std::int64_t i = 0; i < count; ++i) {
        MoveList moves;
        moves.push_back(strike());
        // Casts the drawn number straight to an effect, so 0 to 8 must keep matching the values of
        // the enum when effects are added or removed.
        const auto effect = static_cast<Effect>(rng.randi_range(0, 8));
        moves.push_back(BattleMove::create(Kind::SKILL, "Skill", rng.randi_range(0, 12), false, -1, effect,
                                           rng.randi_range(0, 60), rng.randi_range(0, 12)));
        // May be drawn with 0 uses, which tests a heal that is spent before the battle begins.
        if (rng.chance(0.5)) moves.push_back(BattleMove::create(Kind::ITEM, "Jamu", 34, true, rng.randi_range(0, 3)));
        // With the strike and this guard on every list, each fighter has moves that cost no mana,
        // however dear the drawn skill is.
        moves.push_back(guard());
        Combatant f = fighter(first_id + i, is_player, rng.randi_range(5, 17), moves);
        // Current and full health are set to the same number, since the test later checks that
        // health never passes the full bar.
        f.max_hp = f.hp = rng.randi_range(40, 160);
        f.max_mp = f.mp = rng.randi_range(0, 30);
        f.attack = rng.randi_range(8, 20);
        f.defense = rng.randi_range(2, 9);
        side.push_back(std::move(f));
    }
    return side;
}

TEST(BattleControllerTest, AutomaticBattlesAlwaysEndWithinTheRoundLimitAndKeepTheBars) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Rng rng(seed);
        auto party = random_side(rng, true, 0);
        // Foe ids start where the party's end, so no id occurs twice in a battle.
        auto foes = random_side(rng, false, static_cast<std::int64_t>(party.size()));
        BattleController battle;
        battle.setup(party, foes, false);
        int finishes = 0;
        bool bars_kept = true;
        battle.battle_finished().connect([&](bool) { ++finishes; });
        battle.action_played().connect([&](Combatant&, const BattleMove&, Combatant*, std::int64_t amount) {
            // Gathers the result in one flag at every exchange, so a bar that strays for a moment
            // and recovers is still caught, with one report per seed.
            bars_kept = bars_kept && amount >= 0;
            for (const Combatant& f : battle.combatants())
                bars_kept = bars_kept && f.hp >= 0 && f.hp <= f.max_hp && f.mp >= 0 && f.mp <= f.max_mp &&
                            f.stunned_turns >= 0 && f.shield_turns >= 0 && f.rally_turns >= 0;
        });
        const bool won = battle.resolve_automatically();
        EXPECT_TRUE(battle.finished()) << seed;
        EXPECT_EQ(finishes, 1) << seed;
        EXPECT_TRUE(bars_kept) << seed;
        // The counter passes the limit by one when a battle is cut off, hence the extra round.
        EXPECT_LE(battle.rounds(), BattleController::MAX_ROUNDS + 1) << seed;
        EXPECT_EQ(won, battle.players_won()) << seed;
        bool foes_standing = false;
        for (Combatant* f : battle.foes()) foes_standing = foes_standing || f->is_active();
        // A battle stopped by the limit still has foes standing, so the initiators win only by
        // clearing the other side.
        EXPECT_EQ(won, !foes_standing) << seed;
    }
}

TEST(BattleControllerTest, TwoSidesThatOnlyGuardEndAfterTheThirtyFirstRound) {
    BattleController battle;
    // Neither side can do damage, so only the limit ends this. It counts as a defeat for the
    // initiators and not as an escape.
    battle.setup({fighter(0, true, 12, {guard()})}, {fighter(1, false, 9, {guard()})}, false);
    EXPECT_FALSE(battle.resolve_automatically());
    EXPECT_TRUE(battle.finished());
    EXPECT_EQ(battle.rounds(), 31);
    EXPECT_FALSE(battle.escaped());
}

TEST(BattleControllerTest, AutomaticPlayFinishesEvenWhenNobodyCanActForManyRounds) {
    BattleController battle;
    auto a = fighter(0, true);
    auto b = fighter(1, false);
    // With both sides stunned, rounds pass without an exchange. The stun must still run down, or
    // nobody would ever act.
    a.stunned_turns = 5;
    b.stunned_turns = 5;
    battle.setup({a}, {b}, false);
    Recorder recorder;
    recorder.watch(battle);
    battle.resolve_automatically();
    EXPECT_TRUE(battle.finished());
    ASSERT_FALSE(recorder.exchanges.empty());
    // The stun of 5 runs out at the fifth round's end; the hero acts first in round six.
    EXPECT_EQ(recorder.exchanges.front().actor, 0);

    BattleController frozen;
    // The first battle works on copies, so both fighters can be changed and used again. A stun of
    // 100 outlasts the limit, and the battle must end without a single exchange.
    a.stunned_turns = 100;
    b.stunned_turns = 100;
    frozen.setup({a}, {b}, false);
    EXPECT_FALSE(frozen.resolve_automatically());
    EXPECT_TRUE(frozen.finished());
    EXPECT_EQ(frozen.rounds(), 31);
}

TEST(BattleControllerTest, ARecoilThatFellsBothSidesGoesToTheInitiators) {
    auto hero =
        fighter(0, true, 12, {BattleMove::create(Kind::SKILL, "Brute Grip", 50, false, -1, Effect::RECOIL, 100)});
    // The blow is worth 20 + 50 - 6 = 64 against 5 health. With a recoil of 100 percent the hero
    // loses his last 5 too, and health stops at 0 instead of going below.
    hero.hp = 5;
    auto foe = fighter(1, false, 9);
    foe.hp = 5;
    BattleController battle;
    battle.setup({hero}, {foe}, false);
    EXPECT_TRUE(battle.resolve_automatically());
    EXPECT_EQ(battle.combatants()[0].hp, 0);
    EXPECT_EQ(battle.combatants()[1].hp, 0);
}

// Plays one chosen move through a one-exchange interactive round.
struct OneMove : testing_support::TreeFixture {
    // The battle is a node in the fixture's tree, so advancing the fixture also moves its clock
    // and pauses. The tree owns it; this is only a reference.
    BattleController& battle = root().add<BattleController>();
    Recorder recorder;

    void begin(std::vector<Combatant> party, std::vector<Combatant> foes) {
        // Makes the whole party human, so each member able to act is asked for an order. Foes are
        // left to choose for themselves.
        for (auto& f : party) f.is_human = true;
        battle.setup(std::move(party), std::move(foes), true);
        // Connected after the setup and before the first turn, which asks the first human at once.
        recorder.watch(battle);
        battle.begin_interactive_turn();
    }
};

TEST(BattleControllerTest, EffectsOfStrikesResolveOnTheField) {
    struct Case {
        const char* what;
        std::shared_ptr<BattleMove> move;
        std::int64_t foe_max_hp;
        bool foe_evading;
        std::int64_t expected_amount;
        std::int64_t expected_hero_hp;
        std::int64_t expected_foe_stun;
    };
    // Hero attack 20 against defence 6: a bare strike does 14.
    const Case cases[] = {
        {"giant killer against the boss",
         BattleMove::create(Kind::SKILL, "Biji", 12, false, -1, Effect::GIANT_KILLER, 14), 150, false, 40, 50, 0},
        {"giant killer against a small foe",
         BattleMove::create(Kind::SKILL, "Biji", 12, false, -1, Effect::GIANT_KILLER, 14), 119, false, 26, 50, 0},
        {"drain heals half, rounded away from zero",
         BattleMove::create(Kind::SKILL, "Wail", 1, false, -1, Effect::DRAIN, 50), 150, false, 15, 58, 0},
        {"an evade swallows the strike and the drain",
         BattleMove::create(Kind::SKILL, "Wail", 1, false, -1, Effect::DRAIN, 50), 150, true, 0, 50, 0},
        {"a stun lands on an evading foe", BattleMove::create(Kind::ITEM, "Kemenyan", 6, false, 2, Effect::STUN, 0),
         150, true, 0, 50, 1},
        {"recoil costs a share of the damage",
         BattleMove::create(Kind::SKILL, "Grip", 13, false, -1, Effect::RECOIL, 12), 150, false, 27, 47, 0},
    };
    for (const auto& c : cases) {
        OneMove t;
        auto hero = fighter(0, true, 12);
        // Below full health, so the drain has room to heal and the recoil can be seen.
        hero.hp = 50;
        auto foe = fighter(1, false, 9);
        foe.max_hp = foe.hp = c.foe_max_hp;
        foe.is_evading = c.foe_evading;
        t.begin({hero}, {foe});
        // No target is named, so the controller has to find the foe itself. No time passes before
        // the checks, so the foe has not struck back and the hero's health shows this move alone.
        t.battle.submit_move(c.move, nullptr);
        ASSERT_FALSE(t.recorder.exchanges.empty()) << c.what;
        EXPECT_EQ(t.recorder.exchanges[0].target, 1) << c.what;
        EXPECT_EQ(t.recorder.exchanges[0].amount, c.expected_amount) << c.what;
        EXPECT_EQ(t.battle.combatants()[0].hp, c.expected_hero_hp) << c.what;
        EXPECT_EQ(t.battle.combatants()[1].stunned_turns, c.expected_foe_stun) << c.what;
        // An evade is used up by the strike it swallows, so it must not cover a second one.
        EXPECT_FALSE(t.battle.combatants()[1].is_evading) << c.what;
    }
}

TEST(BattleControllerTest, ASweepReportsTheFirstLivingEnemyAndTheTotal) {
    OneMove t;
    auto a = fighter(1, false);
    a.hp = 0;
    t.begin({fighter(0, true, 12)}, {a, fighter(2, false), fighter(3, false), fighter(4, false)});
    // Each of the three standing foes takes 20 + 10 - 6 = 24. The sweep is reported once, with the
    // sum of 72, and not once per foe.
    t.battle.submit_move(BattleMove::create(Kind::ITEM, "Bedil", 10, false, 2, Effect::SWEEP), nullptr);
    ASSERT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].target, 2);
    EXPECT_EQ(t.recorder.exchanges[0].amount, 3 * 24);
}

TEST(BattleControllerTest, AShieldItemOfNoPowerStrikesWithTheBareAttackThenRaisesTheShield) {
    OneMove t;
    t.begin({fighter(0, true, 12)}, {fighter(1, false)});
    t.battle.submit_move(BattleMove::create(Kind::ITEM, "Azimat", 0, false, 2, Effect::SHIELD, 3), nullptr);
    // Raising a shield does not replace the strike; the bare 20 - 6 is still dealt. The shield
    // reads its full 3 because the round has not ended yet.
    EXPECT_EQ(t.recorder.exchanges[0].amount, 14);
    EXPECT_EQ(t.battle.combatants()[0].shield_turns, 3);
}

TEST(BattleControllerTest, AStrikeOnAFallenOrFriendlyTargetGoesToTheWeakestEnemy) {
    OneMove t;
    auto weak = fighter(3, false);
    weak.hp = 40;
    auto fallen = fighter(2, false);
    fallen.hp = 0;
    t.begin({fighter(0, true, 12), fighter(1, true, 11)}, {fighter(4, false), fallen, weak});
    // The index follows setup order, not the id: the party takes 0 and 1 and the foes 2 to 4, so
    // index 3 is the fallen fighter with id 2. The strike moves on to id 3, who has the least
    // health at 40.
    t.battle.submit_move(strike(), &t.battle.combatants()[3]);
    // The second human aims at a member of the own side. This order completes the round and lets
    // the first strike play.
    t.battle.submit_move(strike(), &t.battle.combatants()[0]);
    ASSERT_GE(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].target, 3);
}

TEST(BattleControllerTest, AmongEnemiesOfEqualHpTheFirstInSetupOrderIsStruck) {
    OneMove t;
    // The second foe is faster and stands earlier in the turn order, so this tells setup order
    // apart from speed.
    t.begin({fighter(0, true, 12)}, {fighter(1, false, 20), fighter(2, false, 30)});
    t.battle.submit_move(strike());
    ASSERT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].target, 1);
}

TEST(BattleControllerTest, ARallyLiftsEveryStandingAllyAndTheirStrikes) {
    OneMove t;
    auto fallen = fighter(2, true, 1);
    fallen.hp = 0;
    t.begin({fighter(0, true, 12), fighter(1, true, 11), fallen}, {fighter(3, false, 9)});
    // Only two of the three party members are asked, as the third has fallen, so the strike below
    // belongs to fighter 1.
    t.battle.submit_move(BattleMove::create(Kind::SKILL, "Ikrar Setia", 10, false, -1, Effect::RALLY, 3, 0));
    t.battle.submit_move(strike());
    EXPECT_EQ(t.battle.combatants()[0].rally_turns, 3);
    EXPECT_EQ(t.battle.combatants()[1].rally_turns, 3);
    EXPECT_EQ(t.battle.combatants()[2].rally_turns, 0);
    EXPECT_EQ(t.battle.combatants()[3].rally_turns, 0);
    // The rally is raised after the skill's own strike: 30 - 6, then the ally's 20 + 5 - 6.
    EXPECT_EQ(t.recorder.exchanges[0].amount, 24);
    // Two pauses have to pass, because the foe acts between the two party members. The ally's
    // strike is therefore the third exchange.
    t.advance(2 * 1.16);
    ASSERT_EQ(t.recorder.exchanges.size(), 3u);
    EXPECT_EQ(t.recorder.exchanges[2].actor, 1);
    EXPECT_EQ(t.recorder.exchanges[2].amount, 19);
}

TEST(BattleControllerTest, TheRoundPlaysOutOneExchangeEveryPauseInTurnOrder) {
    OneMove t;
    t.begin({fighter(0, true, 12), fighter(1, true, 14)}, {fighter(2, false, 9)});
    // Humans are asked by falling speed, fighter 1 before fighter 0, and the next one only after
    // the order before is given.
    EXPECT_EQ(t.recorder.asked, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(t.battle.commanding(), &t.battle.combatants()[1]);
    EXPECT_DOUBLE_EQ(t.battle.time_left(), BattleController::ACTION_SECONDS);
    t.battle.submit_move(strike());
    EXPECT_EQ(t.recorder.asked, (std::vector<std::int64_t>{1, 0}));
    t.battle.submit_move(guard());
    // The first exchange is played at once; the creature acts one pause later.
    ASSERT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].actor, 1);
    // A pause lasts about 1.15 seconds. At 1.1 the creature must still be waiting, and at 1.2 it
    // has acted.
    t.advance(1.1);
    EXPECT_EQ(t.recorder.exchanges.size(), 1u);
    t.advance(0.1);
    ASSERT_EQ(t.recorder.exchanges.size(), 2u);
    EXPECT_EQ(t.recorder.exchanges[1].actor, 2);
    t.advance(1.15);
    ASSERT_EQ(t.recorder.exchanges.size(), 3u);
    EXPECT_EQ(t.recorder.exchanges[2].actor, 0);
    EXPECT_EQ(t.recorder.exchanges[2].kind, Kind::DEFEND);
    // After the last exchange's pause the round ends and the next phase asks again.
    EXPECT_EQ(t.battle.rounds(), 0);
    // The round closes one pause after its last exchange, not together with it. That is also when
    // the guard's protection ends.
    t.advance(1.2);
    EXPECT_EQ(t.battle.rounds(), 1);
    EXPECT_TRUE(t.battle.is_awaiting_choice());
    EXPECT_FALSE(t.battle.combatants()[0].is_defending);
}

TEST(BattleControllerTest, StunnedHumansAreNotAsked) {
    OneMove t;
    auto stunned = fighter(0, true, 12);
    // The stunned fighter is the faster one and would be asked first, so an empty place in the
    // questions would show here.
    stunned.stunned_turns = 1;
    t.begin({stunned, fighter(1, true, 11)}, {fighter(2, false, 9)});
    EXPECT_EQ(t.recorder.asked, (std::vector<std::int64_t>{1}));
}

TEST(BattleControllerTest, AWatchedBattleWithoutHumansPlaysEachRoundAtOnce) {
    OneMove t;
    // Calls setup directly, because begin would turn the hero into a human and the battle would
    // wait for an order.
    t.battle.setup({fighter(0, true, 12)}, {fighter(1, false, 9)}, true);
    t.recorder.watch(t.battle);
    t.battle.begin_interactive_turn();
    EXPECT_FALSE(t.battle.is_awaiting_choice());
    // Only the first exchange comes at once; the others still keep their pauses, so the battle
    // needs time to finish.
    EXPECT_EQ(t.recorder.exchanges.size(), 1u);
    t.advance(120.0);
    EXPECT_TRUE(t.battle.finished());
    EXPECT_TRUE(t.recorder.asked.empty());
    EXPECT_EQ(t.recorder.finishes, 1);
}

TEST(BattleControllerTest, ATimeOutPlaysTheBattleAisChoiceAndNeverAFlight) {
    OneMove t;
    // The flight stands first in the list, so a time-out that simply took the first move would run
    // away.
    t.begin({fighter(0, true, 12, {flight(), strike(), guard()})}, {fighter(1, false, 9)});
    // The clock starts at 10 seconds. At 9.9 there is 0.1 left, and the next 0.2 runs it out.
    t.advance(9.9);
    EXPECT_TRUE(t.battle.is_awaiting_choice());
    EXPECT_NEAR(t.battle.time_left(), 0.1, 0.02);
    t.advance(0.2);
    EXPECT_FALSE(t.battle.is_awaiting_choice());
    ASSERT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].kind, Kind::ATTACK);
    EXPECT_FALSE(t.battle.escaped());
    // A late tap after the time-out is ignored.
    t.battle.submit_move(flight());
    EXPECT_FALSE(t.battle.escaped());
}

TEST(BattleControllerTest, AFlightBySecondHumanDropsTheFirstOrderAndEndsTheBattle) {
    OneMove t;
    t.begin({fighter(0, true, 12, {strike(), guard(), flight()}), fighter(1, true, 11)}, {fighter(2, false, 9)});
    t.battle.submit_move(strike());
    // A flight does not wait for the round to play. The strike already ordered by fighter 0 is
    // thrown away, which leaves the flight as the only exchange.
    t.battle.submit_move(flight());
    ASSERT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.exchanges[0].actor, 1);
    EXPECT_EQ(t.recorder.exchanges[0].kind, Kind::FLEE);
    EXPECT_TRUE(t.battle.finished());
    EXPECT_TRUE(t.battle.escaped());
    EXPECT_TRUE(t.battle.escaped_player_side());
    EXPECT_FALSE(t.battle.players_won());
    // One member's flight takes the whole party along, including the one who had chosen to strike.
    EXPECT_TRUE(t.battle.combatants()[0].has_fled);
    t.advance(5.0);
    EXPECT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.finishes, 1);
}

TEST(BattleControllerTest, WhenTheRespondingSideFleesEveryDefenderLeavesAndTheInitiatorsWin) {
    OneMove t;
    auto defender = fighter(1, false, 14, {strike(), flight()});
    defender.is_human = true;
    auto other_defender = fighter(2, false, 9);
    // Belongs to a different owner than the one who flees, yet has to leave with the rest of the
    // side.
    other_defender.owner_id = 3;
    t.battle.setup({fighter(0, true, 12)}, {defender, other_defender}, true);
    t.recorder.watch(t.battle);
    t.battle.begin_interactive_turn();
    // The initiator is not human here, so the defender is asked first although fighter 0 leads the
    // turn order.
    ASSERT_EQ(t.battle.commanding(), &t.battle.combatants()[1]);
    t.battle.submit_move(t.battle.combatants()[1].moves[1]);
    EXPECT_TRUE(t.battle.finished());
    EXPECT_TRUE(t.battle.players_won());
    // Escaped and won are both true: the side that stays wins, and escaped_player_side tells which
    // side ran.
    EXPECT_TRUE(t.battle.escaped());
    EXPECT_FALSE(t.battle.escaped_player_side());
    EXPECT_TRUE(t.battle.combatants()[2].has_fled);
    EXPECT_FALSE(t.battle.combatants()[0].has_fled);
}

TEST(BattleControllerTest, TheSecondOrderForTheLastSharedItemFallsBackToGuard) {
    OneMove t;
    // Both fighters hold this same object, so its single use is common to them. The first order
    // spends it, and the second is played as a guard, leaving the count at 0 and not below.
    auto shared = BattleMove::create(Kind::ITEM, "Keris", 16, false, 1);
    t.begin({fighter(0, true, 12, {strike(), shared, guard()}), fighter(1, true, 11, {strike(), shared, guard()})},
            {fighter(2, false, 9)});
    t.battle.submit_move(shared);
    t.battle.submit_move(shared);
    t.advance(1.2);
    t.advance(1.2);
    // Fighter 0 acts, then the foe, then fighter 1, so the fallback shows up at index 2.
    ASSERT_EQ(t.recorder.exchanges.size(), 3u);
    EXPECT_EQ(t.recorder.exchanges[0].kind, Kind::ITEM);
    EXPECT_EQ(t.recorder.exchanges[2].actor, 1);
    EXPECT_EQ(t.recorder.exchanges[2].kind, Kind::DEFEND);
    EXPECT_EQ(shared->uses_left, 0);
}

TEST(BattleControllerTest, AHealForAnAllyWhoFellMeanwhileGoesToTheMostHurtLivingAlly) {
    OneMove t;
    auto jamu = BattleMove::create(Kind::ITEM, "Jamu", 34, true, 2);
    auto hero = fighter(0, true, 8, {strike(), jamu, guard()});
    auto frail = fighter(1, true, 12);
    frail.hp = 5;
    auto hurt = fighter(2, true, 11);
    hurt.hp = 60;
    auto foe = fighter(3, false, 9);
    // Strong enough to fell a fighter with 5 health even through a guard. The foe goes for that
    // fighter as the weakest enemy.
    foe.attack = 40;
    t.begin({hero, frail, hurt}, {foe});
    // Order: frail (12), foe (9), hurt (11), hero (8); the foe fells the frail member first.
    t.battle.submit_move(guard());
    t.battle.submit_move(guard());
    // Given while the frail member is still alive. The target has to be checked again when the
    // heal is played, since the blow falls in between.
    t.battle.submit_move(jamu, &t.battle.combatants()[1]);
    t.advance(1.2 * 3);
    ASSERT_EQ(t.recorder.exchanges.size(), 4u);
    EXPECT_EQ(t.recorder.exchanges[1].target, 1);
    EXPECT_EQ(t.battle.combatants()[1].hp, 0);
    EXPECT_EQ(t.recorder.exchanges[3].actor, 0);
    EXPECT_EQ(t.recorder.exchanges[3].target, 2);
    // The hurt member at 60 is the only ally below full health who still stands, and has room for
    // all 34.
    EXPECT_EQ(t.recorder.exchanges[3].amount, 34);
}

TEST(BattleControllerTest, InteractiveBattlesAlsoEndAtTheRoundLimit) {
    OneMove t;
    t.battle.setup({fighter(0, true, 12, {guard()})}, {fighter(1, false, 9, {guard()})}, true);
    t.recorder.watch(t.battle);
    t.battle.begin_interactive_turn();
    // Covers 31 rounds of two exchanges with a pause of 1.15 each, 71.3 seconds, and one second to
    // spare.
    t.advance(31 * 2 * 1.15 + 1.0, 0.05);
    EXPECT_TRUE(t.battle.finished());
    EXPECT_EQ(t.battle.rounds(), 31);
    EXPECT_FALSE(t.battle.players_won());
    EXPECT_EQ(t.recorder.finishes, 1);
}

TEST(BattleControllerTest, FreeingTheBattleDuringAPauseStopsThePlay) {
    OneMove t;
    t.begin({fighter(0, true, 12)}, {fighter(1, false, 9), fighter(2, false, 8)});
    // Counted here by a separate handler, so the check after the battle is freed reads only a
    // local number.
    int played = 0;
    t.battle.action_played().connect([&](Combatant&, const BattleMove&, Combatant*, std::int64_t) { ++played; });
    t.battle.submit_move(strike());
    EXPECT_EQ(played, 1);
    // The running task is the rest of the round, waiting out its pause. Freeing the node must end
    // it too.
    EXPECT_EQ(t.battle.running_task_count(), 1u);
    t.battle.queue_free();
    t.advance(10.0);
    // The battle reference must not be used any more; the tree and the counter are all that is
    // left to ask.
    EXPECT_EQ(t.root().child_count(), 0);
    EXPECT_EQ(played, 1);
}

TEST(BattleControllerTest, AFinishedBattleIgnoresCommandsAndDoesNotStartAgain) {
    OneMove t;
    auto foe = fighter(1, false, 9);
    // Any strike fells this foe, so the battle is over inside the submit_move call, without
    // waiting for a pause.
    foe.hp = 1;
    t.begin({fighter(0, true, 12)}, {foe});
    t.battle.submit_move(strike());
    EXPECT_TRUE(t.battle.finished());
    EXPECT_TRUE(t.battle.players_won());
    // A finished battle must not open another round, ask anyone again or send its finish signal
    // twice.
    t.battle.begin_interactive_turn();
    t.battle.submit_move(strike());
    t.advance(30.0);
    EXPECT_EQ(t.recorder.exchanges.size(), 1u);
    EXPECT_EQ(t.recorder.finishes, 1);
    EXPECT_FALSE(t.battle.is_awaiting_choice());
}

TEST(BattleControllerTest, TheCommandClockStandsStillWhileTheCoachShowsABubble) {
    testing_support::ScopedDataDir data;
    // The tutorial's state is shared by the whole program. It is reset before and after, so
    // bubbles from one test do not hold the clock in another.
    Tutorial::reset_for_tests();
    OneMove t;
    t.begin({fighter(0, true, 12)}, {fighter(1, false, 9)});
    t.advance(2.0);
    Tutorial::set_showing("battle_attack");
    ASSERT_TRUE(Tutorial::holds_clock());
    // Three times the whole command time. The clock has to stand at the 8 seconds left after the
    // first two.
    t.advance(30.0);
    EXPECT_TRUE(t.battle.is_awaiting_choice());
    EXPECT_NEAR(t.battle.time_left(), 8.0, 0.02);
    Tutorial::set_showing("");
    // With the bubble gone the clock goes on from 8 instead of starting over, so 8.1 seconds are
    // enough for a time-out.
    t.advance(8.1);
    EXPECT_FALSE(t.battle.is_awaiting_choice());
    EXPECT_EQ(t.recorder.exchanges.size(), 1u);
    Tutorial::reset_for_tests();
}

TEST(BattleControllerTest, ResultsWriteOnlyHeroHealthAndManaAndMemberMana) {
    PlayerState mover{0, "Made", engine::Color::hex("ffffff"), 0};
    PlayerState defender{2, "Nona", engine::Color::hex("ffffff"), 0};
    // Maps the model to the skin it wears. Mana has to be stored under gatotkaca, or changing the
    // skin would lose it.
    mover.models["gatotkaca"] = "skin_gatotkaca_modern";
    // This item and the restock count are set only to show that the results leave them alone.
    mover.loadout.set("keris", 2);
    mover.restocks = 1;

    auto hero = fighter(0, true);
    // A hero is matched to its player by player_id, and the other members by owner_id. The
    // creature has neither set, so nothing is written for it.
    hero.player_id = 0;
    hero.hp = 37;
    hero.max_hp = 100;
    hero.mp = 5;
    auto skinned = fighter(1, true);
    skinned.owner_id = 0;
    skinned.model_id = "skin_gatotkaca_modern";
    skinned.mp = 12;
    skinned.hp = 3;
    auto plain = fighter(2, true);
    plain.owner_id = 0;
    plain.model_id = "timun_mas";
    plain.mp = 0;
    auto other_hero = fighter(3, false);
    other_hero.player_id = 2;
    other_hero.hp = 0;
    other_hero.mp = 30;
    auto creature = fighter(4, false);

    BattleController battle;
    battle.setup({hero, skinned, plain}, {other_hero, creature}, false);
    // Players are found by id and not by place: the defender has id 2 but stands at index 1. A
    // null entry is skipped.
    battle.apply_results_to({&mover, &defender, nullptr});
    EXPECT_EQ(mover.hp, 37);
    EXPECT_EQ(mover.mp, 5);
    EXPECT_EQ(mover.member_mp.get("gatotkaca", -1), 12);
    // Zero is a real value and must be stored. The default of -1 tells it apart from a member that
    // was never written.
    EXPECT_EQ(mover.member_mp.get("timun_mas", -1), 0);
    EXPECT_FALSE(mover.member_mp.contains("skin_gatotkaca_modern"));
    EXPECT_EQ(mover.loadout.get("keris"), 2);
    EXPECT_EQ(mover.restocks, 1);
    EXPECT_EQ(defender.hp, 0);
    EXPECT_EQ(defender.mp, 30);
    EXPECT_FALSE(defender.is_alive());
}

}  // namespace
}  // namespace varendali
