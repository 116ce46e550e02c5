#pragma once
// Quat: a rotation as a unit quaternion, for bone poses and for blending
// rotations smoothly (slerp). Node rotations are kept as Euler angles
// (see Basis::from_euler for the order); a Quat converts both ways.

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr bool operator==(const Quat&) const = default;

    // The turn of `angle` radians about `axis` (normalised here; a zero axis gives the identity).
    static Quat from_axis_angle(Vec3 axis, float angle);
    // The turn of the Euler angles in radians, in the engine's order (Basis::from_euler).
    static Quat from_euler(Vec3 euler);
    Vec3 to_euler() const;

    // This turn applied after `o`: (a * b).xform(v) == a.xform(b.xform(v)).
    constexpr Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Quat operator-() const { return {-x, -y, -z, -w}; }
    constexpr float dot(const Quat& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
    float length() const { return std::sqrt(dot(*this)); }
    Quat normalized() const;
    // The inverse of a unit quaternion (its conjugate).
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 xform(Vec3 v) const;
    // The shortest-arc interpolation between two unit quaternions.
    Quat slerp(const Quat& to, float t) const;
    // Equal as rotations (q and -q are the same turn).
    bool is_equal_approx(const Quat& o, float epsilon = 1e-5f) const;
};

}  // namespace engine
