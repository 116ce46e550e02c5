// The smooth shapes of MeshBuilder: every one fills a grid of points with
// analytic normals and stitches it (see `stitch`).
#include "models/mesh_builder.h"

#include <cassert>
#include <cmath>

namespace varendali {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float PI_F = static_cast<float>(engine::PI);
constexpr float TAU_F = static_cast<float>(engine::TAU);

// The unit sphere's point at theta down from the +Y pole and phi round the vertical axis; theta 0
// gives the top whatever phi is.
Vec3 polar(float theta, float phi) {
    return {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
}
void put(Vec3& v, int axis, float value) { (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value; }
// The limits must not be negative, because std::clamp needs its lower bound no greater than its
// upper one.
Vec3 clamp3(Vec3 v, Vec3 lim) {
    return {std::clamp(v.x, -lim.x, lim.x), std::clamp(v.y, -lim.y, lim.y), std::clamp(v.z, -lim.z, lim.z)};
}
float smoothstep(float e0, float e1, float x) {
    // The curve is flat at both ends, so blends start and stop without a crease: a quarter of the
    // way along it gives 0.156. The two edges must differ.
    float s = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return 3 * s * s - 2 * s * s * s;
}
// The point of the unit cube's face (axis, sign) at grid (i, j) of `steps`.
Vec3 cube_point(int axis, float sign, int i, int j, int steps) {
    Vec3 c;
    put(c, axis, sign);
    // The two free axes follow in cyclic order: on the y faces i runs along z and j along x. Both
    // ends are included, so the grid has steps + 1 points a side and neighbouring faces meet on
    // the same edge.
    put(c, (axis + 1) % 3, -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(steps));
    put(c, (axis + 2) % 3, -1.0f + 2.0f * static_cast<float>(j) / static_cast<float>(steps));
    return c;
}

}  // namespace

void MeshBuilder::rounded_box(const Placement& p, Vec3 size, float radius, Color color, int steps) {
    Vec3 half = size * 0.5f;
    // Cutting the radius to the smallest half extent keeps the core from turning negative: size
    // (1, 0.2, 1) with radius 0.3 gives r = 0.1 and core (0.4, 0, 0.4).
    float r = std::min({radius, half.x, half.y, half.z});
    Vec3 core = half - Vec3{r, r, r};
    int n = steps + 1;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            _grid_points.clear();
            _grid_normals.clear();
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; j <= steps; ++j) {
                    Vec3 q = cube_point(axis, sign, i, j, steps) * half;
                    // The nearest core point gives both direction and position. With half 0.5 and
                    // r 0.1, a point (0.5, 0.2, 0) in a flat part stays put, while the corner
                    // (0.5, 0.5, 0.5) is drawn in to about 0.458 on each axis. Since the normal
                    // depends on position alone, faces agree along their shared edges.
                    Vec3 inner = clamp3(q, core);
                    Vec3 normal = (q - inner).normalized();
                    _grid_points.push_back(p.point(inner + normal * r));
                    _grid_normals.push_back(p.basis.xform(normal).normalized());
                }
            stitch(_grid_points, _grid_normals, n, n, color);
        }
}

void MeshBuilder::smooth_ball(const Placement& p, Vec3 radii, Color color, int segments, int rings) {
    _grid_points.clear();
    _grid_normals.clear();
    for (int r = 0; r <= rings; ++r) {
        float theta = PI_F * static_cast<float>(r) / static_cast<float>(rings);
        // The last column repeats the first one's place at a full turn, so the grid closes without
        // wrapped indices.
        for (int s = 0; s <= segments; ++s) {
            Vec3 unit = polar(theta, TAU_F * static_cast<float>(s) / static_cast<float>(segments));
            _grid_points.push_back(p.point(unit * radii));
            // An ellipsoid's normal is the unit point divided by the radii, not multiplied: for
            // radii (2, 1, 1) the point at 45 degrees gets a normal along (0.5, 1, 0). No radius
            // may be 0.
            _grid_normals.push_back(
                p.normal_matrix.xform({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z}).normalized());
        }
    }
    stitch(_grid_points, _grid_normals, rings + 1, segments + 1, color);
}

void MeshBuilder::lathe(const Placement& p, std::span<const Vec2> profile, Color color, int sides) {
    _grid_points.clear();
    _grid_normals.clear();
    // The empty case is kept apart because size() - 1 would wrap round; with fewer than two points
    // nothing is stitched.
    std::size_t last = profile.empty() ? 0 : profile.size() - 1;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // The slope spans both neighbours, or the point and its one neighbour at an end, which
        // smooths the shading across profile corners.
        Vec2 slope = profile[std::min(i + 1, last)] - profile[i > 0 ? i - 1 : 0];
        for (int j = 0; j <= sides; ++j) {
            float angle = TAU_F * static_cast<float>(j) / static_cast<float>(sides);
            Vec3 radial{std::cos(angle), 0, std::sin(angle)};
            // This is the slope turned a quarter outward: a straight wall, slope (0, 1), gives the
            // radial direction, and a narrowing one, (-1, 1), leans up. It points outward only
            // when the profile runs from bottom to top; the other way round the surface faces
            // inward.
            Vec3 normal = radial * slope.y - Vec3{0, 1, 0} * slope.x;
            // On the axis all columns share one point, so they take one vertical normal: down for
            // the first profile point, up for a later one.
            if (std::fabs(profile[i].x) < 1e-6f) normal = i == 0 ? Vec3{0, -1, 0} : Vec3{0, 1, 0};
            _grid_points.push_back(p.point(radial * profile[i].x + Vec3{0, profile[i].y, 0}));
            _grid_normals.push_back(p.normal_matrix.xform(normal).normalized());
        }
    }
    stitch(_grid_points, _grid_normals, static_cast<int>(profile.size()), sides + 1, color);
}

void MeshBuilder::tube(const Placement& p, std::span<const Vec3> path_in, std::span<const Vec2> radii_in, Color color,
                       int sides, Vec3 across, int subdivisions) {
    assert(path_in.size() == radii_in.size() && path_in.size() >= 2 && "a tube needs a radius per point, two at least");
    std::vector<Vec3> path(path_in.begin(), path_in.end());
    std::vector<Vec2> radii(radii_in.begin(), radii_in.end());
    if (subdivisions > 1) {
        // A uniform Catmull-Rom spline through the points, ends standing in for their missing neighbours.
        std::size_t n = path.size();
        std::vector<Vec3> smooth_path;
        std::vector<Vec2> smooth_radii;
        auto spline3 = [](Vec3 b, Vec3 p0, Vec3 p1, Vec3 a, float t) {
            return (p0 * 2.0f + (p1 - b) * t + (b * 2.0f - p0 * 5.0f + p1 * 4.0f - a) * (t * t) +
                    (p0 * 3.0f - b - p1 * 3.0f + a) * (t * t * t)) *
                   0.5f;
        };
        auto spline2 = [](Vec2 b, Vec2 p0, Vec2 p1, Vec2 a, float t) {
            Vec2 v = (p0 * 2.0f + (p1 - b) * t + (b * 2.0f - p0 * 5.0f + p1 * 4.0f - a) * (t * t) +
                      (p0 * 3.0f - b - p1 * 3.0f + a) * (t * t * t)) *
                     0.5f;
            // The curve can overshoot between points: radii 1, 0, 0, 1 would dip to -0.125 midway,
            // so negative values are cut to 0.
            return Vec2{std::max(v.x, 0.0f), std::max(v.y, 0.0f)};
        };
        for (std::size_t i = 0; i + 1 < n; ++i) {
            std::size_t ib = i > 0 ? i - 1 : 0, ia = std::min(n - 1, i + 2);
            // Each span leaves out its end point, which the next span begins with; the very last
            // is added after the loop. Four points with 3 subdivisions become 10.
            for (int j = 0; j < subdivisions; ++j) {
                float t = static_cast<float>(j) / static_cast<float>(subdivisions);
                smooth_path.push_back(spline3(path[ib], path[i], path[i + 1], path[ia], t));
                smooth_radii.push_back(spline2(radii[ib], radii[i], radii[i + 1], radii[ia], t));
            }
        }
        smooth_path.push_back(path.back());
        smooth_radii.push_back(radii.back());
        path = std::move(smooth_path);
        radii = std::move(smooth_radii);
    }
    _grid_points.clear();
    _grid_normals.clear();
    std::size_t last = path.size() - 1;
    for (std::size_t i = 0; i < path.size(); ++i) {
        std::size_t before = i > 0 ? i - 1 : 0, after = std::min(last, i + 1);
        Vec3 span = path[after] - path[before];
        Vec3 tangent = span.normalized();
        Vec3 side = across - tangent * across.dot(tangent);
        // For a unit across vector this is the squared sine of its angle to the path, so below 0.5
        // means they lie within 45 degrees and the projection is a poor guide. With across +X and
        // tangent (0.8, 0.6, 0) it is 0.36, and the section's side becomes +Z instead.
        if (side.dot(side) < 0.5f) {
            Vec3 f = std::fabs(tangent.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
            side = tangent.cross(f);
        }
        side = side.normalized();
        Vec3 up = tangent.cross(side).normalized();
        float length = span.length();
        Vec2 slope = length > 0 ? (radii[after] - radii[before]) / length : Vec2{};
        Vec2 radius = radii[i];
        for (int j = 0; j <= sides; ++j) {
            float angle = TAU_F * static_cast<float>(j) / static_cast<float>(sides);
            float c = std::cos(angle), s = std::sin(angle);
            // The floor only keeps the divisions below finite; the positions use the real radii.
            float rx = std::max(radius.x, 0.0001f), ry = std::max(radius.y, 0.0001f);
            // The first two terms are the ellipse's normal; the last tips it against the path
            // where the tube widens. A round tube whose radius grows by 1 per unit of length gets
            // a normal leaning back 45 degrees, and a constant one no lean.
            Vec3 normal = side * (c / rx) + up * (s / ry) - tangent * (slope.x * c * c / rx + slope.y * s * s / ry);
            // A ring shrunk to a point has no section to take a normal from, so it faces along the
            // path, outward at either end. Ends with a radius above 0 stay open, as no cap is
            // added.
            if (radius.x == 0 && radius.y == 0) normal = i == 0 ? -tangent : tangent;
            _grid_points.push_back(p.point(path[i] + side * (c * radius.x) + up * (s * radius.y)));
            _grid_normals.push_back(p.normal_matrix.xform(normal).normalized());
        }
    }
    stitch(_grid_points, _grid_normals, static_cast<int>(path.size()), sides + 1, color);
}

void MeshBuilder::hair_shell(Vec3 size, float radius, Color color, int steps) {
    Vec3 half = size * 0.5f;
    Vec3 core = half - Vec3{radius, radius, radius};
    float skin_radius = radius - 0.005f;
    // The skin is a rounded box whose faces lie 0.022 inside the head box. Each half extent must
    // be at least radius + 0.017, or the clamp limits below turn negative.
    Vec3 skin_core = half - Vec3{1, 1, 1} * (0.022f + skin_radius);
    int n = steps + 1;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            if (axis == 1 && sign < 0) continue;  // open at the bottom
            bool side_face = axis != 1;
            _grid_points.clear();
            _grid_normals.clear();
            for (int i = 0; i <= steps; ++i)
                for (int j = 0; j <= steps; ++j) {
                    Vec3 cube = cube_point(axis, sign, i, j, steps);
                    Vec3 q = cube * half;
                    float rise = (cube.y + 1) / 2;
                    if (side_face) {
                        // Low at the back, up at a fringe swept higher to +X at the front.
                        float frontness = smoothstep(-0.15f * half.z, half.z, q.z);
                        // In the builder's own units, not scaled by the head's size: the fringe
                        // height runs from -0.07 at the -X side to 0.31 at the +X side.
                        float hairline = 0.12f + 0.19f * q.x / half.x;
                        float bottom = engine::lerpf(-0.82f * half.y, hairline, frontness);
                        // Each column is squeezed between its hairline and the top, so its upper
                        // end still meets the top face. The hairline depends only on x and z, so
                        // neighbouring side faces agree along their shared edge.
                        q.y = engine::lerpf(bottom, half.y, rise);
                    }
                    Vec3 inner = clamp3(q, core);
                    Vec3 normal = (q - inner).normalized();
                    Vec3 point = inner + normal * radius + Vec3{0, 0.008f, -0.012f};
                    if (side_face) {
                        // The lowest rim tucks under the skin instead of ending in a visible edge.
                        Vec3 skin_centre = clamp3(point, skin_core);
                        Vec3 tucked = skin_centre + (point - skin_centre).normalized() * (skin_radius - 0.02f);
                        // The rim starts 0.02 beneath the skin and reaches the outer surface by a
                        // rise of 0.13. With 12 steps only the two lowest rows move: the first is
                        // fully tucked, the second, at 0.083, is about 71 percent of the way out.
                        point = tucked.lerp(point, smoothstep(0, 0.13f, rise));
                    }
                    _grid_points.push_back(point);
                    _grid_normals.push_back(normal);
                }
            stitch(_grid_points, _grid_normals, n, n, color);
        }
}

}  // namespace varendali
