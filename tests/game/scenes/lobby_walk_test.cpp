// The walk a new player takes, through the real scenes against the
// loopback server, by taps on the manual clock: the title, signing up, a
// ranked match played to its end, back to the lobby, logging out and in
// again with everything kept, and the server stopping mid-lobby.

#include <gtest/gtest.h>

#include <algorithm>

#include "audio/sfx_player.h"
#include "battle/battle_hud.h"
#include "battle/battle_overlay.h"
#include "board/board_scene.h"
#include "core/player_profile.h"
#include "engine/text/translation_server.h"
#include "engine/three/node_3d.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "explore/explore_overlay.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "play/encounter_resolver.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "scenes/game_scenes.h"
#include "support/backend_fixture.h"
#include "support/ui_driver.h"
#include "tutorial/tutorial.h"
#include "ui/account_dialog.h"
#include "ui/account_menu.h"
#include "ui/board_hud.h"
#include "ui/daily_quest_card.h"
#include "ui/lobby_hub.h"
#include "ui/lobby_screen.h"
#include "ui/login_screen.h"
#include "ui/match_result_overlay.h"
#include "ui/matchmaking_panel.h"
#include "ui/title_screen.h"
#include "ui/town_overlay.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace {

using namespace varendali;
using testing_support::find_named;
using testing_support::type_into;

class LobbyWalk : public testing_support::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        Tutorial::reset_for_tests();
        Tutorial::skip();
        engine::Rng::shared().seed(11);
        engine::Gui::of(fixture.tree).set_window_size({1408, 768});
        fixture.root().add<SfxPlayer>();
        GameScenes::register_all(fixture.tree);
        server->with_api([](testing_support::TestGameApi& api) { return api.players_per_match = 1; });
    }
    void TearDown() override {
        BackendFixture::TearDown();
        Tutorial::reset_for_tests();
        MatchInvite::clear();
        VarendaliTheme::reset_for_tests();
        PlayerToken::reset_for_tests();
        engine::TranslationServer::reset_for_tests();
    }

    template <class Scene>
    Scene* scene() {
        return dynamic_cast<Scene*>(fixture.tree.current_scene());
    }
    // A tap where the control is drawn, in whatever layer it sits.
    void tap(engine::Control& control) {
        engine::Gui& gui = engine::Gui::of(fixture.tree);
        gui.flush_layout();
        engine::Vec2 at = gui.layer_transform_for(control).xform(control.global_rect().center());
        fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        fixture.tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    }
    LobbyHub& hub() {
        EXPECT_TRUE(pump_until([&] { return scene<LobbyScreen>() && scene<LobbyScreen>()->is_entered(); }));
        fixture.advance(0.05);
        return *scene<LobbyScreen>()->hub();
    }
    void sign_in(bool new_account) {
        ASSERT_TRUE(pump_until([&] { return scene<LobbyScreen>() && scene<LobbyScreen>()->login_screen(); }));
        LoginScreen& login = *scene<LobbyScreen>()->login_screen();
        fixture.advance(0.05);
        type_into(login.username_field(), "Walker ");
        type_into(login.password_field(), "secret1");
        tap(new_account ? login.register_button() : login.login_button());
    }
    // Play, Start, and the board once the match is found.
    BoardScene& find_match() {
        tap(hub().play_button());
        fixture.advance(0.05);
        MatchmakingPanel& mm = *hub().matchmaking();
        EXPECT_TRUE(mm.is_visible());
        tap(mm.start_button());
        EXPECT_TRUE(pump_until([&] { return scene<BoardScene>() != nullptr; }))
            << mm.is_visible() << " " << mm.queue_state() << " " << mm.detail().text() << " " << mm.is_starting();
        fixture.advance(0.1);
        return *scene<BoardScene>();
    }
    // Taps the own seat through a whole match, as the board's own test does.
    void play_to_the_end(BoardScene& board) {
        MatchController& match = board.controller();
        // The person's own battles are fought by taps; watching the bots' ones would take hours.
        match.resolver()->spectate = false;
        BattleHud& battle_hud = board.battle_overlay().hud();
        for (int step = 0; step < 60000 && !board.result_overlay().is_visible(); ++step) {
            if (battle_hud.menu_shown() && !battle_hud.grid_buttons().empty()) tap(*battle_hud.grid_buttons().front());
            // At a town: leave when choosing, tap the lines on, as a person in a hurry.
            if (TownOverlay* town = board.town_overlay(); town && town->is_visiting()) {
                const auto& ids = town->choice_ids();
                const auto leave = std::find(ids.begin(), ids.end(), "leave");
                if (!town->is_talking() && !town->is_watching() && leave != ids.end())
                    tap(town->choice(static_cast<int>(leave - ids.begin())));
                else if (step % 4 == 0)
                    tap(town->dialogue_box());
            }
            // In the forest, the person heads straight for the creature.
            if (ExploreOverlay* forest = board.explore_overlay(); forest && forest->is_running() && forest->hero()) {
                const engine::Vec3 lurking = forest->creature_figure()->position();
                forest->place_hero({lurking.x, lurking.z + 1.5f});
            }
            const bool plotting =
                match.phase == MatchController::Phase::PLOT && match.is_human_turn() && !board.hud().is_asking_travel();
            if (plotting) {
                PlayerState& own = *match.own_state();
                NodeMap reach = match.reachable_for(own);
                reach.erase(own.node_id);
                if (reach.empty()) {
                    tap(board.hud().action_button());
                } else {
                    engine::Vec2 at = board.board_transform().xform(board.graph().position_of(reach.begin()->first));
                    fixture.tree.push_input(engine::InputEvent::mouse_button(1, true, at));
                    fixture.tree.push_input(engine::InputEvent::mouse_button(1, false, at));
                    if (board.hud().is_asking_travel()) tap(board.hud().travel_yes());
                }
            }
            fixture.advance(0.05, 0.05);
        }
        ASSERT_TRUE(board.result_overlay().is_visible())
            << "turn " << match.turn << " phase " << static_cast<int>(match.phase) << " human " << match.is_human_turn()
            << " scene " << fixture.tree.current_scene_name() << " layers " <<
            [&] {
                std::string out;
                testing_support::walk(board, [&](engine::Node& n) {
                    if (auto* l = dynamic_cast<engine::CanvasLayer*>(&n); l && l->is_visible()) out += n.name() + " ";
                });
                return out;
            }()
            << " menu " << battle_hud.menu_shown();
        ASSERT_TRUE(board.paid_out());
    }
};

TEST_F(LobbyWalk, SignUpPlayRankedComeBackLogOutSignInAndGoOfflineKeepingEverything) {
    // The title asks for a language on the first run, then Play opens the lobby.
    ASSERT_TRUE(fixture.tree.change_scene(GameScenes::first_scene(fixture.tree)));
    fixture.advance(0.05);
    ASSERT_TRUE(scene<TitleScreen>());
    tap(*find_named<engine::Button>(*scene<TitleScreen>(), "Choice_en"));
    fixture.advance(0.05);
    tap(*scene<TitleScreen>()->play_button());
    fixture.advance(0.05);

    // No saved session: sign up.
    sign_in(true);
    LobbyHub& first = hub();
    EXPECT_FALSE(scene<LobbyScreen>()->is_offline());
    EXPECT_EQ(Backend::account()["username"], "walker");
    const std::int64_t coins_before = first.profile().coins;

    // A ranked match against the server's bots, played to its end.
    BoardScene& board = find_match();
    EXPECT_EQ(board.controller().players[0]->display_name, "walker");
    play_to_the_end(board);
    const PlayerProfile after_match = board.profile();
    EXPECT_GT(after_match.coins, coins_before);
    EXPECT_EQ(after_match.daily_matches, 1);
    settle();

    // Back to the lobby: the hub shows what the match paid.
    tap(board.result_overlay().lobby_button());
    LobbyHub& back = hub();
    EXPECT_EQ(back.coins_line().text(), std::to_string(after_match.coins));
    EXPECT_EQ(back.daily_card().count_line().text(), "1/3");
    settle();

    // Log out, sign in again: coins, rank and daily quest are kept.
    tap(back.menu_button());
    fixture.advance(0.05);
    tap(*find_named<engine::Button>(*scene<LobbyScreen>(), "Logout"));
    sign_in(false);
    LobbyHub& again = hub();
    EXPECT_FALSE(scene<LobbyScreen>()->is_offline());
    EXPECT_EQ(again.profile().coins, after_match.coins);
    EXPECT_EQ(again.profile().rank_stars, after_match.rank_stars);
    EXPECT_EQ(again.profile().daily_matches, 1);
    settle();

    // The server stops mid-lobby: Play still finds a match, against bots, and no coin is lost.
    server.reset();
    BoardScene& offline = find_match();
    EXPECT_EQ(offline.profile().coins, after_match.coins);
    EXPECT_EQ(offline.controller().players[1]->display_name, BoardScene::BOT_NAMES[0]);
}

}  // namespace
