#pragma once
// Tessellator: turns canvas shapes into vertex-coloured, textured triangles
// with feathered (anti-aliased) edges, appending to a vertex and index list.
// The GL canvas owns one; it is pure CPU work, so tests check its output.
//
// Points arrive in the shape's local space and are mapped by `transform`
// first; feathering then works in target pixels, so an edge fades over one
// pixel at any zoom. Colours are straight alpha; the shader premultiplies.
// Red, green and blue may exceed 1 (a modulate that brightens, such as a
// hovered button's 1.15): a vertex keeps them up to COLOUR_RANGE and the
// shader scales them back, so only the framebuffer clamps the result.
//
// Lifetime: it appends to the two lists it was made with and keeps
// references to them, so they must outlive it (the GL canvas holds all
// three as members, the lists first).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/transform2d.h"

namespace engine {

struct CanvasVertex {
    // The brightest red, green or blue a vertex holds; alpha stays 0..1.
    static constexpr float COLOUR_RANGE = 4.0f;

    Vec2 position;
    Vec2 uv;
    // Red, green and blue as fractions of COLOUR_RANGE, alpha of 1, each
    // over 65535 (normalised 16-bit, so 0..1 keeps finer steps than 8 bits).
    std::uint16_t rgba[4];

    static CanvasVertex make(Vec2 position, Vec2 uv, Color color);
    Color color() const;
};

class Tessellator {
public:
    Tessellator(std::vector<CanvasVertex>& vertices, std::vector<std::uint32_t>& indices)
        : _vertices(vertices), _indices(indices) {}

    // The state for the shapes that follow.
    void set_transform(const Transform2D& t) {
        _transform = t;
        _scale = t.scale_factor();
    }
    // Where untextured shapes sample the texture (a white texel), in texels.
    void set_solid_uv(Vec2 uv) { _solid_uv = uv; }
    const Transform2D& transform() const { return _transform; }
    // Enough points for a curve of `radius` (local units) to look round here.
    int segments_for(float radius, float angle) const;

    void fill_polygon(std::span<const Vec2> points, Color color, bool antialiased);
    void fill_colored_polygon(std::span<const Vec2> points, std::span<const Color> colors, bool antialiased);
    void stroke(std::span<const Vec2> points, bool closed, float width, Color color, bool antialiased);
    void ellipse(Vec2 center, Vec2 radii, Color color);
    // The band between two radii from `a0` to `a1`; a full turn closes it.
    void ring(Vec2 center, float inner, float outer, float a0, float a1, Color color, bool antialiased);
    void rect(const Rect2& r, Color color, bool antialiased);
    void rect_outline(const Rect2& r, float width, Color color, bool antialiased);
    // A textured quad: `uv` holds the texture coordinates of the corners
    // (top-left and bottom-right).
    void textured_quad(const Rect2& r, Vec2 uv0, Vec2 uv1, Color color);

private:
    std::uint32_t emit(Vec2 target_pos, Vec2 uv, Color color);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
    // Fills `pts` (target space) with per-point colours (one colour when
    // `colors` has one entry), feathering its edge when asked.
    void fill_target(std::span<const Vec2> pts, std::span<const Color> colors, bool antialiased);
    // The strip between two matched outlines `a` and `b` (target space) of
    // perpendicular `thickness` (target pixels); feathered on both sides.
    void band(std::span<const Vec2> a, std::span<const Vec2> b, bool closed, float thickness, Color color,
              bool antialiased);
    void map_points(std::span<const Vec2> local, std::vector<Vec2>& out) const;

    std::vector<CanvasVertex>& _vertices;
    std::vector<std::uint32_t>& _indices;
    Transform2D _transform;
    float _scale = 1;
    Vec2 _solid_uv{0, 0};
    // Working memory kept between shapes so drawing allocates nothing once warm.
    std::vector<Vec2> _pts, _side_a, _side_b, _offsets;
    std::vector<std::uint32_t> _tri, _scratch;
    std::vector<Color> _one_color{Color{}};
};

}  // namespace engine
