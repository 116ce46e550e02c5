#pragma once
// Camera3D: the eye of a View3D, looking along its -Z axis with its Y axis
// up, with a vertical field of view (the width follows the view's aspect).
// It maps between the world and the view's pixels (origin top-left, y
// down): a screen point to a ray into the world, a world point to the
// screen. The view draws through its current camera (see View3D).

#include <string>

#include "engine/core/math.h"
#include "engine/three/node_3d.h"

namespace engine {

class Camera3D : public Node3D {
public:
    explicit Camera3D(std::string name = "Camera3D");

    float fov() const { return _fov; }
    void set_fov(float degrees) { _fov = degrees; }
    float near() const { return _near; }
    float far() const { return _far; }
    void set_clip(float near, float far) {
        _near = near;
        _far = far;
    }
    bool is_current() const { return _current; }
    void set_current(bool current) { _current = current; }

    // Places the camera at `from` looking at `target` with `up` as close to up as it gets.
    void look_at_from_position(Vec3 from, Vec3 target, Vec3 up = {0, 1, 0});

    // The projection for a view of `aspect` (width / height), column major;
    // `flip_y` for pictures stored top row first.
    void projection_matrix(float aspect, bool flip_y, float (&out)[16]) const;

    // The ray through a pixel of a view of `viewport` pixels, in world space.
    Vec3 project_ray_origin(Vec2 screen, Vec2 viewport) const;
    Vec3 project_ray_normal(Vec2 screen, Vec2 viewport) const;
    // The pixel where a world point appears (it may lie outside the view).
    Vec2 unproject_position(Vec3 world, Vec2 viewport) const;
    // Whether a world point lies in front of the camera.
    bool is_position_in_front(Vec3 world) const;

private:
    float _fov = 75.0f;
    float _near = 0.05f;
    float _far = 100.0f;
    bool _current = false;
};

}  // namespace engine
