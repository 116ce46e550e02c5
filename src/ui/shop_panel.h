#pragma once
// ShopPanel is the lobby's shop: three tabs selling battle items and party
// characters for coins and skins for diamonds, under a header with the
// purse, a status line and a button that plays a rewarded advertisement
// for coins and diamonds. The lobby makes it once with the shared profile
// and opens it from its shop button and the hero card's buy action.
//
// Built once, hidden between openings; the tab shown last stays shown.
// Every refresh rebuilds the three lists from the profile; the status line
// keeps the last bought name or message until the next opening. A row lets
// a drag scroll its list from anywhere on it; only its buy button takes
// presses.
//
// The advertisement's reward comes later, from the ad service; its callback
// holds the shop weakly, so a shop hidden or refreshed meanwhile pays once
// and a freed one is never touched. This reward is the only place that
// counts `ad_rewards_used`. Every purchase saves the profile before the
// event is queued and the sound plays.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/lobby_panel.h"

namespace engine {
class Button;
class Label;
class TabContainer;
}  // namespace engine

namespace varendali {

struct CharacterRow;
struct SkinRecord;

class ShopPanel : public LobbyPanel {
public:
    static constexpr const char* NODE_NAME = "ShopPanel";
    static constexpr float EDGE = 46;
    static constexpr float VEIL_OPACITY = 0.86f;
    static constexpr std::int64_t MEMBER_PRICE = 30000;
    static constexpr const char* PORTRAIT_PATH = "assets/heroes/%s_00.png";
    static constexpr const char* WATCH_NAME = "WatchAd";
    static constexpr float PORTRAIT = 84;
    static constexpr float BUY_INNER_MARGIN = 46;
    static constexpr float BUY_WIDTH = 240;
    static constexpr int WATCH_FONT_SIZE = 18;
    enum Tab : int { ITEMS = 0, MEMBERS = 1, SKINS = 2 };
    enum class Currency { COINS, DIAMONDS };

    ShopPanel();
    ~ShopPanel() override;

    // Rolls the day over, shows the tab (or the one shown last, for -1),
    // empties the status line and refreshes.
    void open(int tab = -1);

    // The party characters the shop sells, in island order, the Kuntilanak last.
    static std::vector<std::string> member_ids();
    // The button kind of a price: "premium" for diamonds, else "secondary".
    static const char* kind_for(Currency currency) { return currency == Currency::DIAMONDS ? "premium" : "secondary"; }
    // The buy button: "SHOP_BUY" and the price text, in the premium look for
    // diamonds; disabled unless `enabled`.
    static std::unique_ptr<engine::Button> buy_button(const std::string& price_text, Currency currency, bool enabled,
                                                      std::function<void()> action);

    // --- what the shop shows (tests) -----------------------------------------------
    int current_tab() const;
    engine::Label& purse_line() const { return *_purse; }
    engine::Label& status_line() const { return *_status; }
    engine::Button& watch_button() const { return *_watch; }
    // The rows of a tab's list, as shown now.
    std::vector<engine::Control*> rows(Tab tab) const;
    // The buy button of a tab's row, or nullptr when the row has none.
    engine::Button* row_button(Tab tab, int row) const;

private:
    void build_tabs();
    void refresh();
    void refresh_watch();
    void fill_items();
    void fill_members();
    void fill_skins();
    void buy_item(const std::string& id);
    void buy_member(const std::string& id);
    void buy_skin(const std::string& id);
    void watch();
    void pay_ad_reward(std::int64_t coins);
    void leave();
    engine::Control& new_row(Tab tab);

    engine::Weak<engine::Label> _purse;
    engine::Weak<engine::Label> _status;
    engine::Weak<engine::Button> _watch;
    engine::Weak<engine::TabContainer> _tabs;
    std::array<engine::Weak<engine::Control>, 3> _lists;
};

}  // namespace varendali
