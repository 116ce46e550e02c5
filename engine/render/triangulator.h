#pragma once
// Triangulator: splits a simple polygon (convex or concave, either
// winding) into triangles by ear clipping, for the canvas's filled shapes.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Triangulator {
public:
    // Appends index triples (into `points`) to `out`; false when the outline
    // is degenerate (fewer than 3 points or no area) or not simple enough
    // to finish, in which case what was appended is taken back. `scratch`
    // lets a caller that draws every frame reuse its working memory.
    static bool triangulate(std::span<const Vec2> points, std::vector<std::uint32_t>& out,
                            std::vector<std::uint32_t>* scratch = nullptr);
    // Twice the signed area: positive for clockwise on screen (y down).
    static float signed_area2(std::span<const Vec2> points);
    static bool is_convex(std::span<const Vec2> points);
};

}  // namespace engine
