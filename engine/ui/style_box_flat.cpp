#include "engine/ui/style_box_flat.h"

#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

namespace {

constexpr int MAX_POINTS = 4 * (StyleBoxFlat::MAX_CORNER_DETAIL + 1);

// A rounded rectangle's outline, clockwise from the top-left corner: every
// corner gives `detail + 1` points (all one point when its radius is 0), so
// two outlines of one box line up point for point.
struct Outline {
    std::array<Vec2, MAX_POINTS> points;
    int count = 0;
};

void rounded_outline(const Rect2& rect, const std::array<float, 4>& radius, int detail, Outline& out) {
    const Vec2 lo = rect.position, hi = rect.end();
    const Vec2 centres[4] = {{lo.x + radius[0], lo.y + radius[0]},
                             {hi.x - radius[1], lo.y + radius[1]},
                             {hi.x - radius[2], hi.y - radius[2]},
                             {lo.x + radius[3], hi.y - radius[3]}};
    const float starts[4] = {static_cast<float>(PI), static_cast<float>(1.5 * PI), 0.0f, static_cast<float>(0.5 * PI)};
    out.count = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= detail; ++i) {
            float angle =
                starts[corner] + static_cast<float>(0.5 * PI) * static_cast<float>(i) / static_cast<float>(detail);
            out.points[static_cast<std::size_t>(out.count++)] =
                centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius[corner];
        }
    }
}

// The outline without repeated points, for filling.
int distinct(const Outline& in, std::array<Vec2, MAX_POINTS>& out) {
    int n = 0;
    for (int i = 0; i < in.count; ++i) {
        Vec2 p = in.points[static_cast<std::size_t>(i)];
        if (n > 0 && (p - out[static_cast<std::size_t>(n - 1)]).length_squared() < 1e-6f) continue;
        out[static_cast<std::size_t>(n++)] = p;
    }
    while (n > 1 && (out[0] - out[static_cast<std::size_t>(n - 1)]).length_squared() < 1e-6f) --n;
    return n;
}

// Radii shrunk together so that neighbouring corners never overlap.
std::array<float, 4> fitted_radii(const std::array<float, 4>& radius, Vec2 size) {
    float scale = 1;
    auto limit = [&](float a, float b, float span) {
        if (a + b > span && a + b > 0) scale = std::min(scale, span / (a + b));
    };
    limit(radius[0], radius[1], size.x);
    limit(radius[3], radius[2], size.x);
    limit(radius[0], radius[3], size.y);
    limit(radius[1], radius[2], size.y);
    return {radius[0] * scale, radius[1] * scale, radius[2] * scale, radius[3] * scale};
}

// Quads between two matching outlines; colours run from `inner` to `outer`.
void fill_between(Canvas& canvas, const Outline& outer, const Outline& inner, Color outer_color, Color inner_color) {
    for (int i = 0; i < outer.count; ++i) {
        int j = (i + 1) % outer.count;
        const Vec2 quad[4] = {outer.points[static_cast<std::size_t>(i)], outer.points[static_cast<std::size_t>(j)],
                              inner.points[static_cast<std::size_t>(j)], inner.points[static_cast<std::size_t>(i)]};
        const Color colours[4] = {outer_color, outer_color, inner_color, inner_color};
        canvas.draw_colored_polygon(quad, colours);
    }
}

Rect2 inset(const Rect2& rect, const std::array<float, 4>& by) {
    return {{rect.position.x + by[0], rect.position.y + by[1]},
            {std::max(0.0f, rect.size.x - by[0] - by[2]), std::max(0.0f, rect.size.y - by[1] - by[3])}};
}

// Each corner's radius less the wider of its two sides' borders.
std::array<float, 4> inner_radii(const std::array<float, 4>& radius, const std::array<float, 4>& border) {
    // Corners in outline order: top-left, top-right, bottom-right, bottom-left.
    const float widest[4] = {std::max(border[0], border[1]), std::max(border[1], border[2]),
                             std::max(border[2], border[3]), std::max(border[3], border[0])};
    std::array<float, 4> out{};
    for (std::size_t c = 0; c < 4; ++c) out[c] = std::max(0.0f, radius[c] - widest[c]);
    return out;
}

// Maps a corner index to the sides on its two ends, in outline order.
constexpr int SIDE_AFTER_CORNER[4] = {StyleBox::SIDE_TOP, StyleBox::SIDE_RIGHT, StyleBox::SIDE_BOTTOM,
                                      StyleBox::SIDE_LEFT};

// Fills an outline, skipping the repeated points of square corners.
void fill_outline(Canvas& canvas, const Outline& outline, Color color, bool antialiased) {
    std::array<Vec2, MAX_POINTS> flat;
    int n = distinct(outline, flat);
    canvas.draw_polygon(std::span<const Vec2>(flat.data(), static_cast<std::size_t>(n)), color, antialiased);
}

// A solid copy of the box under it, faded out over `size` beyond its edge.
void draw_shadow(Canvas& canvas, const Rect2& body, const std::array<float, 4>& radius, int detail, float size,
                 Color color) {
    Outline inner, outer;
    rounded_outline(body, radius, detail, inner);
    std::array<float, 4> grown{};
    for (std::size_t i = 0; i < 4; ++i) grown[i] = radius[i] + size;
    rounded_outline(body.grown(size), grown, detail, outer);
    fill_outline(canvas, inner, color, false);
    fill_between(canvas, outer, inner, color.with_alpha(0), color);
}

// A border of one width on some sides, as anti-aliased polylines along the
// middle of the band, broken where a side has no border.
void stroke_border(Canvas& canvas, const Rect2& rect, const std::array<float, 4>& radius, int detail,
                   const std::array<float, 4>& border, float stroke, Color color, bool antialiased) {
    const float half = stroke * 0.5f;
    std::array<float, 4> mid_radius{};
    for (std::size_t c = 0; c < 4; ++c) mid_radius[c] = std::max(0.0f, radius[c] - half);
    Outline mid;
    rounded_outline(rect.grown(-half), mid_radius, detail, mid);
    const bool closed = border[0] > 0 && border[1] > 0 && border[2] > 0 && border[3] > 0;
    if (closed) {
        std::array<Vec2, MAX_POINTS> flat;
        int n = distinct(mid, flat);
        canvas.draw_polyline(std::span<const Vec2>(flat.data(), static_cast<std::size_t>(n)), color, stroke, true,
                             antialiased);
        return;
    }
    // Start at the corner after a side without border and walk round once.
    int first = 0;
    for (int c = 0; c < 4; ++c)
        if (border[static_cast<std::size_t>(SIDE_AFTER_CORNER[(c + 3) % 4])] == 0) {
            first = c;
            break;
        }
    std::array<Vec2, MAX_POINTS + 2> path;
    int length = 0;
    auto flush = [&]() {
        if (length >= 2) {
            // Carry both ends out to the box's edge so the band ends square.
            Vec2 start_dir = (path[0] - path[1]).normalized();
            Vec2 end_dir =
                (path[static_cast<std::size_t>(length - 1)] - path[static_cast<std::size_t>(length - 2)]).normalized();
            path[0] += start_dir * half;
            path[static_cast<std::size_t>(length - 1)] += end_dir * half;
            canvas.draw_polyline(std::span<const Vec2>(path.data(), static_cast<std::size_t>(length)), color, stroke,
                                 false, antialiased);
        }
        length = 0;
    };
    const int per_corner = detail + 1;
    for (int step = 0; step < 4; ++step) {
        int corner = (first + step) % 4;
        for (int i = 0; i < per_corner; ++i) {
            Vec2 p = mid.points[static_cast<std::size_t>(corner * per_corner + i)];
            if (length > 0 && (p - path[static_cast<std::size_t>(length - 1)]).length_squared() < 1e-6f) continue;
            path[static_cast<std::size_t>(length++)] = p;
        }
        if (border[static_cast<std::size_t>(SIDE_AFTER_CORNER[corner])] == 0) flush();
    }
    flush();
}

}  // namespace

void StyleBoxFlat::multiply_colors(Color by) {
    _bg_color = _bg_color * by;
    _border_color = _border_color * by;
    _shadow_color = _shadow_color * by;
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& rect) const {
    if (rect.empty()) return;
    const std::array<float, 4> radius = fitted_radii(_radius, rect.size);
    const bool shadowed = _shadow_size > 0 && _shadow_color.a > 0;
    // Segments about two pixels long keep a curve smooth; more only costs triangles.
    const float largest =
        std::max(std::max(radius[0], radius[1]), std::max(radius[2], radius[3])) + (shadowed ? _shadow_size : 0.0f);
    const int detail = std::clamp(static_cast<int>(std::ceil(largest * 0.5f)), 1, _corner_detail);
    Outline outer;
    rounded_outline(rect, radius, detail, outer);
    if (shadowed)
        draw_shadow(canvas, {rect.position + _shadow_offset, rect.size}, radius, detail, _shadow_size, _shadow_color);

    const bool has_border =
        _border_color.a > 0 && (_border[0] > 0 || _border[1] > 0 || _border[2] > 0 || _border[3] > 0);
    float stroke = 0;  // the one width of every bordered side, or 0 when they differ
    if (has_border) {
        for (float w : _border)
            if (w > 0) stroke = stroke == 0 || stroke == w ? w : -1;
    }
    const bool stroked = has_border && stroke > 0;
    // Inside the border band, where sides of different widths meet the fill.
    auto inner_outline = [&] {
        Outline inner;
        rounded_outline(inset(rect, _border), inner_radii(radius, _border), detail, inner);
        return inner;
    };

    // An opaque box with an even, opaque, closed border is cheapest as two
    // fills: the outline in the border colour, the inside over it.
    const bool closed = _border[0] > 0 && _border[1] > 0 && _border[2] > 0 && _border[3] > 0;
    if (stroked && closed && _draw_center && _bg_color.a >= 1 && _border_color.a >= 1) {
        fill_outline(canvas, outer, _border_color, _anti_aliased);
        fill_outline(canvas, inner_outline(), _bg_color, _anti_aliased);
        return;
    }
    if (_draw_center && _bg_color.a > 0)
        fill_outline(canvas, has_border && !stroked ? inner_outline() : outer, _bg_color, _anti_aliased);
    if (!has_border) return;
    if (stroked) {
        stroke_border(canvas, rect, radius, detail, _border, stroke, _border_color, _anti_aliased);
    } else {
        // Sides of different widths: quads between the outline and the inner outline.
        fill_between(canvas, outer, inner_outline(), _border_color, _border_color);
    }
}

}  // namespace engine
