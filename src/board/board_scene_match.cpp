// The board scene's matches: naming the seats, starting each match with the
// profile, paying out and recording the end, and the HUD's requests.

#include <string>

#include "audio/music_player.h"
#include "audio/song_library.h"
#include "board/board_scene.h"
#include "core/character_models.h"
#include "core/game_settings.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/scene/scene_tree.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "ui/board_hud.h"
#include "ui/match_result_overlay.h"

namespace varendali {

namespace {

// Starting from array() makes an empty list go out as [] instead of null. Both match events send
// the party through here, and a missing own seat gives such an empty list.
engine::Json list_of(const std::vector<std::string>& items) {
    engine::Json out = engine::Json::array();
    for (const std::string& item : items) out.push_back(item);
    return out;
}

}  // namespace

// Seat 0 takes the account's display_name only when someone is logged in and the field is a
// non-empty string; otherwise it gets DEFAULT_NAME. The bots follow at their index plus one: Ucok,
// index 0, sits at seat 1 and Nona, index 2, at seat 3.
std::map<int, std::string> BoardScene::own_seat_names() {
    std::map<int, std::string> names;
    std::string own;
    if (Backend::is_logged_in()) {
        const engine::Json& account = Backend::account();
        auto name = account.find("display_name");
        if (name != account.end() && name->is_string()) own = name->get<std::string>();
    }
    names[0] = own.empty() ? DEFAULT_NAME : own;
    for (std::size_t i = 0; i < BOT_NAMES.size(); ++i) names[static_cast<int>(i) + 1] = BOT_NAMES[i];
    return names;
}

// The order matters. Old tasks are cancelled first, and seat names and the starting party are set
// before begin(). Models, gear guide and loadout come after it, because they need the own seat's
// state and the resolver of the new match. The start event goes last, so it reports the players
// and party as they then stand.
void BoardScene::start_match() {
    _paid_out = false;
    MatchController& match = *_controller;
    // Nothing of the last match may run on into this one.
    match.cancel_tasks();
    // An online match names its seats; a local one against bots keeps the board's names.
    if (MatchInvite::is_set()) {
        match.seat_names.clear();
        for (const auto& [seat, name] : MatchInvite::names(Backend::account_id()))
            match.seat_names[static_cast<int>(seat)] = name;
        // The invite is used up here; left set, it would name the seats of the next start_match
        // too.
        MatchInvite::clear();
    }
    match.starting_parties[0] = _profile.match_party();
    match.begin();

    if (PlayerState* own = match.own_state()) {
        own->models[CharacterModels::AVATAR] = _profile.model_for(CharacterModels::AVATAR);
        for (const std::string& member : _profile.match_party()) own->models[member] = _profile.model_for(member);
        // The id indexes _tokens, which has PLAYER_COUNT entries, so an id outside 0 to 3 keeps
        // its models but touches no token.
        if (own->id >= 0 && own->id < PLAYER_COUNT)
            _tokens[static_cast<std::size_t>(own->id)]->set_model(own->models[CharacterModels::AVATAR]);
    }
    if (EncounterResolver* resolver = match.resolver()) {
        std::map<int, std::string> islands;
        for (int island : _graph->island_ids()) islands[island] = _graph->island_name(island);
        _hud->set_gear_guide(resolver->gear_guide(), std::move(islands));
    }
    if (PlayerState* own = match.own_state()) {
        own->take_loadout_from(_profile);
        if (!own->loadout.empty()) _profile.save(true);
    }
    track_match_start();
}

void BoardScene::track_match_start() {
    const MatchController& match = *_controller;
    engine::Json human = engine::Json::array();
    for (int seat : match.human_seats) human.push_back(seat);
    const PlayerState* own = match.own_state();
    engine::Json data = engine::Json::object();
    data["players"] = static_cast<std::int64_t>(match.players.size());
    data["human_seats"] = human;
    data["party"] = list_of(own ? own->party : std::vector<std::string>{});
    data["song"] = _music->current_song().empty() ? std::string() : SongLibrary::title_for(_music->current_song());
    Backend::track("match_start", std::move(data));
}

// The result is shown on every call, but the rest runs once per match: the flag goes up before the
// first award, so a repeated call cannot add coins, rank or events again. The profile is saved
// after all its changes, and the event is tracked before the flush starts.
void BoardScene::end_match(int winner) {
    MatchController& match = *_controller;
    _result->show_result(match.standings(), winner, match.finished_rounds);
    if (_paid_out) return;
    _paid_out = true;
    const PlayerState* own = match.own_state();
    const bool won = own && own->id == winner;
    const std::int64_t coins = _profile.award_match(won);
    _profile.roll_over_day(false);
    _profile.record_match_played();
    const std::int64_t seats = static_cast<std::int64_t>(match.players.size());
    // With no own seat the place counts as last: in a match of four that is place 4 of 4, and won
    // stays false.
    const std::int64_t place = own ? match.placement_of(own->id) : seats;
    const PlayerProfile::RankedResult ranked = _profile.record_ranked(place, seats);
    _profile.save(true);
    _result->show_rank(ranked, place, coins);

    engine::Json data = engine::Json::object();
    data["won"] = won;
    data["rounds"] = match.finished_rounds;
    data["coins"] = coins;
    data["placement"] = place;
    data["rank_stars"] = _profile.rank_stars;
    data["rank_delta"] = ranked.delta;
    data["level"] = own ? own->level : std::int64_t{1};
    data["party"] = list_of(own ? own->party : std::vector<std::string>{});
    data["alive"] = own ? own->is_alive() : false;
    Backend::track("match_end", std::move(data));
    Backend::start_flush();
}

// The fit is reset even when the node is in no tree; the scene change is then skipped.
void BoardScene::return_to_lobby() {
    // The lobby is drawn unscaled.
    _fit = engine::Transform2D::identity();
    engine::SceneTree* scenes = tree();
    if (!scenes) return;
    scenes->change_scene(scenes->has_scene(LOBBY_SCENE) ? LOBBY_SCENE : BOARD_SCENE);
}

void BoardScene::choose_song(const std::string& path) {
    GameSettings::set_song(path);
    _music->play_song(path);
}

// A fallen hero's gear stays as it fell: the panel opens only for a living own seat.
void BoardScene::open_gear() {
    PlayerState* own = _controller->own_state();
    GearManager* panel = gear_panel.get();
    if (!own || !own->is_alive() || !panel || screen_covers_board()) return;
    start(manage_gear(engine::Weak<PlayerState>(own)));
}

// The seat is held weakly because the player's state may be gone by the time the panel closes. It
// is looked up again after the wait, and the HUD is refreshed only if it still exists.
engine::Task<void> BoardScene::manage_gear(engine::Weak<PlayerState> seat) {
    GearManager* panel = gear_panel.get();
    PlayerState* own = seat.get();
    if (!panel || !own) co_return;
    co_await panel->manage(*own);
    if (PlayerState* still = seat.get()) _hud->set_own_status(still);
}

}  // namespace varendali
