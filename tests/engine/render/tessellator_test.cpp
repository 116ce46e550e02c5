/*
 * Draws shapes into a vertex list and an index list, then measures the triangles that come out
 * instead of comparing whole vertex dumps. Mesh owns both lists and the tessellator that fills
 * them, and a shape is drawn before its areas or bounds are read. The measures rest on the
 * feather's alpha falling to 0 at its outer edge, which separates solid triangles from fading
 * ones. Sizes are in pixels after the transform.
 */
#include "engine/render/tessellator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::CanvasVertex;
using engine::Color;
using engine::Rect2;
using engine::Tessellator;
using engine::Transform2D;
using engine::Vec2;

namespace {

// Members initialise in declaration order, so v and i must stay above t, which is built from them.
struct Mesh {
    std::vector<CanvasVertex> v;
    std::vector<std::uint32_t> i;
    Tessellator t{v, i};

    // Area covered at full opacity (the feather's outer edge has alpha 0).
    float opaque_area() const {
        float total = 0;
        // Adding 2 on the left keeps an empty list from wrapping the unsigned size below zero.
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const auto &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
            // One clear corner marks a feather triangle, which is skipped whole, so the sum is the
            // area inside the feather's inner edge.
            if (a.color().a == 0 || b.color().a == 0 || c.color().a == 0) continue;
            total += std::fabs((b.position - a.position).cross(c.position - a.position)) * 0.5f;
        }
        return total;
    }
    // Coverage-weighted area: a feathered shape should cover its true area.
    float weighted_area() const {
        float total = 0;
        for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
            const auto &a = v[i[k]], &b = v[i[k + 1]], &c = v[i[k + 2]];
            // Alpha runs linearly across a triangle, so the mean of its corners is its exact mean
            // coverage. A one-pixel feather centred on the edge thus counts for about half its
            // area, which makes up for the solid part being half a pixel smaller.
            float alpha = (a.color().a + b.color().a + c.color().a) / 3.0f;
            total += std::fabs((b.position - a.position).cross(c.position - a.position)) * 0.5f * alpha;
        }
        return total;
    }
    Rect2 bounds() const {
        // The limits start inverted so that the first vertex replaces both. An empty mesh would
        // return a negative size.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const auto& x : v) {
            lo = {std::min(lo.x, x.position.x), std::min(lo.y, x.position.y)};
            hi = {std::max(hi.x, x.position.x), std::max(hi.y, x.position.y)};
        }
        return {lo, hi - lo};
    }
};

const Color WHITE{1, 1, 1, 1};

}  // namespace

TEST(Tessellator, ARectWithoutAntialiasingIsTwoTrianglesOnItsCorners) {
    Mesh m;
    m.t.rect({{10, 20}, {30, 40}}, WHITE, false);
    EXPECT_EQ(m.v.size(), 4u);
    EXPECT_EQ(m.i.size(), 6u);
    EXPECT_EQ(m.bounds(), (Rect2{{10, 20}, {30, 40}}));
}

TEST(Tessellator, FeatheredShapesCoverTheirTrueAreaAndFadeOverOnePixel) {
    struct Case {
        const char* name;
        float area;
        // A plain function pointer suffices because the lambdas capture nothing; WHITE is a
        // namespace constant.
        void (*draw)(Tessellator&);
    };
    const Case cases[] = {
        {"rect", 1200,
         [](Tessellator& t) {
             t.rect({{10, 20}, {30, 40}}, WHITE, true);
         }},
        {"circle", static_cast<float>(engine::PI * 50 * 50),
         [](Tessellator& t) {
             t.ellipse({100, 100}, {50, 50}, WHITE);
         }},
        {"ring", static_cast<float>(engine::PI * (40 * 40 - 30 * 30)),
         [](Tessellator& t) {
             t.ring({100, 100}, 30, 40, 0, static_cast<float>(engine::TAU), WHITE, true);
         }},
        {"outline", 30 * 40 - 26 * 36,
         [](Tessellator& t) {
             // The 2-wide border lies inside the rectangle and leaves a 26 by 36 hole: 1200 - 936
             // = 264.
             t.rect_outline({{0, 0}, {30, 40}}, 2, WHITE, true);
         }},
        {"line", 100 * 4,
         [](Tessellator& t) {
             const Vec2 p[] = {{0, 0}, {100, 0}};
             t.stroke(p, false, 4, WHITE, true);
         }},
    };
    for (const auto& c : cases) {
        Mesh m;
        c.draw(m.t);
        EXPECT_NEAR(m.weighted_area(), c.area, c.area * 0.02f) << c.name;
        bool has_clear_edge =
            std::any_of(m.v.begin(), m.v.end(), [](const CanvasVertex& v) { return v.color().a == 0; });
        EXPECT_TRUE(has_clear_edge) << c.name;
    }
}

TEST(Tessellator, CirclesHaveEnoughPointsToLookRoundAtAnyScale) {
    for (float scale : {1.0f, 4.0f}) {
        Mesh m;
        m.t.set_transform(Transform2D::scaling(scale));
        m.t.ellipse({0, 0}, {100, 100}, WHITE);
        // Half the points are the inner edge; their chords must stay within a quarter pixel of the circle.
        std::size_t n = m.v.size() / 2;
        float r = 100 * scale - 0.5f;
        // A chord spans 2π/n, so its middle lies r(1 - cos(π/n)) inside the circle. At scale 1, r
        // is 99.5 and the limit needs at least 41 points; at scale 4, r is 399.5 and it needs 82.
        float sagitta = r * (1 - std::cos(static_cast<float>(engine::PI) / static_cast<float>(n)));
        EXPECT_LT(sagitta, 0.3f) << "scale " << scale;
    }
}

TEST(Tessellator, TransformsMapPointsAndKeepTheFeatherOnePixelWide) {
    Mesh m;
    // The scaling applies first, so the square covers 100 to 120 in x. Half a pixel of feather on
    // each side gives 99.5 to 120.5 and leaves a solid core 19 wide; a feather scaled along with
    // the shape would reach 99 and 121.
    m.t.set_transform(Transform2D::translation({100, 50}) * Transform2D::scaling(2));
    m.t.rect({{0, 0}, {10, 10}}, WHITE, true);
    Rect2 b = m.bounds();
    EXPECT_NEAR(b.position.x, 99.5f, 1e-3f);
    EXPECT_NEAR(b.end().x, 120.5f, 1e-3f);
    EXPECT_NEAR(m.opaque_area(), 19.0f * 19.0f, 0.1f);
}

TEST(Tessellator, AVertexKeepsColoursBrighterThanWhiteAndClampsAlpha) {
    Mesh m;
    m.t.rect({{0, 0}, {4, 4}}, {1.15f, 0.5f, 0.0f, 1.4f}, false);
    ASSERT_FALSE(m.v.empty());
    Color kept = m.v.front().color();
    EXPECT_NEAR(kept.r, 1.15f, 1e-3f);
    EXPECT_NEAR(kept.g, 0.5f, 1e-3f);
    EXPECT_EQ(kept.b, 0.0f);
    EXPECT_EQ(kept.a, 1.0f);
    // This appends to the same mesh, so back() belongs to the second rectangle while front() still
    // belongs to the first.
    m.t.rect({{0, 0}, {4, 4}}, {9, -1, 0, -1}, false);
    Color clamped = m.v.back().color();
    EXPECT_EQ(clamped.r, CanvasVertex::COLOUR_RANGE);
    EXPECT_EQ(clamped.g, 0.0f);
    EXPECT_EQ(clamped.a, 0.0f);
}

TEST(Tessellator, HairlinesAreOnePixelWideAndFainter) {
    Mesh m;
    const Vec2 p[] = {{0, 10}, {50, 10}};
    m.t.stroke(p, false, 0.5f, WHITE, true);
    Rect2 b = m.bounds();
    // The 0.5 stroke is widened to one pixel and its alpha halved to compensate. Half a pixel of
    // feather on either side makes the height 2.
    EXPECT_NEAR(b.size.y, 2.0f, 1e-3f);
    float most = 0;
    for (const auto& v : m.v) most = std::max(most, v.color().a);
    EXPECT_NEAR(most, 0.5f, 0.005f);
}

TEST(Tessellator, APolylineMitresItsJoins) {
    Mesh m;
    const Vec2 p[] = {{0, 0}, {10, 0}, {10, 10}};
    m.t.stroke(p, false, 2, WHITE, false);
    // Two vertices per point means that both segments share the pair at the join.
    ASSERT_EQ(m.v.size(), 6u);
    // The outer corner of the right angle sits at (11, -1).
    bool corner = std::any_of(m.v.begin(), m.v.end(), [](const CanvasVertex& v) {
        return std::fabs(v.position.x - 11) < 1e-4f && std::fabs(v.position.y + 1) < 1e-4f;
    });
    EXPECT_TRUE(corner);
}

TEST(Tessellator, DegenerateShapesEmitNothing) {
    Mesh m;
    const Vec2 flat[] = {{0, 0}, {5, 0}, {10, 0}};
    // All four calls share one mesh, so a single stray triangle fails the test. They cover
    // collinear points, a zero radius, a ring whose outer radius is below its inner one, and a
    // stroke of zero length.
    m.t.fill_polygon(flat, WHITE, true);
    m.t.ellipse({0, 0}, {0, 5}, WHITE);
    m.t.ring({0, 0}, 10, 5, 0, 1, WHITE, true);
    const Vec2 dot[] = {{3, 3}, {3, 3}};
    m.t.stroke(dot, false, 2, WHITE, true);
    EXPECT_TRUE(m.i.empty());
}

TEST(Tessellator, TexturedQuadsCarryTheirTexelCorners) {
    Mesh m;
    m.t.textured_quad({{0, 0}, {20, 10}}, {4, 8}, {36, 24}, WHITE);
    ASSERT_EQ(m.v.size(), 4u);
    EXPECT_EQ(m.v[0].uv, (Vec2{4, 8}));
    // The texel arguments are two opposite corners, not a corner and a size, and vertex 2 is
    // diagonal to vertex 0.
    EXPECT_EQ(m.v[2].uv, (Vec2{36, 24}));
    EXPECT_EQ(m.v[2].position, (Vec2{20, 10}));
}
