/*
 * Checks composing, inverting, bounding and fitting of transforms by mapping points and comparing
 * them with worked values.
 */
#include "engine/render/transform2d.h"

#include <gtest/gtest.h>

using engine::Rect2;
using engine::Transform2D;
using engine::Vec2;

TEST(Transform2D, ComposesInnerFirstAndInvertsBack) {
    Transform2D t = Transform2D::translation({10, 20}) * Transform2D::rotation(0.5f) * Transform2D::scaling({2, 3});
    Vec2 p{3, -4};
    // The rightmost factor acts first: scaling takes (3, -4) to (6, -12), which is then rotated
    // and moved.
    Vec2 expected = Transform2D::translation({10, 20}).xform(Transform2D::rotation(0.5f).xform({6, -12}));
    Vec2 got = t.xform(p);
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    Vec2 back = t.inverse().xform(got);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_EQ(Transform2D::scaling(0).inverse(), Transform2D::identity()) << "degenerate inverts to identity";
}

TEST(Transform2D, BoundsOfARotatedRectangleEncloseItsCorners) {
    Rect2 b = Transform2D::rotation(static_cast<float>(engine::PI) / 2).xform_rect({{0, 0}, {10, 4}});
    // A quarter turn maps (x, y) to (-y, x), so corner (10, 4) lands on (-4, 10).
    EXPECT_NEAR(b.position.x, -4, 1e-4f);
    EXPECT_NEAR(b.size.x, 4, 1e-4f);
    EXPECT_NEAR(b.size.y, 10, 1e-4f);
}

TEST(Transform2D, FitLetterboxesTheDesignArea) {
    Transform2D t = Transform2D::fit({1408, 768}, {704, 768});
    // The smaller ratio wins: 704/1408 = 0.5 against 768/768 = 1. The design becomes 384 high, and
    // half of the spare 384 goes above it.
    EXPECT_FLOAT_EQ(t.scale_factor(), 0.5f);
    EXPECT_EQ(t.xform({0, 0}), (Vec2{0, 192}));
    EXPECT_EQ(Transform2D::fit({0, 0}, {100, 100}), Transform2D::identity());
}
