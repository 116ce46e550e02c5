/*
 * Checks the prize wheel screen with fixed random seeds and a scripted advertisement plug-in, so
 * that each spin's outcome is known beforehand. A test opens the panel, reseeds its generator for
 * a chosen slot, presses the button of a spin source and then advances time past the turning of
 * the wheel. The prize is paid when the spin starts, while its name and sound are checked after
 * the wheel stops, so the two moments are tested apart. Ad spins take a longer path: the press
 * starts the ad, and the spin follows only when the plug-in reports the reward.
 */
#include "ui/spin_panel.h"

#include "core/ad_service.h"
#include "core/skin_catalog.h"
#include "core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "lobby_panel_fixture.h"
#include "support/fake_ad_plugin.h"
#include "ui/gauge_bar.h"
#include "ui/spin_button.h"
#include "ui/wheel_view.h"

namespace {

using varendali::SpinButton;
using varendali::SpinPanel;
using varendali::SpinWheel;
using varendali::Text;
using Source = SpinWheel::Source;

// A seed whose first draw lands on the slot.
std::uint64_t seed_for(std::int64_t slot) {
    // Seeds are tried from 1 upward with the draw the wheel rules use, a number from 1 to the
    // total weight. The loop has no upper bound, so the slot must be one that a draw can reach;
    // any other value would never return.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Rng rng(seed);
        if (SpinWheel::slot_for_draw(rng.randi_range(1, SpinWheel::total_weight())) == slot) return seed;
    }
}

class SpinScreen : public lobby_panels::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        panel = &root().add<SpinPanel>();
        panel->set_profile(profile);
    }
    void open() {
        panel->open();
        settle();
    }
    SpinButton& button(Source source) { return panel->spin_button(source); }
    // The extra 0.2 seconds carries the clock past the end of the turn, so the stop has been
    // handled before the checks run.
    void land() { advance(varendali::WheelView::SPIN_SECONDS + 0.2); }
    // The advertisement service with one ad loaded, through a scripted plug-in.
    testing_support::FakeAdPlugin& ads_loaded() {
        auto fake = std::make_unique<testing_support::FakeAdPlugin>();
        // The raw pointer is taken before the move, because the service owns the plug-in
        // afterwards. It stays usable only while that service keeps the plug-in alive.
        auto* plugin = fake.get();
        root().add<varendali::AdService>(std::move(fake));
        // Initialisation is reported before the load, the order in which the plug-in's script has
        // to play out for an ad to be ready.
        plugin->finish_init();
        plugin->load_succeeds();
        return *plugin;
    }

    SpinPanel* panel = nullptr;
};

TEST_F(SpinScreen, TheButtonsFollowWhatTheRulesAndTheAdServiceAllow) {
    struct Case {
        const char* about;
        bool free_used;
        std::int64_t ad_spins, diamonds;
        bool with_ad;
        const char *free_detail, *ad_detail, *diamond_detail;
        bool free_on, ad_on;
    };
    // The diamond counts sit on both sides of the price: 30 pays for a spin, 29 does not. The last
    // row also shows that a used-up ad spin outranks a loaded ad, since its text speaks of
    // tomorrow although an ad is ready.
    const Case cases[] = {
        {"a new day, no ad", false, 0, 0, false, "SPIN_FREE_DETAIL", "SPIN_AD_NOT_READY", "SPIN_NO_DIAMONDS", true,
         false},
        {"an ad ready", false, 0, 30, true, "SPIN_FREE_DETAIL", "SPIN_AD_DETAIL", "SPIN_DIAMONDS_DETAIL", true, true},
        {"both daily spins used", true, 1, 29, true, "SPIN_TOMORROW", "SPIN_TOMORROW", "SPIN_NO_DIAMONDS", false,
         false},
    };
    for (const Case& c : cases) {
        if (c.with_ad) ads_loaded();
        profile.free_spin_used = c.free_used;
        profile.ad_spins_used = c.ad_spins;
        profile.diamonds = c.diamonds;
        open();
        EXPECT_EQ(button(Source::FREE).detail_line().text(), Text::of(c.free_detail)) << c.about;
        EXPECT_EQ(button(Source::AD).detail_line().text(), Text::of(c.ad_detail)) << c.about;
        EXPECT_EQ(button(Source::DIAMONDS).detail_line().text(), Text::of(c.diamond_detail)) << c.about;
        EXPECT_EQ(button(Source::FREE).is_disabled(), !c.free_on) << c.about;
        EXPECT_EQ(button(Source::AD).is_disabled(), !c.ad_on) << c.about;
        // The diamond button stays enabled even with 0 or 29 diamonds; only its detail text tells
        // of the shortage.
        EXPECT_FALSE(button(Source::DIAMONDS).is_disabled()) << c.about;
        EXPECT_EQ(button(Source::DIAMONDS).heading_line().text(), Text::fill("SPIN_DIAMONDS", {30})) << c.about;
    }
}

TEST_F(SpinScreen, AFreeSpinPaysAtOnceTurnsTheWheelAndShowsThePrizeWhenItStops) {
    open();
    // Seeding comes after opening and right before the press, so that the spin's own draw is the
    // first one from this seed. Another draw in between would land on a different slot.
    panel->rng().seed(seed_for(3));  // 15 diamonds
    press(button(Source::FREE));
    EXPECT_TRUE(panel->wheel().is_spinning());
    EXPECT_EQ(panel->diamond_count().text(), "15");
    EXPECT_EQ(saved("diamonds"), 15);  // saved before the wheel turns
    EXPECT_FALSE(panel->result_panel().is_visible());
    // All three sources are locked during the turn, so a second spin cannot start before the first
    // has stopped.
    for (Source source : {Source::FREE, Source::AD, Source::DIAMONDS}) EXPECT_TRUE(button(source).is_disabled());
    ASSERT_EQ(events("spin").size(), 1u);
    EXPECT_EQ(events("spin")[0]["source"], 0);

    land();
    EXPECT_FALSE(panel->wheel().is_spinning());
    EXPECT_TRUE(panel->result_panel().is_visible());
    EXPECT_EQ(panel->result_name().text(), Text::fill("LABEL_DIAMONDS", {15}));
    EXPECT_TRUE(played("prize_gem"));
    // The lock of the turn is over, but the button remains disabled because the day's free spin
    // has been used.
    EXPECT_TRUE(button(Source::FREE).is_disabled());
    EXPECT_EQ(button(Source::FREE).detail_line().text(), Text::of("SPIN_TOMORROW"));
}

TEST_F(SpinScreen, DiamondSpinsNeedThirtyDiamondsAndShowTheNewTotalAtOnce) {
    profile.diamonds = 29;
    open();
    // The button can be pressed with 29 diamonds, so the refusal has to come from the press
    // itself.
    press(button(Source::DIAMONDS));
    EXPECT_FALSE(panel->wheel().is_spinning());
    EXPECT_EQ(profile.diamonds, 29);
    profile.diamonds = 30;
    panel->rng().seed(seed_for(0));  // 120 coins
    press(button(Source::DIAMONDS));
    EXPECT_TRUE(panel->wheel().is_spinning());
    EXPECT_EQ(panel->diamond_count().text(), "0");
    // The profile starts with 250 coins, and the prize adds 120, which gives 370.
    EXPECT_EQ(panel->coin_count().text(), "370");
}

TEST_F(SpinScreen, ASkinPrizeNamesTheSkinAndWithEverySkinOwnedStopsOnItWithCoins) {
    open();
    panel->rng().seed(seed_for(5));
    press(button(Source::FREE));
    land();
    // The prize must have unlocked exactly one skin before the next line reads the first entry.
    ASSERT_EQ(profile.unlocked_skins.size(), 1u);
    EXPECT_EQ(panel->result_name().text(), varendali::SkinCatalog::display_name(profile.unlocked_skins[0]));
    EXPECT_TRUE(played("prize_skin"));
    EXPECT_FALSE(panel->result_head().is_visible());  // no head picture ships: the prize picture alone

    // With no skin left to win, the same slot has to pay its substitute of 300 coins.
    for (const std::string& id : varendali::SkinCatalog::ids()) profile.unlock_skin(id);
    // The free spin is spent, so the second turn is paid with exactly one spin's worth of
    // diamonds.
    profile.diamonds = 30;
    const std::int64_t coins = profile.coins;
    panel->rng().seed(seed_for(5));
    press(button(Source::DIAMONDS));
    // The angle check that follows wants the segment's centre at minus a quarter turn. The
    // remainder folds whole turns away: an angle of four turns minus the centre minus a quarter
    // turn gives 0, however often the wheel went round.
    land();
    // Stopped with the skin segment under the pointer.
    EXPECT_NEAR(
        std::remainder(panel->wheel().angle() + varendali::WheelView::centre_angle(5) + engine::PI / 2, engine::TAU), 0,
        1e-9);
    EXPECT_EQ(panel->result_name().text(), Text::fill("LABEL_COINS", {300}));
    EXPECT_EQ(profile.coins, coins + 300);
    EXPECT_TRUE(played("prize_coin"));
}

TEST_F(SpinScreen, TheAdSpinHappensOnlyWhenTheRewardIsEarned) {
    auto& plugin = ads_loaded();
    open();
    press(button(Source::AD));
    EXPECT_FALSE(panel->wheel().is_spinning());
    plugin.dismiss();  // closed before the reward
    advance(0.1);
    EXPECT_EQ(profile.ad_spins_used, 0);
    EXPECT_TRUE(events("spin").empty());

    // The dismissed ad is spent, so another has to be loaded before the second attempt.
    plugin.load_succeeds();
    open();
    press(button(Source::AD));
    // The reward must still count when the panel is merely hidden; only a panel that is gone may
    // drop it, as the next test shows.
    panel->set_visible(false);  // hidden while the ad plays
    plugin.earn();
    EXPECT_EQ(profile.ad_spins_used, 1);
    EXPECT_TRUE(panel->wheel().is_spinning());
    plugin.earn();  // a second report for the same ad pays nothing more
    EXPECT_EQ(events("spin").size(), 1u);
    EXPECT_EQ(events("spin")[0]["source"], 1);
}

TEST_F(SpinScreen, AnAdRewardAfterTheScreenWentTouchesNothing) {
    auto& plugin = ads_loaded();
    open();
    press(button(Source::AD));
    // Freeing is deferred, so time has to advance before the reward arrives; otherwise the panel
    // would still exist.
    panel->queue_free();
    advance(0.1);
    plugin.earn();
    EXPECT_EQ(profile.ad_spins_used, 0);
}

TEST_F(SpinScreen, BackIsIgnoredWhileTheWheelTurnsAndSavesOtherwise) {
    int closed = 0;
    panel->closed().connect(*panel, [&] { ++closed; });
    open();
    press(button(Source::FREE));
    press(panel->back_button());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(panel->is_open());
    land();
    // Writing the profile directly saves nothing, so finding 999 in the saved data proves that
    // leaving wrote it.
    profile.coins = 999;  // not saved by anything else
    press(panel->back_button());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel->is_open());
    EXPECT_EQ(saved("coins"), 999);
    EXPECT_TRUE(played("ui_back"));
}

TEST_F(SpinScreen, TheRateListShowsEveryChanceAgainstTheLargest) {
    open();
    const char* percents[] = {"44.0%", "24.0%", "14.0%", "10.0%", "5.0%", "3.0%"};
    ASSERT_EQ(panel->rate_row_count(), 6);
    for (int row = 0; row < 6; ++row) {
        ASSERT_NE(panel->rate_gauge(row), nullptr);
        EXPECT_EQ(panel->rate_gauge(row)->text(), percents[row]);
    }
    EXPECT_DOUBLE_EQ(panel->rate_gauge(0)->fraction(), 1.0);
    // Each gauge is scaled by the largest chance, not by 100 percent: the 3.0% row fills 3 / 44,
    // about 0.068, while the 44.0% row is full.
    EXPECT_NEAR(panel->rate_gauge(5)->fraction(), 3.0 / 44.0, 1e-9);
    EXPECT_EQ(panel->rate_name(2), Text::of("SPIN_RATE_ITEM"));
    EXPECT_EQ(panel->rate_name(5), Text::of("SPIN_RATE_SKIN"));
    EXPECT_EQ(panel->rate_name(1), Text::fill("LABEL_COINS", {300}));
}

TEST_F(SpinScreen, ADayRolledOverOnOpeningGivesTheFreeSpinBack) {
    profile.free_spin_used = true;
    // A date long past makes opening see a new day, which has to clear the used free spin before
    // the buttons are set.
    profile.last_daily_reset = "2000-01-01";
    open();
    EXPECT_FALSE(profile.free_spin_used);
    EXPECT_FALSE(button(Source::FREE).is_disabled());
}

}  // namespace
