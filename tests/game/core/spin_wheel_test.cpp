/*
 * Checks a weighted prize wheel from the random draw to the saved profile. A draw from 1 to 100
 * picks a slot, the slot's prize is paid into the profile, and the returned reward keeps the
 * slot's index even when coins replace the prize. Random generators have fixed seeds, so runs
 * repeat. Tests that need many spins clear free_spin_used first, because a used free spin would be
 * refused.
 */
#include "core/spin_wheel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/item_catalog.h"
#include "core/player_profile.h"
#include "core/skin_catalog.h"
#include "net/backend.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using Reward = SpinWheel::Reward;
using Source = SpinWheel::Source;

// Members are built in the order written, so the data directory and the tree exist before the
// profile, and they are destroyed in reverse.
struct SpinWheelTest : ::testing::Test {
    testing_support::ScopedDataDir data;
    testing_support::TreeFixture fixture;
    PlayerProfile profile;

    void SetUp() override {
        Backend::reset();
        // The path is static state shared between tests, so it is set before the load that
        // follows.
        PlayerProfile::set_save_path(PlayerProfile::SAVE_PATH);
        profile = PlayerProfile::load_or_create();
    }
};

TEST_F(SpinWheelTest, DrawsLandOnTheFirstSlotWhoseRunningWeightReachesThem) {
    // The weights 44, 24, 14, 10, 5 and 3 add up to running totals of 44, 68, 82, 92, 97 and 100.
    // Draw 44 still reaches slot 0 and 45 falls to slot 1; the pairs check both ends of each slot.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1, 0},  {44, 0}, {45, 1}, {68, 1}, {69, 2}, {82, 2},
                                                           {83, 3}, {92, 3}, {93, 4}, {97, 4}, {98, 5}, {100, 5}};
    for (auto [draw, slot] : cases) EXPECT_EQ(SpinWheel::slot_for_draw(draw), slot) << draw;
    EXPECT_EQ(SpinWheel::total_weight(), 100);
}

TEST_F(SpinWheelTest, TheRateTableShowsEachSlotsShare) {
    std::vector<double> percents;
    for (const auto& row : SpinWheel::rate_table()) percents.push_back(row.percent);
    // The weights add up to 100, so each share equals its weight.
    EXPECT_EQ(percents, (std::vector<double>{44.0, 24.0, 14.0, 10.0, 5.0, 3.0}));
}

TEST_F(SpinWheelTest, AnItemPrizeWithoutItemsPaysCoinsAndKeepsItsSegment) {
    engine::Rng rng(5);
    SpinWheel::SpinReward prize{Reward::ITEM, 1, "", 2};
    const std::int64_t coins = profile.coins;
    // With nothing to pick from, pay_item rewrites the prize in place as coins. Index 2 has to
    // stay, as it names the segment the wheel landed on.
    SpinWheel::pay_item(profile, {}, rng, prize);
    EXPECT_EQ(prize, (SpinWheel::SpinReward{Reward::COINS, SpinWheel::NO_ITEM_COINS, "", 2}));
    EXPECT_EQ(profile.coins, coins + SpinWheel::NO_ITEM_COINS);

    SpinWheel::SpinReward item{Reward::ITEM, 1, "", 2};
    // With one item in the list the pick is certain, whatever the generator gives.
    SpinWheel::pay_item(profile, {"jamu"}, rng, item);
    EXPECT_EQ(item.id, "jamu");
    EXPECT_EQ(profile.item_count("jamu"), 1);
}

TEST_F(SpinWheelTest, ManyDrawsFollowTheOdds) {
    engine::Rng rng(20260914);
    std::array<int, 6> landed{};
    const int draws = 200000;
    for (int i = 0; i < draws; ++i)
        ++landed[static_cast<std::size_t>(SpinWheel::slot_for_draw(rng.randi_range(1, SpinWheel::total_weight())))];
    for (std::size_t slot = 0; slot < SpinWheel::TABLE.size(); ++slot) {
        double expected = draws * SpinWheel::TABLE[slot].weight / 100.0;
        // The allowed error grows with the root of the expected count: slot 5 expects 6000 hits
        // and may be off by about 387. Dividing by 100 relies on the weights adding up to that.
        EXPECT_NEAR(landed[slot], expected, 5 * std::sqrt(expected)) << slot;
    }
}

TEST_F(SpinWheelTest, ASpinLandsWhereItsDrawFromTheGeneratorSays) {
    engine::Rng spun(77);
    // Same seed, so this generator repeats the numbers the wheel uses. It must consume exactly as
    // many per spin, or every later comparison would be out of step.
    engine::Rng mirror(77);
    for (int i = 0; i < 200; ++i) {
        profile.free_spin_used = false;
        auto reward = SpinWheel::spin(profile, Source::FREE, spun);
        ASSERT_TRUE(reward);
        std::int64_t slot = SpinWheel::slot_for_draw(mirror.randi_range(1, 100));
        EXPECT_EQ(reward->index, slot);
        // Item and skin prizes take one more number for their pick.
        if (!reward->id.empty()) mirror.next_u64();
    }
}

TEST_F(SpinWheelTest, EachWayToPayHasItsOwnLimit) {
    engine::Rng rng(1);
    profile.diamonds = 30;
    EXPECT_TRUE(SpinWheel::can_spin(profile, Source::FREE));
    ASSERT_TRUE(SpinWheel::spin(profile, Source::FREE, rng));
    EXPECT_FALSE(SpinWheel::spin(profile, Source::FREE, rng));
    ASSERT_TRUE(SpinWheel::spin(profile, Source::AD, rng));
    EXPECT_FALSE(SpinWheel::spin(profile, Source::AD, rng));
    // Read only now because the free and ad spins may themselves have won diamonds.
    std::int64_t before = profile.diamonds;
    auto reward = SpinWheel::spin(profile, Source::DIAMONDS, rng);
    ASSERT_TRUE(reward);
    // The paid spin may win diamonds too, so the prize is added back before checking that exactly
    // 30 were charged.
    std::int64_t won = reward->reward == Reward::DIAMONDS ? reward->amount : 0;
    EXPECT_EQ(profile.diamonds, before - 30 + won);
    profile.diamonds = 29;
    EXPECT_FALSE(SpinWheel::spin(profile, Source::DIAMONDS, rng));
    EXPECT_EQ(profile.diamonds, 29);
    // A value outside the named sources is refused.
    EXPECT_FALSE(SpinWheel::can_spin(profile, static_cast<Source>(7)));
    fixture.clock.set_local_date({2030, 1, 2});
    // Moving the clock is not enough by itself; this call gives back the free and the ad spin.
    profile.roll_over_day(false);
    EXPECT_TRUE(SpinWheel::can_spin(profile, Source::FREE));
    EXPECT_TRUE(SpinWheel::can_spin(profile, Source::AD));
}

TEST_F(SpinWheelTest, PrizesArePaidIntoTheProfileAndSaved) {
    engine::Rng rng(99);
    for (int i = 0; i < 300; ++i) {
        profile.free_spin_used = false;
        // A full copy taken before the spin, so each branch can compare against the earlier
        // balance or ownership.
        PlayerProfile before = profile;
        auto reward = SpinWheel::spin(profile, Source::FREE, rng);
        ASSERT_TRUE(reward);
        const auto& slot = SpinWheel::TABLE[static_cast<std::size_t>(reward->index)];
        switch (reward->reward) {
            case Reward::COINS:
                EXPECT_EQ(profile.coins, before.coins + reward->amount);
                // Coins may also come from the skin slot, which pays them once no skin is left to
                // win. An item slot paying coins would fail here.
                EXPECT_TRUE(slot.reward == Reward::COINS || slot.reward == Reward::SKIN);
                break;
            case Reward::DIAMONDS: EXPECT_EQ(profile.diamonds, before.diamonds + reward->amount); break;
            case Reward::ITEM:
                EXPECT_FALSE(ItemCatalog::get_item(reward->id).empty());
                EXPECT_EQ(profile.item_count(reward->id), before.item_count(reward->id) + 1);
                break;
            case Reward::SKIN:
                EXPECT_FALSE(before.owns_skin(reward->id));
                EXPECT_TRUE(profile.owns_skin(reward->id));
                // A won skin is owned but not put on.
                EXPECT_TRUE(profile.equipped_skins.empty());
                break;
        }
        EXPECT_TRUE(profile.pending_sync);
    }
    // Loading again shows that the spins themselves wrote the profile, as the test never saves it.
    EXPECT_EQ(PlayerProfile::load_or_create().coins, profile.coins);
}

TEST_F(SpinWheelTest, WithEverySkinOwnedTheSkinSlotPays300Coins) {
    for (const std::string& id : SkinCatalog::ids()) profile.unlock_skin(id);
    engine::Rng rng(3);
    int skin_slots = 0;
    for (int i = 0; i < 400; ++i) {
        profile.free_spin_used = false;
        std::int64_t coins = profile.coins;
        auto reward = SpinWheel::spin(profile, Source::FREE, rng);
        ASSERT_TRUE(reward);
        // Index 5 is the skin slot with weight 3, so 400 spins should reach it about 12 times.
        if (reward->index != 5) continue;
        ++skin_slots;
        EXPECT_EQ(*reward, (SpinWheel::SpinReward{Reward::COINS, 300, "", 5}));
        EXPECT_EQ(profile.coins, coins + 300);
    }
    // Without this the test would also pass if no spin had reached the slot.
    EXPECT_GT(skin_slots, 0);
}

TEST_F(SpinWheelTest, SkinNamesAndCharactersComeFromTheCatalog) {
    EXPECT_EQ(SpinWheel::SKINS(), SkinCatalog::ids());
    EXPECT_EQ(SpinWheel::skin_character("modern_timun_mas"), "timun_mas");
    EXPECT_EQ(SpinWheel::skin_character("summer_hat"), "");
    EXPECT_EQ(SpinWheel::skin_name("summer_hat"), "Summer Hat");
}

}  // namespace
}  // namespace varendali
