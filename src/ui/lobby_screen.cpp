// The lobby's start-up: backdrop, language, coach, the session check and
// the sign-in form, the reloads and the hand-off to the board.

#include "ui/lobby_screen.h"

#include "audio/audio.h"
#include "core/game_settings.h"
#include "core/text.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/center_container.h"
#include "engine/ui/label.h"
#include "net/backend.h"
#include "net/backend_reply.h"
#include "tutorial/tutorial_coach.h"
#include "ui/language_picker.h"
#include "ui/lobby_hub.h"
#include "ui/login_screen.h"
#include "ui/menu_backdrop.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::Json;
using VT = VarendaliTheme;

LobbyScreen::LobbyScreen() : Node("LobbyScreen") {}

LobbyScreen::~LobbyScreen() = default;

LobbyScreen::Entry LobbyScreen::entry_for(const Json& me_reply) {
    if (BackendReply::ok(me_reply)) return Entry::ONLINE;
    // Only a refused token means the player must sign in again; a server
    // that is down, slow or confused leaves the saved account playable.
    return Backend::error_code(me_reply) == BackendReply::UNAUTHORIZED ? Entry::LOGIN : Entry::OFFLINE;
}

// A display name wins when there is one; the cases differ in what replaces a missing one. Username
// sari with no display_name gives sari, the same record with is_guest true gives Player, and so
// does an empty record.
std::string LobbyScreen::player_name_of(const Json& account) {
    // Gives nothing for an account that is not an object, a missing key or a value that is not a
    // string, so a null name counts as absent while an empty string counts as present.
    auto text_of = [&](const char* key) -> std::optional<std::string> {
        auto it = account.is_object() ? account.find(key) : account.end();
        if (!account.is_object() || it == account.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    // The type is tested before the read, so a missing flag, null or the number 1 means not a
    // guest.
    const bool guest = account.is_object() && account.contains("is_guest") && account["is_guest"].is_boolean() &&
                       account["is_guest"].get<bool>();
    std::optional<std::string> display = text_of("display_name");
    std::optional<std::string> username = text_of("username");
    if (guest || !username || username->empty()) return display.value_or("Player");
    return display.value_or(*username);
}

// Account 7 gets path_for_account(7), while 0 and negative ids share the one SAVE_PATH file.
std::string LobbyScreen::profile_file_for(std::int64_t account_id) {
    return account_id > 0 ? PlayerProfile::path_for_account(account_id) : PlayerProfile::SAVE_PATH;
}

std::string LobbyScreen::player_name() const { return player_name_of(Backend::account()); }

// The saved locale is applied before anything is built, so that texts looked up later can follow
// it. The coach must exist before watch_play_button, which dereferences its handle.
void LobbyScreen::_ready() {
    GameSettings::apply_saved_locale();
    add<MenuBackdrop>(MenuBackdrop::Veil::GRADIENT);
    auto& coach = add<TutorialCoach>();
    coach.set_name("TutorialCoach");
    _coach = &coach;
    watch_play_button();
    if (GameSettings::has_chosen_locale())
        start(open_session());
    else
        ask_language();
}

void LobbyScreen::ask_language() {
    auto& centre = add<engine::CenterContainer>("PickerCentre");
    centre.set_anchors_preset(engine::Control::Preset::FULL_RECT);
    centre.set_mouse_filter(engine::Control::MouseFilter::IGNORE);
    auto& picker = centre.add<LanguagePicker>();
    _picker = &picker;
    picker.chosen().connect(*this, [this, &centre](const std::string&) {
        // Queued rather than freed at once, since this runs inside a signal of the picker that the
        // centre holds.
        centre.queue_free();
        start(open_session());
    });
}

void LobbyScreen::watch_play_button() {
    _coach->watch("lobby_play", [this]() -> engine::Rect2 {
        // The watch is set before there is a hub, so the lambda looks everything up when called
        // and answers with an empty rectangle until the hub is there, uncovered and past the gate.
        if (!_hub || is_covered() || (_gate && _gate->is_visible())) return {};
        return _hub->play_target();
    });
}

bool LobbyScreen::is_covered() const {
    if (_login || _picker) return true;
    // Direct children only: each LobbyPanel holds a rectangle named Veil deeper down even while
    // hidden, and those panels are left to the hub's any_panel_visible. A veil queued for deletion
    // no longer counts.
    for (const auto& child : children())
        if (child->name().starts_with(VEIL_PREFIX) && !child->is_queued_for_deletion()) return true;
    return false;
}

engine::Task<void> LobbyScreen::open_session() {
    Backend::load_session();
    if (!Backend::is_logged_in()) {
        show_login();
        co_return;
    }
    set_gate(true);
    // The rest runs once the reply has come, so the gate line stays up meanwhile and is taken down
    // before the chosen outcome builds its screen.
    Json reply = co_await Backend::me();
    set_gate(false);
    switch (entry_for(reply)) {
        case Entry::ONLINE: enter(false, BackendReply::data(reply)); break;
        case Entry::OFFLINE: enter(true, Json::object()); break;
        case Entry::LOGIN: show_login(); break;
    }
}

void LobbyScreen::set_gate(bool shown) {
    // The line is made at its first showing and reused; hiding one that was not made does nothing.
    if (!_gate && shown) {
        auto gate = VT::heading(Text::of("LOGIN_BUSY"), VT::FONT_SIZE_HEADING, VT::PARCHMENT);
        gate->set_name("Gate");
        gate->set_theme(VT::create());
        gate->set_anchors_preset(engine::Control::Preset::FULL_RECT);
        gate->set_horizontal_alignment(engine::Label::Align::CENTER);
        gate->set_vertical_alignment(engine::Label::VAlign::CENTER);
        _gate = static_cast<engine::Label*>(&add_child(std::move(gate)));
    }
    if (_gate) _gate->set_visible(shown);
}

void LobbyScreen::show_login() {
    auto& login = add<LoginScreen>();
    _login = &login;
    login.authenticated().connect(*this, [this](const Json& reply) { enter_from_login(reply); });
    // No server and no saved account: the guest plays offline on this device's own profile.
    login.guest_offline().connect(*this, [this] {
        if (_login) _login->queue_free();
        enter(true, Json::object());
    });
}

void LobbyScreen::show_account_login() {
    // One form at a time: the handle stays set until the closed form is really freed, and then the
    // form can be opened again.
    if (_login) return;
    auto& login = add<LoginScreen>();
    login.offer_guest = false;
    login.cancellable = true;
    _login = &login;
    login.cancelled().connect(*this, [this] {
        if (_login) _login->queue_free();
    });
    // Unlike show_login, this does not enter directly: the hub already runs on the guest's
    // profile, so a reload starts over with the new session.
    login.authenticated().connect(*this, [this](const Json& reply) {
        // The guest's own file stays as it is; the other account brings its own.
        if (!Backend::adopt_sign_in(reply)) return;
        Audio::play("ui_confirm");
        reload();
    });
}

// Outside a tree this does nothing. The current scene is reloaded when none is registered as
// LOBBY_SCENE.
void LobbyScreen::reload() {
    engine::SceneTree* scenes = tree();
    if (!scenes) return;
    if (scenes->has_scene(LOBBY_SCENE))
        scenes->change_scene(LOBBY_SCENE);
    else
        scenes->reload_current_scene();
}

void LobbyScreen::hand_off() {
    // The profile is a member and goes with this scene, so it is saved before the change is
    // requested.
    _profile.save(true);
    if (engine::SceneTree* scenes = tree()) scenes->change_scene(BOARD_SCENE);
}

}  // namespace varendali
