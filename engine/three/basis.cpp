/*
 * Converts between quaternions, Euler angles and 3x3 column matrices, and takes a matrix apart
 * into scale and turn. The two functions that read a turn back, as a quaternion or as angles,
 * first strip the scale and undo a mirror, since their formulas hold only for a pure rotation.
 * Nothing here keeps state.
 */
#include "engine/three/basis.h"

#include <cmath>

namespace engine {

Basis Basis::from_quat(const Quat& q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    return {{1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)},
            {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)},
            {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)}};
}

// The factors are written column by column: with y at 90 degrees, `ry` has x column (0, 0, -1), so
// +X turns to -Z.
Basis Basis::from_euler(Vec3 e) {
    float cx = std::cos(e.x), sx = std::sin(e.x);
    float cy = std::cos(e.y), sy = std::sin(e.y);
    float cz = std::cos(e.z), sz = std::sin(e.z);
    Basis ry{{cy, 0, -sy}, {0, 1, 0}, {sy, 0, cy}};
    Basis rx{{1, 0, 0}, {0, cx, sx}, {0, -sx, cx}};
    Basis rz{{cz, sz, 0}, {-sz, cz, 0}, {0, 0, 1}};
    return ry * rx * rz;
}

float Basis::at(int r, int c) const {
    const Vec3& col = c == 0 ? x : (c == 1 ? y : z);
    return r == 0 ? col.x : (r == 1 ? col.y : col.z);
}

// Only a determinant of exactly 0 gives the identity; a nearly flat basis yields very large
// values. The rows are first stored as columns, hence the final transpose.
Basis Basis::inverse() const {
    float det = determinant();
    if (det == 0) return {};
    // Rows of the inverse are the cross products of the columns.
    Vec3 r0 = y.cross(z) / det, r1 = z.cross(x) / det, r2 = x.cross(y) / det;
    return Basis{r0, r1, r2}.transposed();
}

// A mirror is reported on x whichever axis was flipped: diag(1, -1, 1) gives (-1, 1, 1).
// `rotation_quat` negates the same column, so turn times scale still rebuilds the basis.
Vec3 Basis::scale() const {
    float sign = determinant() < 0 ? -1.0f : 1.0f;
    return {x.length() * sign, y.length(), z.length()};
}

// Gram-Schmidt: x keeps its direction, y loses its part along x, and z its parts along both. A
// mirrored basis stays mirrored.
Basis Basis::orthonormalized() const {
    Vec3 a = x.normalized();
    Vec3 b = (y - a * a.dot(y)).normalized();
    Vec3 c = (z - a * a.dot(z) - b * b.dot(z)).normalized();
    return {a, b, c};
}

// The branch follows the largest diagonal term so that `s`, the divisor, stays well away from 0. A
// half turn about X has diagonal 1, -1, -1 and trace -1, so the second branch gets s = 4 and q =
// (1, 0, 0, 0).
Quat Basis::rotation_quat() const {
    Basis m = orthonormalized();
    if (m.determinant() < 0) m.x = -m.x;
    float m00 = m.x.x, m11 = m.y.y, m22 = m.z.z;
    float trace = m00 + m11 + m22;
    Quat q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m.y.z - m.z.y) / s, (m.z.x - m.x.z) / s, (m.x.y - m.y.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m.y.x + m.x.y) / s, (m.z.x + m.x.z) / s, (m.y.z - m.z.y) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m.y.x + m.x.y) / s, 0.25f * s, (m.z.y + m.y.z) / s, (m.z.x - m.x.z) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m.z.x + m.x.z) / s, (m.z.y + m.y.z) / s, 0.25f * s, (m.x.y - m.y.x) / s};
    }
    return q.normalized();
}

Vec3 Basis::euler() const {
    Basis m = orthonormalized();
    if (m.determinant() < 0) m.x = -m.x;
    // Row 1, column 2 of Ry * Rx * Rz is -sin(pitch). The other entries read below share a factor
    // cos(pitch), which cancels inside atan2 until it nears 0.
    float m12 = m.z.y;
    if (std::fabs(m12) < 0.99999f) {
        return {std::asin(-m12), std::atan2(m.z.x, m.z.z), std::atan2(m.x.y, m.y.y)};
    }
    // Pitched straight up or down: yaw and roll turn about the same axis, so roll is taken as 0.
    float pitch = m12 < 0 ? static_cast<float>(PI / 2) : static_cast<float>(-PI / 2);
    return {pitch, std::atan2(-m.x.z, m.x.x), 0};
}

bool Basis::is_equal_approx(const Basis& o, float epsilon) const {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (std::fabs(at(r, c) - o.at(r, c)) > epsilon) return false;
    return true;
}

}  // namespace engine
