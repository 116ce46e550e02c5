/*
 * Checks how a board token travels, turns, draws itself and shares rendering turns, using a
 * hand-moved clock. travel() hands travel_along to a coroutine owned by a separate node, and done
 * turns true only when that coroutine runs past its co_await. Tests then call advance() to let
 * time pass and read the state flags, the position, the cached sounds and the recorded drawing
 * commands. drawn() is read after an advance, since it reflects a drawn frame and not the call
 * just made.
 */
#include "play/player_token.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio/sfx_player.h"
#include "board/board_maps.h"
#include "core/character_models.h"
#include "engine/render/recording_canvas.h"
#include "engine/three/node_3d.h"
#include "engine/three/view_3d.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using Kind = engine::CanvasCommand::Kind;

// A token on a small board: 0 -sea- 1 -sea- 2 -land- 3 in a row, and 4 just
// 20 units from 3 by land, 5 straight above 3.
class PlayerTokenTest : public ::testing::Test, public testing_support::TreeFixture {
protected:
    void SetUp() override {
        PlayerToken::reset_for_tests();
        sfx = &root().add<SfxPlayer>();
        // Neighbours in the row are 100 units apart, so a sea segment lasts 100 / 270 = 0.37 s and
        // a land one 100 / 300 = 0.33 s. The timings in the tests below rest on this spacing.
        for (int i = 0; i < 4; ++i) graph.add_node(i, {100.0f * static_cast<float>(i), 100});
        graph.add_node(4, {320, 100});
        graph.add_node(5, {300, 0});
        graph.link(0, 1, RouteType::Kind::SEA);
        graph.link(1, 2, RouteType::Kind::SEA);
        graph.link(2, 3);
        graph.link(3, 4);
        graph.link(3, 5);
        token = &root().add<PlayerToken>("PlayerToken1");
        token->set_position(graph.position_of(0));
    }

    // Runs a travel as the match does, from a flow of another node.
    void travel(std::vector<int> route) {
        // The flow belongs to this node and not to the token, so a test can free the owner
        // mid-travel and see what becomes of the token.
        auto& owner = root().add<engine::Node>("Owner");
        done = false;
        // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps
        // copies of its parameters in its own frame, while captures would die with the temporary
        // lambda at the end of this statement.
        owner.start([](PlayerToken* t, std::vector<int> r, BoardGraph* g, bool* flag) -> engine::Task<void> {
            co_await t->travel_along(std::move(r), *g);
            *flag = true;
        }(token, std::move(route), &graph, &done));
    }

    BoardGraph graph;
    SfxPlayer* sfx = nullptr;
    PlayerToken* token = nullptr;
    bool done = false;
};

TEST_F(PlayerTokenTest, AOneNodeRouteReturnsAtOnceWithoutSoundMoveOrArrival) {
    int arrivals = 0;
    token->arrived().connect([&] { ++arrivals; });
    travel({0});
    // No time has passed yet, so the flow must have run to its end inside start().
    EXPECT_TRUE(done);
    EXPECT_FALSE(token->is_travelling());
    EXPECT_EQ(token->position(), graph.position_of(0));
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(sfx->cached_count(), 0u);
}

TEST_F(PlayerTokenTest, SeaThenLandSailsOnceStepsOnceAndTheBoatShowsAtSeaOnly) {
    int arrivals = 0;
    token->arrived().connect([&] { ++arrivals; });
    travel({0, 1, 2, 3});
    EXPECT_TRUE(token->is_travelling());
    EXPECT_TRUE(token->is_at_sea());
    EXPECT_FALSE(token->is_walking());
    EXPECT_EQ(sfx->cached_count(), 1u);  // "sail", once for both sea segments
    EXPECT_NE(sfx->cached("sail"), nullptr);
    advance(0.05);
    EXPECT_EQ(token->drawn().count(Kind::POLYGON), 1u);  // the hull
    EXPECT_EQ(token->drawn().count(Kind::ELLIPSE), 0u);  // no ground shadow at sea
    // Two sea segments take 200 / 270 = 0.74 s. With the 0.05 s already spent, the token is now
    // 0.05 s into the land segment, which is why it walks and has not arrived.
    advance(100.0 / PlayerToken::SEA_SPEED * 2);
    EXPECT_FALSE(token->is_at_sea());
    EXPECT_TRUE(token->is_walking());
    EXPECT_EQ(sfx->cached_count(), 2u);  // then "step"
    // More than the 0.28 s left of the land segment, so the route ends within this advance.
    advance(1.0);
    EXPECT_TRUE(done);
    EXPECT_FALSE(token->is_travelling());
    EXPECT_FALSE(token->is_walking());
    EXPECT_EQ(token->position(), graph.position_of(3));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(token->drawn().count(Kind::POLYGON), 0u);
    EXPECT_EQ(token->drawn().count(Kind::ELLIPSE), 1u);
}

TEST_F(PlayerTokenTest, SegmentsTakeTheirLengthOverSpeedButNeverUnderTheShortestTime) {
    EXPECT_DOUBLE_EQ(PlayerToken::segment_time(300, false), 1.0);
    EXPECT_DOUBLE_EQ(PlayerToken::segment_time(270, true), 1.0);
    // At 300 units a second, 20 units would take 0.067 s, so the lower limit decides.
    EXPECT_DOUBLE_EQ(PlayerToken::segment_time(20, false), PlayerToken::MIN_SEGMENT_TIME);
    // The token has to stand on the first node of the route, as the fixture leaves it on node 0.
    token->set_position(graph.position_of(3));
    travel({3, 4});
    advance(0.1);
    EXPECT_FALSE(done);  // 20 units still take 0.14 s
    advance(0.1);
    EXPECT_TRUE(done);
}

// Node 5 has the smaller y, which is up on the screen, so the figure must show its back: a turn of
// PI. One frame in, it has started but covered less than half of the turn, so the turn is eased
// and not a jump.
TEST_F(PlayerTokenTest, GoingUpTheScreenTurnsTheFigureAwayEasingTheShortWay) {
    token->set_position(graph.position_of(3));
    travel({3, 5});
    EXPECT_NEAR(token->target_turn(), engine::PI, 1e-6);
    advance(1.0 / 60);
    const double first = token->turn_angle();
    EXPECT_GT(std::abs(first), 0.0);
    EXPECT_LT(std::abs(first), engine::PI * 0.5);
    advance(1.0);
    // The remainder folds the difference into -PI to PI, so an angle of -PI passes as well as PI.
    // Both face the same way, and a half turn is equally short in either direction.
    EXPECT_NEAR(std::abs(std::remainder(token->turn_angle() - engine::PI, engine::TAU)), 0.0, 0.01);
}

TEST_F(PlayerTokenTest, ATintRecoloursGlowAndShadowButNotTheDarkHalo) {
    token->set_tint(engine::Color::hex("3fc1c9"));
    advance(1.0 / 60);
    const auto& drawn = token->drawn();
    auto shadow = drawn.of_kind(Kind::ELLIPSE);
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0]->color, PlayerToken::shadow_colour(engine::Color::hex("3fc1c9")));
    EXPECT_NEAR(PlayerToken::shadow_colour({1, 0, 0, 1}).a, 0.7525f, 1e-5);
    auto glows = drawn.of_kind(Kind::TEXTURE_RECT);
    ASSERT_EQ(glows.size(), 3u);
    // The first glow is the dark halo and keeps its fixed colour, while the second takes the tint
    // with its own alpha.
    EXPECT_EQ(glows[0]->color, PlayerToken::GLOW_BACKDROP);
    EXPECT_EQ(glows[1]->color, engine::Color::hex("3fc1c9").with_alpha(PlayerToken::GLOW_SPILL_ALPHA));
    EXPECT_EQ(glows[0]->texture, glows[2]->texture);  // one shared glow picture
    // Without a figure view the fallback disc stands in the tint.
    auto discs = drawn.of_kind(Kind::CIRCLE);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->color, engine::Color::hex("3fc1c9"));
    EXPECT_FLOAT_EQ(discs[0]->center.y, PlayerToken::STAND_OFFSET);
}

TEST_F(PlayerTokenTest, TheSharedGlowFadesFromTheCentreToTheEdge) {
    const engine::Image glow = PlayerToken::glow_image();
    EXPECT_NEAR(glow.get_pixel(48, 48).a, 1.0f, 0.03f);
    // 17 of the 48 pixels from the centre to the edge is about 0.35 of the radius.
    EXPECT_NEAR(glow.get_pixel(48 + 17, 48).a, 0.78f, 0.04f);  // 35 % out
    EXPECT_NEAR(glow.get_pixel(0, 48).a, 0.0f, 0.03f);
}

TEST_F(PlayerTokenTest, TokensRenderOneFigureAFrameTheTravellerFirst) {
    std::vector<PlayerToken*> seats = {token};
    for (int i = 1; i < 4; ++i) seats.push_back(&root().add<PlayerToken>("PlayerToken" + std::to_string(i + 1)));
    for (int i = 0; i < 4; ++i) seats[static_cast<std::size_t>(i)]->set_render_slot(i);
    // Lists the seats that would render in the current frame. It has to be asked before each
    // advance, because the answer changes with the frame.
    auto due = [&] {
        std::vector<int> out;
        for (int i = 0; i < 4; ++i)
            if (seats[static_cast<std::size_t>(i)]->renders_this_frame()) out.push_back(i);
        return out;
    };
    std::vector<int> turns;
    for (int frame = 0; frame < PlayerToken::STANDING_RENDER_PERIOD; ++frame) {
        const std::vector<int> now = due();
        ASSERT_EQ(now.size(), 1u);
        turns.push_back(now[0]);
        advance(1.0 / 60);
    }
    // Which slot comes first depends on where the frame count stands, so only the set of turns is
    // compared, not their order.
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 3}));  // each standing token in its own slot
    travel({0, 1, 2, 3});
    // Six frames are 0.1 s, well inside the first sea segment, so seat 0 is travelling throughout
    // and the three standing tokens get no turn.
    for (int frame = 0; frame < 6; ++frame) {
        EXPECT_EQ(due(), (std::vector<int>{0})) << frame;  // the traveller, every frame
        advance(1.0 / 60);
    }
}

TEST_F(PlayerTokenTest, ASkinSwapsTheFigureAndAnUnknownIdKeepsIt) {
    ASSERT_NE(token->figure(), nullptr);  // the hero's figure, built on entering the tree
    EXPECT_EQ(token->model_id(), CharacterModels::AVATAR);
    EXPECT_NE(token->animation_player(), nullptr);
    engine::Node3D* hero = token->figure();
    token->set_model(CharacterModels::AVATAR);
    EXPECT_EQ(token->figure(), hero);  // the same id changes nothing
    token->set_model("gatotkaca");
    engine::Node3D* skin = token->figure();
    EXPECT_NE(skin, hero);
    token->set_model("no_such_model");
    EXPECT_EQ(token->figure(), skin);
    advance(1.0 / 60);
    // The count would be five if the replaced hero's figure were still in the view beside the
    // skin.
    EXPECT_EQ(token->view()->child_count(), 4);  // camera, two lights and one figure
}

// Freeing the owner destroys the suspended coroutine, so done stays false. The token must still
// clear its travelling state and its tween, or it would glide on with nobody waiting for it.
TEST_F(PlayerTokenTest, AFlowFreedMidTravelIsNeverResumed) {
    travel({0, 1, 2});
    advance(0.1);
    root().find_child("Owner")->queue_free();
    // The owner is only queued for removal, so one frame passes before the resting position is
    // taken.
    advance(1.0 / 60);
    const engine::Vec2 where = token->position();
    advance(2.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(tree.tween_count(), 0u);
    EXPECT_EQ(token->position(), where);  // stopped where the flow went
    EXPECT_FALSE(token->is_travelling());
    EXPECT_FALSE(token->is_at_sea());
}

}  // namespace
}  // namespace varendali
