/*
 * Turns profiles, posts and beams into flat quads collected in a Shape. lathe sweeps a profile
 * round the vertical axis and picks texture coordinates by slope, while post and beam work out
 * three half axes and leave the six faces to box. Faces get one normal apiece, so edges stay hard.
 */
#include "builders.h"

#include <cmath>

namespace arenagen {

namespace {

constexpr float PI = 3.14159265f;

Vec3 add(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 scaled(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
Vec3 minus(Vec3 a) { return {-a.x, -a.y, -a.z}; }
Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero vector comes back unchanged, which avoids a division by zero.
Vec3 unit(Vec3 a) {
    const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0 ? scaled(a, 1 / l) : a;
}

Vec3 around(float r, float y, float angle) { return {r * std::cos(angle), y, r * std::sin(angle)}; }

// Maps -radius to 0 and +radius to 1: with a radius of 2.5, x = 1.25 gives 0.75.
float top_u(Vec3 p, float radius) { return 0.5f + p.x / (2 * radius); }
float top_v(Vec3 p, float radius) { return 0.5f + p.z / (2 * radius); }

// A box from its centre and three half axes.
Shape box(Vec3 centre, Vec3 x, Vec3 y, Vec3 z, int material) {
    Shape s;
    s.material = material;
    const Vec3 axes[3] = {x, y, z};
    for (int a = 0; a < 3; ++a) {
        // The other two axes follow in cyclic order and span the face. All three are half lengths,
        // so centre plus or minus one of them lies on the surface.
        const Vec3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float side : {1.0f, -1.0f}) {
            const Vec3 c = add(centre, scaled(n, side));
            const Vec3 nn = unit(scaled(n, side));
            s.quad(add(c, add(minus(u), minus(v))), add(c, add(u, minus(v))), add(c, add(u, v)),
                   add(c, add(minus(u), v)), nn);
        }
    }
    return s;
}

}  // namespace

Shape Builders::lathe(const std::vector<ProfilePoint>& profile, int segments, float uv_radius, int material) {
    Shape s;
    s.material = material;
    // Written as i + 1 < size so that an empty profile does not wrap the unsigned size; fewer than
    // two points give a shape without faces.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint p = profile[i], q = profile[i + 1];
        const float dr = q.r - p.r, dy = q.y - p.y;
        // The comparison is strict, so a slope of exactly 45 degrees counts as a wall.
        const bool level = std::fabs(dy) < std::fabs(dr);
        for (int k = 0; k < segments; ++k) {
            const float a0 = 2 * PI * static_cast<float>(k) / static_cast<float>(segments);
            const float a1 = 2 * PI * static_cast<float>(k + 1) / static_cast<float>(segments);
            const float mid = (a0 + a1) / 2;
            // (-dy, dr) is the profile step turned a quarter to its left: a step outwards gives a
            // normal straight up, a step down gives one away from the axis. It is taken at the
            // middle angle because the quad is flat.
            const Vec3 n = unit({-dy * std::cos(mid), dr, -dy * std::sin(mid)});
            const Vec3 a = around(p.r, p.y, a0), b = around(p.r, p.y, a1), c = around(q.r, q.y, a1),
                       d = around(q.r, q.y, a0);
            if (level) {
                const float uv[8] = {top_u(a, uv_radius), top_v(a, uv_radius), top_u(b, uv_radius),
                                     top_v(b, uv_radius), top_u(c, uv_radius), top_v(c, uv_radius),
                                     top_u(d, uv_radius), top_v(d, uv_radius)};
                s.quad_uv(a, b, c, d, n, uv);
                continue;
            }
            // The picture goes round once, and v covers 0.1 to 0.9 anew for each wall step of the
            // profile.
            const float u0 = static_cast<float>(k) / static_cast<float>(segments);
            const float u1 = static_cast<float>(k + 1) / static_cast<float>(segments);
            s.quad(a, b, c, d, n, u0, 0.1f, u1, 0.9f);
        }
    }
    return s;
}

Shape Builders::post(Vec3 base, Vec3 size, float yaw, int material) {
    const Vec3 x{std::cos(yaw) * size.x / 2, 0, -std::sin(yaw) * size.x / 2};
    const Vec3 z{std::sin(yaw) * size.z / 2, 0, std::cos(yaw) * size.z / 2};
    // The base is the middle of the underside, so the centre lies half the height above it.
    return box(add(base, {0, size.y / 2, 0}), x, {0, size.y / 2, 0}, z, material);
}

Shape Builders::beam(Vec3 a, Vec3 b, float thickness, int material) {
    const Vec3 along = scaled(add(b, minus(a)), 0.5f);
    const Vec3 dir = unit(along);
    // Needs a beam that is not vertical: along the y axis this product is zero, and the box would
    // shrink to a line.
    const Vec3 side = unit(cross({0, 1, 0}, dir));
    const Vec3 up = cross(dir, side);
    return box(scaled(add(a, b), 0.5f), along, scaled(up, thickness / 2), scaled(side, thickness / 2), material);
}

}  // namespace arenagen
