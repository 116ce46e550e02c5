/*
 * Exercises a player's state through its public fields and methods: items and loadout, coins and
 * diamonds, skins, the party, daily limits and ranked seasons. Each test builds its own profile,
 * changes it, then reads back both the return values and the fields, because a refused call has to
 * leave the fields as they were. The table tests build a new profile per case, so no case depends
 * on the one before. Season tests that pass no season number need a TreeFixture, whose clock
 * supplies the date.
 */
#include "core/player_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/item_catalog.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using Loadout = OrderedMap<std::string, std::int64_t>;

TEST(PlayerProfile, ItemsConsumedToZeroStayListed) {
    PlayerProfile profile;
    profile.add_item("jamu", 2);
    // Leaving out the count adds one, so 2 + 1 gives the 3 that are then used up.
    profile.add_item("jamu");
    EXPECT_EQ(profile.item_count("jamu"), 3);
    EXPECT_TRUE(profile.consume_item("jamu", 3));
    EXPECT_EQ(profile.item_count("jamu"), 0);
    // The entry survives at count 0, so an entry in items does not mean the item is owned;
    // item_count has to be asked.
    EXPECT_TRUE(profile.items.contains("jamu"));
    EXPECT_FALSE(profile.consume_item("jamu"));
    EXPECT_EQ(profile.item_count("bedil"), 0);
}

TEST(PlayerProfile, ConsumingANegativeCountHandsNothingOut) {
    PlayerProfile profile;
    profile.add_item("keris", 1);
    // Subtracting -4 unchecked would raise the count from 1 to 5, so the call is refused.
    EXPECT_FALSE(profile.consume_item("keris", -4));
    EXPECT_EQ(profile.item_count("keris"), 1);
}

TEST(PlayerProfile, TheLoadoutCountStaysWithinTheCapAndWhatIsOwned) {
    struct Case {
        const char* label;
        std::int64_t owned;
        std::optional<std::int64_t> stored;
        std::int64_t expected;
    };
    // The result is the smallest of the cap of 3, the count owned and the stored choice if there
    // is one, with a floor of 0. Owning 1 with 2 stored gives 1. A missing choice differs from a
    // stored 0: with 5 owned the first gives 3, the second 0.
    const Case cases[] = {
        {"no choice gives the per-match cap", 5, std::nullopt, 3},
        {"no choice and few owned gives what is owned", 2, std::nullopt, 2},
        {"a choice above what is owned gives what is owned", 1, 2, 1},
        {"a choice of 0 stays 0", 5, 0, 0},
        {"a negative stored choice reads as 0", 5, -3, 0},
        {"nothing owned gives 0", 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        PlayerProfile profile;
        profile.add_item("jamu", c.owned);
        // Writes the map directly, because set_loadout_count stores a negative count as 0 and the
        // floor applied on reading would go untested.
        if (c.stored) profile.loadout_choice.set("jamu", *c.stored);
        EXPECT_EQ(profile.loadout_count("jamu"), c.expected) << c.label;
    }
}

TEST(PlayerProfile, AStoredChoiceKeepsItsValueWhenFewerAreOwned) {
    PlayerProfile profile;
    profile.add_item("bedil", 1);
    profile.set_loadout_count("bedil", 2);
    // Ownership limits the count only when it is read. The stored 2 remains, so it takes effect
    // again once a second bedil is owned.
    EXPECT_EQ(profile.loadout_count("bedil"), 1);
    EXPECT_EQ(profile.loadout_choice.get("bedil"), 2);
}

TEST(PlayerProfile, ChoicesAreCappedAtThePerMatchLimitOnly) {
    PlayerProfile profile;
    profile.set_loadout_count("jamu", 9);
    profile.set_loadout_count("azimat", -2);
    profile.set_loadout_count("golok", 1);
    // 9 is cut to 3 and -2 is raised to 0 although the profile was given none of these items. For
    // golok no entry is made.
    EXPECT_EQ(profile.loadout_choice.get("jamu"), 3);
    EXPECT_EQ(profile.loadout_choice.get("azimat"), 0);
    EXPECT_FALSE(profile.loadout_choice.contains("golok"));
}

TEST(PlayerProfile, TheMatchLoadoutFollowsCatalogOrderAndSkipsZeros) {
    PlayerProfile profile;
    profile.add_item("kemenyan", 4);
    profile.add_item("azimat", 1);
    profile.add_item("jamu", 1);
    profile.add_item("keris", 2);
    profile.set_loadout_count("keris", 0);
    // Items went in as kemenyan, azimat, jamu, keris, yet jamu leads. The 4 kemenyan are cut to 2,
    // and keris, owned but chosen as 0, is left out rather than listed with a 0.
    EXPECT_EQ(profile.loadout_for_match(), (Loadout{{"jamu", 1}, {"azimat", 1}, {"kemenyan", 2}}));
}

}  // namespace
}  // namespace varendali

namespace varendali {
namespace {

TEST(PlayerProfile, ANewProfileOwnsTheStartersAsItsParty) {
    PlayerProfile profile;
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(profile.diamonds, 0);
    EXPECT_EQ(profile.unlocked_members, (std::vector<std::string>{"gatotkaca", "timun_mas"}));
    EXPECT_EQ(profile.party, (std::vector<std::string>{"gatotkaca", "timun_mas"}));
    EXPECT_EQ(profile.match_party(), profile.party);
    EXPECT_EQ(profile.last_daily_reset, "");
}

TEST(PlayerProfile, SpendingMoreThanIsHeldOrANegativeAmountChangesNothing) {
    PlayerProfile profile;
    profile.diamonds = 20;
    // 251 is one more than a new profile holds, while the later 250 is the exact balance and may
    // be spent down to 0. Subtracting a negative amount would add money, hence the refusals of -10
    // and -1.
    EXPECT_FALSE(profile.spend_coins(251));
    EXPECT_FALSE(profile.spend_coins(-10));
    EXPECT_FALSE(profile.spend_diamonds(21));
    EXPECT_FALSE(profile.spend_diamonds(-1));
    EXPECT_EQ(profile.coins, 250);
    EXPECT_EQ(profile.diamonds, 20);
    EXPECT_TRUE(profile.spend_coins(250));
    EXPECT_EQ(profile.coins, 0);
    // award_match returns what it pays, 120 for a win and 40 otherwise, so the balance goes 0,
    // 120, 160.
    EXPECT_EQ(profile.award_match(true), 120);
    EXPECT_EQ(profile.award_match(false), 40);
    EXPECT_EQ(profile.coins, 160);
}

TEST(PlayerProfile, AddingToAHugeCountSaturatesInsteadOfWrapping) {
    PlayerProfile profile;
    // Starting 10 below the maximum, the 120 coins of a win overshoot it by 110. Signed overflow
    // is undefined in C++, so the limit has to be applied before the addition, not checked
    // afterwards.
    profile.coins = std::numeric_limits<std::int64_t>::max() - 10;
    profile.award_match(true);
    EXPECT_EQ(profile.coins, std::numeric_limits<std::int64_t>::max());
    profile.add_item("jamu", std::numeric_limits<std::int64_t>::max());
    profile.add_item("jamu", 5);
    EXPECT_EQ(profile.item_count("jamu"), std::numeric_limits<std::int64_t>::max());
}

TEST(PlayerProfile, SkinsAreBoughtOnceAndWornOnlyByTheirOwnCharacter) {
    PlayerProfile profile;
    profile.diamonds = 400;
    EXPECT_FALSE(profile.buy_skin("summer_hat"));
    EXPECT_TRUE(profile.buy_skin("modern_gatotkaca"));
    EXPECT_EQ(profile.diamonds, 50);
    // The first purchase left 400 - 350 = 50 diamonds; a repeat is refused without a second
    // charge.
    EXPECT_FALSE(profile.buy_skin("modern_gatotkaca"));
    EXPECT_EQ(profile.diamonds, 50);
    EXPECT_FALSE(profile.buy_skin("modern_timun_mas"));  // 350 > 50
    EXPECT_EQ(profile.unlocked_skins, (std::vector<std::string>{"modern_gatotkaca"}));

    EXPECT_FALSE(profile.equip_skin("timun_mas", "modern_gatotkaca"));
    EXPECT_FALSE(profile.equip_skin("timun_mas", "modern_timun_mas"));  // not owned
    EXPECT_FALSE(profile.equip_skin("gatotkaca", "summer_hat"));
    // The three refusals have different reasons, namely another character's skin, a skin not owned
    // and an unknown skin, and none may leave an entry behind.
    EXPECT_TRUE(profile.equipped_skins.empty());
    EXPECT_TRUE(profile.equip_skin("gatotkaca", "modern_gatotkaca"));
    EXPECT_EQ(profile.model_for("gatotkaca"), "skin_gatotkaca_modern");
    EXPECT_EQ(profile.model_for("timun_mas"), "timun_mas");
    // An empty skin id takes the skin off and counts as success.
    EXPECT_TRUE(profile.equip_skin("gatotkaca", ""));
    EXPECT_EQ(profile.model_for("gatotkaca"), "gatotkaca");
}

TEST(PlayerProfile, SetPartyKeepsTwoOwnedKnownCharactersInOrder) {
    struct Case {
        const char* label;
        std::vector<std::string> ids;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three owned keep the first two",
         {"nyi_roro_kidul", "gatotkaca", "timun_mas"},
         {"nyi_roro_kidul", "gatotkaca"}},
        {"one not owned is dropped", {"malin_kundang", "timun_mas"}, {"timun_mas"}},
        {"one the roster does not know is dropped", {"ghost", "gatotkaca"}, {"gatotkaca"}},
        {"a repeat is taken once", {"timun_mas", "timun_mas", "gatotkaca"}, {"timun_mas", "gatotkaca"}},
        {"an empty list stays empty", {}, {}},
    };
    for (const Case& c : cases) {
        PlayerProfile profile;
        profile.unlock_member("nyi_roro_kidul");
        // Even after this call set_party drops ghost.
        profile.unlock_member("ghost");
        profile.set_party(c.ids);
        EXPECT_EQ(profile.party, c.expected) << c.label;
    }
}

TEST(PlayerProfile, TogglingThePartyRemovesMembersAndRefusesAThirdOne) {
    PlayerProfile profile;
    profile.unlock_member("nyi_roro_kidul");
    // The return value tells whether the character is in the party afterwards, not whether
    // anything changed: the refused third member and the removed gatotkaca both give false.
    EXPECT_FALSE(profile.toggle_party("nyi_roro_kidul"));  // the party is full
    EXPECT_EQ(profile.party.size(), 2u);
    EXPECT_FALSE(profile.toggle_party("gatotkaca"));  // a member is removed
    EXPECT_FALSE(profile.in_party("gatotkaca"));
    EXPECT_FALSE(profile.toggle_party("malin_kundang"));  // not owned
    EXPECT_TRUE(profile.toggle_party("nyi_roro_kidul"));
    // Removing gatotkaca moved timun_mas to the front, and the newcomer is appended behind it.
    EXPECT_EQ(profile.party, (std::vector<std::string>{"timun_mas", "nyi_roro_kidul"}));
}

TEST(PlayerProfile, TheDailyQuestPaysOnceAfterThreeMatches) {
    PlayerProfile profile;
    profile.record_match_played();
    profile.record_match_played();
    EXPECT_FALSE(profile.claim_daily_quest());
    profile.record_match_played();
    profile.record_match_played();
    // Four matches were recorded, but progress stops at the goal of 3.
    EXPECT_EQ(profile.daily_quest_progress(), 3);
    EXPECT_TRUE(profile.daily_quest_ready());
    EXPECT_TRUE(profile.claim_daily_quest());
    EXPECT_FALSE(profile.claim_daily_quest());
    // 250 starting coins have grown by 150 and the diamonds by 10; a second payout would show
    // here.
    EXPECT_EQ(profile.coins, 400);
    EXPECT_EQ(profile.diamonds, 10);
}

TEST(PlayerProfile, AdItemsRunOutAfterThreeADay) {
    PlayerProfile profile;
    engine::Rng rng(7);
    std::vector<std::string> granted;
    for (int i = 0; i < 4; ++i) granted.push_back(profile.grant_ad_item(&rng));
    EXPECT_EQ(granted[3], "");
    std::int64_t total = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ItemCatalog::get_item(granted[i]).empty()) << granted[i];
        total += 1;
    }
    std::int64_t owned = 0;
    // Summing the counts stays right even if two draws give the same item, where counting entries
    // would fall short.
    for (const auto& [id, count] : profile.items) owned += count;
    EXPECT_EQ(owned, total);
    EXPECT_EQ(profile.ad_items_left(), 0);
}

TEST(PlayerProfile, TheFirstSeasonKeepsStarsAndLaterOnesSoftReset) {
    PlayerProfile profile;
    profile.rank_stars = 40;
    profile.rank_streak = 4;
    // This first rollover records the season and raises rank_best to 40, but leaves stars and
    // streak alone.
    EXPECT_TRUE(profile.roll_over_season(1));
    EXPECT_EQ(profile.rank_stars, 40);
    EXPECT_EQ(profile.rank_streak, 4);
    EXPECT_EQ(profile.rank_best, 40);
    EXPECT_FALSE(profile.roll_over_season(1));
    EXPECT_TRUE(profile.roll_over_season(3));
    // Going from season 1 to 3 applies one soft reset: 40 is a Grandmaster total, which lands on
    // 17. The best starts again from there too.
    EXPECT_EQ(profile.rank_stars, 17);
    EXPECT_EQ(profile.rank_streak, 0);
    EXPECT_EQ(profile.rank_best, 17);
}

TEST(PlayerProfile, AClockMovedBackNeverResetsASeasonTwice) {
    testing_support::TreeFixture fixture;
    PlayerProfile profile;
    profile.rank_stars = 90;
    fixture.clock.set_local_date({2026, 11, 23});  // season 2
    profile.rank_season = 1;
    EXPECT_TRUE(profile.roll_over_season());
    EXPECT_EQ(profile.rank_stars, 47);
    fixture.clock.set_local_date({2026, 11, 1});  // back into season 1
    // The stored season is 2 and an earlier one is ignored. If any difference counted as a new
    // season, moving back and forward would cut the 47 stars again.
    EXPECT_FALSE(profile.roll_over_season());
    fixture.clock.set_local_date({2026, 11, 24});  // forward into season 2 again
    EXPECT_FALSE(profile.roll_over_season());
    EXPECT_EQ(profile.rank_stars, 47);
    EXPECT_EQ(profile.rank_season, 2);
}

TEST(PlayerProfile, ARankedMatchInANewSeasonReportsTheStandingAfterTheReset) {
    testing_support::TreeFixture fixture;
    fixture.clock.set_local_date({2026, 11, 23});
    PlayerProfile profile;
    profile.rank_stars = 62;  // Epic V
    profile.rank_season = 1;
    auto result = profile.record_ranked(1, 4);
    // The season rolls over before the match is counted, so 62 becomes 29 and the win makes it 30.
    // Taking the earlier standing from 62 would make a win look like a loss of 32 stars.
    EXPECT_EQ(result.before.label, "Master II");
    EXPECT_EQ(result.delta, 1);
    EXPECT_EQ(RankLadder::total_of(result.after), 30);
    EXPECT_EQ(profile.rank_best, 30);
    result = profile.record_ranked(4, 4);
    EXPECT_EQ(result.delta, -1);
    // Last place takes 30 down to 29, while the best keeps its peak.
    EXPECT_EQ(profile.rank_best, 30);
}

}  // namespace
}  // namespace varendali
