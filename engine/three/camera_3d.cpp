/*
 * Turns the field of view and the node's global transform into a projection matrix, and maps
 * pixels to rays and points to pixels. The mappings share one measure, the view's half height at
 * distance 1, so picking agrees with what is drawn.
 */
#include "engine/three/camera_3d.h"

#include <cmath>

namespace engine {

namespace {
// PI / 360 halves the angle and converts it to radians: 90 degrees gives 1.
float half_height_at_unit(float fov_degrees) { return std::tan(fov_degrees * static_cast<float>(PI / 360.0)); }
}  // namespace

Camera3D::Camera3D(std::string name) : Node3D(std::move(name)) {}

void Camera3D::look_at_from_position(Vec3 from, Vec3 target, Vec3 up) {
    set_position(from);
    look_at(target, up);
}

void Camera3D::projection_matrix(float aspect, bool flip_y, float (&m)[16]) const {
    float f = 1.0f / half_height_at_unit(_fov);
    for (float& v : m) v = 0;
    m[0] = f / std::max(aspect, 1e-6f);
    m[5] = flip_y ? -f : f;
    // Depth follows GL's clip range: z = -near ends at -1 after the divide by w, and z = -far at
    // 1.
    m[10] = (_far + _near) / (_near - _far);
    m[11] = -1;
    m[14] = 2 * _far * _near / (_near - _far);
}

Vec3 Camera3D::project_ray_origin(Vec2, Vec2) const { return global_transform().origin; }

Vec3 Camera3D::project_ray_normal(Vec2 screen, Vec2 viewport) const {
    float h = half_height_at_unit(_fov);
    float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
    float nx = viewport.x > 0 ? screen.x / viewport.x * 2 - 1 : 0;
    float ny = viewport.y > 0 ? 1 - screen.y / viewport.y * 2 : 0;
    Vec3 local{nx * h * aspect, ny * h, -1};
    return global_transform().basis.xform(local).normalized();
}

Vec2 Camera3D::unproject_position(Vec3 world, Vec2 viewport) const {
    Vec3 local = global_transform().inverse().xform(world);
    float depth = -local.z;
    // Avoids a division by zero in the camera's plane. Points behind keep a negative depth and
    // land mirrored on the screen, so test them with `is_position_in_front`.
    if (std::fabs(depth) < 1e-9f) depth = 1e-9f;
    float h = half_height_at_unit(_fov);
    float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1;
    float nx = local.x / (depth * h * aspect), ny = local.y / (depth * h);
    return {(nx + 1) * 0.5f * viewport.x, (1 - ny) * 0.5f * viewport.y};
}

bool Camera3D::is_position_in_front(Vec3 world) const { return global_transform().inverse().xform(world).z < 0; }

}  // namespace engine
