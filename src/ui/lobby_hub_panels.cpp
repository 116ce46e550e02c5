// The lobby's panels: made once when the hub is built, shown over it, and
// each refreshing the hub when it closes.

#include "audio/audio.h"
#include "core/player_profile.h"
#include "engine/ui/button.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/matchmaking_panel.h"
#include "ui/rank_panel.h"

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
    // The prize wheel, the shop and the skin panel join here (see the header).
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
