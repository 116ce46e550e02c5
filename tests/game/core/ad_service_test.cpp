/*
 * Drives an AdService through a fake plug-in whose init, load and show results the test fires by
 * hand, so the state can be checked between two events. The path runs from initialising to
 * loading, showing, earning and dismissing, and then to a fresh load. The fixture records the
 * service's signals, while Services shows what a global caller would see. Freeing, reloading after
 * an ad and the retry delay are checked after advancing the tree.
 */
#include "core/ad_service.h"

#include <gtest/gtest.h>

#include "core/player_profile.h"
#include "core/services.h"
#include "support/fake_ad_plugin.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using testing_support::FakeAdPlugin;

struct AdServiceTest : ::testing::Test {
    testing_support::TreeFixture fixture;
    FakeAdPlugin* plugin = nullptr;
    AdService* ads = nullptr;
    std::vector<std::string> failures;
    std::vector<bool> availability;
    int granted = 0;

    void start(bool available = true) {
        auto fake = std::make_unique<FakeAdPlugin>(available);
        // The raw pointer is taken before the move, since the service then owns the plug-in; it
        // must not be used once the service has been freed.
        plugin = fake.get();
        ads = &fixture.root().add<AdService>(std::move(fake));
        ads->ad_failed().connect([this](std::string reason) { failures.push_back(reason); });
        ads->availability_changed().connect([this](bool now) { availability.push_back(now); });
        ads->reward_granted().connect([this](std::int64_t) { ++granted; });
    }
    void loaded() {
        start();
        plugin->finish_init();
        plugin->load_succeeds();
    }
};

TEST_F(AdServiceTest, WithoutTheServiceNothingIsEverAvailable) {
    testing_support::LogCapture log;
    start(false);
    EXPECT_FALSE(ads->is_enabled());
    EXPECT_EQ(log.warnings(), 1u);
    ads->load_rewarded();
    EXPECT_TRUE(plugin->load_units.empty());
    EXPECT_FALSE(ads->show_rewarded());
    EXPECT_EQ(failures, (std::vector<std::string>{"unavailable"}));
    // The node is registered even while disabled, so a non-null pointer does not mean an ad can be
    // shown; ads_ready() answers that.
    EXPECT_EQ(Services::ads(), ads);
    EXPECT_FALSE(Services::ads_ready());
}

TEST_F(AdServiceTest, NoAdsNodeMeansNoAds) {
    EXPECT_EQ(Services::ads(), nullptr);
    EXPECT_FALSE(Services::ads_ready());
}

TEST_F(AdServiceTest, AnAdLoadsAfterInitialisingWithTheBuildsUnit) {
    start();
    EXPECT_TRUE(plugin->load_units.empty());
    plugin->finish_init();
    ASSERT_EQ(plugin->load_units.size(), 1u);
    EXPECT_EQ(plugin->load_units[0], AdService::unit_id());
    ads->load_rewarded();  // a load is running: no second one
    EXPECT_EQ(plugin->load_units.size(), 1u);
    plugin->load_succeeds();
    EXPECT_TRUE(Services::ads_ready());
    EXPECT_EQ(availability, (std::vector<bool>{true}));
    ads->load_rewarded();  // one is loaded: none more
    EXPECT_EQ(plugin->load_units.size(), 1u);
}

TEST_F(AdServiceTest, AnEarnedRewardPaysOnceWith150) {
    loaded();
    std::vector<std::int64_t> paid;
    EXPECT_TRUE(ads->show_rewarded([&](std::int64_t amount) { paid.push_back(amount); }));
    EXPECT_FALSE(ads->is_available());
    EXPECT_FALSE(ads->show_rewarded());  // nothing loaded while one is on screen
    plugin->earn();
    // The repeated callback must not pay again: one callback payment of 150 and one reward_granted
    // signal are expected.
    plugin->earn();
    plugin->dismiss();
    EXPECT_EQ(paid, (std::vector<std::int64_t>{150}));
    EXPECT_EQ(granted, 1);
    // The old ad is destroyed and the next one requested by the end of this frame, giving two load
    // requests in total.
    fixture.advance(1.0 / 60.0);
    EXPECT_EQ(plugin->destroyed, (std::vector<engine::AdPlugin::AdId>{1}));
    EXPECT_EQ(plugin->load_units.size(), 2u);
}

TEST_F(AdServiceTest, ADismissalOrAFailureBeforeTheRewardPaysNothing) {
    for (bool fail : {false, true}) {
        loaded();
        int paid = 0;
        ASSERT_TRUE(ads->show_rewarded([&](std::int64_t) { ++paid; }));
        if (fail)
            plugin->fail_show();
        else
            plugin->dismiss();
        fixture.advance(1.0 / 60.0);
        plugin->earn();  // too late: the ad is gone
        EXPECT_EQ(paid, 0);
        EXPECT_TRUE(plugin->loading());
        // A failed show reports a reason through ad_failed, while a plain dismissal is no failure
        // and leaves the list empty.
        EXPECT_EQ(failures.empty(), !fail);
        // The next pass adds a new service to the same tree, so the old one goes first, and the
        // frame carries out the queued free.
        ads->queue_free();
        fixture.advance(1.0 / 60.0);
        failures.clear();
        granted = 0;
    }
}

TEST_F(AdServiceTest, AFailedLoadRetriesAfterThirtySecondsAlsoWhilePaused) {
    start();
    plugin->finish_init();
    plugin->load_fails("");
    EXPECT_EQ(failures, (std::vector<std::string>{"failed to load: unknown"}));
    EXPECT_EQ(availability, (std::vector<bool>{false}));
    fixture.tree.set_paused(true);
    // Steps of 0.5 bring the wait to 29.5 seconds with still one request; one more second passes
    // the 30 second mark and the second request appears.
    fixture.advance(29.5, 0.5);
    EXPECT_EQ(plugin->load_units.size(), 1u);
    fixture.advance(1.0, 0.5);
    EXPECT_EQ(plugin->load_units.size(), 2u);
    plugin->load_fails("no fill");
    EXPECT_EQ(failures.back(), "failed to load: no fill");
}

TEST_F(AdServiceTest, RewardsLeftFollowTheProfilesDailyCount) {
    loaded();
    PlayerProfile profile;
    // 9 used leaves 1, which makes the limit 10; 12 used would give -2 but is clamped to 0.
    profile.ad_rewards_used = 9;
    EXPECT_EQ(ads->rewards_left(profile), 1);
    EXPECT_TRUE(ads->can_watch(profile));
    profile.ad_rewards_used = 12;
    EXPECT_EQ(ads->rewards_left(profile), 0);
    EXPECT_FALSE(ads->can_watch(profile));
}

TEST_F(AdServiceTest, CallbacksAfterTheServiceIsFreedAreIgnored) {
    loaded();
    ads->show_rewarded([](std::int64_t) { FAIL() << "paid after the service went"; });
    auto screen = plugin->on_screen;  // the plug-in outlives nothing, but its callbacks might
    ads->queue_free();
    fixture.advance(1.0 / 60.0);
    screen.earned_reward();
    screen.dismissed();
}

}  // namespace
}  // namespace varendali
