/*
 * Builds, applies and blends rotations as quaternions, leaving the way back to Euler angles to
 * Basis. xform() and slerp() expect unit length, which the factories and normalized() provide.
 */
#include "engine/three/quat.h"

#include "engine/three/basis.h"

namespace engine {

Quat Quat::from_axis_angle(Vec3 axis, float angle) {
    float len = axis.length();
    if (len <= 0) return {};
    // Dividing by the length here normalises the axis.
    float s = std::sin(angle * 0.5f) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f)};
}

Quat Quat::from_euler(Vec3 e) {
    // The rightmost factor acts first: Z, then X, then Y.
    return from_axis_angle({0, 1, 0}, e.y) * from_axis_angle({1, 0, 0}, e.x) * from_axis_angle({0, 0, 1}, e.z);
}

Vec3 Quat::to_euler() const { return Basis::from_quat(*this).euler(); }

Quat Quat::normalized() const {
    float len = length();
    if (len <= 0) return {};
    return {x / len, y / len, z / len, w / len};
}

Vec3 Quat::xform(Vec3 v) const {
    Vec3 u{x, y, z};
    // Expands q * v * q^-1 into two cross products, valid for unit length only.
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
}

Quat Quat::slerp(const Quat& to, float t) const {
    Quat target = to;
    float c = dot(to);
    // q and -q are the same turn; flipping one picks the shorter way.
    if (c < 0) {
        c = -c;
        target = -to;
    }
    float k0, k1;
    if (c > 0.9995f) {
        // Nearly the same turn: a normalised lerp is exact enough and stable.
        k0 = 1 - t;
        k1 = t;
    } else {
        float angle = std::acos(c);
        float s = std::sin(angle);
        k0 = std::sin((1 - t) * angle) / s;
        k1 = std::sin(t * angle) / s;
    }
    return Quat{x * k0 + target.x * k1, y * k0 + target.y * k1, z * k0 + target.z * k1, w * k0 + target.w * k1}
        .normalized();
}

bool Quat::is_equal_approx(const Quat& o, float epsilon) const {
    // The tolerance is on the cosine of half the angle between them, so 1e-5 allows about 0.009
    // radians.
    return std::fabs(std::fabs(dot(o)) - 1.0f) <= epsilon;
}

}  // namespace engine
