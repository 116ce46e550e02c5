/*
 * Checks what a seat can do in a town or shop: rest, claim and take quests, buy gear, kopi and
 * supplies. The tests put a seat on a node by hand, ask services_for for the menu, and carry out
 * one entry by its id with apply_service. Automatic visits go through auto_choose_service, either
 * asked directly or run to the end by a landing. Results are read from the seat itself and from
 * the feed, whose lines and their order are part of what is checked.
 */
#include <gtest/gtest.h>

#include "battle/folklore_roster.h"
#include "play/encounter_resolver.h"
#include "resolver_fixture.h"

namespace varendali::testing {
namespace {

using Kind = TileType::Kind;

std::vector<std::string> ids_of(const std::vector<ServiceOffer>& offers) {
    std::vector<std::string> ids;
    for (const ServiceOffer& offer : offers) ids.push_back(offer.id);
    return ids;
}

// Keeps two refusals apart: nullopt means the menu has no such row, while a row with enabled false
// is listed but cannot be chosen now.
std::optional<ServiceOffer> offer(const std::vector<ServiceOffer>& offers, const std::string& id) {
    for (const ServiceOffer& each : offers)
        if (each.id == id) return each;
    return std::nullopt;
}

// Makes a quest claimable by lifting its progress to the goal. The source node is the one where it
// counts as taken, which decides whether that node still has a quest to give.
Quest ready(Quest quest, int source) {
    quest.progress = quest.goal;
    quest.source_node = source;
    return quest;
}

class SettlementTest : public ResolverTest {
protected:
    // Moves seat 0 without a landing, so no tile, fight or visit is resolved. It returns the same
    // seat on every call: references taken earlier stay valid and see the new node, and gold, bag
    // and quests carry over from one stop to the next.
    PlayerState& at(int node) {
        seat(0).node_id = node;
        return seat(0);
    }
};

TEST_F(SettlementTest, ATownAndAShopListTheirOffersInMenuOrder) {
    PlayerState& hero = at(2);  // the town of Sumatra sells a golok and a travel shirt
    hero.hp = 90;
    hero.gold = 100;
    // The quest's source is node 5, so the town at node 2 can still offer its own quest beside the
    // claim.
    hero.quests.push_back(ready(Quest::visit(1), 5));
    hero.bag.push_back("udeng");
    std::vector<ServiceOffer> town = resolver.services_for(hero, Kind::TOWN);
    EXPECT_EQ(ids_of(town), (std::vector<std::string>{"rest", "claim", "quest", "gear:golok", "gear:baju_jalan",
                                                      "equip", "supplies", "leave"}));
    EXPECT_EQ(town[1], (ServiceOffer{"claim", "Claim 1", "55 gold", 0, true}));
    EXPECT_EQ(town[3].cost, 45);
    EXPECT_EQ(town[5].detail, "1 in the bag");
    EXPECT_EQ(town[6], (ServiceOffer{"supplies", "Supplies", "More jamu", EncounterResolver::RESTOCK_PRICE, true}));
    EXPECT_EQ(town[7], (ServiceOffer{"leave", "Leave", "", 0, true}));

    // This is still seat 0, with the ready quest and the udeng in its bag, which is why claim and
    // equip are listed again. The udeng is on sale all the same, because a piece lying in the bag
    // is not worn.
    PlayerState& shopper = at(3);  // the shop of Sumatra: a rattan shield and an udeng
    shopper.mp = 5;
    shopper.gold = 40;
    EXPECT_EQ(
        ids_of(resolver.services_for(shopper, Kind::SHOP)),
        (std::vector<std::string>{"claim", "kopi", "gear:perisai_rotan", "gear:udeng", "equip", "supplies", "leave"}));
    // The shield costs 50 and the seat has 40, so the row stays in the menu but is disabled.
    EXPECT_FALSE(offer(resolver.services_for(shopper, Kind::SHOP), "gear:perisai_rotan")->enabled);
}

TEST_F(SettlementTest, RestIsOfferedToTheWoundedOrTiredOncePerSeatTurn) {
    PlayerState& hero = at(5);
    EXPECT_FALSE(offer(resolver.services_for(hero, Kind::TOWN), "rest")->enabled);
    hero.hp = 80;
    EXPECT_TRUE(offer(resolver.services_for(hero, Kind::TOWN), "rest")->enabled);
    resolver.apply_service(hero, "rest");
    EXPECT_EQ(hero.hp, 92);
    EXPECT_TRUE(in_feed("[Heal] Player 1 rests: +12 HP, MP restored (now 92 HP)"));
    // Another town later in the same seat turn.
    at(11);
    // The hero is still wounded at 92 HP, so the refusal comes from the rest already taken this
    // turn, not from its health. Moving to another town does not bring it back.
    EXPECT_FALSE(offer(resolver.services_for(hero, Kind::TOWN), "rest")->enabled);
    // The id is applied although the menu disables it: apply_service must check the rule itself
    // and not rely on the caller.
    resolver.apply_service(hero, "rest");
    EXPECT_EQ(hero.hp, 92);
}

TEST_F(SettlementTest, TheQuestBoardIsFullWithThreeQuestsAndGoneWhereOneWasTaken) {
    PlayerState& hero = at(16);
    for (int node : {1, 6, 9}) hero.take_quest(ready(Quest::slay(5), node));
    // With the progress back at 0 the three quests are carried but not claimable, and the limit
    // counts them just the same.
    for (Quest& quest : hero.quests) quest.progress = 0;
    const std::optional<ServiceOffer> board = offer(resolver.services_for(hero, Kind::TOWN), "quest");
    ASSERT_TRUE(board.has_value());
    EXPECT_FALSE(board->enabled);
    EXPECT_EQ(board->detail, "3 carried");
    // Node 6 is the source of one of the quests, so its row is missing altogether, where a full
    // board only disables it.
    at(6);
    EXPECT_FALSE(offer(resolver.services_for(hero, Kind::TOWN), "quest").has_value());
}

TEST_F(SettlementTest, AnAutomaticVisitClaimsFirstThenRests) {
    PlayerState& hero = at(5);
    hero.hp = 70;
    hero.take_quest(ready(Quest::visit(2), 2));
    // Rest is open too at 70 HP, but claiming goes first. Once the claim is made, nothing is ready
    // any more and the next choice moves on to rest.
    EXPECT_EQ(resolver.auto_choose_service(hero, Kind::TOWN), "claim");
    resolver.apply_service(hero, "claim");
    EXPECT_EQ(resolver.auto_choose_service(hero, Kind::TOWN), "rest");
}

TEST_F(SettlementTest, ABotBuysTheUpgradeItCanAffordAndLeaves) {
    PlayerState& bot = at(3);
    bot.gold = 60;
    bot.bag.push_back("udeng");
    bot.equip(PlayerState::AVATAR_KEY, "udeng");
    EXPECT_EQ(resolver.auto_choose_service(bot, Kind::SHOP), "gear:perisai_rotan");
    // With the last argument false gear is passed over, and the choice falls to supplies, which 60
    // gold also covers.
    EXPECT_EQ(resolver.auto_choose_service(bot, Kind::SHOP, false), "supplies");
    EXPECT_TRUE(land(0, 3));
    // The landing buys the shield, 60 - 50 = 10. Supplies cost 25, so the visit ends there and the
    // next choice is to leave.
    EXPECT_EQ(bot.gold, 10);
    EXPECT_EQ(bot.worn_by(PlayerState::AVATAR_KEY).at("shield"), "perisai_rotan");
    EXPECT_EQ(resolver.auto_choose_service(bot, Kind::SHOP), "leave");
}

TEST_F(SettlementTest, AnAutomaticVisitMakesAtMostFourChoices) {
    PlayerState& rich = at(3);
    rich.gold = 1000;
    EXPECT_TRUE(land(0, 3));
    // Two pieces, then supplies twice: the third purchase of supplies never comes.
    EXPECT_EQ(rich.restocks, 2);
    // The shield costs 50, the udeng 35 and each restock 25, so 1000 gold becomes 865.
    EXPECT_EQ(rich.gold, 1000 - 50 - 35 - 2 * EncounterResolver::RESTOCK_PRICE);
    // The seat would still choose supplies at two restocks, which shows that the limit on choices
    // ended the visit and not a lack of wishes. Only at AUTO_RESTOCKS does the choice itself turn
    // to leaving.
    EXPECT_EQ(resolver.auto_choose_service(rich, Kind::SHOP), "supplies");
    rich.restocks = EncounterResolver::AUTO_RESTOCKS;
    EXPECT_EQ(resolver.auto_choose_service(rich, Kind::SHOP), "leave");
}

TEST_F(SettlementTest, GearThatEveryMemberWearsAsWellIsNotOffered) {
    PlayerState& hero = at(3);
    hero.gold = 500;
    hero.bag = {"perisai_kayu", "udeng"};
    hero.equip(PlayerState::AVATAR_KEY, "perisai_kayu");
    hero.equip(PlayerState::AVATAR_KEY, "udeng");
    // The seat has no companions, so what the hero wears decides alone. The wooden shield counts
    // as at least as good as the rattan one, and 500 gold rules out price as the reason.
    EXPECT_FALSE(offer(resolver.services_for(hero, Kind::SHOP), "gear:perisai_rotan").has_value());
    EXPECT_FALSE(offer(resolver.services_for(hero, Kind::SHOP), "gear:udeng").has_value());
}

TEST_F(SettlementTest, BoughtGearGoesToTheMemberWhoWearsLeastOrToTheOneNamed) {
    PlayerState& hero = at(5);
    hero.set_party({"gatotkaca"});
    hero.gold = 500;
    // Nobody wears armour: the hero comes first.
    EXPECT_TRUE(resolver.buy_gear_for(hero, "baju_jalan"));
    EXPECT_EQ(hero.worn_by(PlayerState::AVATAR_KEY).at("armour"), "baju_jalan");
    EXPECT_TRUE(in_feed("[Gear] Player 1 wears GEAR_BAJU_JALAN"));
    // The member wears none, so the better piece goes to it.
    EXPECT_TRUE(resolver.buy_gear_for(hero, "baju_lurik"));
    EXPECT_EQ(hero.worn_by("gatotkaca").at("armour"), "baju_lurik");
    EXPECT_TRUE(in_feed("[Gear] Gatotkaca wears Lurik"));
    EXPECT_TRUE(hero.bag.empty());
    // Named for the hero, the shirt it wore stays in the bag.
    EXPECT_TRUE(resolver.buy_gear_for(hero, "baju_lurik", PlayerState::AVATAR_KEY));
    EXPECT_EQ(hero.bag, std::vector<std::string>{"baju_jalan"});
    // Both members wear the lurik by now, so the cheaper shirt improves nobody and the purchase is
    // refused before any gold is spent.
    EXPECT_FALSE(resolver.buy_gear_for(hero, "baju_jalan"));  // nobody gains from it
    hero.gold = 0;
    // Leather ranks above the lurik, as the next test shows, so only the empty purse can refuse
    // it. A refused purchase must leave the bag as it was.
    EXPECT_FALSE(resolver.buy_gear_for(hero, "rompi_kulit"));
    EXPECT_EQ(hero.bag, std::vector<std::string>{"baju_jalan"});
}

TEST_F(SettlementTest, HandingDownGivesTheBagsBestPiecesToThoseWhoWearLess) {
    PlayerState& hero = at(5);
    hero.set_party({"gatotkaca", "timun_mas"});
    // The bag is not in order of quality, so the result cannot come from handing pieces out as
    // they lie. The best piece goes to the hero and the others follow in party order.
    hero.bag = {"baju_jalan", "rompi_kulit", "baju_lurik"};
    resolver.hand_down(hero);
    EXPECT_EQ(hero.worn_by(PlayerState::AVATAR_KEY).at("armour"), "rompi_kulit");
    EXPECT_EQ(hero.worn_by("gatotkaca").at("armour"), "baju_lurik");
    EXPECT_EQ(hero.worn_by("timun_mas").at("armour"), "baju_jalan");
    EXPECT_TRUE(hero.bag.empty());
}

TEST_F(SettlementTest, ClaimingReadyQuestsPaysExperienceForEachAndTheirGoldTogether) {
    PlayerState& hero = at(5);
    hero.take_quest(ready(Quest::visit(2), 2));
    hero.take_quest(ready(Quest::slay(2), 6));
    // This quest has no progress, so the claim must pass it over and leave it as the only one
    // carried.
    hero.take_quest(Quest::slay(3));
    resolver.apply_service(hero, "claim");
    // Experience is paid quest by quest, 45 and then 90 of 100, while the gold is summed and paid
    // last in a single line: 55 for the visit and 70 for the two fights make 125.
    EXPECT_EQ(feed, (std::vector<std::string>{"[Job] Player 1 finishes a Quest: Travel to Kalimantan",
                                              "[Level] Player 1 +45 EXP (45/100)",
                                              "[Job] Player 1 finishes a Quest: Win 2 fights",
                                              "[Level] Player 1 +45 EXP (90/100)", "[Coins] Player 1 +125 (now 125)"}));
    EXPECT_EQ(hero.quests.size(), 1u);
    EXPECT_TRUE(played("quest_done"));
    feed.clear();
    resolver.apply_service(hero, "claim");
    EXPECT_TRUE(feed.empty());
}

TEST_F(SettlementTest, EachNodeOffersItsOwnQuestFirstThenTheOtherKinds) {
    struct Case {
        int node;
        std::int64_t gold;
        Quest::Kind first;
        std::int64_t goal, reward;
        int island;  // of a visit offer
    };
    using K = Quest::Kind;
    for (const Case& c : {Case{11, 40, K::PROSPER, 160, 38, -1}, Case{2, 0, K::VISIT, 1, 55, BoardMaps::JAVA},
                          Case{20, 0, K::VISIT, 1, 55, BoardMaps::SUMATRA}, Case{26, 0, K::SLAY, 4, 130, -1},
                          Case{6, 0, K::VISIT, 1, 55, BoardMaps::SUMATRA}, Case{19, 0, K::SLAY, 2, 70, -1},
                          Case{8, 10, K::PROSPER, 160, 45, -1}}) {
        PlayerState& hero = at(c.node);
        // A prosper goal is built on the gold in hand: 40 + 120 and 10 + 150 both ask for 160,
        // with different rewards. The gold must therefore be set before the offers are made.
        hero.gold = c.gold;
        std::vector<Quest> offers = resolver.quest_offers(hero);
        ASSERT_EQ(offers.size(), 3u) << c.node;
        EXPECT_EQ(offers[0].kind, c.first) << c.node;
        EXPECT_EQ(offers[0].goal, c.goal) << c.node;
        EXPECT_EQ(offers[0].reward, c.reward) << c.node;
        if (c.island >= 0) {
            EXPECT_EQ(offers[0].island_id, c.island) << c.node;
        }
        std::vector<K> kinds;
        for (const Quest& quest : offers) {
            kinds.push_back(quest.kind);
            EXPECT_EQ(quest.source_node, c.node);
        }
        // Behind the node's own kind the others keep the fixed order visit, slay, prosper. Node 26
        // starts with slay, so visit and prosper follow.
        std::vector<K> others;
        for (K kind : {K::VISIT, K::SLAY, K::PROSPER})
            if (kind != c.first) others.push_back(kind);
        EXPECT_EQ(std::vector<K>(kinds.begin() + 1, kinds.end()), others) << c.node;
    }
}

TEST_F(SettlementTest, AQuestIsTakenOncePerNodeAndAtMostThreeAtATime) {
    PlayerState& hero = at(11);
    hero.gold = 40;
    ASSERT_TRUE(resolver.forest_offer(hero).has_value());
    resolver.apply_service(hero, "quest");
    EXPECT_TRUE(in_feed("[Job] Player 1 takes a Quest on Kalimantan: Hold 160 gold"));
    EXPECT_TRUE(played("quest_taken"));
    // quest_offers still lists quests for a node that has given one. The refusal lies in take_job,
    // and forest_offer answers with nothing.
    EXPECT_FALSE(resolver.take_job(hero, resolver.quest_offers(hero).front()));
    EXPECT_FALSE(resolver.forest_offer(hero).has_value());
    // Claimed or not, a node gives one quest a match.
    hero.quests.front().claimed = true;
    hero.clear_claimed();
    EXPECT_FALSE(resolver.take_job(hero, resolver.quest_offers(hero).front()));

    // The claimed quest is gone from the list, so there is room for exactly three more. Node 19
    // has given nothing yet, and its offer is missing only because the seat is full.
    for (int node : {1, 6, 9}) EXPECT_TRUE(resolver.take_job(at(node), resolver.forest_offer(at(node))));
    EXPECT_FALSE(resolver.forest_offer(at(19)).has_value());
    EXPECT_FALSE(resolver.take_job(hero, std::nullopt));
}

TEST_F(SettlementTest, KopiAndSuppliesCostTheirPrice) {
    PlayerState& hero = at(3);
    hero.gold = 40;
    resolver.apply_service(hero, "kopi");  // full mana: nothing
    EXPECT_EQ(hero.gold, 40);
    hero.mp = 3;
    hero.member_mp.set("gatotkaca", 2);
    resolver.apply_service(hero, "kopi");
    EXPECT_EQ(hero.gold, 25);
    EXPECT_EQ(hero.mp, hero.max_mp);
    // Companions' mana is kept apart from the hero's, and one cup restores the whole party by
    // dropping those entries.
    EXPECT_TRUE(hero.member_mp.empty());
    EXPECT_TRUE(in_feed("[Shop] Player 1 drinks kopi for 15 gold - MP restored"));
    resolver.apply_service(hero, "supplies");
    EXPECT_EQ(hero.gold, 0);
    EXPECT_EQ(hero.restocks, 1);
    EXPECT_TRUE(in_feed("[Shop] Player 1 buys supplies for 25 (stock 1)"));
    // No gold is left after 40 - 15 - 25, so this changes nothing. Like the full-mana kopi and the
    // ids below, it also writes no line, which the final count of two confirms.
    resolver.apply_service(hero, "supplies");
    EXPECT_EQ(hero.restocks, 1);
    for (const char* idle : {"leave", "equip", "dance"}) resolver.apply_service(hero, idle);
    EXPECT_EQ(feed.size(), 2u);
}

TEST_F(SettlementTest, WearersAreNamedByTheSeatOrTheirCharacter) {
    EXPECT_EQ(EncounterResolver::wearer_name(seat(1), PlayerState::AVATAR_KEY), "Ucok");
    EXPECT_EQ(EncounterResolver::wearer_name(seat(1), "timun_mas"), "Timun Mas");
    // An id without a character is shown as it is, so a name is always returned.
    EXPECT_EQ(EncounterResolver::wearer_name(seat(1), "nobody"), "nobody");
}

TEST_F(SettlementTest, TheQuestGiverSpeaksOfTheTask) {
    EXPECT_EQ(resolver.quest_story(Quest::visit(BoardMaps::JAVA)), "Go to Jawa");
    EXPECT_EQ(resolver.quest_story(Quest::slay(3)), "Beat 3");
    EXPECT_EQ(resolver.quest_story(Quest::prosper(10, 150)), "Earn 160");
}

TEST_F(SettlementTest, TheGearGuideAndStockComeFromTheBoard) {
    EXPECT_EQ(resolver.gear_here(2).size(), 2u);
    // Node 4 is a plain path and sells nothing.
    EXPECT_TRUE(resolver.gear_here(4).empty());
    EXPECT_EQ(resolver.gear_guide().size(), Equipment::SLOTS.size());
    // A resolver that was given no board answers with empty lists instead of failing.
    EncounterResolver& unboarded = fixture.root().add<EncounterResolver>("Unboarded");
    EXPECT_TRUE(unboarded.gear_here(2).empty());
    EXPECT_TRUE(unboarded.gear_guide().empty());
}

}  // namespace
}  // namespace varendali::testing
