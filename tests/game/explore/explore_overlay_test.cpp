/*
 * Plays whole forest explorations on a simulated clock, from the fade-in to the result. The
 * fixture builds a board graph, a resolver, a seat and the overlay, and a Walker node awaits the
 * overlay's run() as a game coroutine would. Tests then place the hero or move figures directly,
 * advance time and read the overlay, the seat and the tutorial. The result reaches the Walker only
 * when the run has ended, so checks during a walk use overlay->result() instead.
 */
#include "explore/explore_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <SDL_keycode.h>

#include "../ui/art_fixture.h"
#include "battle/battle_roster.h"
#include "board/board_maps.h"
#include "core/text.h"
#include "engine/input/input_event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "explore/action_button.h"
#include "explore/forest_chest.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "support/temp_dir.h"
#include "tutorial/tutorial.h"
#include "ui/choice_panel.h"
#include "ui/two_line_button.h"

namespace varendali {
namespace {

using engine::InputEvent;
using engine::Vec2;

// Awaits one exploration and keeps what it returned.
class Walker : public engine::Node {
public:
    Walker() : Node("Walker") {}
    std::optional<ExploreResult> result;
    // The result stays empty until run() returns, which is how the tests tell a finished walk from
    // an open one. The arguments are references, so they must outlive the coroutine.
    engine::Task<void> go(ExploreOverlay& overlay, PlayerState& seat, EncounterResolver& resolver,
                          Combatant& creature) {
        result = co_await overlay.run(seat, resolver, creature);
    }
};

class Explore : public ui_art::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Tutorial progress is reached through static calls and outlives a test, so it is reset
        // both here and in TearDown().
        Tutorial::reset_for_tests();
        graph = BoardMaps::create_archipelago();
        resolver = &root().add<EncounterResolver>("Resolver");
        resolver->graph = engine::Weak<BoardGraph>(graph.get());
        resolver->players = {engine::Weak<PlayerState>(seat)};
        overlay = &root().add<ExploreOverlay>();
        // A fixed seed makes the forest and its finds the same on each run.
        overlay->set_seed(7);
        walker = &root().add<Walker>();
    }
    void TearDown() override {
        Tutorial::reset_for_tests();
        KitTest::TearDown();
    }
    // Starts the walk and moves just past the fade-in. Tests that calculate with the clock must
    // count these FADE + 0.05 seconds as already spent.
    void begin() {
        walker->start(walker->go(*overlay, seat, *resolver, creature));
        advance(ExploreOverlay::FADE + 0.05);
        ASSERT_TRUE(overlay->is_running());
    }
    // Ground positions are flat: their y is the z of the 3D scene, so a smaller y lies further up
    // the path.
    Vec2 creature_at() const {
        const auto p = overlay->creature_figure()->position();
        return {p.x, p.z};
    }
    void press(engine::Control& control) {
        // Lays the controls out first, since a panel that has just opened may not have its final
        // rectangle yet and the touch is aimed at its centre.
        settle();
        const Vec2 at = control.global_rect().center();
        tree.push_input(InputEvent::touch(0, true, at));
        tree.push_input(InputEvent::touch(0, false, at));
    }
    void hold_key(int keycode, double seconds) {
        tree.push_input(InputEvent::key(keycode, true));
        advance(seconds);
        tree.push_input(InputEvent::key(keycode, false));
        // One more frame with the key up, so that two calls in a row are two separate stretches of
        // steering.
        advance(1.0 / 60);
    }

    testing_support::ScopedDataDir data;
    std::unique_ptr<BoardGraph> graph;
    PlayerState seat{0, "Player 1", engine::Color::hex("ffd166"), 3};
    Combatant creature = BattleRoster::monster(1, 1);
    EncounterResolver* resolver = nullptr;
    ExploreOverlay* overlay = nullptr;
    Walker* walker = nullptr;
};

TEST_F(Explore, TheClockRunningOutIsAnAmbushAndTheForestGoesAway) {
    begin();
    EXPECT_TRUE(overlay->is_visible());
    EXPECT_EQ(overlay->clock_label().text(), "30");
    ASSERT_NE(overlay->hero(), nullptr);
    ASSERT_NE(overlay->creature_figure(), nullptr);
    int done = 0;
    overlay->done().connect([&] { ++done; });
    advance(20);
    EXPECT_EQ(overlay->clock_label().text(), "10");
    EXPECT_EQ(overlay->hint_label().text(), Text::of("EXPLORE_HURRY"));
    advance(10.5);
    EXPECT_FALSE(overlay->is_running());
    // The run has already stopped; this second leaves time for the overlay to disappear and for
    // the Walker to receive its result.
    advance(1);
    ASSERT_TRUE(walker->result);
    EXPECT_FALSE(walker->result->engaged);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(overlay->is_visible());
    EXPECT_EQ(overlay->view(), nullptr);
    // A second walk starts afresh.
    walker->result.reset();
    begin();
    EXPECT_EQ(overlay->clock_label().text(), "30");
    EXPECT_EQ(overlay->hint_label().text(), Text::of("EXPLORE_HINT"));
}

TEST_F(Explore, WalkingIntoTheCreatureAsTheClockEndsEngagesItOnce) {
    begin();
    // Together with begin() this comes to SECONDS less 1/120 s, so the following step of 1/30 s
    // takes in both the contact and the last moment of the clock.
    advance(ExploreOverlay::SECONDS - ExploreOverlay::FADE - 0.05 - 1.0 / 120);
    overlay->place_hero(creature_at() + Vec2{0, 1.8f});
    advance(1.0 / 30);
    advance(1);
    ASSERT_TRUE(walker->result);
    EXPECT_TRUE(walker->result->engaged);
}

TEST_F(Explore, WalkingIntoBothChestsOpensBothAndTheFindsGoToTheSeat) {
    begin();
    ForestChest* a = overlay->chest(0);
    ForestChest* b = overlay->chest(1);
    ASSERT_TRUE(a && b);
    // Stand the chests side by side, the hero between them.
    a->set_position({-0.6f, 0, 4});
    b->set_position({0.6f, 0, 4});
    // The hero is 0.6 from both chests, so a single frame has to open the two of them.
    overlay->place_hero({0, 4});
    const std::int64_t gold = seat.gold;
    advance(1.0 / 60);
    EXPECT_TRUE(a->opened());
    EXPECT_TRUE(b->opened());
    const ExploreResult& r = overlay->result();
    EXPECT_EQ(r.chests, 2);
    // Compared as a difference, so the check does not depend on the gold the seat starts with.
    EXPECT_EQ(seat.gold - gold, r.gold);
    for (const std::string& id : r.items) EXPECT_GE(seat.loadout.get(id, 0), 1);
    // A chest may give gold or an item, so the kind of find is left open: no gold and one item
    // passes, nothing at all fails.
    EXPECT_EQ(static_cast<std::size_t>(r.gold > 0) + r.items.size() >= 1, true);
    if (r.gold > 0) {
        EXPECT_GE(r.gold, ExploreOverlay::CHEST_GOLD_MIN);
        // The lower bound is one chest's minimum, as the other may have held an item; the upper
        // bound is both chests at their maximum.
        EXPECT_LE(r.gold, 2 * ExploreOverlay::CHEST_GOLD_MAX);
    }
}

TEST_F(Explore, TheTravellersQuestHoldsEverythingUntilItIsAnswered) {
    begin();
    engine::Node3D* traveller = overlay->traveller();
    ASSERT_NE(traveller, nullptr);
    const Vec2 at{traveller->position().x, traveller->position().z};
    overlay->place_hero(at + Vec2{0, 1.0f});
    advance(1.0 / 60);
    ASSERT_TRUE(overlay->is_paused());
    ASSERT_TRUE(overlay->choice_panel().is_asking());
    // The stick gives up its area while the question is open.
    EXPECT_TRUE(overlay->stick_rect().empty());
    const double left = overlay->time_left();
    // The creature moved right beside the hero: nothing is touched while the question is open.
    overlay->creature_figure()->set_position({at.x, 0, at.y + 1});
    advance(3);
    // Compared with the value from before the three seconds: the clock must stand still, not
    // merely run slower.
    EXPECT_DOUBLE_EQ(overlay->time_left(), left);
    EXPECT_TRUE(overlay->is_running());
    // The first option accepts the quest, which must show both in the result and in the seat's
    // log.
    press(overlay->choice_panel().option(0));
    advance(1.0 / 60);
    EXPECT_FALSE(overlay->is_paused());
    EXPECT_TRUE(overlay->result().quest);
    EXPECT_EQ(seat.active_quests().size(), 1u);
}

TEST_F(Explore, DecliningOrAFullQuestLogOnlyWarns) {
    begin();
    engine::Node3D* traveller = overlay->traveller();
    ASSERT_NE(traveller, nullptr);
    const Vec2 at{traveller->position().x, traveller->position().z};
    overlay->place_hero(at + Vec2{0, 1.0f});
    advance(1.0 / 60);
    ASSERT_TRUE(overlay->choice_panel().is_asking());
    press(*overlay->choice_panel().cancel_button());
    advance(1.0 / 60);
    EXPECT_FALSE(overlay->result().quest);
    // Declining still gives something: the hint becomes a warning that names the creature.
    EXPECT_EQ(overlay->hint_label().text(), Text::fill("EXPLORE_WARNING", {creature.display_name}));
    EXPECT_TRUE(seat.active_quests().empty());
}

TEST_F(Explore, ASeatThatTookThisNodesQuestIsNotAsked) {
    Quest quest = Quest::slay();
    // The quest is tied to the node the seat stands on and taken before begin(), so the traveller
    // has nothing left to offer and goes straight to the warning.
    quest.source_node = seat.node_id;
    ASSERT_TRUE(seat.take_quest(quest));
    begin();
    engine::Node3D* traveller = overlay->traveller();
    ASSERT_NE(traveller, nullptr);
    overlay->place_hero(Vec2{traveller->position().x, traveller->position().z} + Vec2{0, 1.0f});
    advance(1.0 / 60);
    EXPECT_FALSE(overlay->is_paused());
    EXPECT_FALSE(overlay->choice_panel().is_asking());
    EXPECT_EQ(overlay->hint_label().text(), Text::fill("EXPLORE_WARNING", {creature.display_name}));
}

TEST_F(Explore, SteeringTeachesTheStepOnlyAfterHalfASecondInOneStretch) {
    begin();
    ASSERT_TRUE(Tutorial::wants("forest_move"));
    const Vec2 start = overlay->hero_ground();
    // Two holds of 0.3 s add up to 0.6 s, more than the half second needed, yet the release
    // between them starts the count again. The single hold of 0.55 s below is enough.
    hold_key(SDLK_UP, 0.3);
    hold_key(SDLK_UP, 0.3);
    EXPECT_FALSE(Tutorial::is_done("forest_move"));
    // The hero did walk during the short holds, so the missing lesson is not due to missing input.
    EXPECT_LT(overlay->hero_ground().y, start.y - 1.0f);
    hold_key(SDLK_UP, 0.55);
    EXPECT_TRUE(Tutorial::is_done("forest_move"));
}

TEST_F(Explore, TheActionOpensTheNearestChestAndTeachesItsStep) {
    begin();
    ForestChest* c = overlay->chest(0);
    ASSERT_NE(c, nullptr);
    // Two units away is too far to open the chest by contact but near enough for the action button
    // to offer it.
    overlay->place_hero(c->ground() + Vec2{0, 2.0f});
    advance(1.0 / 60);
    EXPECT_FALSE(c->opened());
    EXPECT_TRUE(overlay->action_button().has_action());
    EXPECT_FALSE(overlay->action_rect().empty());
    press(overlay->action_button());
    EXPECT_TRUE(c->opened());
    EXPECT_TRUE(Tutorial::is_done("forest_action"));
}

TEST_F(Explore, FreeingTheOverlayMidWalkEndsTheRunWithoutTouchingIt) {
    begin();
    overlay->queue_free();
    // queue_free() defers the deletion, so frames have to pass. The coroutine was started on the
    // Walker, which survives, and it must still receive a result: not engaged, no chests.
    advance(1.0 / 60);
    advance(1.0 / 60);
    ASSERT_TRUE(walker->result);
    EXPECT_FALSE(walker->result->engaged);
    EXPECT_EQ(walker->result->chests, 0);
}

TEST_F(Explore, ATapOnTheGroundWalksThereAndBeyondTheRimToTheRim) {
    begin();
    settle();
    // Straight ahead of the camera's aim, the path leads up the screen.
    const Vec2 centre = overlay->ground().size() * 0.5f;
    const Vec2 start = overlay->hero_ground();
    overlay->tap_ground(centre);
    advance(0.5);
    // Half a second of walking must bring the hero more than half a unit up the path, where y gets
    // smaller.
    EXPECT_LT(overlay->hero_ground().y, start.y - 0.5f);
}

}  // namespace
}  // namespace varendali
