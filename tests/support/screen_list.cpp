// The screens the layout test opens at every landscape size. Add a line for
// each new screen: a name and a factory building it for a window size.

#include <functional>
#include <memory>
#include <optional>

#include "battle/battle_controller.h"
#include "battle/battle_overlay.h"
#include "battle/battle_roster.h"
#include "core/game_settings.h"
#include "core/player_profile.h"
#include "engine/io/config_file.h"
#include "engine/io/storage.h"
#include "engine/ui/center_container.h"
#include "net/backend.h"
#include "play/player_state.h"
#include "shot_screens.h"
#include "support/layout_check.h"
#include "support/temp_dir.h"
#include "tutorial/tutorial.h"
#include "ui/account_menu.h"
#include "ui/board_hud.h"
#include "ui/choice_panel.h"
#include "ui/equip_panel.h"
#include "ui/language_picker.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/match_result_overlay.h"
#include "ui/matchmaking_panel.h"
#include "ui/rank_panel.h"
#include "ui/shop_panel.h"
#include "ui/skin_panel.h"
#include "ui/spin_panel.h"
#include "ui/title_screen.h"
#include "ui/wheel_view.h"

namespace testing_support {

namespace {

// A panel shown centred over the whole window, as the title and lobby show it.
template <class Panel>
std::unique_ptr<engine::Node> centred(engine::Vec2) {
    auto holder = std::make_unique<engine::CenterContainer>("Centred");
    holder->set_anchors_preset(engine::Control::Preset::FULL_RECT);
    holder->add<Panel>();
    return holder;
}

// Four seats mid-match, one fallen, one with a long name from outside.
std::vector<std::unique_ptr<varendali::PlayerState>> seats() {
    const char* names[] = {"Player 1", "Ucok the Unbelievably Long-Named Wanderer", "Made", "Nona"};
    std::vector<std::unique_ptr<varendali::PlayerState>> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(std::make_unique<varendali::PlayerState>(i, names[i], engine::Color::hex("e05263"), 0));
    out[2]->hp = 0;
    out[0]->party = {"gatotkaca", "timun_mas"};
    return out;
}

// The board HUD with its players drawer open and a travel question asked.
std::unique_ptr<engine::Node> board_hud(engine::Vec2) {
    auto hud = std::make_unique<varendali::BoardHud>();
    auto players = seats();
    hud->set_players(players, 1);
    hud->set_own_status(players[0].get());
    hud->set_location(players[1]->display_name);
    hud->set_hint("The Kuntilanak starts hunting in 5 rounds.");
    hud->push_story("[Coins] Ucok +30 (now 120)");
    hud->toggle_drawer("players");
    hud->ask_travel("Monster Den on Nusa Tenggara",
                    "Made, Nona are standing there: arriving means a fight with all of them!");
    return hud;
}

// The result of a match with a winner and the rank row shown.
std::unique_ptr<engine::Node> match_result(engine::Vec2) {
    auto overlay = std::make_unique<varendali::MatchResultOverlay>();
    auto players = seats();
    std::vector<varendali::PlayerState*> standings;
    for (auto& seat : players) standings.push_back(seat.get());
    overlay->show_result(standings, 1, 23);
    overlay->show_rank({2, varendali::RankLadder::standing(10), varendali::RankLadder::standing(12)}, 1, 120);
    return overlay;
}

// Starts a waiting flow once in the tree (a panel's question); it dies with the node.
class Staged : public engine::Node {
public:
    explicit Staged(std::function<engine::Task<void>(Staged&)> flow) : Node("Staged"), _flow(std::move(flow)) {}

protected:
    void _ready() override { start(_flow(*this)); }

private:
    std::function<engine::Task<void>(Staged&)> _flow;
};

// The quest board: three long options, one disabled.
std::unique_ptr<engine::Node> choice(engine::Vec2) {
    return std::make_unique<Staged>([](Staged& stage) -> engine::Task<void> {
        auto& panel = stage.add<varendali::ChoicePanel>();
        std::vector<varendali::ChoicePanel::Option> options = {
            {"Travel to Sumatra  -  40 gold", "Take word of our village to Sumatra, friend.", 9, true},
            {"Win 2 fights  -  35 gold", "", std::nullopt, false},
            {"Hold 235 gold  -  38 gold", "Show me a purse of 235 gold and I will pay you well, I promise you that.", 9,
             true}};
        (void)co_await panel.ask("Quest Board", "Pick one task to carry for this town.", std::move(options), "Not now");
    });
}

// The gear panel's member view: three tabs, four slots, a long name.
std::unique_ptr<engine::Node> gear(engine::Vec2) {
    auto seat = std::shared_ptr<varendali::PlayerState>(std::move(seats()[1]));
    seat->party = {"gatotkaca", "timun_mas"};
    seat->equipped["avatar"] = {{"weapon", "keris_pusaka"}, {"armour", "zirah_emas"}, {"helmet", "mahkota_wira"}};
    seat->bag = {"golok", "baju_lurik"};
    return std::make_unique<Staged>([seat](Staged& stage) -> engine::Task<void> {
        auto& panel = stage.add<varendali::EquipPanel>();
        co_await panel.manage(*seat);
    });
}
// What a lobby check shows over the entered lobby.
enum class Over { NOTHING, MENU, SEARCHING, FOUND, RANK };

// A lobby on saves of its own: no server, the language chosen, and with
// `guest` a saved guest session, so it enters offline on a new profile;
// once it has entered, `over` opens on top of it.
class LobbyOnScratchSaves : public engine::Node {
public:
    LobbyOnScratchSaves(bool guest, Over over, const char* locale = "en") : Node("LobbyOnScratchSaves"), _over(over) {
        varendali::Backend::reset();
        varendali::Backend::set_base_url(std::string());
        varendali::Tutorial::reset_for_tests();
        varendali::GameSettings::set_locale(locale);
        if (guest) save_guest();
        _lobby = &add<varendali::LobbyScreen>();
        set_process(true);
    }
    ~LobbyOnScratchSaves() override {
        varendali::Backend::reset();
        varendali::Tutorial::reset_for_tests();
        varendali::GameSettings::apply_saved_locale();
    }

protected:
    void _process(double) override {
        if (!_lobby || !_lobby->is_entered()) return;
        varendali::LobbyHub& hub = *_lobby->hub();
        const std::vector<varendali::SeatRecord> seats = {{0, 4821, "Guest 4821", false},
                                                          {1, 0, "Ucok the Unbelievably Long-Named", true},
                                                          {2, 77, "Ayu Lestari", false},
                                                          {3, 0, "Bayu#1209", true}};
        switch (_over) {
            case Over::NOTHING: break;
            case Over::MENU: varendali::AccountMenu::open(*_lobby); break;
            case Over::SEARCHING: hub.matchmaking()->preview({seats.front()}, true); break;
            case Over::FOUND: hub.matchmaking()->preview(seats, false); break;
            case Over::RANK: hub.rank_panel()->open(); break;
        }
        set_process(false);
    }

private:
    static void save_guest() {
        engine::Json account = {{"id", 4821}, {"is_guest", true}, {"display_name", "Guest 4821"}};
        engine::ConfigFile file;
        file.set_value(varendali::Backend::SESSION_SECTION, "token", "layout-session");
        file.set_value(varendali::Backend::SESSION_SECTION, "account", account);
        file.save(engine::Storage::file(varendali::Backend::SESSION_PATH));
    }

    ScopedDataDir _saves;
    Over _over;
    engine::Weak<varendali::LobbyScreen> _lobby;
};

template <bool GUEST, Over OVER>
std::unique_ptr<engine::Node> lobby_check(engine::Vec2) {
    return std::make_unique<LobbyOnScratchSaves>(GUEST, OVER);
}

// A lobby panel over a profile of its own in a save folder of its own, both
// living as long as the screen.
class LobbyPanelHolder : public engine::Node {
public:
    LobbyPanelHolder() : Node("LobbyPanelHolder"), profile(varendali::PlayerProfile::load_or_create()) {}
    ScopedDataDir data;
    varendali::PlayerProfile profile;
};

std::unique_ptr<engine::Node> spin_panel(engine::Vec2) {
    auto holder = std::make_unique<LobbyPanelHolder>();
    holder->profile.diamonds = 45;
    auto& panel = holder->add<varendali::SpinPanel>();
    panel.set_profile(holder->profile);
    panel.open();
    panel.spin_with(varendali::SpinWheel::Source::FREE);
    panel.wheel().finish_spin_now();
    return holder;
}

// A player with a skin worn and one owned, for the shop and the skin panel.
std::unique_ptr<LobbyPanelHolder> seasoned_player() {
    auto holder = std::make_unique<LobbyPanelHolder>();
    holder->profile.coins = 420;
    holder->profile.diamonds = 380;
    holder->profile.unlock_skin("modern_gatotkaca");
    holder->profile.equip_skin("gatotkaca", "modern_gatotkaca");
    holder->profile.unlock_skin("modern_timun_mas");
    return holder;
}

std::unique_ptr<engine::Node> shop_panel(int tab) {
    auto holder = seasoned_player();
    auto& panel = holder->add<varendali::ShopPanel>();
    panel.set_profile(holder->profile);
    panel.open(tab);
    return holder;
}

std::unique_ptr<engine::Node> skin_panel(engine::Vec2) {
    auto holder = seasoned_player();
    auto& panel = holder->add<varendali::SkinPanel>();
    panel.set_profile(holder->profile);
    panel.open("gatotkaca");
    return holder;
}

// A battle mid-fight, the command menu open: the player's party (one with a
// long name) against a bot's, or a bot watched against a creature.
std::unique_ptr<engine::Node> battle(bool watched) {
    return std::make_unique<Staged>([watched](Staged& stage) -> engine::Task<void> {
        auto players = seats();
        std::vector<varendali::Combatant> party = varendali::BattleRoster::party_for(*players[watched ? 1 : 0], true);
        std::vector<varendali::Combatant> foes = varendali::BattleRoster::party_for(*players[1], false);
        for (auto& f : party) f.is_human = !watched;
        for (auto& f : foes) f.id += static_cast<std::int64_t>(party.size());
        if (watched) foes = {varendali::BattleRoster::monster(static_cast<std::int64_t>(party.size()), 1)};
        auto& overlay = stage.add<varendali::BattleOverlay>();
        auto& controller = stage.add<varendali::BattleController>();
        controller.setup(std::move(party), std::move(foes), true);
        co_await overlay.run(controller);
    });
}

// A screen exactly as tools/shot renders it.
std::function<std::unique_ptr<engine::Node>(engine::Vec2)> as_shot(const char* name) {
    return [name](engine::Vec2 size) -> std::unique_ptr<engine::Node> {
        const shot::ShotScreen* screen = shot::find_screen(name);
        return screen ? screen->make(size) : nullptr;
    };
}

const CheckedScreen SCREENS[] = {
    {"battle", [](engine::Vec2) { return battle(false); }},
    {"battle_watch", [](engine::Vec2) { return battle(true); }},
    {"language_picker", centred<varendali::LanguagePicker>},
    {"board_hud", board_hud},
    {"match_result", match_result},
    {"choice", choice},
    {"title", [](engine::Vec2) { return std::make_unique<varendali::TitleScreen>(); }},
    {"gear", gear},
    {"wheel", spin_panel},
    {"shop", [](engine::Vec2) { return shop_panel(varendali::ShopPanel::ITEMS); }},
    {"shop_members", [](engine::Vec2) { return shop_panel(varendali::ShopPanel::MEMBERS); }},
    {"shop_skins", [](engine::Vec2) { return shop_panel(varendali::ShopPanel::SKINS); }},
    {"skins", skin_panel},
    {"board", as_shot("board")},
    {"result", as_shot("result")},
    {"kit_gallery", as_shot("kit_gallery")},
    {"test_pattern", as_shot("test_pattern")},
    {"figures", as_shot("figures")},
    {"empty", as_shot("empty")},
    {"battle_targets", as_shot("battle_targets")},
    {"wheel_spinning", as_shot("wheel_spinning")},
    {"town", as_shot("town")},
    {"town_shop", as_shot("town_shop")},
    {"forest", as_shot("forest")},
    {"login", lobby_check<false, Over::NOTHING>},
    {"lobby", lobby_check<true, Over::NOTHING>},
    {"lobby_id", [](engine::Vec2) { return std::make_unique<LobbyOnScratchSaves>(true, Over::NOTHING, "id"); }},
    {"account", lobby_check<true, Over::MENU>},
    {"matchmaking", lobby_check<true, Over::SEARCHING>},
    {"matchmaking_found", lobby_check<true, Over::FOUND>},
    {"rank", lobby_check<true, Over::RANK>},
};

}  // namespace

std::span<const CheckedScreen> checked_screens() { return SCREENS; }

}  // namespace testing_support
