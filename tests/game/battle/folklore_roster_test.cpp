/*
 * Checks the character tables and what FolkloreRoster builds from them: lookups by id and by
 * island, the skill of each character and a complete fighter. Row lookups answer an unknown key
 * with an empty record, while the functions that build a move or a fighter return an empty result
 * that must be tested before use. A fighter's move names pass through the translation server, so
 * that test loads its own table and removes it again.
 */
#include "battle/folklore_roster.h"

#include <gtest/gtest.h>

#include "board/board_maps.h"
#include "engine/text/translation_server.h"

namespace varendali {
namespace {

TEST(FolkloreRosterTest, CharactersAreFoundByIdInEveryTable) {
    struct Case {
        const char* id;
        const char* name;
        std::int64_t hp;
    };
    // The rows come from more than one table, so an id that is missing from the search shows up
    // here by name.
    const Case cases[] = {
        {"kuntilanak", "Kuntilanak", 75},     {"malin_kundang", "Malin Kundang", 90},   {"gatotkaca", "Gatotkaca", 89},
        {"timun_mas", "Timun Mas", 77},       {"nyi_roro_kidul", "Nyi Roro Kidul", 80}, {"pocong", "Pocong", 86},
        {"wira_santika", "Wira Santika", 89}, {"genderuwo", "Genderuwo", 90},           {"biwar", "Biwar", 77},
    };
    for (const auto& c : cases) {
        CharacterRow row = FolkloreRoster::by_id(c.id);
        EXPECT_EQ(row.name, c.name) << c.id;
        EXPECT_EQ(row.hp, c.hp) << c.id;
    }
    EXPECT_TRUE(FolkloreRoster::by_id("").empty());
    // This id belongs to an island creature, which is kept apart from the playable characters.
    EXPECT_TRUE(FolkloreRoster::by_id("buto_ijo").empty());
}

TEST(FolkloreRosterTest, IslandsWithoutACharacterGiveTheEmptyRecord) {
    EXPECT_EQ(FolkloreRoster::for_island(BoardMaps::JAVA).id, "gatotkaca");
    EXPECT_EQ(FolkloreRoster::for_island(BoardMaps::PAPUA).id, "nyi_roro_kidul");
    // The last two values lie just outside the island numbers on either side. The casts give the
    // list a single type, which mixing enumerators with plain integers would not.
    for (int island : {int(BoardMaps::SULAWESI), int(BoardMaps::NUSA_TENGGARA), int(BoardMaps::MALUKU), -1, 7})
        EXPECT_TRUE(FolkloreRoster::for_island(island).empty()) << island;
}

TEST(FolkloreRosterTest, LaunchIdsListTheIslandsInOrderThenKuntilanak) {
    // Islands without a character are left out instead of adding an empty id, and kuntilanak, who
    // has no island, closes the list.
    EXPECT_EQ(FolkloreRoster::launch_ids(),
              (std::vector<std::string>{"malin_kundang", "gatotkaca", "timun_mas", "nyi_roro_kidul", "kuntilanak"}));
}

TEST(FolkloreRosterTest, EverySkillCostsTwelveMana) {
    std::vector<std::string> ids = FolkloreRoster::launch_ids();
    for (const CharacterRow& row : FolkloreRoster::UPCOMING) ids.push_back(row.id);
    for (const std::string& id : ids) {
        auto skill = FolkloreRoster::skill_move(id);
        // Stops at the first missing skill, because the lines below dereference it.
        ASSERT_TRUE(skill) << id;
        EXPECT_EQ(skill->kind, BattleMove::Kind::SKILL);
        // Compared with the shared constant, so a change of cost is followed here without an edit.
        EXPECT_EQ(skill->mp_cost, FolkloreRoster::SKILL_MP) << id;
        EXPECT_EQ(skill->uses_left, -1) << id;
    }
    auto wail = FolkloreRoster::skill_move("kuntilanak");
    EXPECT_EQ(wail->display_name, "Wail");
    EXPECT_EQ(wail->effect, BattleMove::Effect::DRAIN);
    EXPECT_EQ(wail->effect_power, 50);
    EXPECT_EQ(FolkloreRoster::skill_move("nobody"), nullptr);
}

TEST(FolkloreRosterTest, ACharacterFighterHasItsRowStatsFullManaAndThreeMoves) {
    engine::TranslationServer::reset_for_tests();
    engine::TranslationServer::instance().load_text("key,en,id\nMOVE_STRIKE,Strike,Hantam\nMOVE_GUARD,Guard,Jaga\n",
                                                    "roster test");
    engine::TranslationServer::instance().set_locale("id");
    auto fighter = FolkloreRoster::combatant("timun_mas", 2, true);
    // Names are looked up while the fighter is built, so the table can go now. Doing it before the
    // first assert means that a failure cannot leave it behind for other tests.
    engine::TranslationServer::reset_for_tests();
    ASSERT_TRUE(fighter);
    EXPECT_EQ(fighter->id, 2);
    EXPECT_EQ(fighter->display_name, "Timun Mas");
    EXPECT_EQ(fighter->model_id, "timun_mas");
    EXPECT_EQ(fighter->tint, engine::Color::hex("d8b34a"));
    EXPECT_EQ(fighter->max_hp, 77);
    EXPECT_EQ(fighter->hp, 77);
    // Mana starts at its maximum of 24, enough for two skills at 12 each.
    EXPECT_EQ(fighter->mp, 24);
    EXPECT_EQ(fighter->max_mp, 24);
    EXPECT_EQ(fighter->attack, 15);
    EXPECT_EQ(fighter->defense, 5);
    EXPECT_EQ(fighter->speed, 12);
    EXPECT_TRUE(fighter->is_player);
    EXPECT_TRUE(fighter->is_human);
    ASSERT_EQ(fighter->moves.size(), 3u);
    EXPECT_EQ(fighter->moves[0]->display_name, "Hantam");
    // The skill's name comes from the character's row and not from the loaded table, so it stays
    // the same in either language.
    EXPECT_EQ(fighter->moves[1]->display_name, "Biji Ajaib");
    EXPECT_EQ(fighter->moves[1]->effect, BattleMove::Effect::GIANT_KILLER);
    EXPECT_EQ(fighter->moves[2]->kind, BattleMove::Kind::DEFEND);
    EXPECT_EQ(fighter->moves[2]->display_name, "Jaga");
    EXPECT_FALSE(FolkloreRoster::combatant("nobody", 1, true));
}

}  // namespace
}  // namespace varendali
