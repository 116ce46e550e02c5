/*
 * Scales the shown point into view pixels, casts the camera's ray through that pixel and solves
 * for where it reaches the plane.
 */
#include "engine/three/ground_ray.h"

#include <cmath>

#include "engine/three/camera_3d.h"

namespace engine {

std::optional<Vec3> GroundRay::hit(const Camera3D& camera, Vec2 point, Vec2 shown_size, Vec2 view_size, float height) {
    if (shown_size.x <= 0 || shown_size.y <= 0) return std::nullopt;
    const Vec2 pixel{point.x * view_size.x / shown_size.x, point.y * view_size.y / shown_size.y};
    const Vec3 origin = camera.project_ray_origin(pixel, view_size);
    const Vec3 direction = camera.project_ray_normal(pixel, view_size);
    if (std::abs(direction.y) < MIN_VERTICAL) return std::nullopt;
    // With height 0, origin.y 10 and direction.y -0.5, t is 20.
    const float t = (height - origin.y) / direction.y;
    if (t < 0) return std::nullopt;
    return origin + direction * t;
}

}  // namespace engine
