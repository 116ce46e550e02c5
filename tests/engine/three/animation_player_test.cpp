/*
 * Plays short clips on a small node tree and checks the pose after known stretches of time. The
 * fixture builds a figure with a player and two libraries. The tests start a clip, advance the
 * tree in fixed steps and read the body's height or rotation. Times and steps are fractions such
 * as 0.25 that floating point holds exactly, so clip ends are hit without drift.
 */
#include "engine/three/animation_player.h"

#include <gtest/gtest.h>

#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"
#include "support/tree_fixture.h"

namespace engine {
namespace {

using Type = Animation::TrackType;

// A figure with a body pivot and a player holding "Rise" (y 0 -> 1 over 1 s)
// and "Sink" (y 0 -> -1), plus a library "extra" with "Spin".
struct PlayerFixture : testing_support::TreeFixture {
    // The tree owns these nodes. It lives in the base class and so outlasts the pointers.
    Node3D* figure = nullptr;
    Node3D* body = nullptr;
    AnimationPlayer* player = nullptr;

    // Makes a clip whose height rises evenly from 0 to the given value, so with to = 1 and a
    // length of 1 s the height equals the position in the clip.
    static std::shared_ptr<Animation> ramp(float to, Animation::LoopMode loop, double length = 1.0) {
        auto a = std::make_shared<Animation>(length);
        a->set_loop_mode(loop);
        // The path starts at the figure, the player's parent, and not at the player itself.
        int t = a->add_track(Type::POSITION, "Rig/Body");
        a->insert_key(t, 0.0, Vec3{0, 0, 0});
        a->insert_key(t, length, Vec3{0, to, 0});
        return a;
    }

    PlayerFixture() {
        figure = &root().add<Node3D>("Figure");
        body = &figure->add<Node3D>("Rig").add<Node3D>("Body");
        player = &figure->add<AnimationPlayer>();
        auto lib = std::make_shared<AnimationLibrary>();
        lib->add_animation("Rise", ramp(1, Animation::LoopMode::LINEAR));
        lib->add_animation("Sink", ramp(-1, Animation::LoopMode::NONE));
        // Clips of the library with the empty name go by their bare name, while those of "extra"
        // need the prefix, as in "extra/Spin".
        player->add_animation_library("", lib);
        auto extra = std::make_shared<AnimationLibrary>();
        auto spin = std::make_shared<Animation>(1.0);
        int t = spin->add_track(Type::EULER, "Rig/Body");
        spin->insert_key(t, 0.0, Vec3{});
        spin->insert_key(t, 1.0, Vec3{0, 2, 0});
        extra->add_animation("Spin", spin);
        player->add_animation_library("extra", extra);
    }
    float y() const { return body->position().y; }
};

TEST(AnimationPlayer, ListsEveryClipByItsFullNameInLibraryOrder) {
    PlayerFixture f;
    EXPECT_EQ(f.player->animation_list(), (std::vector<std::string>{"Rise", "Sink", "extra/Spin"}));
    EXPECT_TRUE(f.player->has_animation("extra/Spin"));
    EXPECT_FALSE(f.player->has_animation("Spin"));
    EXPECT_FALSE(f.player->has_animation("other/Rise"));
    EXPECT_TRUE(f.player->has_animation_library("extra"));
    // A failed play() reports false and leaves no clip current.
    EXPECT_FALSE(f.player->play("Nothing"));
    EXPECT_EQ(f.player->current_animation(), "");
}

TEST(AnimationPlayer, ALoopingClipWrapsAndTheSpeedScaleSpeedsItUp) {
    PlayerFixture f;
    ASSERT_TRUE(f.player->play("Rise"));
    f.advance(0.5, 0.25);
    EXPECT_NEAR(f.y(), 0.5f, 1e-4f);
    f.advance(0.75, 0.25);  // 1.25 s: wrapped to 0.25
    EXPECT_NEAR(f.y(), 0.25f, 1e-4f);
    f.player->set_speed_scale(2.0);
    // At double speed 0.25 s moves the clip by 0.5, from 0.25 to 0.75.
    f.advance(0.25, 0.25);
    EXPECT_NEAR(f.y(), 0.75f, 1e-4f);
    f.player->pause();
    f.advance(0.5, 0.25);
    EXPECT_NEAR(f.y(), 0.75f, 1e-4f);
    EXPECT_FALSE(f.player->is_playing());
    // Without a name play() resumes the paused clip at 0.75. The 0.125 s below count double and
    // bring it to 1.0, which in a loop is the start again, hence a height of 0.
    f.player->play();
    f.advance(0.125, 0.125);
    EXPECT_NEAR(f.y(), 0.0f, 1e-4f);
}

TEST(AnimationPlayer, AOneShotClipStopsOnItsLastFrameAndReportsOnce) {
    PlayerFixture f;
    std::vector<std::string> finished;
    f.player->animation_finished().connect([&](const std::string& name) { finished.push_back(name); });
    f.player->play("Sink");
    // Twice the length of the clip: the time left over must neither move the pose past the last
    // key nor report the end again.
    f.advance(2.0, 0.25);
    EXPECT_FLOAT_EQ(f.y(), -1.0f);
    EXPECT_EQ(finished, (std::vector<std::string>{"Sink"}));
    EXPECT_EQ(f.player->current_animation(), "");
    EXPECT_FALSE(f.player->is_playing());
    // Once over, playing it again starts it afresh.
    f.player->play("Sink");
    f.advance(0.5, 0.25);
    EXPECT_NEAR(f.y(), -0.5f, 1e-4f);
}

TEST(AnimationPlayer, PlayingTheCurrentClipAgainCarriesOnWhereItIs) {
    PlayerFixture f;
    f.player->play("Rise");
    f.advance(0.5, 0.25);
    // Must not rewind: going on from 0.5 gives 0.75 below, while a restart would give 0.25.
    f.player->play("Rise");
    f.advance(0.25, 0.25);
    EXPECT_NEAR(f.y(), 0.75f, 1e-4f);
}

TEST(AnimationPlayer, ABlendStartsFromThePoseOfTheMomentAndReachesTheNewClip) {
    PlayerFixture f;
    f.player->play("Rise");
    f.advance(0.5, 0.25);  // y = 0.5
    // The second argument is the blend time in seconds. The old pose is held at 0.5 during the
    // blend; if Rise kept running, it would have reached 0.75 and the blended height would be 0.25
    // instead of 0.125.
    f.player->play("Sink", 0.5);
    f.advance(0.25, 0.25);
    // Half way through the blend: half of 0.5 and half of Sink's -0.25.
    EXPECT_NEAR(f.y(), 0.5f * 0.5f + 0.5f * -0.25f, 1e-4f);
    // The blend time is used up, so only Sink counts, now at 0.5 s.
    f.advance(0.25, 0.25);
    EXPECT_NEAR(f.y(), -0.5f, 1e-4f);
}

TEST(AnimationPlayer, SeekingAppliesThePoseAtOnceOnlyWhenAsked) {
    PlayerFixture f;
    f.player->play("extra/Spin");
    // Moves the position in the clip but leaves the node as it was until the next update.
    f.player->seek(0.5);
    EXPECT_FLOAT_EQ(f.body->rotation().y, 0.0f);
    f.player->seek(0.5, true);
    EXPECT_NEAR(f.body->rotation().y, 1.0f, 1e-5f);
    EXPECT_DOUBLE_EQ(f.player->current_animation_position(), 0.5);
}

TEST(AnimationPlayer, APingPongClipRunsBackAndForth) {
    PlayerFixture f;
    auto clip = PlayerFixture::ramp(1, Animation::LoopMode::PINGPONG);
    // Added to a library the player already holds, and found without registering the library
    // again.
    f.player->animation_library("")->add_animation("Swing", clip);
    f.player->play("Swing");
    // 0.25 s past the end, so the clip is on its way back at 0.75. After another second, at 2.25
    // s, one round trip of 2 s is over and it is rising again at 0.25.
    f.advance(1.25, 0.25);
    EXPECT_NEAR(f.y(), 0.75f, 1e-4f);
    f.advance(1.0, 0.25);
    EXPECT_NEAR(f.y(), 0.25f, 1e-4f);
}

TEST(AnimationPlayer, BoneTracksPoseTheSkeletonAndMissingTargetsAreSkipped) {
    testing_support::TreeFixture t;
    auto& model = t.root().add<Node3D>("Model");
    auto& skeleton = model.add<Skeleton3D>();
    int hips = skeleton.add_bone("Hips", -1, Transform3D{{}, {0, 1, 0}});
    auto& player = model.add<AnimationPlayer>();
    auto clip = std::make_shared<Animation>(1.0);
    // The part before the colon leads to the skeleton node and the part after it names the bone.
    int rot = clip->add_track(Type::ROTATION, "Skeleton3D:Hips");
    clip->insert_key(rot, 0.0, Quat{});
    clip->insert_key(rot, 1.0, Quat::from_axis_angle({0, 1, 0}, 1.0f));
    int pos = clip->add_track(Type::POSITION, "Skeleton3D:Hips");
    clip->insert_key(pos, 0.0, Vec3{0, 1, 0});
    clip->insert_key(pos, 1.0, Vec3{0, 2, 0});
    // This track names a bone that does not exist and the next one a node that does not. Both must
    // be passed over without stopping the sound tracks.
    clip->insert_key(clip->add_track(Type::POSITION, "Skeleton3D:Tail"), 0.0, Vec3{9, 9, 9});
    clip->insert_key(clip->add_track(Type::POSITION, "Gone/Away"), 0.0, Vec3{9, 9, 9});
    auto lib = std::make_shared<AnimationLibrary>();
    lib->add_animation("Turn", clip);
    player.add_animation_library("", lib);
    player.play("Turn");
    player.seek(0.5, true);
    EXPECT_TRUE(skeleton.bone_pose_rotation(hips).is_equal_approx(Quat::from_axis_angle({0, 1, 0}, 0.5f)));
    // Half way between the keys 1 and 2. Keys replace the bone's position and are not added to its
    // rest height of 1, which would give 2.5.
    EXPECT_NEAR(skeleton.bone_pose_position(hips).y, 1.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
