/*
 * Checks the list of battle items and how an owned item turns into a move for a fight. Plain
 * lookups answer an unlisted id with harmless defaults, whereas to_move answers with null, so the
 * caller has to test its result. The count passed to to_move ends up as the uses left on the move,
 * and name, power and effect come from the catalog.
 */
#include "core/item_catalog.h"

#include <gtest/gtest.h>

#include "battle/battle_move.h"
#include "engine/text/translation_server.h"

namespace varendali {
namespace {

// Holds a text for jamu alone, enough to show that a move takes its name from the translation
// server.
class ItemCatalogTexts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TranslationServer::reset_for_tests();
        engine::TranslationServer::instance().load_text("key,en,id\nITEM_JAMU,Herbal Tonic,Jamu\n", "item test");
        engine::TranslationServer::instance().set_locale("en");
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }
};

TEST(ItemCatalog, ListsFiveItemsInCatalogOrder) {
    EXPECT_EQ(ItemCatalog::ids(), (std::vector<std::string>{"jamu", "keris", "bedil", "azimat", "kemenyan"}));
    struct Case {
        const char* id;
        std::int64_t price, max_per_match;
    };
    // The catalog is not sorted by price: bedil at 140 stands before azimat at 110.
    const Case cases[] = {
        {"jamu", 60, 3}, {"keris", 90, 2}, {"bedil", 140, 2}, {"azimat", 110, 2}, {"kemenyan", 120, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(ItemCatalog::price(c.id), c.price) << c.id;
        EXPECT_EQ(ItemCatalog::max_per_match(c.id), c.max_per_match) << c.id;
    }
}

// golok is gear, not an item. Its price of 0 does not mean free and its cap is 1, not 0, so
// get_item().empty() is the way to find out whether an id is listed. The name falls back to the id
// itself.
TEST_F(ItemCatalogTexts, AnUnlistedIdIsCappedAtOneAndMakesNoMove) {
    EXPECT_TRUE(ItemCatalog::get_item("golok").empty());
    EXPECT_EQ(ItemCatalog::max_per_match("golok"), 1);
    EXPECT_EQ(ItemCatalog::price("golok"), 0);
    EXPECT_EQ(ItemCatalog::display_name("golok"), "golok");
    EXPECT_EQ(ItemCatalog::to_move("golok", 2), nullptr);
}

TEST_F(ItemCatalogTexts, JamuBecomesAHealingItemMoveWithItsCount) {
    auto move = ItemCatalog::to_move("jamu", 3);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->kind, BattleMove::Kind::ITEM);
    EXPECT_EQ(move->display_name, "Herbal Tonic");
    EXPECT_EQ(move->power, 34);
    EXPECT_TRUE(move->heals);
    EXPECT_EQ(move->uses_left, 3);
    EXPECT_EQ(move->mp_cost, 0);
    EXPECT_EQ(move->effect, BattleMove::Effect::NONE);
    // A count of zero or less gives no move at all, rather than a move with nothing left to use.
    EXPECT_EQ(ItemCatalog::to_move("jamu", 0), nullptr);
    EXPECT_EQ(ItemCatalog::to_move("jamu", -1), nullptr);
}

// The count and the strength of the effect are separate numbers: one azimat has effect power 3,
// and two kemenyan still have effect power 1.
TEST(ItemCatalog, EffectsCarryIntoTheMove) {
    auto azimat = ItemCatalog::to_move("azimat", 1);
    ASSERT_NE(azimat, nullptr);
    EXPECT_EQ(azimat->power, 0);
    EXPECT_EQ(azimat->effect, BattleMove::Effect::SHIELD);
    EXPECT_EQ(azimat->effect_power, 3);
    auto kemenyan = ItemCatalog::to_move("kemenyan", 2);
    ASSERT_NE(kemenyan, nullptr);
    EXPECT_EQ(kemenyan->effect, BattleMove::Effect::STUN);
    EXPECT_EQ(kemenyan->effect_power, 1);
    EXPECT_FALSE(kemenyan->heals);
}

}  // namespace
}  // namespace varendali
