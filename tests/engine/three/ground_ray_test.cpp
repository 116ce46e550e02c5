#include "engine/three/ground_ray.h"

#include <gtest/gtest.h>

#include "engine/three/camera_3d.h"

namespace engine {
namespace {

TEST(GroundRay, APointOfAStretchedViewMeetsTheGroundWhereItIsDrawn) {
    Camera3D camera;
    camera.set_fov(58);
    camera.look_at_from_position({0, 9.5f, 13.2f}, {0, 0.4f, 6.2f});
    const Vec2 view{704, 384};
    // Whatever size the picture is shown at, the ground point drawn at a pixel is the one hit there.
    for (Vec3 ground : {Vec3{0, 0, 6}, Vec3{-3, 0, 4}, Vec3{5, 0, 9}}) {
        const Vec2 pixel = camera.unproject_position(ground, view);
        for (float stretch : {1.0f, 2.0f, 3.4f}) {
            const auto hit = GroundRay::hit(camera, pixel * stretch, view * stretch, view);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->x, ground.x, 1e-3f);
            EXPECT_NEAR(hit->y, 0, 1e-4f);
            EXPECT_NEAR(hit->z, ground.z, 1e-3f);
        }
    }
}

TEST(GroundRay, LevelRaysAndGroundBehindTheCameraAreMissed) {
    Camera3D camera;
    camera.set_fov(40);
    const Vec2 view{100, 100};
    camera.look_at_from_position({0, 2, 0}, {0, 2, -10});  // looking at the horizon
    EXPECT_FALSE(GroundRay::hit(camera, {50, 50}, view, view));
    EXPECT_TRUE(GroundRay::hit(camera, {50, 99}, view, view));
    camera.look_at_from_position({0, 2, 0}, {0, 5, -10});  // looking up: the plane lies behind
    EXPECT_FALSE(GroundRay::hit(camera, {50, 50}, view, view));
    EXPECT_FALSE(GroundRay::hit(camera, {50, 50}, {0, 0}, view));
}

}  // namespace
}  // namespace engine
