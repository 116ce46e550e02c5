#include "engine/three/basis.h"

#include <gtest/gtest.h>

#include "engine/three/quat.h"

namespace engine {
namespace {

void expect_near(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Basis, EulerAnglesTurnAboutZThenXThenY) {
    // A hanging arm (down -Y) rolled by +90 degrees about Z points along +X...
    Vec3 down{0, -1, 0};
    float quarter = static_cast<float>(PI / 2);
    expect_near(Basis::from_euler({0, 0, quarter}).xform(down), {1, 0, 0});
    // ...and pitched by -90 degrees about X it points forward, along +Z.
    expect_near(Basis::from_euler({-quarter, 0, 0}).xform(down), {0, 0, 1});
    // With both, Z applies first: the rolled arm then stays on the X axis
    // under the pitch, and a yaw of 90 degrees finally swings it to -Z.
    expect_near(Basis::from_euler({-quarter, 0, quarter}).xform(down), {1, 0, 0});
    expect_near(Basis::from_euler({-quarter, quarter, quarter}).xform(down), {0, 0, -1});
}

TEST(Basis, EulerAnglesSurviveTheRoundTripThroughBasisAndQuaternion) {
    const Vec3 cases[] = {{0.3f, -1.2f, 0.7f}, {-1.05f, -0.15f, -0.22f}, {0, 2.5f, 0}, {-0.6f, 0, 2.25f}, {0, 0, 0}};
    for (Vec3 e : cases) {
        expect_near(Basis::from_euler(e).euler(), e);
        expect_near(Quat::from_euler(e).to_euler(), e);
        EXPECT_TRUE(Basis::from_quat(Quat::from_euler(e)).is_equal_approx(Basis::from_euler(e)));
        EXPECT_TRUE(Basis::from_euler(e).rotation_quat().is_equal_approx(Quat::from_euler(e)));
    }
}

TEST(Basis, InverseAndNormalMatrixUndoAndKeepRightAngles) {
    Basis b = Basis::from_euler({0.4f, 0.9f, -0.3f}).scaled_local({2, 0.5f, 1.5f});
    EXPECT_TRUE((b * b.inverse()).is_equal_approx(Basis{}, 1e-5f));
    expect_near(b.scale(), {2, 0.5f, 1.5f});
    // A tangent of a squashed surface stays at right angles to its normal.
    Vec3 tangent{1, 1, 0}, normal{1, -1, 0};
    EXPECT_NEAR(b.xform(tangent).dot(b.normal_matrix().xform(normal)), 0.0f, 1e-5f);
    EXPECT_EQ(Basis::from_scale({0, 1, 1}).inverse(), Basis{});
}

TEST(Quat, SlerpTakesTheShortWayAndKeepsUnitLength) {
    Quat a = Quat::from_axis_angle({0, 1, 0}, 0.2f);
    Quat b = -Quat::from_axis_angle({0, 1, 0}, 1.0f);  // the same turn as +, written the long way
    Quat mid = a.slerp(b, 0.5f);
    EXPECT_NEAR(mid.length(), 1.0f, 1e-6f);
    EXPECT_TRUE(mid.is_equal_approx(Quat::from_axis_angle({0, 1, 0}, 0.6f)));
    expect_near(Quat::from_axis_angle({0, 0, 1}, static_cast<float>(PI / 2)).xform({1, 0, 0}), {0, 1, 0});
    EXPECT_EQ(Quat::from_axis_angle({0, 0, 0}, 1.0f), Quat{});
}

}  // namespace
}  // namespace engine
