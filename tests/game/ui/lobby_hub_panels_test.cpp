// The hub's prize wheel, shop and skin panels: opened from its buttons over
// the hub's own profile, and the hub following what they changed.

#include <gtest/gtest.h>

#include "core/game_settings.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/three/node_3d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "net/backend.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "ui/hero_card.h"
#include "ui/hero_display.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/login_screen.h"
#include "ui/shop_panel.h"
#include "ui/skin_panel.h"
#include "ui/spin_button.h"
#include "ui/spin_panel.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"
#include "ui/wheel_view.h"

namespace {

using testing_support::find_named;
using varendali::LobbyHub;
using varendali::PlayerProfile;

// A guest's hub, entered offline on this device's profile.
class HubPanels : public testing_support::BackendFixture {
protected:
    // An empty base URL, set after the base set-up, leaves the backend with no server to ask, so
    // pressing the guest button leads to an offline entry.
    void SetUp() override {
        BackendFixture::SetUp();
        varendali::GameSettings::set_locale("en");
        varendali::Backend::set_base_url(std::string());
        engine::Gui::of(fixture.tree).set_viewport_size({1408, 768});
    }
    void TearDown() override {
        BackendFixture::TearDown();
        varendali::VarendaliTheme::reset_for_tests();
    }
    // Runs `prepare` on a profile that is written to disk before the lobby exists. The lobby works
    // on its own profile object, so a change made here reaches the hub through the saved file, not
    // through this local copy.
    LobbyHub& enter(const std::function<void(PlayerProfile&)>& prepare = {}) {
        if (prepare) {
            PlayerProfile profile = PlayerProfile::load_or_create();
            prepare(profile);
            profile.save(false);
        }
        auto* lobby = &fixture.root().add<varendali::LobbyScreen>();
        fixture.advance(0.05);
        press(*lobby->login_screen()->guest_button());
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(pump_until([&] { return lobby->is_entered(); }));
        fixture.advance(0.05);
        engine::Gui::of(fixture.tree).flush_layout();
        return *lobby->hub();
    }
    // Hides the free function of the same name and adds one 60 Hz frame, so whatever the press set
    // off has had a frame to take effect before the next check.
    void press(const engine::Control& control) {
        testing_support::press(fixture.tree, control);
        fixture.advance(1.0 / 60);
    }
    // The lobby's panel of that kind (the panels are children of the lobby screen, not of the hub).
    template <class Panel>
    Panel& panel_of(LobbyHub&) {
        auto* panel = find_named<Panel>(fixture.root(), Panel::NODE_NAME);
        EXPECT_NE(panel, nullptr) << Panel::NODE_NAME;
        return *panel;
    }
};

TEST_F(HubPanels, TheWheelShopAndSkinButtonsOpenTheirPanelsOverTheHubsProfile) {
    LobbyHub& hub = enter();
    for (engine::Button* button : {&hub.spin_button(), &hub.shop_button(), &hub.skins_button()})
        EXPECT_TRUE(button->is_visible()) << button->name();
    press(hub.spin_button());
    auto& spin = panel_of<varendali::SpinPanel>(hub);
    EXPECT_TRUE(spin.is_open());
    EXPECT_TRUE(hub.any_panel_visible());
    // Compares addresses: the panel must edit the hub's own profile object, since a prize paid
    // into a copy would never reach the hub.
    EXPECT_EQ(spin.profile(), &hub.profile());

    // A free spin, then back: the hub shows what the wheel paid.
    spin.rng().seed(1);
    // The seed set just before fixes where the wheel lands, so each run sees the same prize.
    press(spin.spin_button(varendali::SpinWheel::Source::FREE));
    // The 0.2 seconds beyond the wheel's own duration make sure the spin has ended before the
    // panel is closed.
    fixture.advance(varendali::WheelView::SPIN_SECONDS + 0.2);
    press(spin.back_button());
    EXPECT_FALSE(spin.is_open());
    // Comparing the label with the profile, not with a fixed amount, keeps this check valid
    // whatever prize falls.
    EXPECT_EQ(hub.coins_line().text(), std::to_string(hub.profile().coins));
    EXPECT_TRUE(hub.profile().free_spin_used);

    press(hub.shop_button());
    auto& shop = panel_of<varendali::ShopPanel>(hub);
    EXPECT_TRUE(shop.is_open());
    EXPECT_EQ(shop.current_tab(), varendali::ShopPanel::ITEMS);
    press(shop.back_button());
    EXPECT_FALSE(hub.any_panel_visible());
}

TEST_F(HubPanels, ALockedHerosBuyActionOpensTheShopAndTheBoughtHeroIsOwnedAfter) {
    // Exactly one hero's price, so the purchase leaves the "0" that is checked on the coin line.
    LobbyHub& hub = enter([](PlayerProfile& profile) { profile.coins = varendali::ShopPanel::MEMBER_PRICE; });
    hub.select_hero("malin_kundang");
    press(hub.hero_card().action_button());
    auto& shop = panel_of<varendali::ShopPanel>(hub);
    ASSERT_TRUE(shop.is_open());
    // Moves the open shop to its member tab; the layout is then flushed so that the tab's rows are
    // placed before one is pressed.
    shop.open(varendali::ShopPanel::MEMBERS);
    engine::Gui::of(fixture.tree).flush_layout();
    press(*shop.row_button(varendali::ShopPanel::MEMBERS, 0));
    press(shop.back_button());
    EXPECT_TRUE(hub.profile().has_member("malin_kundang"));
    EXPECT_EQ(hub.coins_line().text(), "0");
    // The default party already fills both places, so the hero just bought cannot be added and the
    // action reads as a full party, no longer as an offer to buy.
    EXPECT_EQ(hub.hero_card().action_button().text(), varendali::Text::of("LOBBY_PARTY_FULL"));
}

TEST_F(HubPanels, ASkinWornInTheSkinPanelShowsOnTheStageWhenItCloses) {
    LobbyHub& hub = enter([](PlayerProfile& profile) { profile.diamonds = 350; });
    ASSERT_EQ(hub.selected(), "gatotkaca");
    press(hub.skins_button());
    auto& skins = panel_of<varendali::SkinPanel>(hub);
    EXPECT_EQ(skins.selected(), "gatotkaca");
    press(*skins.options().at(1));  // buys and wears the skin
    press(skins.back_button());
    EXPECT_EQ(hub.profile().model_for("gatotkaca"), "skin_gatotkaca_modern");
    // Guards the dereference below. The figure's name equals the worn model's id, which shows that
    // the stage was rebuilt and not just the profile changed.
    ASSERT_NE(hub.hero_display().figure(), nullptr);
    EXPECT_EQ(hub.hero_display().figure()->name(), "skin_gatotkaca_modern");
    EXPECT_EQ(hub.selected(), "gatotkaca");
}

}  // namespace
