/*
 * Checks how BattleRoster turns a seat's saved state, or an island's creature row, into Combatants
 * ready for battle. Each test fills in a PlayerState, builds fighters from it and compares ids,
 * stats and the order of moves. The translation server is shared by the whole process, so the
 * fixture loads a small table before each test and clears it afterwards. Item moves are shared
 * objects within one party but are built anew for each battle, and several checks depend on that.
 */
#include "battle/battle_roster.h"

#include <gtest/gtest.h>

#include "battle/battle_controller.h"
#include "battle/folklore_roster.h"
#include "board/board_maps.h"
#include "core/character_models.h"
#include "engine/text/translation_server.h"
#include "play/player_state.h"

namespace varendali {
namespace {

using Kind = BattleMove::Kind;

// Move names come from a table of our own so that the tests read them.
class BattleRosterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::TranslationServer::reset_for_tests();
        // The second language column holds just x, so a lookup in the wrong locale would show up
        // at once in the compared names.
        engine::TranslationServer::instance().load_text(
            "key,en,id\nMOVE_ATTACK,Attack,x\nMOVE_KERIS,Keris,x\nMOVE_JAMU,Jamu,x\nMOVE_DEFEND,Defend,x\n"
            "MOVE_FLEE,Flee,x\nMOVE_STRIKE,Strike,x\nMOVE_GUARD,Guard,x\nMOVE_BRACE,Brace,x\n"
            "MOVE_SAVAGE,Savage,x\nITEM_KERIS,Keris Item,x\nITEM_AZIMAT,Azimat,x\n",
            "roster test");
        engine::TranslationServer::instance().set_locale("en");
    }
    void TearDown() override { engine::TranslationServer::reset_for_tests(); }

    // Flattens the moves to their names in list order, so one comparison covers both content and
    // order.
    static std::vector<std::string> names(const Combatant& fighter) {
        std::vector<std::string> out;
        for (const auto& move : fighter.moves) out.push_back(move->display_name);
        return out;
    }

    PlayerState seat{1, "Ucok", engine::Color::hex("c04040"), 7};
};

TEST_F(BattleRosterTest, ASeatWithoutPartyFightsWithItsHeroAlone) {
    seat.hp = 61;
    seat.mp = 12;
    seat.models[CharacterModels::AVATAR] = "skin_char_boy_modern";
    auto party = BattleRoster::party_for(seat, false);
    ASSERT_EQ(party.size(), 1u);
    // Current health and mana come from the seat, 61 and 12, while the maxima of 100 and 30 are
    // worked out separately. The false argument ends up in is_player and leaves is_human alone.
    const Combatant& hero = party[0];
    EXPECT_EQ(hero.id, 0);
    EXPECT_EQ(hero.player_id, 1);
    EXPECT_EQ(hero.owner_id, -1);
    EXPECT_EQ(hero.display_name, "Ucok");
    EXPECT_EQ(hero.model_id, "skin_char_boy_modern");
    EXPECT_EQ(hero.hp, 61);
    EXPECT_EQ(hero.max_hp, 100);
    EXPECT_EQ(hero.mp, 12);
    EXPECT_EQ(hero.max_mp, 30);
    EXPECT_EQ(hero.attack, 13);
    EXPECT_EQ(hero.defense, 4);
    EXPECT_EQ(hero.speed, 12);
    EXPECT_EQ(hero.level, 1);
    EXPECT_FALSE(hero.is_player);
    EXPECT_TRUE(hero.is_human);
}

TEST_F(BattleRosterTest, TheHerosMovesFollowTheSuppliesAndTheLoadoutInOrder) {
    seat.restocks = 3;
    seat.loadout.set("azimat", 2);
    seat.loadout.set("golok", 4);  // not an item
    seat.loadout.set("bedil", 0);  // none left
    seat.loadout.set("keris", 1);
    Combatant hero = BattleRoster::from_player(seat, 0);
    // Loadout items keep the order in which they were set, azimat before keris, and sit between
    // the Jamu and the closing Defend and Flee. The unknown golok and the empty bedil leave no
    // gap, so the later indices hold. The skill Keris and the keris item are separate moves.
    EXPECT_EQ(names(hero),
              (std::vector<std::string>{"Attack", "Keris", "Jamu", "Azimat", "Keris Item", "Defend", "Flee"}));
    EXPECT_EQ(hero.moves[1]->mp_cost, 10);
    EXPECT_EQ(hero.moves[1]->power, 8);
    EXPECT_EQ(hero.moves[2]->uses_left, 5);
    EXPECT_TRUE(hero.moves[2]->heals);
    EXPECT_EQ(hero.moves[2]->power, 34);
    EXPECT_EQ(hero.moves[3]->uses_left, 2);
    EXPECT_EQ(hero.moves[5]->kind, Kind::DEFEND);
    EXPECT_EQ(hero.moves[6]->kind, Kind::FLEE);
}

TEST_F(BattleRosterTest, AHerosAttackGrowsWithLevelAndGear) {
    seat.level = 5;
    seat.bag = {"kujang", "caping"};
    // The asserts stop the test if equipping is refused, since the totals below include both
    // pieces of gear.
    ASSERT_TRUE(seat.equip(PlayerState::AVATAR_KEY, "kujang"));
    ASSERT_TRUE(seat.equip(PlayerState::AVATAR_KEY, "caping"));
    // The three numbers are attack, defence and maximum health. At level 1 without gear the hero
    // has 13, 4 and 100, so level and gear together add 7 attack and 1 defence here.
    EXPECT_EQ(BattleRoster::stats_of(seat, PlayerState::AVATAR_KEY), (BattleRoster::Stats{20, 5, 100}));
    Combatant hero = BattleRoster::from_player(seat, 0);
    EXPECT_EQ(hero.attack, 20);
    EXPECT_EQ(hero.gear.at("weapon"), "kujang");
}

TEST_F(BattleRosterTest, PartyMembersTakeTheNextIdsFullHealthAndTheSidesItems) {
    // The first entry has no character row and is skipped without using up an id: the hero is 0,
    // gatotkaca 1 and kuntilanak 2, which makes three fighters.
    seat.party = {"nobody", "gatotkaca", "kuntilanak"};
    seat.loadout.set("keris", 2);
    seat.bag = {"baju_jalan", "golok"};
    ASSERT_TRUE(seat.equip("gatotkaca", "baju_jalan"));
    ASSERT_TRUE(seat.equip("gatotkaca", "golok"));
    seat.member_mp.set("kuntilanak", 31);
    auto party = BattleRoster::party_for(seat);
    ASSERT_EQ(party.size(), 3u);

    const Combatant& gatot = party[1];
    EXPECT_EQ(gatot.id, 1);
    // A member names its seat through owner_id and has no player_id, the reverse of the hero.
    EXPECT_EQ(gatot.owner_id, 1);
    EXPECT_EQ(gatot.player_id, -1);
    // The character's row gives 89 health and the gear adds 6. Members start each battle at this
    // full value.
    EXPECT_EQ(gatot.max_hp, 95);
    EXPECT_EQ(gatot.hp, 95);
    EXPECT_EQ(gatot.attack, 13);
    EXPECT_EQ(gatot.defense, 7);
    EXPECT_EQ(gatot.mp, 24);
    EXPECT_EQ(gatot.gear.at("armour"), "baju_jalan");
    EXPECT_EQ(names(gatot), (std::vector<std::string>{"Strike", "Otot Kawat", "Jamu", "Keris Item", "Guard"}));

    const Combatant& kunti = party[2];
    EXPECT_EQ(kunti.id, 2);
    // The stored 31 is above the member's maximum of 24 and is cut down to it.
    EXPECT_EQ(kunti.mp, 24);
    // One stock per side: the members hold the hero's very item moves.
    EXPECT_EQ(gatot.moves[2], party[0].moves[2]);
    EXPECT_EQ(kunti.moves[3], party[0].moves[3]);
}

TEST_F(BattleRosterTest, StoredMemberManaIsKeptButNeverAboveFull) {
    struct Case {
        std::optional<std::int64_t> stored;
        std::int64_t expected;
    };
    // A missing entry means full mana, whereas a stored 0 is a real value and must stay 0. Going
    // by the number alone would refill a drained member.
    const Case cases[] = {{std::nullopt, 24}, {31, 24}, {10, 10}, {0, 0}};
    for (const auto& c : cases) {
        PlayerState state{0, "P", engine::Color::hex("ffffff"), 0};
        state.party = {"timun_mas"};
        if (c.stored) state.member_mp.set("timun_mas", *c.stored);
        EXPECT_EQ(BattleRoster::party_for(state)[1].mp, c.expected);
    }
}

TEST_F(BattleRosterTest, AMemberWithoutARowCountsOnlyItsGear) {
    // The gear is written straight into the map, without equip(). With no row to give base stats,
    // the totals 4, 0 and 12 are the gear's bonuses alone.
    seat.equipped["nobody"] = {{"weapon", "mandau"}, {"armour", "baju_lurik"}};
    EXPECT_EQ(BattleRoster::stats_of(seat, "nobody"), (BattleRoster::Stats{4, 0, 12}));
}

TEST_F(BattleRosterTest, ItemsSpentInABattleComeBackInTheNext) {
    seat.party = {"malin_kundang"};
    seat.loadout.set("keris", 1);
    seat.member_mp.set("malin_kundang", 20);
    {
        auto party = BattleRoster::party_for(seat);
        Combatant& member = party[1];
        ASSERT_EQ(member.moves[3]->display_name, "Keris Item");
        // The member pays, but the hero's count drops from 1 to 0 as well, because both hold the
        // same move.
        member.pay_for(*member.moves[3]);
        EXPECT_EQ(party[0].moves[3]->uses_left, 0);
    }
    // Paying changes the battle's move and not the seat's loadout, so the next call to party_for
    // builds a fresh move with one use.
    EXPECT_EQ(seat.loadout.get("keris"), 1);
    EXPECT_EQ(BattleRoster::party_for(seat)[0].moves[3]->uses_left, 1);
}

TEST_F(BattleRosterTest, CreaturesComeFromTheirIslandRow) {
    engine::Rng rng(11);
    // The generator decides which opening line is drawn, so the test asks just that there is one
    // and leaves its wording open.
    Combatant buto = BattleRoster::monster(3, "Jawa", rng);
    EXPECT_EQ(buto.id, 3);
    EXPECT_EQ(buto.display_name, "Buto Ijo");
    EXPECT_EQ(buto.model_id, "monster_buto_ijo");
    EXPECT_EQ(buto.language, "Jawa");
    EXPECT_EQ(buto.max_hp, 70);
    EXPECT_EQ(buto.attack, 11);
    EXPECT_EQ(buto.defense, 3);
    EXPECT_EQ(buto.speed, 9);
    EXPECT_EQ(buto.mp, 20);
    EXPECT_FALSE(buto.is_boss);
    EXPECT_FALSE(buto.is_player);
    EXPECT_FALSE(buto.is_human);
    EXPECT_EQ(buto.player_id, -1);
    EXPECT_FALSE(buto.intro_line.empty());
    EXPECT_EQ(buto.defeat_line, RegionalMonsters::for_island(BoardMaps::JAVA).defeat);
    EXPECT_EQ(names(buto), (std::vector<std::string>{"Strike", "Gebug Buta", "Brace"}));
    EXPECT_EQ(buto.moves[1]->power, 4);
    EXPECT_EQ(buto.moves[1]->mp_cost, 10);

    // An island without a creature of its own gets the wild one. Its row has no skill name, so the
    // second move takes the translated Savage, and it has nothing to say.
    Combatant wild = BattleRoster::monster(1, int(BoardMaps::SULAWESI), rng);
    EXPECT_EQ(wild.display_name, "Makhluk Rimba");
    EXPECT_EQ(wild.moves[1]->display_name, "Savage");
    EXPECT_TRUE(wild.intro_line.empty());
    EXPECT_TRUE(wild.defeat_line.empty());
}

TEST_F(BattleRosterTest, TheBossIsTheOnlyBossAndGiantKillersGainAgainstIt) {
    Combatant boss = BattleRoster::boss(1);
    EXPECT_TRUE(boss.is_boss);
    EXPECT_EQ(boss.display_name, "Parakang");
    EXPECT_EQ(boss.max_hp, 150);
    EXPECT_EQ(boss.attack, 16);
    EXPECT_EQ(boss.defense, 6);
    EXPECT_EQ(boss.speed, 11);
    EXPECT_EQ(boss.moves[1]->power, 8);
    EXPECT_FALSE(BattleRoster::monster(1, 0).is_boss);
    // Keeps the boss's 150 health from dropping below the threshold for the giant-killer bonus
    // when either number is changed.
    EXPECT_GE(boss.max_hp, BattleController::GIANT_HP);
}

}  // namespace
}  // namespace varendali
