/*
 * Checks the rules BattleMove applies to its own data: the stored numbers, how uses are spent, and
 * which label, sound and description follow from kind, healing, effect and power. Most tests run a
 * table of cases, building one move per row. Descriptions go through the shared TranslationServer,
 * so those tests swap in a table that echoes its keys and reset the server afterwards. The last
 * test reads the table the server has after a reset and looks up the keys in both languages.
 */
#include "battle/battle_move.h"

#include <gtest/gtest.h>

#include "engine/text/translation_server.h"

namespace varendali {
namespace {

using Kind = BattleMove::Kind;
using Effect = BattleMove::Effect;

// Fails when an enumerator is inserted or reordered. The support test further down also relies on
// these numbers, as it casts plain integers to Effect.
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
    // Only the cost is raised to zero: -7 becomes 0, while the effect power of 50 is stored as
    // given.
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
    // Consuming a spent move must stop at 0. One more decrement would give -1, which means
    // unlimited, and the used-up item would be available for ever.
    last->consume();
    EXPECT_EQ(last->uses_left, 0);
}

TEST(BattleMoveTest, LabelsShowTheManaCostFirstThenTheUses) {
    struct Case {
        std::int64_t uses;
        std::int64_t cost;
        const char* expected;
    };
    // A mana cost hides the uses: 2 uses at a cost of 10 shows only "10 MP". Without a cost, 0
    // uses still shows as "(0)", and only the unlimited -1 leaves the bare name.
    const Case cases[] = {
        {-1, 10, "Keris  10 MP"}, {2, 10, "Keris  10 MP"}, {2, 0, "Keris (2)"}, {0, 0, "Keris (0)"}, {-1, 0, "Keris"},
    };
    for (const auto& c : cases) {
        auto move = BattleMove::create(Kind::SKILL, "Keris", 8, false, c.uses, Effect::NONE, 0, c.cost);
        EXPECT_EQ(move->label(), c.expected);
    }
}

TEST(BattleMoveTest, NamesAreNeverReadAsFormats) {
    // The percent signs must come out unchanged, with the 3 uses appended after them. Passing the
    // name as a format string would try to read arguments for %s and %d.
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
    // The order of the rules shows where two could match: a healing shield skill sounds "heal",
    // and a defending move with a stun effect sounds "guard". After healing and those kinds the
    // effect decides, so a stunning item is "stun". Only without an effect does the kind matter
    // again, giving "skill" for skills and "hit" for attacks and items.
    const Case cases[] = {
        {Kind::SKILL, true, Effect::SHIELD, "heal"},        {Kind::DEFEND, false, Effect::STUN, "guard"},
        {Kind::FLEE, false, Effect::NONE, "flee"},          {Kind::ITEM, false, Effect::STUN, "stun"},
        {Kind::ITEM, false, Effect::SHIELD, "shield_up"},   {Kind::SKILL, false, Effect::RALLY, "rally"},
        {Kind::SKILL, false, Effect::SWEEP, "sweep"},       {Kind::SKILL, false, Effect::DRAIN, "drain"},
        {Kind::SKILL, false, Effect::GIANT_KILLER, "crit"}, {Kind::SKILL, false, Effect::RECOIL, "recoil"},
        {Kind::SKILL, false, Effect::EVADE, "evade"},       {Kind::SKILL, false, Effect::NONE, "skill"},
        {Kind::ATTACK, false, Effect::NONE, "hit"},         {Kind::ITEM, false, Effect::NONE, "hit"},
    };
    for (const auto& c : cases) {
        auto move = BattleMove::create(c.kind, "m", 0, c.heals, -1, c.effect);
        // The message gives kind and effect as numbers, so a failing stun item reads "2/1".
        EXPECT_EQ(move->sound(), c.expected) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.effect);
    }
}

TEST(BattleMoveTest, OnlyShieldRallyAndEvadeAreSupport) {
    for (int e = 0; e <= 8; ++e) {
        // Power is 0 for each of these moves, so the answer here depends on the effect alone.
        auto move = BattleMove::create(Kind::SKILL, "m", 0, false, -1, static_cast<Effect>(e));
        bool support = e == 2 || e == 3 || e == 8;
        EXPECT_EQ(move->is_support(), support) << e;
    }
}

// Every description text names its key and shows the values it was filled with.
class BattleMoveDescriptions : public ::testing::Test {
protected:
    void SetUp() override {
        // Each row's English text is its own key followed by both placeholders, such as "DESC_STUN
        // {0} {1}". The result then reveals which key was chosen, and a placeholder still standing
        // shows that no value was passed for it.
        std::string table = "key,en,id\n";
        for (const char* key : {"DESC_ATTACK", "DESC_DEFEND", "DESC_FLEE", "DESC_HEAL", "DESC_SHIELD_ONLY",
                                "DESC_RALLY_ONLY", "DESC_EVADE_ONLY", "DESC_STUN", "DESC_SHIELD", "DESC_RALLY",
                                "DESC_SWEEP", "DESC_DRAIN", "DESC_GIANT", "DESC_RECOIL", "DESC_EVADE", "DESC_DAMAGE"})
            table += std::string(key) + "," + key + " {0} {1},x\n";
        // The reset comes before loading, so that the echo rows are not mixed with entries an
        // earlier test left in the shared server.
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text(table, "battle move test");
        engine::TranslationServer::instance().set_locale("en");
    }
    // Without this, later tests in the same process would read the echo table in place of the real
    // texts.
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }
};

TEST_F(BattleMoveDescriptions, TheFirstMatchingCaseChoosesTheKeyAndItsValues) {
    struct Case {
        Kind kind;
        std::int64_t power;
        bool heals;
        Effect effect;
        std::int64_t effect_power;
        const char* expected;
    };
    // Kind is tested first: an attack that heals and stuns still gives DESC_ATTACK, with no values
    // filled in. Healing comes next, so the 34-point item ignores its shield. Shield, rally and
    // evade then split on power: 0 or less, as in the rally row with -2, picks the "ONLY" key, and
    // 10 picks the plain one. DESC_EVADE_ONLY receives both values, whereas DESC_EVADE gets just
    // the power and keeps "{1}".
    const Case cases[] = {
        {Kind::ATTACK, 5, true, Effect::STUN, 1, "DESC_ATTACK {0} {1}"},
        {Kind::DEFEND, 0, false, Effect::NONE, 0, "DESC_DEFEND {0} {1}"},
        {Kind::FLEE, 0, false, Effect::NONE, 0, "DESC_FLEE {0} {1}"},
        {Kind::ITEM, 34, true, Effect::SHIELD, 3, "DESC_HEAL 34 {1}"},
        {Kind::ITEM, 0, false, Effect::SHIELD, 3, "DESC_SHIELD_ONLY 0 3"},
        {Kind::SKILL, -2, false, Effect::RALLY, 3, "DESC_RALLY_ONLY -2 3"},
        {Kind::SKILL, 0, false, Effect::EVADE, 1, "DESC_EVADE_ONLY 0 1"},
        {Kind::ITEM, 6, false, Effect::STUN, 1, "DESC_STUN 6 {1}"},
        {Kind::SKILL, 10, false, Effect::SHIELD, 3, "DESC_SHIELD 10 3"},
        {Kind::SKILL, 10, false, Effect::RALLY, 3, "DESC_RALLY 10 3"},
        {Kind::SKILL, 7, false, Effect::SWEEP, 0, "DESC_SWEEP 7 {1}"},
        {Kind::SKILL, 10, false, Effect::DRAIN, 50, "DESC_DRAIN 10 50"},
        {Kind::SKILL, 12, false, Effect::GIANT_KILLER, 14, "DESC_GIANT 12 14"},
        {Kind::SKILL, 13, false, Effect::RECOIL, 12, "DESC_RECOIL 13 12"},
        {Kind::SKILL, 13, false, Effect::EVADE, 1, "DESC_EVADE 13 {1}"},
        {Kind::ITEM, 16, false, Effect::NONE, 0, "DESC_DAMAGE 16 {1}"},
        {Kind::SKILL, 0, false, Effect::NONE, 0, "DESC_DAMAGE 0 {1}"},
    };
    for (const auto& c : cases) {
        auto move = BattleMove::create(c.kind, "m", c.power, c.heals, -1, c.effect, c.effect_power);
        EXPECT_EQ(move->describe(), c.expected);
    }
}

TEST(BattleMoveTest, EveryBattleTextKeyIsInTheTranslationTable) {
    // Starts from a freshly reset server, so the check does not depend on a table or locale set by
    // another test.
    engine::TranslationServer::reset_for_tests();
    auto& table = engine::TranslationServer::instance();
    for (const char* key : {"MOVE_ATTACK",     "MOVE_KERIS", "MOVE_JAMU",   "MOVE_DEFEND",      "MOVE_FLEE",
                            "MOVE_STRIKE",     "MOVE_GUARD", "MOVE_BRACE",  "MOVE_SAVAGE",      "DESC_ATTACK",
                            "DESC_DEFEND",     "DESC_FLEE",  "DESC_HEAL",   "DESC_SHIELD_ONLY", "DESC_RALLY_ONLY",
                            "DESC_EVADE_ONLY", "DESC_STUN",  "DESC_SHIELD", "DESC_RALLY",       "DESC_SWEEP",
                            "DESC_DRAIN",      "DESC_GIANT", "DESC_RECOIL", "DESC_EVADE",       "DESC_DAMAGE"}) {
        for (const char* locale : {"en", "id"}) {
            table.set_locale(locale);
            // Getting the key itself back counts as a missing entry, so a translation spelled
            // exactly like its key would fail too. The message names the key and the language.
            EXPECT_NE(table.translate(key), key) << key << " in " << locale;
        }
    }
    // The loop leaves the shared server on "id"; resetting it keeps that from carrying over into
    // later tests.
    engine::TranslationServer::reset_for_tests();
}

}  // namespace
}  // namespace varendali
