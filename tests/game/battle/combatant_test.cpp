/*
 * Pins down the arithmetic of a single Combatant without a controller or UI: damage, healing, bar
 * fractions, move availability, payment and status countdown. Fighters are built by setting fields
 * directly, so each test states just the values its rule depends on. Checking whether a move can
 * be used and paying for it are separate steps, and the caller has to do them in that order.
 */
#include "battle/combatant.h"

#include <gtest/gtest.h>

namespace varendali {
namespace {

struct DamageCase {
    const char* what;
    std::int64_t attack;
    std::int64_t power;
    bool rallied;
    std::int64_t defense;
    bool defending;
    bool shielded;
    std::int64_t expected;
};

// The offence is attack plus power, plus 5 when rallied. Armour is doubled by a guard and
// multiplied by 1.45 by a shield, and both can apply: 5 * 2 * 1.45 = 14.5. The difference is
// rounded, with halves going away from zero, and is at least 1, so 5 against 30 still does 1.
TEST(CombatantTest, StrikeDamageFollowsTheArmourAndOffenceRules) {
    const DamageCase cases[] = {
        {"plain strike", 13, 0, false, 3, false, false, 10},
        {"against a guard", 13, 0, false, 3, true, false, 7},
        {"shielded armour 10.15 rounds the 0.85 up", 11, 0, false, 7, false, true, 1},
        {"guarded and shielded: 17 - 14.5 = 2.5 rounds away from zero", 17, 0, false, 5, true, true, 3},
        {"armour above the offence still does the minimum", 5, 0, false, 30, false, false, 1},
        {"power adds to the attack", 13, 8, false, 4, false, false, 17},
        {"rally adds five to the offence", 13, 0, true, 3, false, false, 15},
    };
    for (const auto& c : cases) {
        Combatant striker;
        striker.attack = c.attack;
        striker.rally_turns = c.rallied ? 2 : 0;
        Combatant target;
        target.defense = c.defense;
        target.is_defending = c.defending;
        target.shield_turns = c.shielded ? 1 : 0;
        EXPECT_EQ(striker.damage_against(target, c.power), c.expected) << c.what;
    }
}

TEST(CombatantTest, TakingDamageAndHealingStayWithinTheHealthBar) {
    Combatant fighter;
    fighter.max_hp = 50;
    fighter.hp = 20;
    EXPECT_EQ(fighter.take_damage(-5), 0);
    EXPECT_EQ(fighter.hp, 20);
    // The return value is the health really lost, 20 of the 35 asked for, and negative amounts do
    // nothing in either direction.
    EXPECT_EQ(fighter.take_damage(35), 20);
    EXPECT_EQ(fighter.hp, 0);
    EXPECT_FALSE(fighter.is_active());
    EXPECT_EQ(fighter.restore(-3), 0);
    // restore() also works from zero health, so keeping fallen fighters from being healed is not
    // its job.
    EXPECT_EQ(fighter.restore(70), 50);
    EXPECT_EQ(fighter.hp, 50);
    EXPECT_EQ(fighter.restore(10), 0);
}

TEST(CombatantTest, FractionsOfAnEmptyBarDivideByOne) {
    Combatant fighter;
    fighter.max_hp = 0;
    fighter.hp = 0;
    fighter.max_mp = 0;
    fighter.mp = 0;
    // An empty maximum is treated as 1, giving 0 / 1 = 0 instead of the undefined 0 / 0.
    EXPECT_DOUBLE_EQ(fighter.health_fraction(), 0.0);
    EXPECT_DOUBLE_EQ(fighter.mp_fraction(), 0.0);
    fighter.max_hp = 80;
    fighter.hp = 20;
    EXPECT_DOUBLE_EQ(fighter.health_fraction(), 0.25);
}

TEST(CombatantTest, OnlyAffordableMovesWithUsesLeftAreOffered) {
    Combatant fighter;
    fighter.mp = 11;
    auto strike = BattleMove::create(BattleMove::Kind::ATTACK, "Strike", 0);
    auto skill =
        BattleMove::create(BattleMove::Kind::SKILL, "Stone Curse", 9, false, -1, BattleMove::Effect::STUN, 1, 12);
    auto spent = BattleMove::create(BattleMove::Kind::ITEM, "Jamu", 34, true, 0);
    auto item = BattleMove::create(BattleMove::Kind::ITEM, "Keris", 16, false, 1);
    fighter.moves = {strike, skill, spent, item};

    // A null move is simply unusable. The skill costs 12 against 11 mana, and the spent item has 0
    // uses left.
    EXPECT_FALSE(fighter.can_use(nullptr));
    EXPECT_FALSE(fighter.can_use(skill.get()));
    EXPECT_FALSE(fighter.can_use(spent.get()));
    EXPECT_EQ(fighter.available_moves(), (std::vector<std::shared_ptr<BattleMove>>{strike, item}));

    // Mana equal to the cost is enough, and the skill returns to its old place because the list
    // keeps the order of moves.
    fighter.mp = 12;
    EXPECT_EQ(fighter.available_moves(), (std::vector<std::shared_ptr<BattleMove>>{strike, skill, item}));
}

TEST(CombatantTest, PayingUsesTheMoveAndNeverLeavesNegativeMana) {
    Combatant fighter;
    fighter.mp = 4;
    auto move = BattleMove::create(BattleMove::Kind::ITEM, "Bedil", 10, false, 2, BattleMove::Effect::SWEEP, 0, 10);
    // Pays 10 with just 4 in hand: mana stops at 0 and a use is still taken, so the caller must
    // ask can_use() beforehand.
    fighter.pay_for(*move);
    EXPECT_EQ(fighter.mp, 0);
    EXPECT_EQ(move->uses_left, 1);
}

TEST(CombatantTest, StatusesCountDownToZeroAndLeaveGuardAndEvadeAlone) {
    Combatant fighter;
    fighter.stunned_turns = 1;
    fighter.shield_turns = 3;
    fighter.rally_turns = 0;
    fighter.is_defending = true;
    fighter.is_evading = true;
    // Counters step from 1 to 0 and from 3 to 2, and one already at 0 stays there. Guard and evade
    // are flags without a counter, so this call does not end them.
    fighter.tick_status();
    EXPECT_EQ(fighter.stunned_turns, 0);
    EXPECT_EQ(fighter.shield_turns, 2);
    EXPECT_EQ(fighter.rally_turns, 0);
    EXPECT_TRUE(fighter.is_defending);
    EXPECT_TRUE(fighter.is_evading);
    EXPECT_FALSE(fighter.is_stunned());
}

}  // namespace
}  // namespace varendali
