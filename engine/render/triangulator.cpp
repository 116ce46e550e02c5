#include "engine/render/triangulator.h"

#include <cmath>

namespace engine {

float Triangulator::signed_area2(std::span<const Vec2> p) {
    float a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) a += p[i].cross(p[(i + 1) % n]);
    return a;
}

bool Triangulator::is_convex(std::span<const Vec2> p) {
    std::size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float c = (p[(i + 1) % n] - p[i]).cross(p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

namespace {
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on an edge count as outside, so shared vertices do not block ears.
    float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

// The corner at ring[i] with its two neighbours: its three point indices.
struct Corner {
    std::uint32_t a, b, c;
};

Corner corner_at(const std::vector<std::uint32_t>& ring, std::size_t i) {
    const std::size_t m = ring.size();
    return {ring[(i + m - 1) % m], ring[i % m], ring[(i + 1) % m]};
}

// A corner turning the outline's way with no other point inside it.
bool is_ear(std::span<const Vec2> points, const std::vector<std::uint32_t>& ring, Corner corner, float orient) {
    const Vec2 a = points[corner.a], b = points[corner.b], c = points[corner.c];
    if ((b - a).cross(c - b) * orient <= 0) return false;
    for (std::uint32_t ik : ring) {
        if (ik == corner.a || ik == corner.b || ik == corner.c) continue;
        Vec2 p = points[ik];
        if (p == a || p == b || p == c) continue;
        if (inside_triangle(p, a, b, c)) return false;
    }
    return true;
}

// Where the outline turns least against its way, or -1 when every corner
// turns clearly against it.
long flattest_corner(std::span<const Vec2> points, const std::vector<std::uint32_t>& ring, float orient) {
    std::size_t best = 0;
    float best_c = -1e30f;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        Corner at = corner_at(ring, k);
        float cr = (points[at.b] - points[at.a]).cross(points[at.c] - points[at.b]) * orient;
        if (cr > best_c) best_c = cr, best = k;
    }
    return best_c < -1e-6f ? -1 : static_cast<long>(best);
}

}  // namespace

bool Triangulator::triangulate(std::span<const Vec2> points, std::vector<std::uint32_t>& out,
                               std::vector<std::uint32_t>* scratch) {
    std::size_t n = points.size();
    float area = signed_area2(points);
    if (n < 3 || std::fabs(area) < 1e-9f) return false;
    std::size_t start = out.size();
    if (is_convex(points)) {
        for (std::uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
        return true;
    }
    float orient = area > 0 ? 1.0f : -1.0f;
    std::vector<std::uint32_t> own;
    std::vector<std::uint32_t>& ring = scratch ? *scratch : own;
    ring.resize(n);
    for (std::uint32_t k = 0; k < n; ++k) ring[k] = k;
    std::size_t guard = 0, i = 0;
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        const Corner corner = corner_at(ring, i);
        if (is_ear(points, ring, corner, orient)) {
            out.insert(out.end(), {corner.a, corner.b, corner.c});
            ring.erase(ring.begin() + static_cast<long>(i % m));
            guard = 0;
            if (i >= ring.size()) i = 0;
            continue;
        }
        // A full lap with no ear: collinear runs or a self-touching outline.
        // Clip the flattest corner so the shape still fills.
        if (++guard > m) {
            long best = flattest_corner(points, ring, orient);
            if (best < 0) {
                out.resize(start);
                return false;
            }
            const Corner flat = corner_at(ring, static_cast<std::size_t>(best));
            out.insert(out.end(), {flat.a, flat.b, flat.c});
            ring.erase(ring.begin() + best);
            guard = 0;
            i = 0;
            continue;
        }
        i = (i + 1) % m;
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return true;
}

}  // namespace engine
