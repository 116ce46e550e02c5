/*
 * Builds placements from parts or a viewing direction, inverts them and lays them out for GL. The
 * basis vectors x, y and z are the matrix's columns, and a placement looks along its own -z.
 */
#include "engine/three/transform3d.h"

#include <cmath>

namespace engine {

Transform3D Transform3D::from_parts(Vec3 position, const Quat& rotation, Vec3 scale) {
    return {Basis::from_quat(rotation).scaled_local(scale), position};
}

Transform3D Transform3D::looking_at(Vec3 eye, Vec3 target, Vec3 up) {
    Vec3 back = (eye - target).normalized();
    // Eye and target coincide, so there is no direction to take.
    if (back.length() == 0) return {Basis{}, eye};
    Vec3 right = up.cross(back);
    if (right.length() < 1e-6f) {
        // Looking along `up`: any right angle will do.
        right = Vec3{0, 0, 1}.cross(back);
        // Only a view along z itself gets here, and x is then at a right angle to it.
        if (right.length() < 1e-6f) right = Vec3{1, 0, 0}.cross(back);
    }
    right = right.normalized();
    Vec3 true_up = back.cross(right);
    return {Basis{right, true_up, back}, eye};
}

Transform3D Transform3D::inverse() const {
    Basis inv = basis.inverse();
    // Undoing p = B * x + o gives x = B⁻¹ * p - B⁻¹ * o.
    return {inv, -inv.xform(origin)};
}

void Transform3D::to_matrix(float (&out)[16]) const {
    const Vec3* cols[3] = {&basis.x, &basis.y, &basis.z};
    for (int c = 0; c < 3; ++c) {
        out[c * 4 + 0] = cols[c]->x;
        out[c * 4 + 1] = cols[c]->y;
        out[c * 4 + 2] = cols[c]->z;
        out[c * 4 + 3] = 0;
    }
    out[12] = origin.x;
    out[13] = origin.y;
    out[14] = origin.z;
    out[15] = 1;
}

bool Transform3D::is_equal_approx(const Transform3D& o, float epsilon) const {
    return basis.is_equal_approx(o.basis, epsilon) && std::fabs(origin.x - o.origin.x) <= epsilon &&
           std::fabs(origin.y - o.origin.y) <= epsilon && std::fabs(origin.z - o.origin.z) <= epsilon;
}

}  // namespace engine
