#pragma once
// GroundRay: where a point on screen meets the ground. A view's picture is
// often shown stretched (a full-window container showing a view of another
// pixel size), so the point is first mapped from the shown rectangle into
// the view's pixels, then cast as a ray from the camera onto the
// horizontal plane at `height`.

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera3D;

class GroundRay {
public:
    GroundRay() = delete;

    // Rays flatter than this (the size of their vertical part) never meet the ground.
    static constexpr float MIN_VERTICAL = 1e-4f;

    // The ground point under `point`, given in the shown rectangle's local
    // units; nothing when the ray runs level or meets the plane behind the camera.
    static std::optional<Vec3> hit(const Camera3D& camera, Vec2 point, Vec2 shown_size, Vec2 view_size,
                                   float height = 0);
};

}  // namespace engine
