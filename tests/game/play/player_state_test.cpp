/*
 * Checks the bookkeeping a seat carries through a match: party, quests, levels, gear, health,
 * mana, gold and the plotted route. The tests work on a fresh seat, change it through its methods
 * or set a field directly to reach an edge, and then compare the exact state left behind. Two
 * rules run through them: a refused action leaves gold and bag as they were, and a hero at zero
 * health stays eliminated whatever is equipped, gained or healed. Gear moves between the bag and
 * the members, and the hero's own armour also shifts the seat's health.
 */
#include "play/player_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player_profile.h"

namespace varendali {
namespace {

using Ids = std::vector<std::string>;

class Seat : public ::testing::Test {
protected:
    PlayerState seat{2, "Made", engine::Color::hex("3fc1c9"), 7};

    // Gives the seat a piece and has the member wear it.
    void wear(const std::string& member, const std::string& piece) {
        // The piece goes into the bag first because equip only takes pieces from there.
        seat.bag.push_back(piece);
        // A failed ASSERT leaves this helper only, so the calling test would run on with the piece
        // still in the bag.
        ASSERT_TRUE(seat.equip(member, piece)) << member << " " << piece;
    }
};

TEST_F(Seat, StartsWithTheDefaults) {
    EXPECT_EQ(seat.id, 2);
    EXPECT_EQ(seat.display_name, "Made");
    EXPECT_EQ(seat.node_id, 7);
    EXPECT_EQ(seat.hp, 100);
    EXPECT_EQ(seat.max_mp, 30);
    EXPECT_EQ(seat.level, 1);
    EXPECT_TRUE(seat.is_alive());
    EXPECT_FALSE(seat.has_plotted());
    EXPECT_EQ(seat.members(), Ids{"avatar"});
}

TEST_F(Seat, KeepsAtMostTwoKnownDistinctPartyMembers) {
    struct Case {
        const char* label;
        Ids given, kept;
    };
    const Case cases[] = {
        {"three known ids keep the first two", {"gatotkaca", "timun_mas", "malin_kundang"}, {"gatotkaca", "timun_mas"}},
        {"a repeated id is kept once", {"kuntilanak", "kuntilanak", "gatotkaca"}, {"kuntilanak", "gatotkaca"}},
        {"an unknown id is skipped", {"si_kancil", "timun_mas", ""}, {"timun_mas"}},
        {"nothing given empties the party", {}, {}},
    };
    for (const Case& c : cases) {
        // Starting from another member shows that set_party replaces the party instead of adding
        // to it. In the cases below, a repeated or unknown id takes up no place, so a later valid
        // id still gets in.
        seat.set_party({"nyi_roro_kidul"});
        seat.set_party(c.given);
        EXPECT_EQ(seat.party, c.kept) << c.label;
    }
    seat.set_party({"gatotkaca", "timun_mas"});
    EXPECT_EQ(seat.members(), (Ids{"avatar", "gatotkaca", "timun_mas"}));
}

TEST_F(Seat, TakesTheProfileLoadoutOutOfItsStock) {
    PlayerProfile profile;
    profile.add_item("kemenyan", 4);
    profile.add_item("jamu", 1);
    seat.loadout.set("bedil", 9);  // from an earlier match: replaced
    // What is taken leaves the profile: of four kemenyan two move to the seat and two stay, and
    // the only jamu moves. The old bedil entry is gone, so the loadout is rebuilt and not merged.
    seat.take_loadout_from(profile);
    EXPECT_EQ(seat.loadout, (OrderedMap<std::string, std::int64_t>{{"jamu", 1}, {"kemenyan", 2}}));
    EXPECT_EQ(profile.item_count("jamu"), 0);
    EXPECT_EQ(profile.item_count("kemenyan"), 2);
}

TEST_F(Seat, TakesAtMostThreeQuestsAndOnePerNode) {
    // The quest is taken by value, so the source node is set on a copy; that node is what limits
    // each place to one quest.
    auto from = [](Quest quest, int node) {
        quest.source_node = node;
        return quest;
    };
    EXPECT_FALSE(seat.take_quest(std::nullopt));
    EXPECT_TRUE(seat.take_quest(from(Quest::visit(1), 2)));
    EXPECT_TRUE(seat.take_quest(from(Quest::slay(), 5)));
    EXPECT_TRUE(seat.take_quest(from(Quest::slay(), 11)));
    EXPECT_FALSE(seat.can_take_quest_from(16));
    // A refusal must not record the node: 16 is turned down here only because three quests are
    // active, and it is accepted further down once a place is free.
    EXPECT_FALSE(seat.take_quest(from(Quest::slay(), 16)));  // a fourth active quest
    EXPECT_EQ(seat.quests.size(), 3u);

    seat.quests[0].claimed = true;
    // Clearing removes the claimed quest and frees its place, but its node stays in quest_towns,
    // so node 2 cannot give a second one.
    seat.clear_claimed();
    EXPECT_EQ(seat.quests.size(), 2u);
    EXPECT_FALSE(seat.take_quest(from(Quest::slay(), 2)));  // node 2 gave one already
    EXPECT_TRUE(seat.take_quest(from(Quest::slay(), 16)));
    EXPECT_EQ(seat.quest_towns, (std::vector<int>{2, 5, 11, 16}));
}

TEST_F(Seat, AProsperQuestNotesTheGoldWhenTakenAndTheOthersWaitForTheNextAward) {
    seat.gold = 80;
    Quest quest = Quest::prosper(seat.gold, 120);
    quest.source_node = 11;
    ASSERT_TRUE(seat.take_quest(quest));
    // The goal is the gold held at the start plus the amount to earn, 80 + 120 = 200, and progress
    // starts at the purse of 80, not at zero.
    EXPECT_EQ(seat.quests[0].goal, 200);
    EXPECT_EQ(seat.quests[0].progress, 80);
    EXPECT_EQ(seat.quests[0].reward, 38);

    ASSERT_TRUE(seat.spend(50));
    Quest second = Quest::prosper(seat.gold, 200);
    second.source_node = 21;
    ASSERT_TRUE(seat.take_quest(second));
    // Taking a quest notes the purse for that quest alone: the new one starts at 80 - 50 = 30
    // while the first still shows 80 until note_purse runs.
    EXPECT_EQ(seat.quests[1].progress, 30);
    EXPECT_EQ(seat.quests[0].progress, 80);  // spending shows only at the next award
    seat.note_purse();
    EXPECT_EQ(seat.quests[0].progress, 30);
}

TEST_F(Seat, ReadyQuestsAreTheCompleteActiveOnes) {
    Quest visit = Quest::visit(1), slay = Quest::slay(2);
    visit.source_node = 2;
    slay.source_node = 5;
    seat.take_quest(visit);
    seat.take_quest(slay);
    seat.note_arrival(1);
    seat.note_victory();
    // The slay quest needs two victories and has one, so only the visit is ready.
    ASSERT_EQ(seat.ready_quests().size(), 1u);
    EXPECT_EQ(seat.ready_quests()[0].kind, Quest::Kind::VISIT);
    // A claimed quest is no longer active even before clear_claimed removes it, so after the
    // second victory the slay quest is first in the ready list.
    seat.quests[0].claimed = true;
    seat.note_victory();
    EXPECT_EQ(seat.active_quests().size(), 1u);
    EXPECT_EQ(seat.ready_quests()[0].kind, Quest::Kind::SLAY);
}

TEST_F(Seat, ExperienceRaisesLevelsAndStopsAtTen) {
    struct Case {
        const char* label;
        std::int64_t level, experience, amount;
        int gained;
        std::int64_t level_after, experience_after, max_hp_after, max_mp_after;
    };
    // A level costs 100 here and adds 8 health and 3 mana. From level 1, 250 pays for two levels
    // and leaves 50. From level 9 with 50, adding 200 makes 250: one level is paid and the other
    // 150 is dropped at the cap.
    const Case cases[] = {
        {"250 from level 1", 1, 0, 250, 2, 3, 50, 116, 36},
        {"just short of a level", 1, 90, 9, 0, 1, 99, 100, 30},
        {"nothing for 0", 1, 50, 0, 0, 1, 50, 100, 30},
        {"nothing at level 10", 10, 0, 30, 0, 10, 0, 100, 30},
        {"the rest is dropped at level 10", 9, 50, 200, 1, 10, 0, 108, 33},
    };
    for (const Case& c : cases) {
        PlayerState s{0, "P", {}, 0};
        // Setting the level directly does not raise the maxima, so the case from level 9 still
        // starts at 100 health and ends at 108.
        s.level = c.level;
        s.experience = c.experience;
        s.hp = 90;
        EXPECT_EQ(s.gain_experience(c.amount), c.gained) << c.label;
        EXPECT_EQ(s.level, c.level_after) << c.label;
        EXPECT_EQ(s.experience, c.experience_after) << c.label;
        EXPECT_EQ(s.max_hp, c.max_hp_after) << c.label;
        // Starting wounded at 90 shows that a level adds only its own health and does not heal to
        // full.
        EXPECT_EQ(s.hp, 90 + c.gained * PlayerState::HP_PER_LEVEL) << c.label;
        EXPECT_EQ(s.max_mp, c.max_mp_after) << c.label;
    }
}

TEST_F(Seat, BuysGearWithExactlyThePriceAndNotOneShort) {
    GearPiece golok = Equipment::by_id("golok");
    seat.gold = 44;
    EXPECT_FALSE(seat.buy_gear(golok));
    EXPECT_EQ(seat.gold, 44);
    EXPECT_TRUE(seat.bag.empty());
    EXPECT_TRUE(seat.equipped.empty());
    seat.gold = 45;
    EXPECT_TRUE(seat.buy_gear(golok));
    EXPECT_EQ(seat.gold, 0);
    // A bought piece is worn at once and does not stay in the bag.
    EXPECT_EQ(seat.gear(), (WornPieces{{"weapon", "golok"}}));
    EXPECT_TRUE(seat.bag.empty());
}

// Three refusals in turn: an empty piece, a wearer outside the party, and a piece with a proper
// slot and numbers but an id the catalog does not hold. None of them costs gold.
TEST_F(Seat, RefusesGearForStrangersAndPiecesNotInTheCatalog) {
    seat.gold = 500;
    EXPECT_FALSE(seat.buy_gear(GearPiece{}));
    EXPECT_FALSE(seat.buy_gear(Equipment::by_id("keris"), "gatotkaca"));  // not in the party
    EXPECT_FALSE(seat.buy_gear(GearPiece{"pedang_sakti", "weapon", 5, 10, 9, 0, 0}));
    EXPECT_EQ(seat.gold, 500);
    seat.bag = {"golok"};
    EXPECT_FALSE(seat.equip("avatar", "keris"));  // not in the bag
    // Taking off an empty slot reports false.
    EXPECT_FALSE(seat.unequip("avatar", "weapon"));
}

TEST_F(Seat, EquippingAnOccupiedSlotReturnsTheOldPieceToTheBag) {
    seat.set_party({"gatotkaca"});
    wear("gatotkaca", "baju_jalan");
    wear("gatotkaca", "baju_lurik");
    EXPECT_EQ(seat.worn_by("gatotkaca"), (WornPieces{{"armour", "baju_lurik"}}));
    // The bag held only baju_lurik when it was put on; it leaves the bag and baju_jalan takes its
    // place. Taking baju_lurik off later adds it at the end.
    EXPECT_EQ(seat.bag, Ids{"baju_jalan"});
    // A party member's armour leaves the seat's own health alone.
    EXPECT_EQ(seat.max_hp, 100);
    EXPECT_TRUE(seat.unequip("gatotkaca", "armour"));
    EXPECT_EQ(seat.bag, (Ids{"baju_jalan", "baju_lurik"}));
    EXPECT_TRUE(seat.worn_by("gatotkaca").empty());
    // An unknown member has nothing on; asking is not an error.
    EXPECT_TRUE(seat.worn_by("nobody").empty());
}

// A change of armour moves current and maximum health by the same amount, here 6. Taking it off at
// 3 would give -3, so a living hero is held at 1. The next armour adds 36, which makes 1 + 36 =
// 37.
TEST_F(Seat, TheHerosArmourMovesItsHealthButNeverKills) {
    wear("avatar", "baju_jalan");
    EXPECT_EQ(seat.max_hp, 106);
    EXPECT_EQ(seat.hp, 106);
    seat.hp = 3;
    EXPECT_TRUE(seat.unequip("avatar", "armour"));
    EXPECT_EQ(seat.max_hp, 100);
    EXPECT_EQ(seat.hp, 1);
    wear("avatar", "zirah_emas");
    EXPECT_EQ(seat.max_hp, 136);
    EXPECT_EQ(seat.hp, 37);
}

// The floor of 1 health may apply to the living only; used on a hero at 0 it would bring them
// back. The maximum still follows the gear, to 136.
TEST_F(Seat, AGearChangeNeverRevivesAnEliminatedHero) {
    wear("avatar", "helm_besi");
    seat.apply_damage(500);
    ASSERT_FALSE(seat.is_alive());
    EXPECT_TRUE(seat.unequip("avatar", "helmet"));
    EXPECT_EQ(seat.hp, 0);
    wear("avatar", "zirah_emas");
    EXPECT_EQ(seat.hp, 0);
    EXPECT_EQ(seat.max_hp, 136);
    EXPECT_FALSE(seat.is_alive());
}

TEST_F(Seat, NeitherALevelNorAHealRevivesAnEliminatedHero) {
    // With 90 already earned, 30 more would pay for a level in a living hero, so the 0 returned
    // comes from the elimination and not from too little experience.
    seat.experience = 90;
    seat.apply_damage(500);
    ASSERT_FALSE(seat.is_alive());
    EXPECT_EQ(seat.gain_experience(30), 0);
    EXPECT_EQ(seat.level, 1);
    EXPECT_EQ(seat.heal(50), 0);
    EXPECT_EQ(seat.hp, 0);
    EXPECT_FALSE(seat.is_alive());
}

// An empty slot counts as lower than any tier. With the hero in tier 1, gatotkaca with no armour
// is chosen. Once both wear tier 1 and timun_mas wears more, the tie goes to the first in member
// order, the hero. No candidate gives an empty id.
TEST_F(Seat, TheBestWearerIsTheLowestTierBelowThePieceEarliestFirst) {
    seat.set_party({"gatotkaca", "timun_mas"});
    EXPECT_EQ(seat.best_wearer(Equipment::by_id("udeng")), "avatar");  // nobody wears a helmet
    wear("avatar", "baju_jalan");
    EXPECT_EQ(seat.best_wearer(Equipment::by_id("baju_lurik")), "gatotkaca");
    wear("gatotkaca", "baju_jalan");
    wear("timun_mas", "baju_lurik");
    EXPECT_EQ(seat.best_wearer(Equipment::by_id("baju_lurik")), "avatar");  // tier 1 tie: the hero
    EXPECT_EQ(seat.best_wearer(Equipment::by_id("baju_jalan")), "");        // all wear tier 1 or better
    EXPECT_EQ(seat.best_wearer(GearPiece{}), "");
}

// A model without an entry falls back to the id itself, and a member without noted mana to the
// full amount passed in.
TEST_F(Seat, ModelsAndMemberManaFallBackToTheirDefaults) {
    seat.models["char_boy"] = "skin_char_boy_modern";
    EXPECT_EQ(seat.model_for("char_boy"), "skin_char_boy_modern");
    EXPECT_EQ(seat.model_for("gatotkaca"), "gatotkaca");
    seat.member_mp.set("gatotkaca", 5);
    EXPECT_EQ(seat.member_mp_of("gatotkaca", 24), 5);
    EXPECT_EQ(seat.member_mp_of("timun_mas", 24), 24);
}

TEST_F(Seat, NeedsManaUntilEveryoneIsRestored) {
    EXPECT_FALSE(seat.needs_mp());
    seat.member_mp.set("gatotkaca", 24);
    EXPECT_FALSE(seat.needs_mp());
    seat.member_mp.set("timun_mas", 23);
    EXPECT_TRUE(seat.needs_mp());
    seat.mp = 12;
    // The result counts the hero's own mana only, 30 - 12 = 18, without the point timun_mas
    // lacked. Members are restored by dropping their entries, since no entry means full.
    EXPECT_EQ(seat.restore_mp(), 18);
    EXPECT_EQ(seat.mp, 30);
    EXPECT_TRUE(seat.member_mp.empty());
    EXPECT_FALSE(seat.needs_mp());
}

// Damage and healing return what really changed, not what was asked: 50 healed at 70 gives 30, and
// 250 damage at 100 gives 100. Negative amounts do nothing.
TEST_F(Seat, HealthAndGoldStayWithinBounds) {
    EXPECT_EQ(seat.apply_damage(-5), 0);
    EXPECT_EQ(seat.apply_damage(30), 30);
    EXPECT_EQ(seat.heal(-5), 0);
    EXPECT_EQ(seat.heal(50), 30);
    EXPECT_EQ(seat.apply_damage(250), 100);
    EXPECT_EQ(seat.hp, 0);
    EXPECT_DOUBLE_EQ(seat.health_fraction(), 0.0);
    // A maximum of 0 must give a fraction of 0 and not divide by zero.
    seat.max_hp = 0;
    EXPECT_DOUBLE_EQ(seat.health_fraction(), 0.0);
    seat.gold = 20;
    EXPECT_FALSE(seat.spend(21));
    EXPECT_EQ(seat.gold, 20);
    EXPECT_TRUE(seat.spend(20));
    EXPECT_EQ(seat.gold, 0);
}

TEST_F(Seat, TheDestinationIsTheEndOfThePlotOrTheCurrentNode) {
    EXPECT_EQ(seat.destination(), 7);
    seat.plotted_path = {7, 18, 19};
    EXPECT_EQ(seat.destination(), 19);
    // Holding replaces the route with the current node alone, whereas clear_plot leaves no plot at
    // all. Both give 7 as the destination, so has_plotted is what tells an unplotted seat apart.
    seat.hold_position();
    EXPECT_EQ(seat.plotted_path, std::vector<int>{7});
    EXPECT_EQ(seat.destination(), 7);
    seat.clear_plot();
    EXPECT_FALSE(seat.has_plotted());
    EXPECT_EQ(seat.destination(), 7);
}

}  // namespace
}  // namespace varendali
