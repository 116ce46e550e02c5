/*
 * Bakes a clip from one small skeleton onto another with Retarget::clip and samples the resulting
 * tracks. Each test makes a source and a target Model, adds the "Sway" clip to the source's
 * player, bakes it and looks up tracks by node path and bone name. The two models differ in one
 * respect at a time, such as rest pose, hip height, armature turn or bone names, so a wrong value
 * points at one part of the conversion. Models must have their clip added before baking, since an
 * unknown clip name gives null.
 */
#include "models/retarget.h"

#include <gtest/gtest.h>

#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/animation_player.h"
#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"

namespace varendali {
namespace {

using engine::Animation;
using engine::Quat;
using engine::Transform3D;
using engine::Vec3;

// A model: root -> "Armature" -> "Skeleton3D" (Hips, Spine, then `extra`), and a player.
struct Model {
    // The root owns the whole tree, while skeleton and player are plain pointers into it and are
    // valid only as long as this Model lives. Node names matter, because the track paths in the
    // tests spell them out.
    engine::Node3D root{"Model"};
    engine::Skeleton3D* skeleton;
    engine::AnimationPlayer* player;

    Model(float hips_height, Quat spine_rest, const char* extra, Quat armature_turn = {}) {
        auto& armature = root.add<engine::Node3D>("Armature");
        armature.set_quaternion(armature_turn);
        skeleton = &armature.add<engine::Skeleton3D>();
        // Hips must be added first: add_sway reads the rest of bone 0 to place its position keys.
        int hips = skeleton->add_bone("Hips", -1, Transform3D{{}, {0, hips_height, 0}});
        skeleton->add_bone("Spine", hips, Transform3D{engine::Basis::from_quat(spine_rest), {0, 0.3f, 0}});
        skeleton->add_bone(extra, hips, Transform3D{{}, {0, -0.2f, 0}});
        player = &root.add<engine::AnimationPlayer>();
        // The library has to be registered here, since add_sway fetches it from the player and
        // adds the clip to it.
        player->add_animation_library("", std::make_shared<engine::AnimationLibrary>());
    }
    // "Sway": the spine turns about Z and the hips move 0.1 sideways and rise 0.2.
    void add_sway(double length, const char* name = "Sway") {
        auto clip = std::make_shared<Animation>(length);
        clip->set_loop_mode(Animation::LoopMode::LINEAR);
        int spin = clip->add_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Spine");
        clip->insert_key(spin, 0, Quat{});
        clip->insert_key(spin, length, Quat::from_axis_angle({0, 0, 1}, 0.8f));
        int move = clip->add_track(Animation::TrackType::POSITION, "Armature/Skeleton3D:Hips");
        // Position keys hold whole bone positions, not offsets, so they start from the rest.
        // Without it the hips would drop to their parent's origin.
        Vec3 rest = skeleton->bone_rest(0).origin;
        clip->insert_key(move, 0, rest);
        clip->insert_key(move, length, rest + Vec3{0.1f, 0.2f, 0});
        player->animation_library("")->add_animation(name, clip);
    }
};

TEST(Retarget, SamplesThirtyTimesASecondEndingOnTheClipsLength) {
    struct Case {
        double length;
        std::size_t keys;
        double second_to_last;
    };
    // At 1.0 the keys run from 0/30 to 30/30, which makes 31. At 0.95 there are 28.5 steps: keys 0
    // to 28 plus one at the exact end make 30, with 28/30 before the last. A clip of no length
    // keeps a single key.
    const Case cases[] = {{1.0, 31, 29 / 30.0}, {0.95, 30, 28 / 30.0}, {0.0, 1, 0.0}};
    for (const Case& c : cases) {
        Model source(1.0f, {}, "Tail"), target(1.0f, {}, "Cape");
        source.add_sway(c.length);
        auto baked = Retarget::clip(source.root, "Sway", target.root);
        ASSERT_TRUE(baked) << c.length;
        EXPECT_DOUBLE_EQ(baked->length(), c.length);
        EXPECT_EQ(baked->loop_mode(), Animation::LoopMode::LINEAR);
        int spine = baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Spine");
        ASSERT_GE(spine, 0);
        const auto& times = baked->track(spine).times;
        ASSERT_EQ(times.size(), c.keys) << c.length;
        EXPECT_DOUBLE_EQ(times.back(), c.length);
        // With a single key there is no second to last, and the index would wrap below zero.
        if (c.keys > 1) {
            EXPECT_NEAR(times[times.size() - 2], c.second_to_last, 1e-12);
        }
    }
}

TEST(Retarget, EqualSkeletonsGetTheSourcesOwnLocalRotations) {
    Model source(1.0f, {}, "Tail"), target(1.0f, {}, "Tail");
    source.add_sway(1.0);
    auto baked = Retarget::clip(source.root, "Sway", target.root);
    ASSERT_TRUE(baked);
    int spine = baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Spine");
    for (double t : {0.0, 0.5, 1.0})
        EXPECT_TRUE(baked->sample_rotation(spine, t).is_equal_approx(
            Quat::from_axis_angle({0, 0, 1}, 0.8f * static_cast<float>(t)), 1e-4f));
}

TEST(Retarget, TurnsAwayFromRestCarryOverToADifferentRestPose) {
    Quat lean = Quat::from_axis_angle({1, 0, 0}, 0.4f);
    Model source(1.0f, {}, "Tail"), target(1.0f, lean, "Tail");
    source.add_sway(1.0);
    auto baked = Retarget::clip(source.root, "Sway", target.root);
    int spine = baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Spine");
    // The source's turn of 0.8 about Z is applied on top of the target's own lean.
    Quat expected = Quat::from_axis_angle({0, 0, 1}, 0.8f) * lean;
    // The order of the product matters, because turns about X and Z do not commute: lean times
    // turn would swing the spine about the target's already leaning axis.
    EXPECT_TRUE(baked->sample_rotation(spine, 1.0).is_equal_approx(expected, 1e-4f));
}

TEST(Retarget, HipsTwiceAsHighMoveTwiceAsFar) {
    // The hip heights 1 and 2 give a factor of 2 for the movement. Sideways 0.1 becomes 0.2, and
    // the rise of 0.2 becomes 0.4 on top of the target's own rest of 2, so 2.4. Copying the
    // source's position would give 1.2.
    Model source(1.0f, {}, "Tail"), target(2.0f, {}, "Tail");
    source.add_sway(1.0);
    auto baked = Retarget::clip(source.root, "Sway", target.root);
    int hips = baked->find_track(Animation::TrackType::POSITION, "Armature/Skeleton3D:Hips");
    ASSERT_GE(hips, 0);
    Vec3 end = baked->sample_vector(hips, 1.0);
    EXPECT_NEAR(end.x, 0.2f, 1e-5f);
    EXPECT_NEAR(end.y, 2.4f, 1e-5f);
}

TEST(Retarget, ModelSpaceTurnsOfTheSkeletonsAreTakenIntoAccount) {
    // The target's armature is turned half round: a sideways move of the
    // source's hips becomes the opposite move in the target's own axes.
    Quat half = Quat::from_axis_angle({0, 1, 0}, static_cast<float>(engine::PI));
    // Half a turn about Y maps +X to -X, so 0.1 in model space is -0.1 in the armature's axes.
    // Equal hip heights keep the distance unscaled.
    Model source(1.0f, {}, "Tail"), target(1.0f, {}, "Tail", half);
    source.add_sway(1.0);
    auto baked = Retarget::clip(source.root, "Sway", target.root);
    int hips = baked->find_track(Animation::TrackType::POSITION, "Armature/Skeleton3D:Hips");
    EXPECT_NEAR(baked->sample_vector(hips, 1.0).x, -0.1f, 1e-5f);
}

TEST(Retarget, OnlyBonesOfBothSkeletonsGetTracks) {
    Model source(1.0f, {}, "Tail"), target(1.0f, {}, "Cape");
    source.add_sway(1.0);
    auto baked = Retarget::clip(source.root, "Sway", target.root);
    // The source clip only moves the hips and never turns them, yet the baked clip has a rotation
    // track for them: tracks follow the shared bones, not the source's tracks.
    EXPECT_GE(baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Hips"), 0);
    EXPECT_EQ(baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Cape"), -1);
    EXPECT_EQ(baked->find_track(Animation::TrackType::ROTATION, "Armature/Skeleton3D:Tail"), -1);
    EXPECT_EQ(baked->track_count(), 3);  // Hips and Spine turns, the Hips move
}

TEST(Retarget, GivesNothingWithoutSkeletonsPlayerOrClipAndResumesWhatWasPlaying) {
    Model source(1.0f, {}, "Tail"), target(1.0f, {}, "Tail");
    source.add_sway(1.0);
    source.add_sway(2.0, "Idle");
    engine::Node3D bare;
    EXPECT_EQ(Retarget::clip(source.root, "Missing", target.root), nullptr);
    EXPECT_EQ(Retarget::clip(source.root, "Sway", bare), nullptr);
    EXPECT_EQ(Retarget::clip(bare, "Sway", target.root), nullptr);
    // Idle is started before Sway is baked, so the check afterwards fails if baking leaves the
    // source's player on another clip. Only the clip's name is compared, not its playback
    // position.
    source.player->play("Idle");
    ASSERT_TRUE(Retarget::clip(source.root, "Sway", target.root));
    EXPECT_EQ(source.player->current_animation(), "Idle");
}

}  // namespace
}  // namespace varendali
