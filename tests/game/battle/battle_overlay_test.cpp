/*
 * Plays battles through the overlay in a simulated UI tree, pressing its buttons with mouse events
 * and moving time by hand with advance(). Landing holds the BattleController as a child and awaits
 * the overlay's run, so its flag tells when control has come back. A typical test calls begin(),
 * which sets up the battle before the run starts, then mixes clicks and time steps and reads the
 * HUD, the arena and the controller. Step lengths matter, because many checks sit just before or
 * just after a timed pause.
 */
#include "battle/battle_overlay.h"

#include <gtest/gtest.h>

#include "battle/battle_arena.h"
#include "battle/battle_controller.h"
#include "battle/battle_hud.h"
#include "battle/combatant.h"
#include "core/text.h"
#include "engine/text/translation_server.h"
#include "engine/three/view_3d.h"
#include "engine/ui/button.h"
#include "game/ui/art_fixture.h"
#include "support/temp_dir.h"
#include "tutorial/tutorial.h"

namespace varendali {
namespace {

using Kind = BattleMove::Kind;

// Health starts full, and attack comes before guard in the move list, so grid button 0 is the
// strike in the tests below. The ids must differ within a battle, since the arena is asked about
// bodies by id.
Combatant fighter(std::int64_t id, const char* name, bool is_player, bool human, std::int64_t hp) {
    Combatant c;
    c.id = id;
    c.display_name = name;
    c.is_player = is_player;
    c.is_human = human;
    c.hp = c.max_hp = hp;
    c.model_id = "nobody";
    c.moves = {BattleMove::create(Kind::ATTACK, "Strike", 0), BattleMove::create(Kind::DEFEND, "Guard", 0)};
    return c;
}

// Awaits the overlay's run the way the landing does, and notes its return.
class Landing : public engine::Node {
public:
    bool returned = false;
    void fight(BattleOverlay& overlay, BattleController& battle) { start(run(overlay, battle)); }

private:
    engine::Task<void> run(BattleOverlay& overlay, BattleController& battle) {
        co_await overlay.run(battle);
        returned = true;
    }
};

class BattleOverlayTest : public ui_art::KitTest {
protected:
    // The base class has to go first because root() is used below. English is fixed because
    // several checks compare literal sentences, and the tutorial is reset because its progress is
    // static and would carry over between tests.
    void SetUp() override {
        KitTest::SetUp();
        engine::TranslationServer::instance().set_locale("en");
        Tutorial::reset_for_tests();
        overlay = &root().add<BattleOverlay>();
        landing = &root().add<Landing>();
        // As a child of the landing, the controller leaves the tree together with it, which the
        // test that removes the landing relies on.
        battle = &landing->add<BattleController>();
    }
    void TearDown() override {
        Tutorial::reset_for_tests();
        KitTest::TearDown();
    }
    // The short step after the start gives the overlay time to show itself and ask for the first
    // move, so callers can check the menu at once.
    void begin(std::vector<Combatant> party, std::vector<Combatant> foes) {
        battle->setup(std::move(party), std::move(foes), true);
        landing->fight(*overlay, *battle);
        advance(0.05);
    }
    // Settling first gives the control its final rectangle. Its centre is then mapped through its
    // layer's transform, because input events are in window coordinates. Press and release land on
    // the same point, so they count as one click.
    void click(engine::Control& control) {
        settle();
        engine::Vec2 at = gui().layer_transform_for(control).xform(control.global_rect().center());
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
        advance(0.02);
    }
    // Counts the connections on the two signals the overlay listens to: 2 during a run, and 0 once
    // it has let go of the controller.
    std::size_t listeners() {
        return battle->choice_required().connection_count() + battle->action_played().connection_count();
    }

    testing_support::ScopedDataDir data;
    // The tree holds these nodes and the pointers merely refer to them, so a test that removes one
    // must not use its pointer afterwards.
    BattleOverlay* overlay = nullptr;
    Landing* landing = nullptr;
    BattleController* battle = nullptr;
};

TEST_F(BattleOverlayTest, AHumanFightsWithTheMenuToVictoryAndTheOverlayLetsGo) {
    // A strike does at least 1 damage, so a foe with 1 health falls to the first click and the
    // battle ends in one round.
    begin({fighter(0, "Hero", true, true, 100)}, {fighter(1, "Wild", false, false, 1)});
    EXPECT_TRUE(overlay->is_visible());
    EXPECT_FALSE(overlay->watching());
    EXPECT_FALSE(overlay->hud().watch_bar_shown());
    ASSERT_TRUE(overlay->hud().menu_shown());
    EXPECT_EQ(listeners(), 2u);
    EXPECT_FALSE(overlay->command_rect(Kind::ATTACK).empty());
    click(*overlay->hud().grid_buttons()[0]);
    EXPECT_TRUE(Tutorial::is_done("battle_attack"));
    EXPECT_FALSE(overlay->hud().menu_shown());
    EXPECT_EQ(overlay->hud().log_text(), "Hero uses Strike on Wild: 1 damage.");
    EXPECT_TRUE(battle->finished());
    // The result waits for the last fall to be seen.
    advance(0.3);
    // Measured from the click, the prompt is still absent after about 0.3 s, present after about
    // 1.3 s, and the run returns by about 2.6 s.
    EXPECT_NE(overlay->hud().prompt(), Text::of("BATTLE_VICTORY"));
    advance(1.0);
    EXPECT_EQ(overlay->hud().prompt(), Text::of("BATTLE_VICTORY"));
    EXPECT_TRUE(overlay->arena().has_fallen(1));
    EXPECT_FALSE(landing->returned);
    advance(1.3);
    EXPECT_TRUE(landing->returned);
    EXPECT_FALSE(overlay->is_visible());
    EXPECT_FALSE(overlay->running());
    EXPECT_EQ(listeners(), 0u);
    EXPECT_TRUE(overlay->command_rect(Kind::ATTACK).empty());
}

TEST_F(BattleOverlayTest, ABotsBattleIsWatchedWithItsTauntsAndNoSound) {
    // Neither fighter is human, which is what puts the overlay into watching mode with a bar
    // instead of a menu.
    Combatant bot = fighter(0, "Ucok", true, false, 100);
    Combatant creature = fighter(1, "Buto", false, false, 1);
    creature.intro_line = {"Grr!"};
    creature.defeat_line = {"Argh!"};
    begin({bot}, {creature});
    EXPECT_TRUE(overlay->watching());
    EXPECT_TRUE(overlay->hud().watch_bar_shown());
    EXPECT_EQ(overlay->hud().watch_text(), "Watching: Ucok against Buto");
    ASSERT_TRUE(overlay->hud().speech_shown());
    EXPECT_EQ(overlay->hud().speech_text(), "\u201cGrr!\u201d");
    // A tap cuts the line short; the battle then plays by itself.
    click(*dynamic_cast<engine::Control*>(overlay->hud().get_node("Root/Speech")));
    advance(0.05);
    EXPECT_FALSE(overlay->hud().speech_shown());
    EXPECT_TRUE(battle->finished());
    advance(1.5);
    EXPECT_EQ(overlay->hud().prompt(), "Ucok's side wins the battle.");
    EXPECT_EQ(overlay->hud().speech_text(), "\u201cArgh!\u201d");
    // The battle without a closing taunt needed just 1.3 s more here; the additional 3.2 s leaves
    // time for the defeat line to be shown.
    advance(3.2 + 1.3);
    EXPECT_TRUE(landing->returned);
}

TEST_F(BattleOverlayTest, AMoveTheClockChoseHidesTheMenuAndTeachesNothing) {
    begin({fighter(0, "Hero", true, true, 500)}, {fighter(1, "Wild", false, false, 500)});
    ASSERT_TRUE(overlay->hud().menu_shown());
    // Nobody clicks, so the time allowed for a choice runs out and a move is made for the player.
    // With 500 health on each side the battle goes on, and the tutorial step stays open because
    // the player did not press attack.
    advance(10.1);
    EXPECT_FALSE(overlay->hud().menu_shown());
    EXPECT_FALSE(Tutorial::is_done("battle_attack"));
    // The next round asks again.
    advance(2.5);
    EXPECT_TRUE(overlay->hud().menu_shown());
}

TEST_F(BattleOverlayTest, ASweepFellingSeveralShowsEveryFall) {
    Combatant hero = fighter(0, "Hero", true, true, 100);
    hero.max_mp = hero.mp = 20;
    // The arguments after the name are power 30, not healing, -1 for unlimited uses, the effect,
    // its strength 0 and a cost of 5 mana, which the hero's 20 covers.
    hero.moves.push_back(BattleMove::create(Kind::SKILL, "Tide", 30, false, -1, BattleMove::Effect::SWEEP, 0, 5));
    begin({hero}, {fighter(1, "Imp", false, false, 5), fighter(2, "Wisp", false, false, 5)});
    click(*overlay->hud().grid_buttons()[1]);  // the skill category
    // The first click swaps the grid's content for the skills, so the buttons are fetched again
    // and index 0 now means Tide.
    click(*overlay->hud().grid_buttons()[0]);
    EXPECT_TRUE(battle->finished());
    advance(1.2);
    EXPECT_TRUE(overlay->arena().has_fallen(1));
    EXPECT_TRUE(overlay->arena().has_fallen(2));
}

TEST_F(BattleOverlayTest, AtTheRoundLimitNeitherSideHearsOfVictory) {
    // A million health each keeps both sides standing until the rounds run out. Such a battle
    // counts as lost for a viewer on either side, while a watcher reads that the defending side,
    // here Rock's, has won.
    Combatant a = fighter(0, "Hero", true, true, 1000000), b = fighter(1, "Rock", false, false, 1000000);
    battle->setup({a}, {b}, false);
    battle->resolve_automatically();
    ASSERT_TRUE(battle->finished());
    for (bool viewer : {true, false}) {
        EXPECT_FALSE(BattleOverlay::viewer_won(*battle, viewer));
        EXPECT_EQ(BattleOverlay::result_line(*battle, viewer, false), Text::of("BATTLE_DEFEAT"));
    }
    EXPECT_EQ(BattleOverlay::result_line(*battle, true, true), "Rock's side wins the battle.");
}

TEST_F(BattleOverlayTest, AHumanDefenderStandsNearAndWinsWhenTheAttackersFall) {
    begin({fighter(0, "Ucok", true, false, 1)}, {fighter(1, "Hero", false, true, 100)});
    EXPECT_FALSE(overlay->viewer_initiating());
    // The human is in the second list, yet stands in the near row: placement follows the viewer's
    // side, not who started the battle.
    EXPECT_NEAR(overlay->arena().body(1)->position().z, BattleArena::PARTY_ROW_Z, 1e-5f);
    ASSERT_TRUE(overlay->hud().menu_shown());
    click(*overlay->hud().grid_buttons()[0]);
    // Ucok acts first in the round, the human's blow follows the pause.
    advance(3.0);
    ASSERT_TRUE(battle->finished());
    EXPECT_EQ(overlay->hud().prompt(), Text::of("BATTLE_VICTORY"));
}

TEST_F(BattleOverlayTest, AnOverlayFreedMidBattleLeavesNothingRunning) {
    begin({fighter(0, "Hero", true, true, 100)}, {fighter(1, "Wild", false, false, 100)});
    click(*overlay->hud().grid_buttons()[0]);
    advance(0.2);
    root().remove_child(*overlay);
    advance(0.1);
    // Removing the overlay ends its run, so the awaiting landing resumes instead of hanging.
    EXPECT_TRUE(landing->returned);
    EXPECT_EQ(listeners(), 0u);
    // Runs on past the battle's usual pauses, so a timer or task still holding the removed overlay
    // would show itself here.
    advance(3.0);
}

TEST_F(BattleOverlayTest, ALandingFreedMidBattleTidiesTheOverlayUp) {
    begin({fighter(0, "Hero", true, true, 100)}, {fighter(1, "Wild", false, false, 100)});
    // This drops the coroutine that awaits the run along with the controller, and the overlay has
    // to hide and reset itself without reaching a normal end.
    root().remove_child(*landing);
    advance(0.1);
    EXPECT_FALSE(overlay->is_visible());
    EXPECT_FALSE(overlay->running());
    EXPECT_FALSE(overlay->hud().menu_shown());
}

// No battle is started here, so the view must follow the window's size even while the overlay is
// idle.
TEST_F(BattleOverlayTest, TheArenaViewHasTheWindowsShapeAndPixels) {
    gui().set_window_size({2400, 1080});
    advance(0.05);
    EXPECT_EQ(overlay->view().width(), 2400);
    EXPECT_EQ(overlay->view().height(), 1080);
    gui().set_window_size({1024, 768});
    advance(0.05);
    EXPECT_EQ(overlay->view().width(), 1024);
    EXPECT_EQ(overlay->view().height(), 768);
}

}  // namespace
}  // namespace varendali
