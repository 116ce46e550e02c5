#pragma once
// Basis: a 3x3 matrix stored as its three columns, the images of the x, y
// and z axes. It holds the turn and the scale of a 3D placement.
//
// Euler order. Every Euler rotation in the engine (Node3D::rotation, the
// value tracks of clips, Quat::from_euler) is read as intrinsic Y, X, Z:
// the basis is Ry(y) * Rx(x) * Rz(z), so a point is turned about Z first,
// then about X, then about Y. A character so yaws with y, pitches with x
// and rolls with z, each about its own axis.

#include "engine/core/math.h"
#include "engine/three/quat.h"

namespace engine {

struct Basis {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};

    constexpr bool operator==(const Basis&) const = default;

    static constexpr Basis identity() { return {}; }
    static constexpr Basis from_scale(Vec3 s) { return {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}; }
    static Basis from_quat(const Quat& q);
    static Basis from_euler(Vec3 euler);
    static Basis from_axis_angle(Vec3 axis, float angle) { return from_quat(Quat::from_axis_angle(axis, angle)); }

    // Row r, column c.
    float at(int r, int c) const;

    constexpr Vec3 xform(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Basis operator*(const Basis& o) const { return {xform(o.x), xform(o.y), xform(o.z)}; }
    constexpr Basis transposed() const { return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}; }
    constexpr float determinant() const { return x.dot(y.cross(z)); }
    // The inverse; a singular basis inverts to the identity.
    Basis inverse() const;
    // The normal matrix: the inverse transpose, which keeps normals at right
    // angles to surfaces under non-uniform scale.
    Basis normal_matrix() const { return inverse().transposed(); }
    // This basis scaled along its own axes (its columns).
    constexpr Basis scaled_local(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    // The length of each column; negative x when the basis mirrors.
    Vec3 scale() const;
    Basis orthonormalized() const;
    // The turn of the basis with its scale removed.
    Quat rotation_quat() const;
    // The Euler angles of the basis's turn, in the engine's order.
    Vec3 euler() const;
    bool is_equal_approx(const Basis& o, float epsilon = 1e-5f) const;
};

}  // namespace engine
