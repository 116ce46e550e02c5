/*
 * Checks the gear table and what is worked out from it: lookups by slot and id, display text, worn
 * rows, summed bonuses, upgrade tests, and which settlement sells what. Pieces are looked up by
 * id, and a failed lookup gives an empty piece that the later calls accept, so much of the
 * checking is about empties flowing through. The shop tests go the other way: a board goes in,
 * stock_for spreads the pieces over its settlements, and guide_for turns that into slot, tier and
 * island. Tests that compare words share a fixture, because the translation server is one object
 * for the whole process.
 */
#include "core/equipment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_maps.h"
#include "engine/text/translation_server.h"

namespace varendali {
namespace {

using Ids = std::vector<std::string>;

// Loads a small table in place of the game's texts, so the expected strings depend on nothing but
// these rows. GEAR_GOLOK is left out on purpose: one test needs a piece whose name has no
// translation.
class EquipmentTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // The server outlives a single test. It is reset here and again in TearDown, so that texts
        // and locale neither leak in from an earlier test nor out to a later one.
        engine::TranslationServer::reset_for_tests();
        auto& texts = engine::TranslationServer::instance();
        texts.load_text(
            "key,en,id\n"
            "GEAR_BONUS_ATTACK,ATK +{0},SER +{0}\n"
            "GEAR_BONUS_DEFENSE,DEF +{0},PER +{0}\n"
            "GEAR_BONUS_HP,HP +{0},HP +{0}\n"
            "GEAR_KERIS_PUSAKA,Heirloom Keris,Keris Pusaka\n",
            "equipment test");
        // Set explicitly, since the machine's own language could otherwise decide between "ATK +1"
        // and "SER +1".
        texts.set_locale("en");
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }
};

// Pins the layout of_slot promises: tiers in rising order with no gap, so tier t sits at index t -
// 1. The size is asserted first because the loop indexes straight into the vector. An unknown slot
// such as "ring" gives an empty list, not an error.
TEST(Equipment, HasOnePieceForEverySlotAndTier) {
    for (const char* slot : Equipment::SLOTS) {
        std::vector<GearPiece> pieces = Equipment::of_slot(slot);
        ASSERT_EQ(pieces.size(), 5u) << slot;
        for (int tier = 1; tier <= Equipment::TIERS; ++tier) EXPECT_EQ(pieces[tier - 1].tier, tier) << slot;
    }
    EXPECT_TRUE(Equipment::of_slot("ring").empty());
    // HP does not simply grow with the better shield: perisai_kliau gives 8 and perisai_besi 10,
    // yet the best set further down wears perisai_kliau.
    EXPECT_EQ(Equipment::by_id("perisai_kliau").hp, 8);
    EXPECT_EQ(Equipment::by_id("perisai_besi").hp, 10);
}

// Unknown gear never throws. The empty piece has tier 0, no name and no detail, and its icon falls
// back to the sword, so a caller must test empty() and not rely on the icon.
TEST(Equipment, UnknownIdsAndEmptyRecordsReadAsNothing) {
    EXPECT_TRUE(Equipment::by_id("jamu").empty());
    EXPECT_EQ(Equipment::tier_of(""), 0);
    EXPECT_EQ(Equipment::tier_of("mandau"), 4);
    EXPECT_EQ(Equipment::icon_of(GearPiece{}), Equipment::GLYPH_SWORD);
    EXPECT_EQ(Equipment::icon_of(Equipment::by_id("udeng")), Equipment::GLYPH_HELMET);
    EXPECT_EQ(Equipment::name_of(GearPiece{}), "");
    EXPECT_EQ(Equipment::detail_of(GearPiece{}), "");
    // The weapon slot is bare here as well, but an empty piece is still no upgrade.
    EXPECT_FALSE(Equipment::is_upgrade({}, GearPiece{}));
}

// The order is 19, 21, 20, 22, not ascending, so the icons cannot be produced by counting up from
// 19.
TEST(Equipment, SlotIconsKeepTheGlyphOrder) { EXPECT_EQ(Equipment::SLOT_ICONS, (std::array<int, 4>{19, 21, 20, 22})); }

TEST_F(EquipmentTexts, NamesAndDetailsAreTranslated) {
    EXPECT_EQ(Equipment::name_of(Equipment::by_id("keris_pusaka")), "Heirloom Keris");
    EXPECT_EQ(Equipment::name_of(Equipment::by_id("golok")), "GEAR_GOLOK");  // no text: the key
    // Bonuses of zero are left out and the rest are joined with a comma in the order attack,
    // defense, HP. This shield has no attack, so its text starts at DEF; golok has attack alone
    // and gets no comma.
    EXPECT_EQ(Equipment::detail_of(Equipment::by_id("perisai_kayu")), "DEF +1, HP +6");
    EXPECT_EQ(Equipment::detail_of(Equipment::by_id("golok")), "ATK +1");
}

// worn gives a row for each slot even when nothing is worn, in the order of SLOTS, so a screen can
// draw the rows by index. An empty row still carries the icon of its slot, with grade 0 and blank
// texts.
TEST_F(EquipmentTexts, AnEmptyMemberWearsFourEmptyRows) {
    std::vector<WornRow> rows = Equipment::worn({});
    ASSERT_EQ(rows.size(), 4u);
    const int icons[] = {Equipment::GLYPH_SWORD, Equipment::GLYPH_ARMOUR, Equipment::GLYPH_SHIELD,
                         Equipment::GLYPH_HELMET};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].slot, Equipment::SLOTS[i]);
        EXPECT_EQ(rows[i].grade, 0);
        EXPECT_EQ(rows[i].icon, icons[i]);
        EXPECT_EQ(rows[i].piece, "");
        EXPECT_EQ(rows[i].name, "");
        EXPECT_EQ(rows[i].detail, "");
    }
}

// Two kinds of bad entry in one map: a real slot holding an id that is not gear, and a real piece
// under a slot that does not exist. The first becomes an empty row, the second is skipped, and
// neither reaches the totals.
TEST_F(EquipmentTexts, AnUnknownPieceShowsAsAnEmptySlotAndAddsNothing) {
    WornPieces worn{{"weapon", "keris_pusaka"}, {"armour", "jamu"}, {"cloak", "zirah_emas"}};
    std::vector<WornRow> rows = Equipment::worn(worn);
    EXPECT_EQ(rows[0].grade, 5);
    EXPECT_EQ(rows[0].piece, "keris_pusaka");
    EXPECT_EQ(rows[0].name, "Heirloom Keris");
    EXPECT_EQ(rows[0].detail, "ATK +6");
    EXPECT_EQ(rows[1].grade, 0);
    // The unknown id is dropped from the row, not passed on, so a non-empty piece always names
    // real gear here.
    EXPECT_EQ(rows[1].piece, "");
    GearBonus bonus = Equipment::bonus(worn);
    EXPECT_EQ(bonus.attack, 6);
    EXPECT_EQ(bonus.defense, 0);
    EXPECT_EQ(bonus.hp, 0);
}

// The keris alone already gives the 6 attack and adds no HP, as the test above shows. Of the 56 HP
// the shield brings 8, which leaves 48 for armour and helmet.
TEST(Equipment, TheBestOfEverySlotSumsUp) {
    WornPieces best{
        {"weapon", "keris_pusaka"}, {"armour", "zirah_emas"}, {"shield", "perisai_kliau"}, {"helmet", "mahkota_wira"}};
    EXPECT_EQ(Equipment::attack_bonus(best), 6);
    EXPECT_EQ(Equipment::defense_bonus(best), 5);
    EXPECT_EQ(Equipment::hp_bonus(best), 56);
}

// Compares tiers within the piece's own slot, and an empty slot counts as tier 0. The worn armour
// therefore has no say over golok, while baju_jalan lies below baju_lurik and rompi_kulit above
// it.
TEST(Equipment, AnUpgradeIsAHigherTierThanTheOneWorn) {
    WornPieces worn{{"armour", "baju_lurik"}};
    EXPECT_TRUE(Equipment::is_upgrade(worn, Equipment::by_id("golok")));        // empty slot
    EXPECT_FALSE(Equipment::is_upgrade(worn, Equipment::by_id("baju_lurik")));  // same tier
    EXPECT_FALSE(Equipment::is_upgrade(worn, Equipment::by_id("baju_jalan")));
    EXPECT_TRUE(Equipment::is_upgrade(worn, Equipment::by_id("rompi_kulit")));
}

// Keys are node ids, values the piece ids sold there. The lists add up to 20 pieces, four slots of
// five tiers, with no piece sold twice. A change to the archipelago's settlements or to the gear
// order moves pieces between sellers and shows up here.
TEST(Equipment, TheArchipelagoStocksTwelveSellersInIslandOrder) {
    auto graph = BoardMaps::create_archipelago();
    GearStock stock = Equipment::stock_for(*graph);
    GearStock expected{
        {2, {"golok", "baju_jalan"}},
        {3, {"perisai_rotan", "udeng"}},
        {5, {"keris"}},
        {11, {"baju_lurik", "perisai_kayu"}},
        {12, {"caping", "kujang"}},
        {16, {"rompi_kulit"}},
        {18, {"perisai_taming", "helm_kulit"}},
        {20, {"mandau", "zirah_rotan"}},
        {21, {"perisai_besi"}},
        {23, {"helm_besi", "keris_pusaka"}},
        {26, {"zirah_emas", "perisai_kliau"}},
        {27, {"mahkota_wira"}},
    };
    EXPECT_EQ(stock, expected);
    // Asks for one kind of settlement: five of the twelve sellers are shops.
    EXPECT_EQ(Equipment::settlements_of(*graph, TileType::Kind::SHOP), (std::vector<int>{3, 12, 18, 23, 27}));
}

// Tiers in the guide are keyed from 1, unlike the zero-based list from of_slot. The islands must
// agree with the stock above: golok is sold at node 2, which lies on Sumatra.
TEST(Equipment, TheGuideNamesTheOneIslandThatSellsEachPiece) {
    auto graph = BoardMaps::create_archipelago();
    GearGuide guide = Equipment::guide_for(*graph);
    ASSERT_EQ(guide.size(), 4u);
    for (const auto& [slot, tiers] : guide) EXPECT_EQ(tiers.size(), 5u) << slot;
    EXPECT_EQ(guide["weapon"][1].piece.id, "golok");
    EXPECT_EQ(guide["weapon"][1].island, BoardMaps::SUMATRA);
    EXPECT_EQ(guide["weapon"][5].piece.id, "keris_pusaka");
    EXPECT_EQ(guide["weapon"][5].island, BoardMaps::MALUKU);
    EXPECT_EQ(guide["helmet"][5].island, BoardMaps::PAPUA);
    EXPECT_EQ(guide["armour"][3].island, BoardMaps::SULAWESI);
}

// With a single seller nothing is spread out, so the whole price order becomes visible. It mixes
// the slots: udeng, a helmet, comes before the second weapon. The monster node gets no stock.
TEST(Equipment, OneSellerGetsEveryPieceCheapestFirst) {
    BoardGraph graph;
    graph.add_node(4, {}, TileType::Kind::TOWN, 2);
    graph.add_node(5, {}, TileType::Kind::MONSTER, 0);
    GearStock stock = Equipment::stock_for(graph);
    ASSERT_EQ(stock.size(), 1u);
    const Ids& pieces = stock.front().second;
    ASSERT_EQ(pieces.size(), 20u);
    EXPECT_EQ(Ids(pieces.begin(), pieces.begin() + 5), (Ids{"golok", "baju_jalan", "perisai_rotan", "udeng", "keris"}));
    EXPECT_EQ(Ids(pieces.end() - 2, pieces.end()), (Ids{"perisai_kliau", "mahkota_wira"}));
}

// Sellers are ordered by island first and by node id within an island. The nodes are added as 7,
// 3, 1 and come out as 3, 7, 1, which is neither the order of adding nor plain id order. The first
// seller starts with the cheapest piece.
TEST(Equipment, AShopBeforeATownOfTheSameIslandWhenItsIdIsLower) {
    BoardGraph graph;
    graph.add_node(7, {}, TileType::Kind::TOWN, 1);
    graph.add_node(3, {}, TileType::Kind::SHOP, 1);
    graph.add_node(1, {}, TileType::Kind::TOWN, 2);
    GearStock stock = Equipment::stock_for(graph);
    EXPECT_EQ(stock.keys(), (std::vector<int>{3, 7, 1}));
    EXPECT_EQ(stock.find(3)->front(), "golok");
}

// Without a seller the guide has no slots at all, rather than four slots with empty tiers.
TEST(Equipment, ABoardWithoutSettlementsSellsNothing) {
    BoardGraph graph;
    graph.add_node(0, {}, TileType::Kind::SHRINE);
    EXPECT_TRUE(Equipment::stock_for(graph).empty());
    EXPECT_TRUE(Equipment::guide_for(graph).empty());
}

}  // namespace
}  // namespace varendali
