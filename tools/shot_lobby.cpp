// The title and lobby screens as a new player first sees them. Each shot
// starts from a scratch save folder of its own, with the language chosen,
// so it never touches the player's saves and never asks for a language.
// The lobby shots sign in a saved guest with no server to reach, so the
// lobby enters offline on a new profile.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/game_settings.h"
#include "engine/io/config_file.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"
#include "engine/scene/node.h"
#include "net/backend.h"
#include "shot_screens.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_coach.h"
#include "ui/account_menu.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/matchmaking_panel.h"
#include "ui/rank_panel.h"
#include "ui/title_screen.h"

namespace shot {

namespace {

using varendali::LobbyScreen;

// An empty save folder with only the language chosen.
void fresh_saves(const std::string& locale) {
    std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-shot-lobby";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    unsetenv(varendali::Backend::SERVER_URL_VARIABLE);
    varendali::Backend::reset();
    varendali::Backend::set_base_url(std::string());
    varendali::GameSettings::set_locale(locale);
}

// A saved guest session, as a player who played before would have.
void saved_guest() {
    engine::Json account = engine::Json::object();
    account["id"] = 4821;
    account["is_guest"] = true;
    account["username"] = "";
    account["display_name"] = "Guest 4821";
    engine::ConfigFile file;
    file.set_value(varendali::Backend::SESSION_SECTION, "token", "shot-session");
    file.set_value(varendali::Backend::SESSION_SECTION, "account", account);
    file.save(engine::Storage::file(varendali::Backend::SESSION_PATH));
}

// What is shown over the lobby once it has entered.
enum class Over { NOTHING, MENU, SEARCHING, FOUND, RANK };

std::vector<varendali::SeatRecord> four_seats() {
    return {{0, 4821, "Guest 4821", false},
            {1, 0, "Sekar#4471", true},
            {2, 77, "Ayu Lestari", false},
            {3, 0, "Bayu#1209", true}};
}

// The lobby, and once it has entered, what the shot shows over it.
class LobbyShot : public engine::Node {
public:
    explicit LobbyShot(Over over) : Node("LobbyShot"), _over(over) {}

protected:
    void _ready() override {
        auto& lobby = add<LobbyScreen>();
        _lobby = &lobby;
        set_process(true);
    }
    void _process(double) override {
        if (!_lobby || !_lobby->is_entered()) return;
        if (_lobby->coach()) _lobby->coach()->set_visible(false);
        varendali::LobbyHub& hub = *_lobby->hub();
        switch (_over) {
            case Over::NOTHING: break;
            case Over::MENU: varendali::AccountMenu::open(*_lobby); break;
            case Over::SEARCHING: hub.matchmaking()->preview({four_seats().front()}, true); break;
            case Over::FOUND: hub.matchmaking()->preview(four_seats(), false); break;
            case Over::RANK: hub.rank_panel()->open(); break;
        }
        set_process(false);
    }

private:
    Over _over;
    engine::Weak<LobbyScreen> _lobby;
};

}  // namespace

std::unique_ptr<engine::Node> make_title(engine::Vec2) {
    fresh_saves("en");
    return std::make_unique<varendali::TitleScreen>();
}

std::unique_ptr<engine::Node> make_login(engine::Vec2) {
    fresh_saves("en");
    return std::make_unique<LobbyScreen>();
}

std::unique_ptr<engine::Node> make_lobby(engine::Vec2) {
    fresh_saves("en");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::NOTHING);
}

std::unique_ptr<engine::Node> make_lobby_id(engine::Vec2) {
    fresh_saves("id");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::NOTHING);
}

std::unique_ptr<engine::Node> make_account(engine::Vec2) {
    fresh_saves("en");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::MENU);
}

std::unique_ptr<engine::Node> make_matchmaking(engine::Vec2) {
    fresh_saves("en");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::SEARCHING);
}

std::unique_ptr<engine::Node> make_matchmaking_found(engine::Vec2) {
    fresh_saves("en");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::FOUND);
}

std::unique_ptr<engine::Node> make_rank(engine::Vec2) {
    fresh_saves("en");
    saved_guest();
    return std::make_unique<LobbyShot>(Over::RANK);
}

}  // namespace shot
