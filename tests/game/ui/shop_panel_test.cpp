/*
 * Checks buying in the shop: items and members for coins, skins for diamonds, and rewards from
 * watched ads. A test sets the purse on the shared profile, opens the shop so that its rows match,
 * and presses a row's button. The result is then read from the profile, the saved data, the logged
 * events, the sounds and the status line. Ads run through a fake plugin whose steps the test
 * triggers itself, so it decides when an ad is loaded, earned or closed.
 */
#include "ui/shop_panel.h"

#include "core/ad_service.h"
#include "core/item_catalog.h"
#include "core/skin_catalog.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/style_box.h"
#include "lobby_panel_fixture.h"
#include "support/fake_ad_plugin.h"

namespace {

using varendali::ItemCatalog;
using varendali::ShopPanel;
using varendali::SkinCatalog;
using varendali::Text;
using Tab = ShopPanel::Tab;

// Puts a shop in the tree on top of the panel fixture, which supplies the profile and the records
// of sounds, events and saved values. The tree owns the shop.
class Shop : public lobby_panels::PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        shop = &root().add<ShopPanel>();
        shop->set_profile(profile);
    }
    // Without an argument the tab is -1, which keeps the one shown last.
    void open(int tab = -1) {
        shop->open(tab);
        settle();
    }
    // Gives null for a row that has nothing left to buy, so a null here is an expected answer and
    // not always a failure.
    engine::Button* buy(Tab tab, int row) { return shop->row_button(tab, row); }
    // A row's number is its id's place in the list the tab is built from. An unknown id gives the
    // length of the list, one past the last row.
    int row_of(Tab tab, const std::string& id) const {
        if (tab == ShopPanel::ITEMS) {
            auto ids = ItemCatalog::ids();
            return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        }
        if (tab == ShopPanel::SKINS) {
            auto ids = SkinCatalog::ids();
            return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        }
        auto ids = ShopPanel::member_ids();
        return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
    // Adds an ad service around a fake plugin. The plain pointer is taken before ownership moves
    // to the service, so the returned reference lasts only as long as that service. Initialising
    // is finished before an ad is loaded; with loaded set to false, the service runs but has
    // nothing to play.
    testing_support::FakeAdPlugin& ads(bool loaded = true) {
        auto fake = std::make_unique<testing_support::FakeAdPlugin>();
        auto* plugin = fake.get();
        root().add<varendali::AdService>(std::move(fake));
        plugin->finish_init();
        if (loaded) plugin->load_succeeds();
        return *plugin;
    }

    ShopPanel* shop = nullptr;
};

TEST_F(Shop, ANewProfileCanBuyEveryItemNoMemberAndTriesEverySkin) {
    open();
    // A new profile starts with 250 coins and no diamonds, which is enough for any single item but
    // far from a member's 30000.
    EXPECT_EQ(shop->purse_line().text(),
              Text::fill("LABEL_COINS", {250}) + "     " + Text::fill("LABEL_DIAMONDS", {0}));
    for (int row = 0; row < static_cast<int>(ItemCatalog::ids().size()); ++row) {
        // Checked before the button is dereferenced in the next line.
        ASSERT_NE(buy(ShopPanel::ITEMS, row), nullptr);
        EXPECT_FALSE(buy(ShopPanel::ITEMS, row)->is_disabled()) << row;
    }
    EXPECT_EQ(ShopPanel::member_ids(),
              (std::vector<std::string>{"malin_kundang", "gatotkaca", "timun_mas", "nyi_roro_kidul", "kuntilanak"}));
    for (const std::string& id : ShopPanel::member_ids()) {
        engine::Button* button = buy(ShopPanel::MEMBERS, row_of(ShopPanel::MEMBERS, id));
        if (id == "gatotkaca" || id == "timun_mas") {
            EXPECT_EQ(button, nullptr) << id;  // unlocked: no button
        } else {
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(button->is_disabled()) << id;
        }
    }
    // Unlike items and members, skins keep their buttons enabled without the diamonds to pay for
    // them. The refusal comes after the press, with a sound and a message, and nothing is
    // unlocked.
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(buy(ShopPanel::SKINS, row)->is_disabled()) << row;
    open(ShopPanel::SKINS);
    press(*buy(ShopPanel::SKINS, 0));
    EXPECT_TRUE(played("denied"));
    EXPECT_EQ(shop->status_line().text(), Text::of("SKIN_NOT_ENOUGH"));
    EXPECT_TRUE(profile.unlocked_skins.empty());
}

TEST_F(Shop, AnItemBoughtAtItsExactPriceIsSavedAndCountedAndOneShortIsRefused) {
    // The item costs 60, so 59 and 60 test both sides of the limit.
    profile.coins = 59;
    open();
    const int jamu = row_of(ShopPanel::ITEMS, "jamu");
    EXPECT_TRUE(buy(ShopPanel::ITEMS, jamu)->is_disabled());
    profile.coins = 60;
    // The coins were set directly on the profile, so the shop is opened again to bring its buttons
    // in line.
    open();
    press(*buy(ShopPanel::ITEMS, jamu));
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(profile.item_count("jamu"), 1);
    // Reads the stored value: a purchase is written at once and does not wait for the shop to be
    // left.
    EXPECT_EQ(saved("coins"), 0);
    EXPECT_EQ(shop->status_line().text(), ItemCatalog::display_name("jamu"));
    // The purse is empty now, so every item must be out of reach without the shop being opened
    // again.
    for (int row = 0; row < static_cast<int>(ItemCatalog::ids().size()); ++row)
        EXPECT_TRUE(buy(ShopPanel::ITEMS, row)->is_disabled()) << row;
    ASSERT_EQ(events("purchase").size(), 1u);
    EXPECT_EQ(events("purchase")[0],
              (engine::Json{{"kind", "item"}, {"id", "jamu"}, {"price", 60}, {"currency", "coins"}}));
    EXPECT_TRUE(played("ui_confirm"));
}

TEST_F(Shop, AMemberBoughtAtItsExactPriceIsUnlockedButNotPutInTheParty) {
    profile.coins = ShopPanel::MEMBER_PRICE;
    open(ShopPanel::MEMBERS);
    // A copy taken before the purchase, to show that buying a member leaves the party as it was.
    const auto party = profile.party;
    const int malin = row_of(ShopPanel::MEMBERS, "malin_kundang");
    press(*buy(ShopPanel::MEMBERS, malin));
    EXPECT_EQ(profile.coins, 0);
    EXPECT_TRUE(profile.has_member("malin_kundang"));
    EXPECT_EQ(profile.party, party);
    // Once the member is unlocked, its row has no button any more.
    EXPECT_EQ(buy(ShopPanel::MEMBERS, malin), nullptr);
    EXPECT_EQ(events("purchase")[0],
              (engine::Json{{"kind", "member"}, {"id", "malin_kundang"}, {"price", 30000}, {"currency", "coins"}}));
}

TEST_F(Shop, ASkinBoughtInTheShopIsOwnedNotWornAndTheLookFollowsTheCurrency) {
    // Exactly the price of this skin, so the purse ends at 0.
    profile.diamonds = 250;
    open(ShopPanel::SKINS);
    const int hero = row_of(ShopPanel::SKINS, "modern_char_boy");
    press(*buy(ShopPanel::SKINS, hero));
    EXPECT_EQ(profile.diamonds, 0);
    EXPECT_TRUE(profile.owns_skin("modern_char_boy"));
    // Owning and wearing are separate: the purchase adds the skin but equips nothing.
    EXPECT_TRUE(profile.equipped_skins.empty());
    EXPECT_EQ(buy(ShopPanel::SKINS, hero), nullptr);
    EXPECT_EQ(shop->status_line().text(), SkinCatalog::display_name("modern_char_boy"));
    EXPECT_EQ(events("purchase")[0],
              (engine::Json{{"kind", "skin"}, {"id", "modern_char_boy"}, {"price", 250}, {"currency", "diamonds"}}));
    EXPECT_TRUE(played("prize_skin"));
    EXPECT_STREQ(ShopPanel::kind_for(ShopPanel::Currency::DIAMONDS), "premium");
    EXPECT_STREQ(ShopPanel::kind_for(ShopPanel::Currency::COINS), "secondary");
    // A coin price whose words happen to say "Diamond" keeps the coin look.
    auto coin_button = ShopPanel::buy_button("5 Diamond Coins", ShopPanel::Currency::COINS, true, [] {});
    // The reverse case: the words name coins, but the currency passed in is diamonds. The true in
    // both calls leaves the button enabled.
    auto premium = ShopPanel::buy_button("5 coins", ShopPanel::Currency::DIAMONDS, true, [] {});
    EXPECT_EQ(coin_button->theme_stylebox("normal")->content_margin(engine::StyleBox::SIDE_LEFT),
              ShopPanel::BUY_INNER_MARGIN);
    EXPECT_EQ(coin_button->text(), Text::of("SHOP_BUY") + "  5 Diamond Coins");
    EXPECT_FALSE(premium->is_disabled());
}

TEST_F(Shop, TheWatchButtonTellsWhatAnAdWouldPayAndWhetherOneCanPlay) {
    struct Case {
        const char* about;
        bool service, loaded;
        std::int64_t used;
        std::string allowance;
        std::int64_t coins, diamonds;
        bool enabled;
    };
    // Ten rewards a day are allowed, so 10 used leaves 0 and 3 used leaves 7. Without a service
    // the button promises 0 and 0; with one it names 150 coins and 10 diamonds, even when no ad
    // can play. Only the last case has both an ad loaded and rewards left, and only there is the
    // button enabled.
    const Case cases[] = {
        {"no service", false, false, 0, Text::fill("ADS_LEFT", {0}), 0, 0, false},
        {"rewards left, nothing loaded", true, false, 0, Text::of("ADS_UNAVAILABLE"), 150, 10, false},
        {"ten paid out today", true, true, 10, Text::fill("ADS_LEFT", {0}), 150, 10, false},
        {"ready", true, true, 3, Text::fill("ADS_LEFT", {7}), 150, 10, true},
    };
    for (const Case& c : cases) {
        // The service from the case before is destroyed first, so there is never more than one and
        // the first case really has none.
        if (auto* old = root().find_child("Ads")) root().remove_child(*old).reset();
        if (c.service) ads(c.loaded);
        profile.ad_rewards_used = c.used;
        open();
        EXPECT_EQ(shop->watch_button().text(),
                  Text::fill("ADS_WATCH", {c.coins, c.diamonds}) + "   (" + c.allowance + ")")
            << c.about;
        EXPECT_EQ(shop->watch_button().is_disabled(), !c.enabled) << c.about;
        EXPECT_EQ(shop->watch_button().name(), ShopPanel::WATCH_NAME);
    }
}

TEST_F(Shop, AnEarnedAdPaysOnceEvenWhenTheShopWasHiddenMeanwhile) {
    auto& plugin = ads();
    open();
    press(shop->watch_button());
    // Hiding the shop while the ad runs must not lose the reward, since the player has already
    // watched it.
    shop->set_visible(false);
    // The plugin reports the same ad as earned twice, and only the first report may pay: 250 + 150
    // = 400 coins and one reward used.
    plugin.earn();
    plugin.earn();
    plugin.dismiss();
    advance(0.1);
    EXPECT_EQ(profile.ad_rewards_used, 1);
    EXPECT_EQ(profile.coins, 250 + 150);
    EXPECT_EQ(profile.diamonds, 10);
    EXPECT_EQ(saved("diamonds"), 10);
    ASSERT_EQ(events("ad_reward").size(), 1u);
    EXPECT_EQ(events("ad_reward")[0], (engine::Json{{"coins", 150}, {"diamonds", 10}}));
    EXPECT_EQ(shop->status_line().text(),
              Text::fill("SPIN_WON", {Text::fill("LABEL_COINS", {150}) + " + " + Text::fill("LABEL_DIAMONDS", {10})}));

    // The next showing needs a newly loaded ad. This one is dismissed without being earned, so the
    // count of used rewards stays at 1.
    plugin.load_succeeds();
    open();
    press(shop->watch_button());
    plugin.dismiss();  // closed early: nothing
    advance(0.1);
    EXPECT_EQ(profile.ad_rewards_used, 1);
}

TEST_F(Shop, AnAdEarnedAfterTheShopWentPaysNothingAndTouchesNothing) {
    auto& plugin = ads();
    open();
    press(shop->watch_button());
    shop->queue_free();
    // The shop is really gone after these frames, so the reward that comes next finds nobody to
    // receive it. Nothing may be paid, and the callback must not reach into the deleted shop.
    advance(0.1);
    plugin.earn();
    EXPECT_EQ(profile.ad_rewards_used, 0);
}

TEST_F(Shop, TheTabShownLastStaysAndLeavingSavesEvenWithoutAPurchase) {
    open(ShopPanel::MEMBERS);
    shop->set_visible(false);
    // Opened without a tab, the shop must return to the members and not to its first tab.
    open();
    EXPECT_EQ(shop->current_tab(), ShopPanel::MEMBERS);
    int closed = 0;
    shop->closed().connect(*shop, [&] { ++closed; });
    // Changed without any purchase, so 777 can only reach the saved data because leaving the shop
    // writes the profile.
    profile.coins = 777;
    press(shop->back_button());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shop->is_open());
    EXPECT_EQ(saved("coins"), 777);
}

// Buttons must stop the mouse to receive their presses, while every other control in the row
// passes it on, or a drag that starts on a label would never scroll the list.
TEST_F(Shop, ADragFromAnywhereOnARowReachesTheListButItsButtonTakesPresses) {
    open();
    engine::Control* row = shop->rows(ShopPanel::ITEMS).front();
    testing_support::walk(*row, [](engine::Node& node) {
        auto* control = dynamic_cast<engine::Control*>(&node);
        if (!control) return;
        const bool is_button = dynamic_cast<engine::Button*>(control) != nullptr;
        // Direct children of a button are left out, because a press on them concerns the button
        // and not the list.
        const bool in_button = !is_button && dynamic_cast<engine::Button*>(control->parent()) != nullptr;
        if (is_button) {
            EXPECT_EQ(control->mouse_filter(), engine::Control::MouseFilter::STOP) << control->name();
        } else if (!in_button) {
            EXPECT_EQ(control->mouse_filter(), engine::Control::MouseFilter::PASS) << control->name();
        }
    });
}

}  // namespace
