#pragma once
// Transform3D: a placement in 3D (turn and scale, then a move). A point p
// maps to basis * p + origin. Nodes, bones and cameras are placed with it.

#include "engine/core/math.h"
#include "engine/three/basis.h"

namespace engine {

struct Transform3D {
    Basis basis;
    Vec3 origin;

    constexpr bool operator==(const Transform3D&) const = default;

    static constexpr Transform3D identity() { return {}; }
    // Scaled along its own axes, then turned by `rotation`, then moved to `position`.
    static Transform3D from_parts(Vec3 position, const Quat& rotation, Vec3 scale);
    // At `eye`, its -Z axis towards `target` and its Y axis as close to `up` as it gets.
    static Transform3D looking_at(Vec3 eye, Vec3 target, Vec3 up = {0, 1, 0});

    constexpr Vec3 xform(Vec3 p) const { return basis.xform(p) + origin; }
    constexpr Vec3 basis_xform(Vec3 v) const { return basis.xform(v); }
    // This placement applied after `inner`.
    constexpr Transform3D operator*(const Transform3D& inner) const {
        return {basis * inner.basis, xform(inner.origin)};
    }
    Transform3D inverse() const;
    // Column-major 4x4 matrix, as GL wants it.
    void to_matrix(float (&out)[16]) const;
    bool is_equal_approx(const Transform3D& o, float epsilon = 1e-5f) const;
};

}  // namespace engine
