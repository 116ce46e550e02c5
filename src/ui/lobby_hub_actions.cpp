// What the hub's controls do, and how it shows the profile.

#include "audio/audio.h"
#include "battle/folklore_roster.h"
#include "core/player_profile.h"
#include "core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "net/backend.h"
#include "tutorial/tutorial.h"
#include "ui/account_menu.h"
#include "ui/avatar_disc.h"
#include "ui/daily_quest_card.h"
#include "ui/hero_card.h"
#include "ui/hero_display.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/party_card.h"
#include "ui/rank_badge.h"
#include "ui/roster_strip.h"

namespace varendali {

// The id is stored before the roster lookup, so an id with no row stays selected while the stage
// and the card keep what they showed. The roster strip is not redrawn here; it gets the selection
// from refresh.
void LobbyHub::select_hero(const std::string& character_id) {
    _selected = character_id;
    CharacterRow row = FolkloreRoster::by_id(character_id);
    if (row.empty()) return;
    _display->show_character(profile().model_for(character_id), row.tint);
    // The flag is read at this moment, so set_shop_panel selects the hero again to bring the card
    // up to date.
    _hero_card->show(profile(), character_id, static_cast<bool>(_shop.open));
}

// The day is rolled over first, so the quest card, the counters and the badge read the profile as
// it stands after that. The closing select_hero redraws the figure and the card, and is skipped
// while no hero is selected.
void LobbyHub::refresh() {
    PlayerProfile& held = profile();
    held.roll_over_day(true);
    _daily->show(held);
    _coins->set_text(std::to_string(held.coins));
    _diamonds->set_text(std::to_string(held.diamonds));
    _badge->show_rank(held.rank_stars);
    const std::string name = _lobby ? _lobby->player_name() : std::string();
    _player_name->set_text(name);
    _avatar->set_initial(AvatarDisc::initial_of(name));
    _party->show(held);
    _roster->show(held, _selected);
    if (!_selected.empty()) select_hero(_selected);
}

// LobbyScreen passes this rectangle to the tutorial coach. Visibility is asked of the whole tree
// because a hidden parent hides the button too.
engine::Rect2 LobbyHub::play_target() const {
    if (!_play || !_play->is_visible_in_tree() || any_panel_visible()) return {};
    return _play->global_rect();
}

void LobbyHub::on_hero_action(int action) {
    switch (static_cast<HeroCard::Action>(action)) {
        case HeroCard::Action::BUY: open_shop(); break;
        case HeroCard::Action::TOGGLE_PARTY: change_party(); break;
        case HeroCard::Action::NONE: break;
    }
}

void LobbyHub::change_party() {
    if (_selected.empty()) return;
    PlayerProfile& held = profile();
    held.toggle_party(_selected);
    // The sound follows the party as it stands after the toggle, so a hero left out of it plays
    // ui_back, whatever the reason.
    Audio::play(held.in_party(_selected) ? "ui_confirm" : "ui_back");
    held.save(true);
    refresh();
}

void LobbyHub::claim_daily() {
    PlayerProfile& held = profile();
    // A refused claim ends here, with nothing saved, tracked or refreshed.
    if (!held.claim_daily_quest()) {
        Audio::play("denied");
        return;
    }
    held.save(true);
    engine::Json data = engine::Json::object();
    data["coins"] = PlayerProfile::DAILY_QUEST_COINS;
    data["diamonds"] = PlayerProfile::DAILY_QUEST_DIAMONDS;
    Backend::track("daily_quest", std::move(data));
    Audio::play("quest_done");
    refresh();
}

void LobbyHub::press_play() {
    Audio::play("ui_confirm");
    // This is the key that LobbyScreen::watch_play_button gives the coach, so the two must stay
    // the same.
    Tutorial::complete("lobby_play");
    profile().save(true);
    open_matchmaking();
}

void LobbyHub::open_shop() {
    Audio::play("ui_confirm");
    if (_shop.open) _shop.open();
}

void LobbyHub::open_account_menu() {
    if (_lobby) AccountMenu::open(*_lobby);
}

// An empty open function converts to false and hides the button. The button is dereferenced, so it
// must be built before a panel joins.
void LobbyHub::set_spin_panel(PanelHooks hooks) {
    _spin = std::move(hooks);
    _spin_button->set_visible(static_cast<bool>(_spin.open));
}

void LobbyHub::set_shop_panel(PanelHooks hooks) {
    _shop = std::move(hooks);
    _shop_button->set_visible(static_cast<bool>(_shop.open));
    if (!_selected.empty()) select_hero(_selected);
}

void LobbyHub::set_skin_panel(std::function<void(const std::string&)> open, std::function<bool()> is_visible) {
    _open_skins = std::move(open);
    _skins_visible = std::move(is_visible);
    _skins_button->set_visible(static_cast<bool>(_open_skins));
}

void LobbyHub::panel_closed() {
    refresh();
    // The skin panel may have dressed the hero: show the new figure.
    if (std::exchange(_skin_panel_open, false) && !_selected.empty()) select_hero(_selected);
}

}  // namespace varendali
