/*
 * Reduces each shape either to an outline that is triangulated and given a fading rim, to a strip
 * between two matched outlines, or to a plain quad. Points go through the transform first;
 * vertices are then appended, with indices counted from the list's size at that moment, so many
 * shapes share one pair of lists. The working vectors are shared too: curves that end in
 * fill_polygon are built in _side_a, because that call overwrites _pts and, when feathering,
 * _offsets. The transform and solid uv apply only to shapes added after they are set.
 */
#include "engine/render/tessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/triangulator.h"

namespace engine {

namespace {
constexpr float UNIT = 65535.0f;
// Clamps before rounding, so out-of-range values saturate instead of wrapping. With a range of 4,
// a value of 1 becomes 0.25 * 65535 = 16383.75 and is stored as 16384.
std::uint16_t unit_of(float v, float range) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(v / range, 0.0f, 1.0f) * UNIT));
}
Vec2 perp(Vec2 d) { return {-d.y, d.x}; }
constexpr float MIN_MITER = 0.25f;  // joins sharper than this are capped (miter limit 4)
}  // namespace

CanvasVertex CanvasVertex::make(Vec2 position, Vec2 uv, Color c) {
    return {position,
            uv,
            {unit_of(c.r, COLOUR_RANGE), unit_of(c.g, COLOUR_RANGE), unit_of(c.b, COLOUR_RANGE), unit_of(c.a, 1.0f)}};
}

Color CanvasVertex::color() const {
    return {rgba[0] / UNIT * COLOUR_RANGE, rgba[1] / UNIT * COLOUR_RANGE, rgba[2] / UNIT * COLOUR_RANGE,
            rgba[3] / UNIT};
}

// A chord spanning angle s strays from its arc by r * (1 - cos(s / 2)); setting that to 0.25 and
// solving for s gives the step. At r = 50 the step is about 0.2 radians, so a full turn takes 32
// segments. A radius of half a pixel or less uses a fixed step of 1 radian.
int Tessellator::segments_for(float radius, float angle) const {
    float r = std::fabs(radius) * _scale;
    angle = std::fabs(angle);
    // Keep the gap between the true curve and its chords under a quarter pixel.
    float step = r > 0.5f ? 2.0f * std::acos(std::max(-1.0f, 1.0f - 0.25f / r)) : 1.0f;
    int n = static_cast<int>(std::ceil(angle / std::max(step, 0.01f)));
    // The minimum keeps a tiny full circle at 8 sides and gives an open arc at least one point
    // between its ends.
    int least = angle >= TAU - 1e-4 ? 8 : 2;
    return std::clamp(n, least, 720);
}

std::uint32_t Tessellator::emit(Vec2 p, Vec2 uv, Color c) {
    auto index = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back(CanvasVertex::make(p, uv, c));
    return index;
}

void Tessellator::map_points(std::span<const Vec2> local, std::vector<Vec2>& out) const {
    out.clear();
    // The 1e-8 below is a squared length, so points within 0.0001 target pixels count as one. Each
    // is compared with the last point kept, so a long run of tiny steps still adds points once it
    // has moved far enough.
    for (Vec2 p : local) {
        Vec2 t = _transform.xform(p);
        // Repeated points have no direction; they would break the edge normals.
        if (!out.empty() && (t - out.back()).length_squared() < 1e-8f) continue;
        out.push_back(t);
    }
    if (out.size() > 1 && (out.front() - out.back()).length_squared() < 1e-8f) out.pop_back();
}

void Tessellator::fill_target(std::span<const Vec2> pts, std::span<const Color> colors, bool antialiased) {
    std::size_t n = pts.size();
    if (n < 3) return;
    auto color_at = [&](std::size_t i) { return colors.size() == 1 ? colors[0] : colors[i]; };
    _tri.clear();
    // Returning before any vertex is emitted leaves the output lists untouched when triangulation
    // fails.
    if (!Triangulator::triangulate(pts, _tri, &_scratch)) return;
    auto base = static_cast<std::uint32_t>(_vertices.size());
    if (!antialiased) {
        for (std::size_t i = 0; i < n; ++i) emit(pts[i], _solid_uv, color_at(i));
        for (std::uint32_t idx : _tri) _indices.push_back(base + idx);
        return;
    }
    // The sign of the area gives the winding, which lets the normals below point outward whichever
    // way the points run.
    float orient = Triangulator::signed_area2(pts) > 0 ? 1.0f : -1.0f;
    _offsets.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], at = pts[i], next = pts[(i + 1) % n];
        Vec2 n_prev = -perp((at - prev).normalized()) * orient;
        Vec2 n_next = -perp((next - at).normalized()) * orient;
        Vec2 m = (n_prev + n_next).normalized();
        // Where the outline doubles straight back, the two normals cancel and leave no bisector,
        // so one of them is used.
        if (m.length_squared() == 0) m = n_next;
        // Dividing by the cosine between bisector and normal moves both edges by exactly half a
        // pixel: at a square corner it is 0.707, so the offset is 0.707 long. The floor of 0.25
        // stops a needle-sharp corner from reaching out more than 2 pixels.
        float k = std::max(MIN_MITER, m.dot(n_next));
        _offsets[i] = m * (0.5f / k);
    }
    for (std::size_t i = 0; i < n; ++i) emit(pts[i] - _offsets[i], _solid_uv, color_at(i));
    for (std::size_t i = 0; i < n; ++i) emit(pts[i] + _offsets[i], _solid_uv, color_at(i).with_alpha(0));
    // The triangulation came from the unshifted points, but its indices fit the inner ring, which
    // has the same count and order. The outer, transparent ring starts n vertices later.
    for (std::uint32_t idx : _tri) _indices.push_back(base + idx);
    auto N = static_cast<std::uint32_t>(n);
    for (std::uint32_t i = 0; i < N; ++i) {
        std::uint32_t j = (i + 1) % N;
        triangle(base + i, base + j, base + N + j);
        triangle(base + i, base + N + j, base + N + i);
    }
}

void Tessellator::band(std::span<const Vec2> a, std::span<const Vec2> b, bool closed, float thickness, Color color,
                       bool antialiased) {
    std::size_t n = std::min(a.size(), b.size());
    if (n < 2 || thickness <= 0) return;
    auto base = static_cast<std::uint32_t>(_vertices.size());
    auto N = static_cast<std::uint32_t>(n);
    // An open band has one segment fewer than points, so the wrap to point 0 happens only when it
    // is closed.
    std::uint32_t segments = closed ? N : N - 1;
    if (!antialiased) {
        for (std::size_t i = 0; i < n; ++i) {
            emit(a[i], _solid_uv, color);
            emit(b[i], _solid_uv, color);
        }
        for (std::uint32_t i = 0; i < segments; ++i) {
            std::uint32_t j = (i + 1) % N;
            triangle(base + 2 * i, base + 2 * i + 1, base + 2 * j + 1);
            triangle(base + 2 * i, base + 2 * j + 1, base + 2 * j);
        }
        return;
    }
    // A band thinner than a pixel is drawn one pixel wide and fainter.
    float coverage = std::min(1.0f, thickness);
    // A thickness of 3 gives half = 1.5, with full colour out to 1 pixel from the centre line and
    // zero alpha at 2. A thickness of 0.4 gives half = 0.5, so the core shrinks to the centre line
    // at 0.4 of the alpha.
    float half = std::max(1.0f, thickness) * 0.5f;
    Color core = color.with_alpha(color.a * coverage), clear = color.with_alpha(0);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 c = (a[i] + b[i]) * 0.5f;
        // On a straight run this is a unit vector across the band. At a mitred join the sides lie
        // further apart than the thickness, so it is longer than 1 and carries the miter into all
        // four offsets.
        Vec2 dir = (a[i] - b[i]) / thickness;
        emit(c + dir * (half + 0.5f), _solid_uv, clear);
        emit(c + dir * (half - 0.5f), _solid_uv, core);
        emit(c - dir * (half - 0.5f), _solid_uv, core);
        emit(c - dir * (half + 0.5f), _solid_uv, clear);
    }
    for (std::uint32_t i = 0; i < segments; ++i) {
        std::uint32_t j = (i + 1) % N;
        // Four vertices per point make three strips: a fade, the core and the other fade.
        for (std::uint32_t k = 0; k < 3; ++k) {
            std::uint32_t p0 = base + 4 * i + k, p1 = base + 4 * i + k + 1;
            std::uint32_t q0 = base + 4 * j + k, q1 = base + 4 * j + k + 1;
            triangle(p0, p1, q1);
            triangle(p0, q1, q0);
        }
    }
}

void Tessellator::fill_polygon(std::span<const Vec2> points, Color color, bool antialiased) {
    map_points(points, _pts);
    _one_color[0] = color;
    fill_target(_pts, _one_color, antialiased);
}

void Tessellator::fill_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors, bool antialiased) {
    if (colors.size() != points.size()) return;
    // Colours follow their points, so repeated points are kept here.
    _pts.clear();
    for (Vec2 p : points) _pts.push_back(_transform.xform(p));
    fill_target(_pts, colors, antialiased);
}

void Tessellator::stroke(std::span<const Vec2> points, bool closed, float width, Color color, bool antialiased) {
    map_points(points, _pts);
    std::size_t n = _pts.size();
    if (n < 2) return;
    // Closing a two-point line would only trace it back over itself.
    if (n == 2) closed = false;
    // A width of zero or less means one target pixel at any zoom.
    float w = width > 0 ? width * _scale : 1.0f;
    _side_a.resize(n);
    _side_b.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
        Vec2 at = _pts[i];
        Vec2 n_prev = has_prev ? perp((at - _pts[(i + n - 1) % n]).normalized()) : Vec2{};
        Vec2 n_next = has_next ? perp((_pts[(i + 1) % n] - at).normalized()) : Vec2{};
        // An open end has a single neighbour, so it borrows that segment's normal and is cut
        // square at the point.
        if (!has_prev) n_prev = n_next;
        if (!has_next) n_next = n_prev;
        Vec2 m = (n_prev + n_next).normalized();
        if (m.length_squared() == 0) m = n_next;
        // The same miter rule as in fill_target: a width of 10 puts a right-angle corner 7.07 from
        // the point, and the floor caps it at 20.
        float k = std::max(MIN_MITER, m.dot(n_next));
        Vec2 off = m * (w * 0.5f / k);
        _side_a[i] = at + off;
        _side_b[i] = at - off;
    }
    band(_side_a, _side_b, closed, w, color, antialiased);
}

void Tessellator::ellipse(Vec2 center, Vec2 radii, Color color) {
    if (radii.x <= 0 || radii.y <= 0) return;
    int count = segments_for(std::max(radii.x, radii.y), static_cast<float>(TAU));
    _side_a.clear();
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(TAU) * i / count;
        _side_a.push_back(center + Vec2{std::cos(t) * radii.x, std::sin(t) * radii.y});
    }
    fill_polygon(_side_a, color, true);
}

void Tessellator::ring(Vec2 center, float inner, float outer, float a0, float a1, Color color, bool antialiased) {
    if (outer <= 0 || outer <= inner) return;
    float sweep = a1 - a0;
    bool full = std::fabs(sweep) >= TAU - 1e-4;
    int count = segments_for(outer, full ? static_cast<float>(TAU) : sweep);
    // An open arc needs both end points; a full turn would repeat its first.
    int points = full ? count : count + 1;
    float step = (full ? static_cast<float>(TAU) : sweep) / count;
    inner = std::max(0.0f, inner);
    if (inner <= 0) {
        // No hole: a disc or a pie slice.
        _side_a.clear();
        // The centre joins the outline so that the slice's two straight edges meet there.
        if (!full) _side_a.push_back(center);
        for (int i = 0; i < points; ++i) {
            float t = a0 + step * i;
            _side_a.push_back(center + Vec2{std::cos(t), std::sin(t)} * outer);
        }
        fill_polygon(_side_a, color, antialiased);
        return;
    }
    // _pts and _offsets serve as the outer and inner outlines here, which works because band only
    // reads them.
    _pts.clear();
    _offsets.clear();
    for (int i = 0; i < points; ++i) {
        float t = a0 + step * i;
        Vec2 dir{std::cos(t), std::sin(t)};
        _pts.push_back(_transform.xform(center + dir * outer));
        _offsets.push_back(_transform.xform(center + dir * inner));
    }
    band(_pts, _offsets, full, (outer - inner) * _scale, color, antialiased);
}

void Tessellator::rect(const Rect2& r, Color color, bool antialiased) {
    if (r.size.x == 0 || r.size.y == 0) return;
    const Vec2 corners[4] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    if (antialiased) {
        fill_polygon(corners, color, true);
        return;
    }
    std::uint32_t i0 = emit(_transform.xform(corners[0]), _solid_uv, color);
    for (int i = 1; i < 4; ++i) emit(_transform.xform(corners[i]), _solid_uv, color);
    triangle(i0, i0 + 1, i0 + 2);
    triangle(i0, i0 + 2, i0 + 3);
}

void Tessellator::rect_outline(const Rect2& r, float width, Color color, bool antialiased) {
    if (r.empty()) return;
    // Dividing by the scale makes the line one target pixel wide: at scale 2 it is 0.5 local
    // units. The floor avoids dividing by zero under a collapsed transform.
    if (width <= 0) width = 1.0f / std::max(_scale, 1e-6f);
    // Borders that meet leave no hole: a width of 5 fills a rectangle 10 across.
    if (width * 2 >= std::min(r.size.x, r.size.y)) {
        rect(r, color, antialiased);
        return;
    }
    Rect2 in = r.grown(-width);
    const Vec2 outer[4] = {r.position, {r.end().x, r.position.y}, r.end(), {r.position.x, r.end().y}};
    const Vec2 inner[4] = {in.position, {in.end().x, in.position.y}, in.end(), {in.position.x, in.end().y}};
    _pts.clear();
    _offsets.clear();
    for (int i = 0; i < 4; ++i) {
        _pts.push_back(_transform.xform(outer[i]));
        _offsets.push_back(_transform.xform(inner[i]));
    }
    band(_pts, _offsets, true, width * _scale, color, antialiased);
}

// Corners run clockwise from the top left, and the edges are never feathered.
void Tessellator::textured_quad(const Rect2& r, Vec2 uv0, Vec2 uv1, Color color) {
    std::uint32_t i0 = emit(_transform.xform(r.position), uv0, color);
    emit(_transform.xform({r.end().x, r.position.y}), {uv1.x, uv0.y}, color);
    emit(_transform.xform(r.end()), uv1, color);
    emit(_transform.xform({r.position.x, r.end().y}), {uv0.x, uv1.y}, color);
    triangle(i0, i0 + 1, i0 + 2);
    triangle(i0, i0 + 2, i0 + 3);
}

}  // namespace engine
