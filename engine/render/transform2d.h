#pragma once
// Transform2D: an affine map of the plane (scale, rotation, translation),
// used by the canvas's transform stack and by canvas items. Points map as
// p' = x_axis * p.x + y_axis * p.y + origin; y grows downward on screen.

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Transform2D {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin{0, 0};

    constexpr bool operator==(const Transform2D&) const = default;

    static constexpr Transform2D identity() { return {}; }
    static constexpr Transform2D translation(Vec2 by) { return {{1, 0}, {0, 1}, by}; }
    static constexpr Transform2D scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}, {0, 0}}; }
    static constexpr Transform2D scaling(float by) { return scaling(Vec2{by, by}); }
    static Transform2D rotation(float radians) {
        float c = std::cos(radians), s = std::sin(radians);
        return {{c, s}, {-s, c}, {0, 0}};
    }

    constexpr Vec2 xform(Vec2 p) const { return x_axis * p.x + y_axis * p.y + origin; }
    // Maps a direction: the transform without its translation.
    constexpr Vec2 basis_xform(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }

    // This transform applied after `inner`: (a * b).xform(p) == a.xform(b.xform(p)).
    constexpr Transform2D operator*(const Transform2D& inner) const {
        return {basis_xform(inner.x_axis), basis_xform(inner.y_axis), xform(inner.origin)};
    }

    constexpr float determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    // The inverse; a degenerate transform (zero scale) inverts to identity.
    Transform2D inverse() const {
        float det = determinant();
        if (det == 0) return {};
        float inv = 1.0f / det;
        Vec2 xa{y_axis.y * inv, -x_axis.y * inv};
        Vec2 ya{-y_axis.x * inv, x_axis.x * inv};
        Vec2 o = -(xa * origin.x + ya * origin.y);
        return {xa, ya, o};
    }

    // How much lengths grow on average: sqrt(|det|). Exact for uniform scale.
    float scale_factor() const { return std::sqrt(std::fabs(determinant())); }
    // No rotation or shear: rectangles stay rectangles.
    constexpr bool is_axis_aligned() const { return x_axis.y == 0 && y_axis.x == 0; }

    // The bounding box of a mapped rectangle.
    Rect2 xform_rect(const Rect2& r) const {
        Vec2 a = xform(r.position), b = xform({r.position.x + r.size.x, r.position.y});
        Vec2 c = xform({r.position.x, r.position.y + r.size.y}), d = xform(r.end());
        Vec2 lo{std::fmin(std::fmin(a.x, b.x), std::fmin(c.x, d.x)),
                std::fmin(std::fmin(a.y, b.y), std::fmin(c.y, d.y))};
        Vec2 hi{std::fmax(std::fmax(a.x, b.x), std::fmax(c.x, d.x)),
                std::fmax(std::fmax(a.y, b.y), std::fmax(c.y, d.y))};
        return {lo, hi - lo};
    }

    // A design area of `design` scaled uniformly to fit inside `viewport`
    // and centred in it (letterboxed), as the board is shown on any window.
    static Transform2D fit(Vec2 design, Vec2 viewport) {
        if (design.x <= 0 || design.y <= 0) return {};
        float s = std::fmin(viewport.x / design.x, viewport.y / design.y);
        Vec2 offset = (viewport - design * s) * 0.5f;
        return {{s, 0}, {0, s}, offset};
    }
};

}  // namespace engine
