/*
 * Checks which move BattleAi picks for a fighter, and on whom a heal lands, using fighters built
 * by hand and no running battle. The cases fix an order of preference: a guard when no enemy
 * stands, a heal when an ally is low, support while its status is down, and otherwise the strike
 * worth most. Moves are shared pointers that compare by address, so an expected move means that
 * very object from the fighter's list. Choosing costs nothing; mana falls only when a test calls
 * pay_for.
 */
#include "battle/battle_ai.h"

#include <gtest/gtest.h>

namespace varendali {
namespace {

using Kind = BattleMove::Kind;
using Effect = BattleMove::Effect;

Combatant fighter(std::int64_t id, bool is_player, std::int64_t hp = 100, std::int64_t max_hp = 100) {
    Combatant f;
    f.id = id;
    f.is_player = is_player;
    f.hp = hp;
    f.max_hp = max_hp;
    return f;
}

// After kind, name and power, create takes whether the move heals, its uses, its effect, the
// effect's amount and its mana cost. Power is added to the fighter's attack, so a strike of 0 hits
// with the bare attack.
std::shared_ptr<BattleMove> strike(std::int64_t power = 0) { return BattleMove::create(Kind::ATTACK, "Strike", power); }
std::shared_ptr<BattleMove> guard() { return BattleMove::create(Kind::DEFEND, "Guard", 0); }

TEST(BattleAiTest, WithoutAnActiveEnemyTheGuardIsChosen) {
    Combatant actor = fighter(0, true);
    auto g = guard();
    actor.moves = {strike(), g};
    // With no health left it is not active, so this list must count the same as the empty one.
    Combatant fallen = fighter(1, false, 0);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&fallen}), g);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {}), g);
}

TEST(BattleAiTest, AFighterWithNoUsableMoveFallsBackToAFreshGuard) {
    Combatant actor = fighter(0, true);
    actor.mp = 0;
    // Costs 10 mana while the fighter has none, which leaves no usable move in the list.
    actor.moves = {BattleMove::create(Kind::SKILL, "Keris", 8, false, -1, Effect::NONE, 0, 10)};
    auto chosen = BattleAi::choose(actor, {&actor}, {});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->kind, Kind::DEFEND);
    EXPECT_EQ(chosen->display_name, "Defend");
    // The fallback guard is handed out without being added to the fighter's own moves.
    EXPECT_EQ(actor.moves.size(), 1u);
}

TEST(BattleAiTest, AHealIsChosenOnlyAtOrBelowTheLowHealthMark) {
    struct Case {
        std::int64_t member_hp;
        bool heals;
    };
    // The mark is 35 of 100 health and belongs to the low side: 35 heals, 36 does not.
    const Case cases[] = {{30, true}, {35, true}, {36, false}};
    for (const auto& c : cases) {
        // At 40 the hero is above the mark, so the other member's health alone decides.
        Combatant hero = fighter(0, true, 40);
        auto jamu = BattleMove::create(Kind::ITEM, "Jamu", 34, true, 2);
        auto s = strike();
        hero.moves = {s, jamu};
        Combatant member = fighter(1, true, c.member_hp);
        Combatant foe = fighter(2, false);
        auto move = BattleAi::choose(hero, {&hero, &member}, {&foe});
        EXPECT_EQ(move, c.heals ? jamu : s) << c.member_hp;
        if (c.heals) {
            EXPECT_EQ(BattleAi::target_for(hero, *move, {&hero, &member}), &member);
        }
    }
}

TEST(BattleAiTest, TheStrongestHealWinsAndTheFirstAmongEquals) {
    Combatant hero = fighter(0, true, 20);
    auto small = BattleMove::create(Kind::ITEM, "Small", 10, true, 1);
    auto big = BattleMove::create(Kind::ITEM, "Big", 34, true, 1);
    auto big_too = BattleMove::create(Kind::ITEM, "Big too", 34, true, 1);
    // Both big heals restore 34, so the place in this list breaks the tie.
    hero.moves = {small, big, big_too};
    Combatant foe = fighter(1, false);
    EXPECT_EQ(BattleAi::choose(hero, {&hero}, {&foe}), big);
}

TEST(BattleAiTest, SupportIsRaisedAboveLowHealthWhileItIsDown) {
    // Well above the low health mark, where raising the shield comes before even a strike of power
    // 40.
    Combatant actor = fighter(0, true, 80);
    auto azimat = BattleMove::create(Kind::ITEM, "Azimat", 0, false, 2, Effect::SHIELD, 3);
    auto big_hit = strike(40);
    actor.moves = {big_hit, azimat};
    Combatant foe = fighter(1, false);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), azimat);

    actor.shield_turns = 1;
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), big_hit);

    actor.shield_turns = 0;
    // This is the low mark itself, so support is already off. No heal is carried, which leaves the
    // strike.
    actor.hp = 35;
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), big_hit);
}

TEST(BattleAiTest, RallyAndEvadeAreSkippedWhileTheirStatusIsUp) {
    Combatant actor = fighter(0, true);
    auto rally = BattleMove::create(Kind::SKILL, "Ikrar", 10, false, -1, Effect::RALLY, 3, 12);
    auto evade = BattleMove::create(Kind::SKILL, "Hop", 13, false, -1, Effect::EVADE, 1, 12);
    actor.mp = 24;
    // Both support moves have more power than the strike, yet once their statuses are up the
    // strike is still expected.
    actor.moves = {strike(), rally, evade};
    Combatant foe = fighter(1, false);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), rally);
    actor.rally_turns = 2;
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), evade);
    actor.is_evading = true;
    // Both statuses are up, so the strikes are rated: neither support move is one.
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe})->kind, Kind::ATTACK);
}

TEST(BattleAiTest, StrikesAreRatedAgainstTheWeakestEnemy) {
    Combatant actor = fighter(0, false);
    actor.attack = 11;
    actor.mp = 20;
    auto s = strike();
    auto savage = BattleMove::create(Kind::SKILL, "Gebug Buta", 4, false, -1, Effect::NONE, 0, 10);
    auto brace = BattleMove::create(Kind::DEFEND, "Brace", 0);
    // Against defence 4 the strike is worth 11 - 4 = 7 and the skill 11 + 4 - 4 = 11.
    actor.moves = {s, savage, brace};
    Combatant hero = fighter(1, true);
    hero.defense = 4;
    // The skill is worth 4 more than the strike while the mana lasts: twice.
    std::vector<std::shared_ptr<BattleMove>> picks;
    for (int i = 0; i < 3; ++i) {
        auto move = BattleAi::choose(actor, {&actor}, {&hero});
        picks.push_back(move);
        // Takes 10 of the 20 mana each time the skill is used. Without this call the skill would
        // be picked in the third pass too.
        actor.pay_for(*move);
    }
    EXPECT_EQ(picks, (std::vector<std::shared_ptr<BattleMove>>{savage, savage, s}));
}

TEST(BattleAiTest, EqualWorthsGoToTheEarlierMove) {
    Combatant actor = fighter(0, true);
    auto first = strike(5);
    // Adds the same 5 to the same attack as the strike, and its limited uses do not lower its
    // worth.
    auto second = BattleMove::create(Kind::ITEM, "Keris", 5, false, 2);
    actor.moves = {first, second};
    Combatant foe = fighter(1, false);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&foe}), first);
}

TEST(BattleAiTest, AStunIsWorthEightMoreAndASweepScalesWithTheEnemies) {
    Combatant actor = fighter(0, true);
    actor.attack = 13;
    auto plain = strike(12);                                                               // 25 - 6 = 19
    auto stun = BattleMove::create(Kind::ITEM, "Kemenyan", 6, false, 2, Effect::STUN, 1);  // 13 + 8 = 21
    actor.moves = {plain, stun};
    Combatant a = fighter(1, false);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&a}), stun);

    auto sweep = BattleMove::create(Kind::ITEM, "Bedil", 4, false, 2, Effect::SWEEP);  // 11 per enemy
    // Against one enemy the sweep's 11 loses to 19. With two it is worth 22 and wins.
    actor.moves = {plain, sweep};
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&a}), plain);
    Combatant b = fighter(2, false);
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&a, &b}), sweep);
}

TEST(BattleAiTest, TheRatingTargetIsTheEnemyWithTheLowestHp) {
    Combatant actor = fighter(0, true);
    actor.attack = 10;
    auto s = strike(0);
    auto stun = BattleMove::create(Kind::ITEM, "Kemenyan", 0, false, 1, Effect::STUN, 1);
    actor.moves = {s, stun};
    // Against the guarded weak foe both strikes are held to 1, so the stun's bonus decides.
    Combatant strong = fighter(1, false, 90);
    strong.defense = 0;
    Combatant weak = fighter(2, false, 10);
    // Far above the attack of 10, so the plain strike is worth 1 and the stun 1 + 8 = 9.
    weak.defense = 40;
    EXPECT_EQ(BattleAi::choose(actor, {&actor}, {&strong, &weak}), stun);
}

TEST(BattleAiTest, TheHealTargetIsTheMostHurtActiveAllyOfTheActorsSide) {
    Combatant actor = fighter(0, true, 60);
    Combatant a = fighter(1, true, 30, 100);
    Combatant b = fighter(2, true, 15, 50);  // the same fraction: the first one wins
    Combatant fallen = fighter(3, true, 0);
    // Has the lowest health in the list but stands on the other side, so a heal must pass it over.
    Combatant foe = fighter(4, false, 1);
    EXPECT_EQ(BattleAi::heal_target(actor, {&actor, &fallen, &a, &b, &foe}), &a);
    // The actor is not in this list, yet it is returned when no listed ally can be healed.
    EXPECT_EQ(BattleAi::heal_target(actor, {&fallen, &foe}), &actor);
    actor.hp = 0;
    EXPECT_EQ(BattleAi::heal_target(actor, {&fallen}), nullptr);
    // A move that does not heal gets no ally as its target, even with a hurt one on offer.
    EXPECT_EQ(BattleAi::target_for(actor, *strike(), {&a}), nullptr);
}

}  // namespace
}  // namespace varendali
