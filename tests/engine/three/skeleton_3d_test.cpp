/*
 * Checks how bone poses combine along a chain and how modifiers change the result. Arm supplies a
 * three-bone skeleton and Nod a modifier whose effect is easy to measure. The tests set or read
 * local poses on one side and ask for global or final poses on the other.
 */
#include "engine/three/skeleton_3d.h"

#include <gtest/gtest.h>

#include "engine/three/skeleton_modifier_3d.h"

namespace engine {
namespace {

// Turns one bone a little more about X, scaled by its influence.
struct Nod : SkeletonModifier3D {
    int bone;
    int runs = 0;
    explicit Nod(int b) : bone(b) {}
    void _process_modification(Skeleton3D& s) override {
        ++runs;
        Quat tip = Quat::from_axis_angle({1, 0, 0}, 0.5f * influence());
        // The tip goes on the left, so it turns the bone in its parent's axes. It builds on the
        // current pose: unless that pose is restored between runs, three runs would add up to 1.5
        // radians.
        s.set_bone_pose_rotation(bone, tip * s.bone_pose_rotation(bone));
    }
};

// Each bone is added after its parent, whose index it needs. At rest the offsets add up to a hand
// at (2, 2, 0).
struct Arm {
    Skeleton3D skeleton;
    int shoulder, elbow, hand;
    Arm() {
        shoulder = skeleton.add_bone("Shoulder", -1, Transform3D{{}, {0, 2, 0}});
        elbow = skeleton.add_bone("Elbow", shoulder, Transform3D{{}, {1, 0, 0}});
        hand = skeleton.add_bone("Hand", elbow, Transform3D{{}, {1, 0, 0}});
    }
};

TEST(Skeleton3D, GlobalPosesChainEveryBoneOntoItsParent) {
    Arm a;
    EXPECT_EQ(a.skeleton.find_bone("Elbow"), a.elbow);
    EXPECT_EQ(a.skeleton.find_bone("Tail"), -1);
    Vec3 hand = a.skeleton.bone_global_pose(a.hand).origin;
    EXPECT_NEAR(hand.x, 2.0f, 1e-6f);
    EXPECT_NEAR(hand.y, 2.0f, 1e-6f);
    // Bending the elbow 90 degrees up swings the hand above it.
    a.skeleton.set_bone_pose_rotation(a.elbow, Quat::from_axis_angle({0, 0, 1}, static_cast<float>(PI / 2)));
    hand = a.skeleton.bone_global_pose(a.hand).origin;
    // The elbow sits at (1, 2); the hand's offset (1, 0) turns into (0, 1), giving (1, 3).
    EXPECT_NEAR(hand.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hand.y, 3.0f, 1e-5f);
    EXPECT_TRUE(a.skeleton.bone_global_rest(a.hand).is_equal_approx(Transform3D{{}, {2, 2, 0}}));
    a.skeleton.reset_bone_poses();
    EXPECT_NEAR(a.skeleton.bone_global_pose(a.hand).origin.y, 2.0f, 1e-6f);
}

TEST(Skeleton3D, ModifiersChangeOnlyTheFinalPoseAndNeverAccumulate) {
    Arm a;
    auto& nod = static_cast<Nod&>(a.skeleton.add_child(std::make_unique<Nod>(a.shoulder)));
    for (int frame = 0; frame < 3; ++frame) {
        const auto& final = a.skeleton.final_global_poses();
        ASSERT_EQ(final.size(), 3u);
        EXPECT_TRUE(final[static_cast<std::size_t>(a.shoulder)].basis.rotation_quat().is_equal_approx(
            Quat::from_axis_angle({1, 0, 0}, 0.5f)));
    }
    // Each request for the final poses runs the modifier once.
    EXPECT_EQ(nod.runs, 3);
    // The animated pose is untouched.
    EXPECT_TRUE(a.skeleton.bone_pose_rotation(a.shoulder).is_equal_approx(Quat{}));
}

TEST(Skeleton3D, AModifierActsByItsInfluenceAndNotAtAllWhenOff) {
    Arm a;
    auto& nod = static_cast<Nod&>(a.skeleton.add_child(std::make_unique<Nod>(a.shoulder)));
    nod.set_influence(0.5f);
    EXPECT_TRUE(a.skeleton.final_global_poses()[0].basis.rotation_quat().is_equal_approx(
        Quat::from_axis_angle({1, 0, 0}, 0.25f)));
    // Influence is held to at most 1, so 3 reads back as 1.
    nod.set_influence(3.0f);
    EXPECT_FLOAT_EQ(nod.influence(), 1.0f);
    nod.set_active(false);
    EXPECT_TRUE(a.skeleton.final_global_poses()[0].basis.rotation_quat().is_equal_approx(Quat{}));
}

}  // namespace
}  // namespace engine
