#pragma once
// LobbyHub is what the player sees in the entered lobby: the top bar (the
// player card with the rank badge, the logo, coins, diamonds and the menu),
// the middle row (the selected hero's card, the hero turning on the lit
// stage, the party, Play and the panel buttons) and the bottom strip (the
// daily quest and the roster). It opens the lobby's panels and refreshes
// itself whenever one of them closes.
//
// Lifetime: built once per entry as a child of the lobby screen, which
// owns the profile every part shows and changes; a reload builds it anew.
// The panels are children of the lobby screen, hidden between openings.
//
// Panels join in `build_panels` (lobby_hub_panels.cpp): the prize wheel,
// shop and skin panels share the hub's profile and call `panel_closed`
// when they close. A panel's button ("SpinButton", "ShopButton",
// "SkinsButton") and the buy action of a locked hero show only once its
// panel is set with `set_spin_panel`, `set_shop_panel` or `set_skin_panel`.

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/control.h"

namespace engine {
class Button;
class CanvasLayer;
class HBoxContainer;
class Label;
}  // namespace engine

namespace varendali {

class AvatarDisc;
class DailyQuestCard;
class GameLogo;
class HeroCard;
class HeroDisplay;
class LobbyScreen;
class MatchmakingPanel;
class PartyCard;
class PlayerProfile;
class RankBadge;
class RankPanel;
class RosterStrip;

class LobbyHub : public engine::Control {
public:
    static constexpr float EDGE = 22;
    static constexpr float TOP_BAR_HEIGHT = 132;
    static constexpr float ROSTER_HEIGHT = 166;
    static constexpr float STAGE_WIDTH = 340;
    static constexpr float SIDE_WIDTH = 350;
    static constexpr float WIDE_BUTTON_HEIGHT = 54;
    static constexpr float PLAY_HEIGHT = 86;
    static constexpr int LOGO_SIZE = 46;
    // Below this width (in window units) the bar's logo is drawn smaller.
    static constexpr float NARROW_WINDOW = 1180;
    static constexpr int NARROW_LOGO_SIZE = 28;
    static constexpr const char* FIRST_HERO = "gatotkaca";
    static constexpr const char* DEFAULT_SKIN_HERO = "char_boy";

    // A panel of the lobby as the hub drives it: shown over the hub, it
    // calls `closed` once when the player leaves it.
    struct PanelHooks {
        std::function<void()> open;
        std::function<bool()> is_visible;
    };

    explicit LobbyHub(LobbyScreen& lobby);
    ~LobbyHub() override;

    // --- what the hub does --------------------------------------------------------
    void select_hero(const std::string& character_id);
    const std::string& selected() const { return _selected; }
    void refresh();
    // The Play button on screen; empty while it is hidden or a panel covers it.
    engine::Rect2 play_target() const;
    bool any_panel_visible() const;

    // --- panels joining the hub (see the header comment) ---------------------------
    void set_spin_panel(PanelHooks hooks);
    void set_shop_panel(PanelHooks hooks);
    // The skin panel opens with the hero to dress.
    void set_skin_panel(std::function<void(const std::string& character_id)> open, std::function<bool()> is_visible);
    // What every panel calls when it closes; the skin panel selects its hero again.
    void panel_closed();

    // --- parts, for the lobby and tests ------------------------------------------------
    PlayerProfile& profile() const;
    engine::Button& play_button() const { return *_play; }
    engine::Button& menu_button() const { return *_menu; }
    engine::Button& rank_button() const { return *_rank_button; }
    engine::Button& spin_button() const { return *_spin_button; }
    engine::Button& shop_button() const { return *_shop_button; }
    engine::Button& skins_button() const { return *_skins_button; }
    engine::Control& player_card() const { return *_player_card; }
    AvatarDisc& avatar() const { return *_avatar; }
    engine::Label& player_name_line() const { return *_player_name; }
    RankBadge& badge() const { return *_badge; }
    engine::Label& coins_line() const { return *_coins; }
    engine::Label& diamonds_line() const { return *_diamonds; }
    HeroCard& hero_card() const { return *_hero_card; }
    HeroDisplay& hero_display() const { return *_display; }
    PartyCard& party_card() const { return *_party; }
    RosterStrip& roster() const { return *_roster; }
    DailyQuestCard& daily_card() const { return *_daily; }
    MatchmakingPanel* matchmaking() const { return _matchmaking.get(); }
    RankPanel* rank_panel() const { return _rank_panel.get(); }

protected:
    void _ready() override;

private:
    // lobby_hub.cpp: the three bands
    void build_top_bar();
    void build_player_card(engine::HBoxContainer& bar);
    engine::Label& add_counter(engine::HBoxContainer& bar, std::int64_t reward_kind, const char* name);
    void build_middle_row();
    void build_side_column(engine::Control& row);
    engine::Button& add_panel_button(engine::Control& grid, const char* key, std::int64_t glyph, const char* name);
    void build_bottom_strip();
    void fit_stage(engine::Vec2 viewport);

    // lobby_hub_actions.cpp: what the controls do
    void on_hero_action(int action);
    void change_party();
    void claim_daily();
    void press_play();
    void open_matchmaking();
    void open_rank();
    void open_shop();
    void open_account_menu();

    // lobby_hub_panels.cpp
    void build_panels();
    // The prize wheel, shop and skin panels.
    void build_lobby_panels(LobbyScreen& lobby);

    engine::Weak<LobbyScreen> _lobby;
    std::string _selected;
    PanelHooks _spin, _shop;
    std::function<void(const std::string&)> _open_skins;
    std::function<bool()> _skins_visible;
    bool _skin_panel_open = false;

    engine::Weak<engine::Control> _player_card;
    engine::Weak<AvatarDisc> _avatar;
    engine::Weak<engine::Label> _player_name;
    engine::Weak<RankBadge> _badge;
    engine::Weak<engine::Label> _coins;
    engine::Weak<engine::Label> _diamonds;
    engine::Weak<engine::Button> _menu;
    engine::Weak<GameLogo> _logo;
    engine::Weak<HeroCard> _hero_card;
    engine::Weak<engine::Control> _stage;
    engine::Weak<HeroDisplay> _display;
    engine::Weak<PartyCard> _party;
    engine::Weak<engine::Button> _play;
    engine::Weak<engine::Button> _spin_button;
    engine::Weak<engine::Button> _shop_button;
    engine::Weak<engine::Button> _rank_button;
    engine::Weak<engine::Button> _skins_button;
    engine::Weak<DailyQuestCard> _daily;
    engine::Weak<RosterStrip> _roster;
    engine::Weak<MatchmakingPanel> _matchmaking;
    engine::Weak<RankPanel> _rank_panel;
    engine::ScopedConnection _viewport_connection;
};

}  // namespace varendali
