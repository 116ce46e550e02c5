/*
 * Aims a Camera3D with look_at_from_position and checks that its two mappings agree: from a screen
 * point to a ray, and from a world position to a screen point. The view size is passed to each
 * call, so results are in pixels of that view.
 */
#include "engine/three/camera_3d.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Camera3D, ThePictureCentreLooksAtTheTarget) {
    Camera3D cam;
    cam.set_fov(34);
    cam.look_at_from_position({0.62f, 1.72f, 3.15f}, {0, 0.92f, 0});
    Vec2 view{440, 600};
    // {220, 300} is the middle of the 440 x 600 view.
    Vec3 ray = cam.project_ray_normal({220, 300}, view);
    Vec3 to_target = (Vec3{0, 0.92f, 0} - Vec3{0.62f, 1.72f, 3.15f}).normalized();
    EXPECT_NEAR(ray.dot(to_target), 1.0f, 1e-5f);
    Vec2 at = cam.unproject_position({0, 0.92f, 0}, view);
    EXPECT_NEAR(at.x, 220, 1e-3f);
    EXPECT_NEAR(at.y, 300, 1e-3f);
    EXPECT_TRUE(cam.is_position_in_front({0, 0.92f, 0}));
    // The camera stands at z = 3.15 and looks towards smaller z, so z = 8 is behind it.
    EXPECT_FALSE(cam.is_position_in_front({0, 2, 8}));
}

TEST(Camera3D, ScreenPointsAndRaysMapBackAndForth) {
    Camera3D cam;
    cam.set_fov(36);
    cam.look_at_from_position({0, 1.78f, 3.35f}, {0, 0.9f, 0});
    Vec2 view{200, 320};
    // Up in the world is up on the screen (y grows downward on screen).
    EXPECT_LT(cam.unproject_position({0, 1.5f, 0}, view).y, cam.unproject_position({0, 0.5f, 0}, view).y);
    EXPECT_GT(cam.unproject_position({0.3f, 0.9f, 0}, view).x, 100);
    for (Vec2 p : {Vec2{10, 20}, Vec2{190, 300}, Vec2{100, 160}}) {
        // Points along one ray share one pixel, so the distance of 2.5 is arbitrary as long as it
        // is positive.
        Vec3 point = cam.project_ray_origin(p, view) + cam.project_ray_normal(p, view) * 2.5f;
        Vec2 back = cam.unproject_position(point, view);
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
}

}  // namespace
}  // namespace engine
