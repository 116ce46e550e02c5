/*
 * Checks the frame built by looking_at, the order in which transforms compose and invert, and the
 * box that encloses a turned Aabb. Expected values come from plain vector arithmetic, compared
 * within small tolerances.
 */
#include "engine/three/transform3d.h"

#include <gtest/gtest.h>

#include "engine/three/aabb.h"

namespace engine {
namespace {

TEST(Transform3D, LookingAtPointsMinusZAtTheTargetWithYUp) {
    Transform3D t = Transform3D::looking_at({0.62f, 1.72f, 3.15f}, {0, 0.92f, 0});
    Vec3 forward = t.basis.xform({0, 0, -1});
    Vec3 to_target = (Vec3{0, 0.92f, 0} - t.origin).normalized();
    EXPECT_NEAR(forward.dot(to_target), 1.0f, 1e-5f);
    EXPECT_NEAR(t.basis.xform({1, 0, 0}).y, 0.0f, 1e-5f);  // no roll
    EXPECT_GT(t.basis.xform({0, 1, 0}).y, 0.0f);
    // Looking straight down still gives a usable frame.
    Transform3D down = Transform3D::looking_at({0, 5, 0}, {0, 0, 0});
    // Here the view direction is parallel to Y, so a cross product with the up axis would be zero.
    // A determinant of 1 shows the axes did not collapse.
    EXPECT_NEAR(down.basis.determinant(), 1.0f, 1e-5f);
}

TEST(Transform3D, ComposesInnerFirstAndInvertsExactly) {
    Transform3D a = Transform3D::from_parts({1, 2, 3}, Quat::from_euler({0.3f, 0.2f, 0.1f}), {2, 2, 2});
    Transform3D b = Transform3D::from_parts({-1, 0, 0.5f}, Quat::from_euler({0, 1.0f, 0}), {1, 3, 1});
    Vec3 p{0.25f, -0.5f, 2};
    Vec3 composed = (a * b).xform(p), stepwise = a.xform(b.xform(p));
    EXPECT_NEAR(composed.x, stepwise.x, 1e-5f);
    EXPECT_NEAR(composed.y, stepwise.y, 1e-5f);
    EXPECT_NEAR(composed.z, stepwise.z, 1e-5f);
    EXPECT_TRUE((a * a.inverse()).is_equal_approx(Transform3D{}, 1e-5f));
}

TEST(Aabb, PlacedBoxesCoverTheirTurnedCorners) {
    Aabb box;
    EXPECT_FALSE(box.valid);
    // The first point makes the empty box valid; the second stretches it to 2 x 2 x 2.
    box.expand({-1, 0, -1});
    box.expand({1, 2, 1});
    Aabb turned = box.transformed(
        Transform3D::from_parts({0, 1, 0}, Quat::from_euler({0, static_cast<float>(PI / 4), 0}), {1, 1, 1}));
    // A corner at (1, 1) in plan lies sqrt(2) from the axis, and an eighth turn brings it onto X.
    // Height 0 to 2 only moves up by 1.
    EXPECT_NEAR(turned.size.x, 2 * std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.position.y, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.end().y, 3.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
