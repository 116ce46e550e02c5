#include "battle/battle_move.h"

#include <gtest/gtest.h>

namespace varendali {
namespace {

using Kind = BattleMove::Kind;
using Effect = BattleMove::Effect;

TEST(BattleMoveTest, KindsAndEffectsKeepTheirSharedNumbers) {
    EXPECT_EQ(static_cast<int>(Kind::ATTACK), 0);
    EXPECT_EQ(static_cast<int>(Kind::SKILL), 1);
    EXPECT_EQ(static_cast<int>(Kind::ITEM), 2);
    EXPECT_EQ(static_cast<int>(Kind::DEFEND), 3);
    EXPECT_EQ(static_cast<int>(Kind::FLEE), 4);
    EXPECT_EQ(static_cast<int>(Effect::STUN), 1);
    EXPECT_EQ(static_cast<int>(Effect::SWEEP), 4);
    EXPECT_EQ(static_cast<int>(Effect::EVADE), 8);
}

TEST(BattleMoveTest, CreateStoresANegativeManaCostAsZero) {
    auto move = BattleMove::create(Kind::SKILL, "Wail", 10, false, -1, Effect::DRAIN, 50, -7);
    EXPECT_EQ(move->mp_cost, 0);
    EXPECT_EQ(move->effect_power, 50);
    EXPECT_EQ(move->display_name, "Wail");
}

TEST(BattleMoveTest, ConsumingKeepsUnlimitedAndSpentMovesAsTheyAre) {
    auto unlimited = BattleMove::create(Kind::ATTACK, "Strike", 0);
    unlimited->consume();
    EXPECT_EQ(unlimited->uses_left, -1);
    EXPECT_TRUE(unlimited->is_available());
    auto last = BattleMove::create(Kind::ITEM, "Azimat", 0, false, 1, Effect::SHIELD, 3);
    last->consume();
    EXPECT_EQ(last->uses_left, 0);
    EXPECT_FALSE(last->is_available());
    last->consume();
    EXPECT_EQ(last->uses_left, 0);
}

TEST(BattleMoveTest, LabelsShowTheManaCostFirstThenTheUses) {
    struct Case {
        std::int64_t uses;
        std::int64_t cost;
        const char* expected;
    };
    const Case cases[] = {
        {-1, 10, "Keris  10 MP"},
        {2, 10, "Keris  10 MP"},
        {2, 0, "Keris (2)"},
        {0, 0, "Keris (0)"},
        {-1, 0, "Keris"},
    };
    for (const auto& c : cases) {
        auto move = BattleMove::create(Kind::SKILL, "Keris", 8, false, c.uses, Effect::NONE, 0, c.cost);
        EXPECT_EQ(move->label(), c.expected);
    }
}

TEST(BattleMoveTest, NamesAreNeverReadAsFormats) {
    auto move = BattleMove::create(Kind::ITEM, "100% %s %d", 0, false, 3);
    EXPECT_EQ(move->label(), "100% %s %d (3)");
}

TEST(BattleMoveTest, SoundsPickTheFirstMatchingRule) {
    struct Case {
        Kind kind;
        bool heals;
        Effect effect;
        const char* expected;
    };
    const Case cases[] = {
        {Kind::SKILL, true, Effect::SHIELD, "heal"},
        {Kind::DEFEND, false, Effect::STUN, "guard"},
        {Kind::FLEE, false, Effect::NONE, "flee"},
        {Kind::ITEM, false, Effect::STUN, "stun"},
        {Kind::ITEM, false, Effect::SHIELD, "shield_up"},
        {Kind::SKILL, false, Effect::RALLY, "rally"},
        {Kind::SKILL, false, Effect::SWEEP, "sweep"},
        {Kind::SKILL, false, Effect::DRAIN, "drain"},
        {Kind::SKILL, false, Effect::GIANT_KILLER, "crit"},
        {Kind::SKILL, false, Effect::RECOIL, "recoil"},
        {Kind::SKILL, false, Effect::EVADE, "evade"},
        {Kind::SKILL, false, Effect::NONE, "skill"},
        {Kind::ATTACK, false, Effect::NONE, "hit"},
        {Kind::ITEM, false, Effect::NONE, "hit"},
    };
    for (const auto& c : cases) {
        auto move = BattleMove::create(c.kind, "m", 0, c.heals, -1, c.effect);
        EXPECT_EQ(move->sound(), c.expected) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.effect);
    }
}

TEST(BattleMoveTest, OnlyShieldRallyAndEvadeAreSupport) {
    for (int e = 0; e <= 8; ++e) {
        auto move = BattleMove::create(Kind::SKILL, "m", 0, false, -1, static_cast<Effect>(e));
        bool support = e == 2 || e == 3 || e == 8;
        EXPECT_EQ(move->is_support(), support) << e;
    }
}

}  // namespace
}  // namespace varendali
