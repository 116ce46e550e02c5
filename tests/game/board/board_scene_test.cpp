/*
 * Runs the whole board scene in a test tree, with time advanced by hand and input pushed in as
 * touch or mouse events. The fixture resets state shared by the process, opens a BoardScene and
 * converts board positions and controls to window points, so that a test acts the way a person
 * does. Some tests look at one seam, such as the window fit, the invitation, the profile, the gear
 * panel or the town overlay. Others play a battle or a full match, looping in small time steps
 * until the scene shows what they wait for. Those loops are bounded, so a match that gets stuck
 * fails an assertion and does not hang.
 */
#include "board/board_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "audio/sfx_player.h"
#include "battle/battle_hud.h"
#include "battle/battle_overlay.h"
#include "battle/battle_roster.h"
#include "board/board_backdrop.h"
#include "board/board_renderer.h"
#include "engine/core/rng.h"
#include "engine/scene/awaitables.h"
#include "engine/text/translation_server.h"
#include "engine/three/node_3d.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "explore/explore_overlay.h"
#include "net/backend.h"
#include "net/match_invite.h"
#include "play/match_controller.h"
#include "play/player_token.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_coach.h"
#include "ui/board_hud.h"
#include "ui/equip_panel.h"
#include "ui/gear_row.h"
#include "ui/match_result_overlay.h"
#include "ui/story_feed.h"
#include "ui/town_overlay.h"
#include "ui/two_line_button.h"
#include "ui/varendali_theme.h"

namespace varendali {
namespace {

using engine::Vec2;

// A gear panel that opens until told to close.
class FakeGearPanel : public engine::Node, public GearManager {
public:
    // Stays suspended at the signal until close() is called, so a test decides how long the panel
    // is open. The seat and the number of openings are recorded before the wait and can be read
    // while it is still showing.
    engine::Task<void> manage(PlayerState& state) override {
        ++opened;
        seat = state.id;
        showing = true;
        co_await engine::next(_close);
        showing = false;
    }
    bool is_showing() const override { return showing; }
    void close() { _close.emit(); }

    int opened = 0;
    int seat = -1;
    bool showing = false;

private:
    engine::Signal<> _close;
};

class BoardSceneTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    // Tutorial progress, backend and invitation outlive a single test and are reset before the
    // scene can read them. The locale is fixed because several tests compare English text, and the
    // seed so that the random draws start from the same point in each test.
    void SetUp() override {
        Tutorial::reset_for_tests();
        Backend::reset();
        MatchInvite::clear();
        engine::TranslationServer::instance().set_locale("en");
        engine::Rng::shared().seed(5);
        engine::Gui::of(tree).set_window_size(window);
        root().add<SfxPlayer>();
    }
    // Some tests leave an invitation set or tutorial steps done, so these are cleared again for
    // whatever runs next in the process.
    void TearDown() override {
        MatchInvite::clear();
        Tutorial::reset_for_tests();
        VarendaliTheme::reset_for_tests();
        PlayerToken::reset_for_tests();
    }
    // Whatever the scene reads while starting, such as the invitation, must be set before this
    // call. The tree owns the scene, and the short advance lets it begin its match.
    BoardScene& open() {
        scene = &root().add<BoardScene>();
        advance(0.05);
        return *scene;
    }
    // Applies the board's current fit. In a 1024x768 window the scale is about 0.727 and the top
    // margin about 104.7, so board point (100, 100) lands near (72.7, 177.5).
    Vec2 on_screen(int node) const { return scene->board_transform().xform(scene->graph().position_of(node)); }
    // Sends the press and the release at the same point, so nothing in between can be read as a
    // drag.
    void tap(Vec2 at, bool touch) {
        if (touch) {
            tree.push_input(engine::InputEvent::touch(0, true, at));
            tree.push_input(engine::InputEvent::touch(0, false, at));
        } else {
            tree.push_input(engine::InputEvent::mouse_button(1, true, at));
            tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        }
    }
    // Layout is flushed first, because a control that has just been shown or filled may still have
    // its old rectangle. The centre is then carried from the control's layer to window
    // coordinates, which is what the input events use.
    void click(engine::Control& control) {
        engine::Gui::of(tree).flush_layout();
        tap(engine::Gui::of(tree).layer_transform_for(control).xform(control.global_rect().center()), false);
    }
    // While the travel question is open the phase is still PLOT, so it is excluded here. Otherwise
    // the match loop would tap a second node before answering.
    bool humans_plot() const {
        const MatchController& match = scene->controller();
        return match.phase == MatchController::Phase::PLOT && match.is_human_turn() && !scene->hud().is_asking_travel();
    }

    testing_support::ScopedDataDir data;
    Vec2 window{1408, 768};
    BoardScene* scene = nullptr;
};

// The smaller of width/1408 and height/768 wins, and the spare room is split in two. For 704x768
// that is 0.5, so the board is 384 tall and sits 192 from the top.
TEST_F(BoardSceneTest, TheBoardFitsAnyWindowUniformlyAndCentred) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 offset;
    };
    const Case cases[] = {
        {{1408, 768}, 1, {0, 0}},
        {{2816, 768}, 1, {704, 0}},
        {{1408, 1536}, 1, {0, 384}},
        {{704, 768}, 0.5f, {0, 192}},
        {{1024, 768}, 1024.0f / 1408, {0, (768 - 768 * 1024.0f / 1408) / 2}},
    };
    for (const Case& c : cases) {
        const engine::Transform2D fit = BoardScene::fit_transform(c.window);
        EXPECT_FLOAT_EQ(fit.x_axis.x, c.scale);
        EXPECT_FLOAT_EQ(fit.y_axis.y, c.scale);
        EXPECT_NEAR(fit.origin.x, c.offset.x, 1e-3);
        EXPECT_NEAR(fit.origin.y, c.offset.y, 1e-3);
    }
}

// The full story drawer, at each window size the game is played at, never
// hides a node or a token: it gives up its oldest lines instead.
TEST_F(BoardSceneTest, TheFullStoryDrawerCoversNoNodeAndNoTokenAtAnySize) {
    open();
    const char* lines[] = {"Ucok wakes on Sulawesi.",
                           "Made wakes on Kalimantan.",
                           "Nona wakes on Papua.",
                           "[Battle] Ucok beats the Harimau Jadi on Sulawesi",
                           "[Coins] Ucok +30 (now 112)",
                           "[Level] Made reaches level 2",
                           "[Job] Player 1 takes a quest: Win 2 fights"};
    // Seven lines are more than the smaller windows are required to show, so the drawer may have
    // to drop some there.
    for (const char* line : lines) scene->hud().push_story(line);
    ASSERT_EQ(scene->hud().open_drawer(), "story");
    struct Case {
        Vec2 window;
        int fewest_lines;
    };
    const Case cases[] = {{{1024, 768}, 3}, {{1408, 768}, 3}, {{2400, 1080}, 7}};
    for (const Case& c : cases) {
        engine::Gui& gui = engine::Gui::of(tree);
        gui.set_window_size(c.window);
        advance(0.05);
        // The rectangles read below must already follow the new window size.
        gui.flush_layout();
        const engine::PanelContainer& story = scene->hud().drawer_panel("story");
        ASSERT_TRUE(story.is_visible_in_tree()) << c.window.x;
        const engine::Rect2 box = gui.layer_transform_for(story).xform_rect(story.global_rect());
        const float scale = scene->board_transform().scale_factor();
        // Half the side of a square round the node, halo included, in window pixels. The square is
        // a little stricter than the round halo, as its corners count too.
        const float reach = (BoardRenderer::NODE_RADIUS + BoardRenderer::NODE_HALO_EXTRA) * scale;
        for (int id : scene->graph().node_ids())
            EXPECT_FALSE(box.intersects({on_screen(id) - Vec2{reach, reach}, {2 * reach, 2 * reach}}))
                << "node " << id << " at " << c.window.x << "x" << c.window.y;
        for (int seat = 0; seat < BoardScene::PLAYER_COUNT; ++seat) {
            // A token's figure stands on its feet: the box is centred on them sideways and reaches
            // upwards by the sprite's height, all scaled with the board.
            const Vec2 feet =
                scene->board_transform().xform(scene->token(seat).position() + Vec2{0, PlayerToken::FEET_OFFSET});
            const engine::Rect2 figure{
                feet - Vec2{PlayerToken::SPRITE_WIDTH * 0.5f, PlayerToken::SPRITE_HEIGHT} * scale,
                Vec2{PlayerToken::SPRITE_WIDTH, PlayerToken::SPRITE_HEIGHT} * scale};
            EXPECT_FALSE(box.intersects(figure)) << "token " << seat << " at " << c.window.x << "x" << c.window.y;
        }
        // Without a lower bound, a drawer that had dropped nearly all its lines would pass the
        // overlap checks.
        EXPECT_GE(scene->hud().story().shown_count(), c.fewest_lines) << c.window.x;
    }
}

TEST_F(BoardSceneTest, ItComposesTheMatchAndLogsTheBoard) {
    // Starts capturing before the scene opens, since the board is logged while the scene is being
    // set up.
    testing_support::LogCapture log;
    open();
    EXPECT_TRUE(log.contains("archipelago: 28 nodes, 22 land paths, 11 sea lanes, 7 islands"));
    EXPECT_TRUE(log.contains("Sumatra        start (node  0) -> boss: 7 hops"));
    // The start nodes lie 7, 6, 6 and 6 hops from the boss, so the spread is 7 - 6 = 1.
    EXPECT_TRUE(log.contains("spread: 1 hops (target: 0 or 1)"));
    EXPECT_TRUE(log.contains("clear of all 28 board nodes"));
    const char* names[] = {"NodeGraph",   "Backdrop",      "BoardHud",   "MatchResultOverlay",
                           "MusicPlayer", "TutorialCoach", "TokenLayer", "MatchController"};
    for (const char* name : names) EXPECT_NE(scene->find_child(name), nullptr) << name;
    // The node names count from 1, while token() counts seats from 0.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(scene->find_child("TokenLayer")->find_child("PlayerToken" + std::to_string(i)), nullptr);
    // The backdrop only shows where the board leaves the window uncovered.
    EXPECT_FALSE(scene->backdrop()->is_visible());
    // The height still allows scale 1, so (1792 - 1408) / 2 = 192 pixels stay free on each side
    // and the backdrop has something to show. No time is advanced, so the resize must take effect
    // at once.
    engine::Gui::of(tree).set_window_size({1792, 768});
    EXPECT_TRUE(scene->backdrop()->is_visible());
    EXPECT_FLOAT_EQ(scene->board_transform().origin.x, 192);
}

// An offline table carries match id -1. It changes no names and is not used up, unlike the online
// invitation in the next test.
TEST_F(BoardSceneTest, AnOfflineMatchKeepsTheBoardsOwnNamesAndTheInvitation) {
    MatchInvite::set_local(-1, MatchInvite::offline_table("Player 1"));
    open();
    std::vector<std::string> names;
    for (const auto& seat : scene->controller().players) names.push_back(seat->display_name);
    EXPECT_EQ(names, (std::vector<std::string>{"Player 1", "Ucok", "Made", "Nona"}));
    EXPECT_EQ(MatchInvite::match_id(), -1);  // not cleared
}

// The entries are out of order on purpose: the first number of each is the seat, so Sari belongs
// at index 2 although she is listed first. Opening the board uses up the invitation, so the names
// must be kept by the scene to survive a second start_match.
TEST_F(BoardSceneTest, AnOnlineInvitationNamesTheSeatsForEveryMatchOnTheBoard) {
    MatchInvite::set_local(42,
                           {{2, 0, "Sari", true}, {0, 0, "Dewi", false}, {1, 0, "Agus", true}, {3, 0, "Tono", true}});
    open();
    EXPECT_FALSE(MatchInvite::is_set());
    EXPECT_EQ(scene->controller().players[0]->display_name, "Dewi");
    EXPECT_EQ(scene->controller().players[2]->display_name, "Sari");
    scene->start_match();
    EXPECT_EQ(scene->controller().players[2]->display_name, "Sari");
}

TEST_F(BoardSceneTest, BattleItemsLeaveTheProfileAndOnlyThenIsItSaved) {
    open();
    PlayerProfile& profile = scene->profile();
    // The serial is taken after opening, so saves made while the scene was being set up do not
    // count.
    const std::uint64_t saves = profile.save_serial();
    scene->start_match();  // nothing chosen, nothing taken
    EXPECT_EQ(profile.save_serial(), saves);
    // Two are owned and two are chosen, so starting the match moves both into the seat's loadout
    // and leaves none in the profile.
    profile.add_item("jamu", 2);
    profile.set_loadout_count("jamu", 2);
    scene->start_match();
    EXPECT_GT(profile.save_serial(), saves);
    EXPECT_EQ(scene->controller().own_state()->loadout.get("jamu", 0), 2);
    EXPECT_EQ(profile.item_count("jamu"), 0);
}

TEST_F(BoardSceneTest, ATapAtAResizedWindowLandsOnTheNodeUnderIt) {
    window = {1024, 768};
    // SetUp has already applied the default size, so changing the field alone would have no
    // effect.
    engine::Gui::of(tree).set_window_size(window);
    open();
    // With the coach hidden, its bubble cannot lie over the node or the buttons.
    scene->coach().set_visible(false);
    MatchController& match = scene->controller();
    ASSERT_TRUE(humans_plot());
    NodeMap reach = match.reachable_for(*match.own_state());
    // The seat's own node is among the reachable ones at distance 0 and is no move, so it is taken
    // out before a target is picked.
    reach.erase(match.own_state()->node_id);
    ASSERT_FALSE(reach.empty());
    // The offset used below, (6, -5), is about 7.8 pixels, which at this window's scale of 0.727
    // is about 10.7 board units.
    const int target = reach.begin()->first;
    // Off by a few pixels still finds the node: the tap radius is in board units.
    tap(on_screen(target) + Vec2{6, -5}, true);
    EXPECT_EQ(match.pending_target(), target);
    EXPECT_TRUE(scene->hud().is_asking_travel());
    // Declining must clear the pending target, or the tap after it could not show that a fresh
    // choice is taken.
    click(scene->hud().travel_no());
    EXPECT_EQ(match.pending_target(), -1);
    tap(on_screen(target), false);
    EXPECT_EQ(match.pending_target(), target);
}

TEST_F(BoardSceneTest, TheCoachRingsTheSuggestedNodeUnlessACoveringScreenShows) {
    open();
    FakeGearPanel& gear = root().add<FakeGearPanel>();
    // The scene's reference is weak: the tree owns the fake, and this assignment puts it in place
    // of the board's own panel.
    scene->gear_panel = engine::Weak<FakeGearPanel>(&gear);
    const int suggested = scene->controller().tutorial_suggestion();
    ASSERT_GE(suggested, 0);
    const engine::Rect2 target = scene->node_target(suggested);
    EXPECT_EQ(target.center(), on_screen(suggested));
    EXPECT_FLOAT_EQ(target.size.x, 68);
    advance(0.05);
    EXPECT_EQ(scene->coach().current_step(), "board_pick");
    // Setting the flag directly is enough, because the scene asks is_showing() and does not need a
    // manage() call to be running.
    gear.showing = true;
    EXPECT_TRUE(scene->node_target(suggested).empty());
    EXPECT_TRUE(scene->node_target(-1).empty());
}

TEST_F(BoardSceneTest, TheGearRowOpensThePanelForALivingOwnSeatOnly) {
    open();
    FakeGearPanel& gear = root().add<FakeGearPanel>();
    scene->gear_panel = engine::Weak<FakeGearPanel>(&gear);
    click(scene->hud().gear_row());
    EXPECT_EQ(gear.opened, 1);
    EXPECT_EQ(gear.seat, 0);
    click(scene->hud().gear_row());  // ignored while it shows
    EXPECT_EQ(gear.opened, 1);
    PlayerState& own = *scene->controller().own_state();
    // The gold changes behind the open panel. The HUD shows 77 right after close(), with no time
    // advanced, so its refresh follows directly from the panel's closing.
    own.gold = 77;
    gear.close();
    EXPECT_EQ(scene->hud().gold_value().text(), "77");
    own.hp = 0;
    click(scene->hud().gear_row());
    EXPECT_EQ(gear.opened, 1);  // a fallen hero's gear stays as it fell
}

// A whole match played by tapping like a person, against three bots, to
// the result overlay, and a second one begun from it.
TEST_F(BoardSceneTest, AWholeMatchIsPlayedByTapsToTheResultAndAgain) {
    // Each pass of the loop answers whatever is on screen, whether coach, battle menu, town,
    // forest or plotting, and then lets 0.05 seconds pass. None of the branches assumes a fixed
    // order, because the dice and the bots decide what comes next.
    open();
    MatchController& match = scene->controller();
    MatchResultOverlay& result = scene->result_overlay();
    // The person's own battles are fought by taps; watching the bots' ones would take the match hours.
    match.resolver()->spectate = false;
    BattleHud& battle_hud = scene->battle_overlay().hud();
    bool touch = false;
    int legs = 0;
    // At 0.05 seconds a step this allows 3000 seconds of game time before the assertion after the
    // loop reports a match that never ended.
    for (int step = 0; step < 60000 && !result.is_visible(); ++step) {
        // A person in a hurry skips the first-run tutorial when its bubble shows.
        if (!scene->coach().current_step().empty() && scene->coach().skip_button().is_visible_in_tree())
            click(scene->coach().skip_button());
        if (battle_hud.menu_shown() && !battle_hud.grid_buttons().empty()) click(*battle_hud.grid_buttons().front());
        // At a town: leave when choosing, tap the lines on, as a person in a hurry.
        if (TownOverlay* town = scene->town_overlay(); town && town->is_visiting()) {
            const auto& ids = town->choice_ids();
            const auto leave = std::find(ids.begin(), ids.end(), "leave");
            // Leaving is possible just when no dialogue is running and the choice is on offer. In
            // the other case the dialogue box is tapped on every fourth step, that is every 0.2
            // seconds.
            if (!town->is_talking() && !town->is_watching() && leave != ids.end()) {
                // A long list scrolls: bring "leave" into view before tapping it.
                engine::Control& button = town->choice(static_cast<int>(leave - ids.begin()));
                // Walks up through all the parents, so the button is brought into view even when
                // one scroll container sits inside another.
                for (engine::Node* up = button.parent(); up; up = up->parent())
                    if (auto* scroll = dynamic_cast<engine::ScrollContainer*>(up))
                        scroll->ensure_control_visible(button);
                // Scrolling moves the button, so its rectangle is brought up to date before its
                // centre is tapped.
                engine::Gui::of(tree).flush_layout();
                click(button);
            } else if (step % 4 == 0)
                click(town->dialogue_box());
        }
        // In the forest, the person heads straight for the creature.
        if (ExploreOverlay* forest = scene->explore_overlay(); forest && forest->is_running() && forest->hero()) {
            // Puts the hero 1.5 units from the creature along z. place_hero takes a ground
            // position, so the creature's x and z are passed and its height is left out.
            const engine::Vec3 lurking = forest->creature_figure()->position();
            forest->place_hero({lurking.x, lurking.z + 1.5f});
        }
        if (humans_plot()) {
            PlayerState& own = *match.own_state();
            NodeMap reach = match.reachable_for(own);
            reach.erase(own.node_id);
            // With nowhere to go the turn is ended through the action button, or the loop would
            // wait here until its limit.
            if (reach.empty()) {
                click(scene->hud().action_button());
            } else {
                // The assignment in the argument flips the flag on each leg, so touch and mouse
                // take turns, with touch first.
                tap(on_screen(reach.begin()->first), touch = !touch);
                ASSERT_TRUE(scene->hud().is_asking_travel());
                click(scene->hud().travel_yes());
                ++legs;
            }
        }
        advance(0.05, 0.05);
    }
    ASSERT_TRUE(result.is_visible());
    EXPECT_GT(legs, 0);
    EXPECT_EQ(match.phase, MatchController::Phase::FINISHED);
    EXPECT_EQ(result.row_count(), 4);
    EXPECT_TRUE(scene->paid_out());
    EXPECT_TRUE(result.rank_row().is_visible());
    // The person need not win, and everyone may fall, so either ending is accepted.
    const std::string title = result.title().text();
    EXPECT_TRUE(title.find("wins the match") != std::string::npos || title == "No one is left standing.") << title;

    click(result.play_again_button());
    // One step is enough for the new match to reach the human's plotting, which the checks below
    // expect on turn 1.
    advance(0.05, 0.05);
    EXPECT_FALSE(result.is_visible());
    EXPECT_FALSE(scene->paid_out());
    EXPECT_EQ(match.phase, MatchController::Phase::PLOT);
    EXPECT_EQ(match.turn, 1);
    EXPECT_EQ(match.running_task_count(), 0u);        // the human plots first; nothing old runs on
    EXPECT_EQ(scene->hud().story().line_count(), 4);  // one wake line per seat, each once
    EXPECT_EQ(scene->hud().player_row_count(), 4);
    for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(scene->token(seat).is_visible());
    // The second match runs on the same controller, so references taken before it still hold.
    EXPECT_EQ(scene->find_child("MatchController"), &match);
}

// Runs one fight of the board's resolver, as a landing does.
class Fight : public engine::Node {
public:
    bool done = false, won = false;
    // Hands the coroutine to this node to run and returns without waiting for the result. The
    // caller watches done while advancing time.
    void run(EncounterResolver& resolver, std::vector<Combatant> party, std::vector<Combatant> foes,
             PlayerState& seat) {
        start(fight(resolver, std::move(party), std::move(foes), seat));
    }

private:
    // The parties are taken by value so that they live in the coroutine across its waits. The
    // resolver and the seat are references and must outlast the fight.
    engine::Task<void> fight(EncounterResolver& resolver, std::vector<Combatant> party, std::vector<Combatant> foes,
                             PlayerState& seat) {
        std::vector<PlayerState*> involved = {&seat};
        won = co_await resolver.fight(std::move(party), std::move(foes), std::move(involved));
        // Set after the result is stored, so a reader who sees done can rely on won.
        done = true;
    }
};

TEST_F(BoardSceneTest, AHumanBattleIsFoughtInTheBattleOverlayAndTheBoardGoesOn) {
    open();
    MatchController& match = scene->controller();
    PlayerState& own = *match.own_state();
    std::vector<Combatant> party = BattleRoster::party_for(own, true);
    // Marking all the fighters as human makes the battle menu come up for each of them, so none
    // acts by itself.
    for (Combatant& f : party) f.is_human = true;
    // The party's size serves as the creature's id, so it follows on from the party: with three
    // members it would be 3.
    Combatant creature = BattleRoster::monster(static_cast<std::int64_t>(party.size()), 1);
    // With one point left, the first blow that does damage ends the battle.
    creature.hp = 1;
    auto& fight = root().add<Fight>();
    std::vector<Combatant> foes;
    foes.push_back(creature);
    fight.run(*match.resolver(), std::move(party), std::move(foes), own);
    advance(0.05);
    BattleOverlay& overlay = scene->battle_overlay();
    ASSERT_TRUE(overlay.is_visible());
    // The board's own steps have no target under the battle; the coach points at the attack.
    EXPECT_TRUE(scene->node_target(own.node_id).empty());
    // Waits up to 400 steps of 0.05 seconds, 20 seconds of game time, for the battle to reach the
    // first command.
    for (int step = 0; step < 400 && !overlay.hud().menu_shown(); ++step) advance(0.05);
    ASSERT_TRUE(overlay.hud().menu_shown());
    EXPECT_EQ(scene->coach().current_step(), "battle_attack");
    // Every member of the party is commanded in turn.
    for (int step = 0; step < 400 && !fight.done; ++step) {
        // The first grid button is the attack, which is also what completes the coach's
        // battle_attack step checked below.
        if (overlay.hud().menu_shown()) click(*overlay.hud().grid_buttons().front());
        advance(0.05);
    }
    ASSERT_TRUE(fight.done);
    EXPECT_TRUE(fight.won);
    EXPECT_TRUE(Tutorial::is_done("battle_attack"));
    EXPECT_FALSE(overlay.is_visible());
    // With the battle over, its buttons offer no target, so the coach cannot point into a hidden
    // overlay.
    EXPECT_EQ(overlay.command_rect(BattleMove::Kind::ATTACK), engine::Rect2{});
}

TEST_F(BoardSceneTest, TheSceneFreedMidMatchLeavesNothingRunning) {
    open();
    // Let the bots play a while, then take the scene away under them.
    click(scene->hud().action_button());
    advance(3.0, 0.05);
    // The scene is freed later, while the tree advances, so the pointer must not be used from here
    // on. The check below looks it up by name instead.
    scene->queue_free();
    // Another second gives any task or timer that outlived the scene time to run and show itself.
    advance(1.0, 0.05);
    EXPECT_EQ(root().find_child(BoardScene::NODE_NAME), nullptr);
    EXPECT_EQ(tree.tween_count(), 0u);
}

// The board's own gear panel: the gear row opens it over the board for the
// own seat, node taps and coach targets wait, and done closes it again.
TEST_F(BoardSceneTest, TheGearRowOpensTheBoardsOwnGearPanel) {
    open();
    // Fetched by name from the scene, because this test uses the panel the board made itself and
    // not the fake.
    auto* panel = dynamic_cast<EquipPanel*>(scene->find_child(EquipPanel::NODE_NAME));
    ASSERT_NE(panel, nullptr);
    // The cast gives both sides the interface's pointer type. With several base classes the
    // address of the interface may differ from that of the panel.
    EXPECT_EQ(scene->gear_panel.get(), static_cast<GearManager*>(panel));
    // Taken while nothing covers the board, so the same node can be asked about before and after
    // the panel closes.
    const int suggested = scene->controller().tutorial_suggestion();
    click(scene->hud().gear_row());
    advance(0.05);
    EXPECT_TRUE(panel->is_visible());
    EXPECT_EQ(panel->tab(0).text(), scene->controller().own_state()->display_name);
    EXPECT_TRUE(scene->node_target(suggested).empty());
    // The first footer button is the one that closes the panel and gives the coach its target
    // back.
    click(panel->footer_button(0));
    advance(0.05);
    EXPECT_FALSE(panel->is_visible());
    EXPECT_FALSE(scene->node_target(suggested).empty());
}

// The town overlay serves the match's visits and covers the board while it shows.
TEST_F(BoardSceneTest, TheTownOverlayIsTheMatchsTownServiceAndCoversTheBoard) {
    open();
    TownOverlay* town = scene->town_overlay();
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(scene->find_child(TownOverlay::NODE_NAME), town);
    // The match talks to the overlay through the TownService interface, so the same object must be
    // found both by name and in the controller.
    EXPECT_EQ(scene->controller().town_service.get(), static_cast<TownService*>(town));
    const int suggested = scene->controller().tutorial_suggestion();
    // Visibility alone makes the overlay count as covering, so no visit has to be started for this
    // check.
    town->set_visible(true);
    EXPECT_TRUE(scene->node_target(suggested).empty());
    town->set_visible(false);
    EXPECT_FALSE(scene->node_target(suggested).empty());
}

}  // namespace
}  // namespace varendali
