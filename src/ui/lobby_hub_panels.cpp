// The lobby's panels: made once when the hub is built, shown over it, and
// each refreshing the hub when it closes.

#include "core/player_profile.h"
#include "engine/ui/button.h"
#include "net/match_invite.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"

namespace varendali {

void LobbyHub::build_panels() {
    // The rank button waits for the rank panel.
    _rank_button->hide();
}

bool LobbyHub::any_panel_visible() const {
    if (_spin.is_visible && _spin.is_visible()) return true;
    if (_shop.is_visible && _shop.is_visible()) return true;
    return _skins_visible && _skins_visible();
}

void LobbyHub::open_matchmaking() {
    // Straight to a local match against the bots: the board names them itself.
    MatchInvite::clear();
    if (_lobby) _lobby->hand_off();
}

void LobbyHub::open_rank() {}

}  // namespace varendali
