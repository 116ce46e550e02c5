#pragma once
// Geometry builders of the arena models: surfaces of revolution from a
// profile (floors, carved borders), boxes and beams (posts, ropes).

#include <vector>

#include "shape.h"

namespace arenagen {

struct ProfilePoint {
    float r, y;
};

class Builders {
public:
    Builders() = delete;

    // Turns a profile of (radius, height) points round the vertical axis in
    // `segments` steps. The outside lies left of the way the profile runs
    // (outwards along a top, downwards along an outer wall). Mostly level
    // faces take texture coordinates from a top view spanning `uv_radius`;
    // walls go round once.
    static Shape lathe(const std::vector<ProfilePoint>& profile, int segments, float uv_radius, int material);
    // An upright box standing on `base`, turned by `yaw` radians.
    static Shape post(Vec3 base, Vec3 size, float yaw, int material);
    // A square beam of `thickness` from a to b.
    static Shape beam(Vec3 a, Vec3 b, float thickness, int material);
};

}  // namespace arenagen
