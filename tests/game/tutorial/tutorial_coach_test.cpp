/*
 * Checks the tutorial's bubble in two layers: the geometry that places it and draws the ring and
 * arrow, and the coach node that decides which step to show. The geometry is tested through static
 * functions with exact numbers. The coach asks a callback for each step's target on every frame,
 * and an empty rectangle means the target is not on screen. The shown step and the hold on the
 * clocks live in Tutorial, which is shared, so the tests reset it and step one frame after each
 * change.
 */
#include "tutorial/tutorial_coach.h"

#include <gtest/gtest.h>

#include "audio/sfx_player.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/translation_server.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "support/temp_dir.h"
#include "support/tree_fixture.h"
#include "tutorial/tutorial.h"
#include "ui/varendali_theme.h"

namespace {

using engine::Rect2;
using engine::Vec2;
using varendali::Tutorial;
using varendali::TutorialCoach;

TEST(CoachPlacement, TheBubbleGoesAboveLowTargetsBelowHighOnesAndKeepsOffTheEdges) {
    const Vec2 screen{1408, 768}, bubble{460, 120};
    struct Case {
        const char* what;
        Rect2 target, keep;
        Vec2 at, arrow;
    };
    // The bubble is centred on the target and then pushed to at least 16 from the sides: a centre
    // of 700 gives 700 - 230 = 470, while a centre of 20 would give -210 and becomes 16. The arrow
    // starts from the middle of the bubble's edge that faces the target, so it moves along with a
    // pushed bubble: 16 + 230 = 246.
    const Case cases[] = {
        {"a target in the lower half gets the bubble above it",
         {{600, 600}, {200, 60}},
         {},
         {470, 600 - 32 - 120},
         {700, 448 + 120}},
        {"a target in the upper half gets it below", {{600, 100}, {200, 60}}, {}, {470, 160 + 32}, {700, 192}},
        {"near the left edge it keeps 16 from it", {{0, 100}, {40, 40}}, {}, {16, 172}, {246, 172}},
        {"near the right edge too", {{1390, 600}, {18, 18}}, {}, {1408 - 460 - 16, 600 - 32 - 120}, {1162, 568}},
        {"a target too tall for room above or below gets the bubble beside it",
         {{600, 0}, {100, 700}},
         {},
         {700 + 17 + 22, 350 - 60},
         {739, 350}},

        {"with room, the bubble sits above what it must keep clear",
         {{640, 500}, {100, 50}},
         {{400, 300}, {600, 300}},
         {460, 300 - 22 - 120},
         {690, 278}},
        {"without room, below it", {{640, 200}, {100, 50}}, {{400, 60}, {600, 300}}, {460, 360 + 22}, {690, 382}},
    };
    for (const Case& c : cases) {
        TutorialCoach::Placement p = TutorialCoach::place(c.target, c.keep, screen, bubble);
        EXPECT_EQ(p.bubble.position, c.at) << c.what;
        EXPECT_EQ(p.bubble.size, bubble) << c.what;
        EXPECT_EQ(p.arrow_start, c.arrow) << c.what;
    }
    // The player's token stands where the bubble would go above, and below
    // there is no room: it moves beside the ring instead.
    const Rect2 token{{600, 450}, {60, 90}};
    const TutorialCoach::Placement p = TutorialCoach::place({{600, 600}, {200, 60}}, {}, screen, bubble, token);
    EXPECT_EQ(p.bubble.position, Vec2(800 + 17 + 22, 630 - 60));
    EXPECT_FALSE(p.bubble.intersects(token));
    EXPECT_EQ(p.arrow_start, Vec2(839, 630));
}

TEST(CoachRing, TheRingPulsesBetweenNineAndSeventeenAroundTheTarget) {
    const Rect2 target{{100, 100}, {50, 50}};
    // The ring stands 13 outside the target at clock 0 and swings by 4 either way.
    EXPECT_EQ(TutorialCoach::ring_shape(target, {0, 0}, 0).box, target.grown(13));
    // A quarter of the pulse, where the sine is 1 and the ring is widest. Three quarters in, the
    // sine is -1 and it is narrowest.
    const double peak = (engine::PI / 2) / TutorialCoach::PULSE_SPEED;
    EXPECT_NEAR(TutorialCoach::ring_shape(target, {0, 0}, peak).box.position.x, 100 - 17, 1e-3);
    EXPECT_NEAR(TutorialCoach::ring_shape(target, {0, 0}, 3 * peak).box.position.x, 100 - 9, 1e-3);
}

TEST(CoachRing, TheArrowRunsFromTheBubbleToTheNearestPointOfTheRing) {
    const Rect2 target{{100, 300}, {50, 50}};  // the box is (87, 287) to (163, 363) at clock 0
    struct Case {
        const char* what;
        Vec2 start;
        bool arrow;
    };
    // The line starts 6 from the bubble and stops 8 short of the ring, whose top edge is at 287.
    // From 277 it would run from 283 back to 279, so there is no arrow; from 272 it runs from 278
    // to 279, which is just enough.
    const Case cases[] = {
        {"from above", {125, 100}, true},
        {"from inside the ring: none", {120, 320}, false},
        {"so close it would run backwards: none", {125, 277}, false},
        {"just far enough", {125, 272}, true},
    };
    for (const Case& c : cases) {
        auto shape = TutorialCoach::ring_shape(target, c.start, 0);
        EXPECT_EQ(shape.has_arrow, c.arrow) << c.what;
    }
    auto shape = TutorialCoach::ring_shape(target, {125, 100}, 0);
    EXPECT_EQ(shape.line_from, (Vec2{125, 106}));
    EXPECT_EQ(shape.line_to, (Vec2{125, 279}));
    // The head is centred on the ring's edge: its tip lies 8 inside at 295, its base 8 outside at
    // 279, and the base reaches 12 to each side.
    EXPECT_EQ(shape.head[0], (Vec2{125, 295}));
    EXPECT_EQ(shape.head[1], (Vec2{113, 279}));
    EXPECT_EQ(shape.head[2], (Vec2{137, 279}));
}

// A tree with the effect player, a coach and fresh tutorial progress.
class Coach : public ::testing::Test, public testing_support::TreeFixture {
protected:
    void SetUp() override {
        Tutorial::reset_for_tests();
        engine::TranslationServer::instance().set_locale("en");
        engine::Gui::of(tree).set_window_size({1408, 768});
        sfx = &root().add<varendali::SfxPlayer>();
        coach = &root().add<TutorialCoach>();
        // Every step is watched from the start, with its target read from the map. Looking up a
        // missing id adds an empty rectangle, so a step stays off screen until a test gives it a
        // place.
        for (auto step : Tutorial::STEPS) {
            std::string id(step);
            coach->watch(id, [this, id] { return targets[id]; });
        }
    }
    void TearDown() override {
        Tutorial::reset_for_tests();
        varendali::VarendaliTheme::reset_for_tests();
    }
    void frame() { advance(1.0 / 60); }
    // The layout is brought up to date first, because the centre is read from the control's
    // rectangle and a stale one would put the press in the wrong place.
    void settle_and_press(engine::Control& control) {
        engine::Gui::of(tree).flush_layout();
        Vec2 at = control.global_rect().center();
        tree.push_input(engine::InputEvent::mouse_button(1, true, at));
        tree.push_input(engine::InputEvent::mouse_button(1, false, at));
    }
    // Tells whether the effect was ever asked for in this test, not whether it is still sounding,
    // as the cache starts empty with each new effect player.
    bool played(const char* effect) { return sfx->cached(effect) != nullptr; }

    // Progress is written to a folder of its own, so no test sees the steps another one finished.
    testing_support::ScopedDataDir data;
    std::map<std::string, Rect2> targets;
    varendali::SfxPlayer* sfx = nullptr;
    TutorialCoach* coach = nullptr;
};

TEST_F(Coach, ItShowsTheFirstWantedStepWhoseTargetIsOnScreen) {
    frame();
    EXPECT_EQ(coach->current_step(), "");
    EXPECT_FALSE(coach->bubble().is_visible());
    targets["town_choose"] = {{500, 500}, {200, 80}};
    targets["battle_attack"] = {{600, 600}, {120, 60}};
    frame();
    // Two targets are on screen, and the step that comes first in the tutorial wins, whatever
    // order the targets were set in.
    EXPECT_EQ(coach->current_step(), "battle_attack");
    EXPECT_EQ(Tutorial::showing(), "battle_attack");
    EXPECT_TRUE(Tutorial::holds_clock());
    EXPECT_TRUE(played("ui_select"));
    EXPECT_EQ(coach->hint().text(), "Choose Attack to strike your foe.");
    EXPECT_TRUE(coach->bubble().is_visible());
    EXPECT_GE(coach->bubble().size().x, TutorialCoach::BUBBLE_WIDTH);
    // An earlier step takes over as soon as its target appears, even while a later one is being
    // shown.
    targets["board_pick"] = {{100, 100}, {68, 68}};
    frame();
    EXPECT_EQ(coach->current_step(), "board_pick");
}

TEST_F(Coach, CompletingTheShownStepConfirmsHidesAndMovesOnNextFrame) {
    targets["board_go"] = {{600, 600}, {120, 60}};
    targets["town_choose"] = {{500, 200}, {200, 80}};
    frame();
    ASSERT_EQ(coach->current_step(), "board_go");
    // The coach reacts to the completion itself: the checks that follow run before another frame,
    // so the bubble is gone at once, and only the next frame picks a new step.
    Tutorial::complete("board_go");
    EXPECT_TRUE(played("ui_confirm"));
    EXPECT_EQ(coach->current_step(), "");
    EXPECT_EQ(Tutorial::showing(), "");
    frame();
    EXPECT_EQ(coach->current_step(), "town_choose");
    // A later run of the app never shows the done step again.
    Tutorial::reset_for_tests();
    frame();
    EXPECT_FALSE(Tutorial::wants("board_go"));
    EXPECT_EQ(coach->current_step(), "town_choose");
}

TEST_F(Coach, ATargetLeavingTheScreenHidesTheBubbleAndFreesTheClocks) {
    targets["forest_move"] = {{100, 600}, {150, 150}};
    frame();
    ASSERT_TRUE(Tutorial::holds_clock());
    // The step is not completed, only without a place to point at. Holding on here would leave the
    // clocks stopped with nothing on screen to tap.
    targets["forest_move"] = {};
    frame();
    EXPECT_FALSE(Tutorial::holds_clock());
    EXPECT_FALSE(coach->bubble().is_visible());
    EXPECT_TRUE(coach->ring_target().empty());
}

TEST_F(Coach, SkipEndsTheTutorialForGood) {
    targets["lobby_play"] = {{600, 600}, {200, 80}};
    frame();
    settle_and_press(coach->skip_button());
    EXPECT_TRUE(played("ui_back"));
    EXPECT_FALSE(Tutorial::is_running());
    EXPECT_EQ(coach->current_step(), "");
    frame();
    EXPECT_EQ(coach->current_step(), "");
    EXPECT_FALSE(Tutorial::holds_clock());
    // The skip must come from the saved progress after this reset, while the lobby_play target is
    // still on screen and would otherwise bring the bubble back.
    Tutorial::reset_for_tests();
    frame();
    EXPECT_EQ(coach->current_step(), "") << "still skipped in a later run";
}

// The coach has to work in a paused tree in both directions: letting the clocks go when the target
// leaves and holding them again when it returns.
TEST_F(Coach, ItKeepsWatchingWhileTheTreeIsPaused) {
    targets["battle_skill"] = {{600, 600}, {120, 60}};
    frame();
    ASSERT_TRUE(Tutorial::holds_clock());
    tree.set_paused(true);
    targets["battle_skill"] = {};
    frame();
    EXPECT_FALSE(Tutorial::holds_clock());
    targets["battle_skill"] = {{600, 600}, {120, 60}};
    frame();
    EXPECT_TRUE(Tutorial::holds_clock());
}

TEST_F(Coach, AHiddenCoachShowsNothingAndHoldsNoClock) {
    targets["town_choose"] = {{600, 600}, {120, 60}};
    frame();
    ASSERT_TRUE(Tutorial::holds_clock());
    // The target stays in place, so hiding the coach alone must end the step.
    coach->set_visible(false);
    frame();
    EXPECT_FALSE(Tutorial::holds_clock());
    EXPECT_EQ(coach->current_step(), "");
}

TEST_F(Coach, ACoachLeavingTheTreeLetsTheClocksGo) {
    targets["board_pick"] = {{600, 600}, {120, 60}};
    frame();
    ASSERT_TRUE(Tutorial::holds_clock());
    // Takes effect during the next frame, after which the coach pointer must not be used. Without
    // the release on leaving, the shared hold would outlast the only node able to lift it.
    coach->queue_free();
    frame();
    EXPECT_FALSE(Tutorial::holds_clock());
}

// The shown step is shared by all coaches. One that has nothing to show must leave it untouched,
// or it would clear a step that another coach put up.
TEST_F(Coach, ItLeavesAnotherCoachsStepAlone) {
    Tutorial::set_showing("lobby_play");
    frame();
    EXPECT_EQ(Tutorial::showing(), "lobby_play");
}

TEST_F(Coach, TheBubbleKeepsClearOfTheDialogAndPointsAtTheTarget) {
    Rect2 dialog{{404, 300}, {600, 300}};
    // SetUp already watches this step without an area to keep clear, so this second call has to
    // take its place.
    coach->watch(
        "board_go", [this] { return targets["board_go"]; }, [dialog] { return dialog; });
    targets["board_go"] = {{760, 520}, {200, 60}};
    frame();
    frame();
    Rect2 bubble = coach->bubble().global_rect();
    // Placed by the target alone, the bubble would end at 520 - 32 = 488, in the middle of the
    // dialog that spans 300 to 600.
    EXPECT_EQ(bubble.end().y, 300 - TutorialCoach::BUBBLE_GAP);
    EXPECT_EQ(coach->arrow_start(), (Vec2{bubble.center().x, bubble.end().y}));
    EXPECT_GE(bubble.position.x, 16);
    EXPECT_LE(bubble.end().x, 1408 - 16);
}

TEST_F(Coach, TheBubbleFollowsAMovingTargetAndStaysPutWhileItIsStill) {
    targets["board_go"] = {{760, 520}, {200, 60}};
    frame();
    const int placed = coach->placements();
    const Rect2 first = coach->bubble().global_rect();
    // Half a second of frames, in which the ring keeps pulsing but the placement is not worked out
    // again.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(coach->placements(), placed) << "a still target needs no new layout";
    EXPECT_EQ(coach->bubble().global_rect(), first);

    targets["board_go"] = {{260, 520}, {200, 60}};
    frame();
    EXPECT_EQ(coach->placements(), placed + 1);
    EXPECT_EQ(coach->ring_target(), targets["board_go"]);
    // The target's new centre is 260 + 100 = 360, far enough from the left edge for the bubble to
    // sit centred on it without being pushed.
    EXPECT_FLOAT_EQ(coach->bubble().global_rect().center().x, 360);
    EXPECT_EQ(coach->arrow_start().x, coach->bubble().global_rect().center().x);
}

TEST_F(Coach, TheBubbleLetsPressesThroughExceptOnSkip) {
    targets["town_choose"] = {{600, 600}, {120, 60}};
    frame();
    auto hits = engine::Gui::of(tree).controls_at(coach->hint().global_rect().center());
    // A press on the text must reach the game beneath, since the bubble may lie over something the
    // player needs.
    EXPECT_TRUE(hits.empty());
    auto on_skip = engine::Gui::of(tree).controls_at(coach->skip_button().global_rect().center());
    ASSERT_FALSE(on_skip.empty());
    // The button has to be the frontmost hit, or another control would take the press meant for
    // it.
    EXPECT_EQ(on_skip.front(), &coach->skip_button());
}

}  // namespace
