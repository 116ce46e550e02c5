// The lobby's panels: made once when the hub is built, shown over it, and
// each refreshing the hub when it closes.

#include "audio/audio.h"
#include "core/player_profile.h"
#include "engine/ui/button.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/matchmaking_panel.h"
#include "ui/rank_panel.h"
#include "ui/shop_panel.h"
#include "ui/skin_panel.h"
#include "ui/spin_panel.h"

namespace varendali {

// The panels are canvas layers, children of the lobby screen rather than of
// this control: a layer under a control would not take the pointer.
void LobbyHub::build_panels() {
    LobbyScreen& lobby = *_lobby;
    auto& matchmaking = lobby.add<MatchmakingPanel>();
    matchmaking.profile = &profile();
    matchmaking.closed().connect(*this, [this] { panel_closed(); });
    matchmaking.start_requested().connect(*this, [this] {
        if (_lobby) _lobby->hand_off();
    });
    // The server no longer knows the session: sign in again, as at start-up.
    matchmaking.signed_out().connect(*this, [this] {
        if (_lobby) _lobby->reload();
    });
    _matchmaking = &matchmaking;

    auto& rank = lobby.add<RankPanel>();
    rank.profile = &profile();
    rank.closed().connect(*this, [this] { panel_closed(); });
    _rank_panel = &rank;
    build_lobby_panels(lobby);
}

namespace {

// A lobby panel over the hub's profile that refreshes the hub when it closes.
template <class Panel>
engine::Weak<Panel> add_lobby_panel(LobbyScreen& lobby, LobbyHub& hub) {
    auto& panel = lobby.add<Panel>();
    panel.set_profile(hub.profile());
    panel.closed().connect(hub, [&hub] { hub.panel_closed(); });
    return engine::Weak<Panel>(panel);
}

template <class Panel>
std::function<bool()> shown(engine::Weak<Panel> panel) {
    return [panel] { return panel && panel->is_open(); };
}

}  // namespace

void LobbyHub::build_lobby_panels(LobbyScreen& lobby) {
    auto skins = add_lobby_panel<SkinPanel>(lobby, *this);
    set_skin_panel(
        [skins](const std::string& character) {
            if (skins) skins->open(character);
        },
        shown(skins));
    auto spin = add_lobby_panel<SpinPanel>(lobby, *this);
    set_spin_panel({[spin] {
                        if (spin) spin->open();
                    },
                    shown(spin)});
    auto shop = add_lobby_panel<ShopPanel>(lobby, *this);
    set_shop_panel({[shop] {
                        if (shop) shop->open();
                    },
                    shown(shop)});
}

bool LobbyHub::any_panel_visible() const {
    if (_matchmaking && _matchmaking->is_visible()) return true;
    if (_rank_panel && _rank_panel->is_visible()) return true;
    if (_spin.is_visible && _spin.is_visible()) return true;
    if (_shop.is_visible && _shop.is_visible()) return true;
    return _skins_visible && _skins_visible();
}

void LobbyHub::open_matchmaking() {
    if (_matchmaking) _matchmaking->open();
}

void LobbyHub::open_rank() {
    Audio::play("ui_confirm");
    if (_rank_panel) _rank_panel->open();
}

}  // namespace varendali
