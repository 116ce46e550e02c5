/*
 * Builds small skeletons bone by bone, attaches the head lift to a model and compares the final
 * bone rotations with the expected angles. The lift becomes a child of the skeleton and changes
 * the final global poses, while the animated pose stays untouched. The cases vary what the lift
 * depends on: a neck, shoulders that give the axis, its influence, and a head that may arrive
 * later.
 */
#include "models/head_lift.h"

#include <gtest/gtest.h>

#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"
#include "support/tree_fixture.h"

namespace varendali {
namespace {

using engine::Quat;
using engine::Transform3D;
using engine::Vec3;

constexpr float DEG = static_cast<float>(engine::PI / 180.0);

// A skeleton of Hips -> [Neck] -> Head, with shoulders when asked.
engine::Skeleton3D& skeleton(engine::Node& parent, bool neck, bool shoulders, Vec3 left_shoulder = {0.2f, 1.4f, 0}) {
    auto& s = parent.add<engine::Skeleton3D>();
    // The hips stand at height 1 and bone transforms are relative to the parent, hence the (0, 1,
    // 0) subtracted from the shoulder positions below. Without a neck the head hangs directly on
    // the hips.
    int hips = s.add_bone("Hips", -1, Transform3D{{}, {0, 1, 0}});
    int top = neck ? s.add_bone("Neck", hips, Transform3D{{}, {0, 0.5f, 0}}) : hips;
    s.add_bone("Head", top, Transform3D{{}, {0, 0.2f, 0}});
    if (shoulders) {
        s.add_bone("LeftShoulder", hips, Transform3D{{}, left_shoulder - Vec3{0, 1, 0}});
        s.add_bone("RightShoulder", hips,
                   Transform3D{{}, Vec3{-left_shoulder.x, left_shoulder.y, -left_shoulder.z} - Vec3{0, 1, 0}});
    }
    return s;
}

// Reads the final pose, with the lift applied, and not the animated one.
Quat global_turn(engine::Skeleton3D& s, const char* bone) {
    return s.final_global_poses()[static_cast<std::size_t>(s.find_bone(bone))].basis.rotation_quat();
}

TEST(HeadLift, TipsTheNeckAndThenTheHeadBackAboutPlusXWithoutShoulders) {
    testing_support::TreeFixture t;
    auto& s = skeleton(t.root(), true, false);
    HeadLift::attach(&t.root());
    auto* lift = dynamic_cast<HeadLift*>(s.child(0));
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->is_ready());
    EXPECT_EQ(lift->axis(), (Vec3{1, 0, 0}));
    EXPECT_TRUE(global_turn(s, "Neck").is_equal_approx(Quat::from_axis_angle({1, 0, 0}, -7 * DEG)));
    // Global angles add up along the chain: 7 degrees from the neck and 9 of the head's own make
    // 16.
    EXPECT_TRUE(global_turn(s, "Head").is_equal_approx(Quat::from_axis_angle({1, 0, 0}, -16 * DEG)));
    // Chin up: the top of the head leans back, towards -Z.
    Vec3 up = global_turn(s, "Head").xform({0, 1, 0});
    // Tipping by 16 degrees gives z = -sin(16°), about -0.28.
    EXPECT_LT(up.z, -0.2f);
    // The animated pose is left as it was.
    EXPECT_TRUE(s.bone_pose_rotation(s.find_bone("Head")).is_equal_approx(Quat{}));
}

TEST(HeadLift, WithoutANeckOnlyTheHeadTipsAndShouldersSetTheAxis) {
    testing_support::TreeFixture t;
    auto& s = skeleton(t.root(), false, true, {0, 1.4f, 0.3f});
    HeadLift::attach(&t.root());
    auto* lift = dynamic_cast<HeadLift*>(s.child(0));
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->neck_bone(), -1);
    // The shoulders lie at z = 0.3 and -0.3, so the line from right to left points along +Z and
    // replaces the default +X.
    EXPECT_NEAR(lift->axis().z, 1.0f, 1e-6f);
    EXPECT_TRUE(global_turn(s, "Head").is_equal_approx(Quat::from_axis_angle({0, 0, 1}, -9 * DEG)));
}

TEST(HeadLift, ScalesByItsInfluenceAndNeverLiftsTwice) {
    testing_support::TreeFixture t;
    auto& model = t.root().add<engine::Node3D>("Model");
    auto& s = skeleton(model.add<engine::Node3D>("Armature"), false, false);
    HeadLift::attach(&model);
    // A second attach finds the lift already there and adds none, and a null model is accepted;
    // hence the single child.
    HeadLift::attach(&model);
    HeadLift::attach(nullptr);
    ASSERT_EQ(s.child_count(), 1);
    static_cast<HeadLift*>(s.child(0))->set_influence(0.5f);
    // Repeated reads must stay at half of 9 degrees. If the lift built on its own output, the
    // angle would grow with each one.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(global_turn(s, "Head").is_equal_approx(Quat::from_axis_angle({1, 0, 0}, -4.5f * DEG)));
}

TEST(HeadLift, AModelWithoutAHeadStaysUnliftedUntilOneAppears) {
    testing_support::TreeFixture t;
    auto& s = t.root().add<engine::Skeleton3D>();
    int hips = s.add_bone("Hips", -1, Transform3D{});
    HeadLift::attach(&t.root());
    auto* lift = static_cast<HeadLift*>(s.child(0));
    EXPECT_FALSE(lift->is_ready());
    EXPECT_TRUE(global_turn(s, "Hips").is_equal_approx(Quat{}));
    s.add_bone("Head", hips, Transform3D{{}, {0, 1, 0}});
    // The lift was attached before this bone existed, so it has to look for the head again and not
    // settle for its first failure.
    EXPECT_TRUE(global_turn(s, "Head").is_equal_approx(Quat::from_axis_angle({1, 0, 0}, -9 * DEG)));
    EXPECT_TRUE(lift->is_ready());
}

}  // namespace
}  // namespace varendali
