#pragma once
// LobbyScreen is the root of the lobby scene: the backdrop, the first-run
// language question, the session check with the server, the sign-in form,
// entering online or offline with the account's own profile file, the
// reconciliation of that file with the server's copy, the hub, the account
// menu's reloads and the hand-off to the board once a match is found.
//
// States, in order: language question (first run only), session check
// (with the gate line), login screen (no session, or a refused one),
// entered (the hub shown; the offline flag fixed for the scene), left (by
// the hand-off or a reload). Every awaited step is a flow owned by this
// node, so a scene change mid-request ends it with nothing applied.
//
// The profile is a value held here for the life of the scene; the hub and
// its panels hold references to it and are children of this node, so it
// outlives every one of them. This node is a plain node, not a control: its
// screens are top-level controls laid out over the whole window, and its
// panels canvas layers of their own, which only take the pointer outside
// any control.

#include <string>

#include "core/player_profile.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/io/json.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace varendali {

class LanguagePicker;
class LobbyHub;
class LoginScreen;
class TutorialCoach;

class LobbyScreen : public engine::Node {
public:
    static constexpr const char* BOARD_SCENE = "board";
    static constexpr const char* LOBBY_SCENE = "lobby";
    static constexpr const char* MAP_PATH = "assets/ui/menu_bg.png";
    static constexpr const char* VEIL_PREFIX = "Veil";

    LobbyScreen();
    ~LobbyScreen() override;

    // What the session check decides.
    enum class Entry { LOGIN, ONLINE, OFFLINE };
    // The "/me" reply of a saved session: ok enters online, a refused token
    // goes to the login screen, and anything else (no connection, a server
    // error, a time-out) enters offline.
    static Entry entry_for(const engine::Json& me_reply);
    // The name shown in the hub and the account menu, for an account record.
    static std::string player_name_of(const engine::Json& account);
    // The profile file of the signed-in account; SAVE_PATH for none.
    static std::string profile_file_for(std::int64_t account_id);

    PlayerProfile& profile() { return _profile; }
    bool is_offline() const { return _offline; }
    bool is_entered() const { return _hub.alive(); }
    std::string player_name() const;
    LobbyHub* hub() const { return _hub.get(); }
    LoginScreen* login_screen() const { return _login.get(); }
    TutorialCoach* coach() const { return _coach.get(); }
    engine::Label* gate_line() const { return _gate.get(); }

    // Loads the lobby again from its start (language, account or session changed).
    void reload();
    // Saves the profile and changes to the board scene.
    void hand_off();
    // The cancellable sign-in form over the hub, for a guest who signs in to
    // another account: a sign-in reloads the lobby; Cancel keeps the guest.
    void show_account_login();
    // True while a dialog veil, a login screen or a language picker covers the hub.
    bool is_covered() const;

protected:
    void _ready() override;

private:
    // lobby_screen.cpp
    void ask_language();
    void watch_play_button();
    engine::Task<void> open_session();
    void show_login();
    void set_gate(bool shown);

    // lobby_screen_entry.cpp
    void enter_from_login(const engine::Json& reply);
    void enter(bool offline, const engine::Json& reply_data);
    void adopt_offline_guest_profile();
    void reconcile_online(const engine::Json& reply_data);
    void build_hub();

    PlayerProfile _profile;
    bool _offline = false;
    engine::Weak<engine::Label> _gate;
    engine::Weak<TutorialCoach> _coach;
    engine::Weak<LanguagePicker> _picker;
    engine::Weak<LoginScreen> _login;
    engine::Weak<LobbyHub> _hub;
};

}  // namespace varendali
