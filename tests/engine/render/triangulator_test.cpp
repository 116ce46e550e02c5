/*
 * Triangulates outlines and checks the result by index count and total area, so the tests don't
 * depend on which diagonals are chosen. Convex, concave, collinear and degenerate outlines are
 * covered, in both winding directions for the square.
 */
#include "engine/render/triangulator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Triangulator;
using engine::Vec2;

namespace {

struct Shape {
    const char* name;
    std::vector<Vec2> points;
};

// Each triangle counts as positive whatever its winding, so overlaps or triangles outside the
// outline raise the sum above the outline's own area instead of cancelling out.
float triangles_area(const std::vector<Vec2>& p, const std::vector<std::uint32_t>& idx) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        total += std::fabs((p[idx[i + 1]] - p[idx[i]]).cross(p[idx[i + 2]] - p[idx[i]])) * 0.5f;
    return total;
}

}  // namespace

TEST(Triangulator, CoversEveryShapeExactlyOnceWithNMinusTwoTriangles) {
    const std::vector<Shape> shapes = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
        {"square the other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"L shape", {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}},
        {"star", {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}}},
        {"notch", {{0, 0}, {100, 0}, {100, 100}, {50, 40}, {0, 100}}},
        {"comb",
         {{0, 0},
          {30, 0},
          {30, 30},
          {25, 30},
          {25, 5},
          {20, 5},
          {20, 30},
          {10, 30},
          {10, 5},
          {5, 5},
          {5, 30},
          {0, 30}}},
    };
    for (const auto& s : shapes) {
        std::vector<std::uint32_t> idx;
        ASSERT_TRUE(Triangulator::triangulate(s.points, idx)) << s.name;
        // A simple outline of n points splits into n - 2 triangles: the 10-point star gives 8,
        // hence 24 indices.
        EXPECT_EQ(idx.size(), (s.points.size() - 2) * 3) << s.name;
        // The helper returns twice the area, with a sign that depends on the winding, hence the
        // fabs and the half.
        float area = std::fabs(Triangulator::signed_area2(s.points)) * 0.5f;
        EXPECT_NEAR(triangles_area(s.points, idx), area, area * 1e-4f) << s.name;
    }
}

TEST(Triangulator, RefusesOutlinesWithoutArea) {
    const std::vector<std::vector<Vec2>> bad = {{}, {{0, 0}, {1, 1}}, {{0, 0}, {5, 0}, {10, 0}}};
    for (const auto& p : bad) {
        // The 7 is a marker that shows whether a refused call cleared or extended the list.
        std::vector<std::uint32_t> idx{7};
        EXPECT_FALSE(Triangulator::triangulate(p, idx));
        EXPECT_EQ(idx.size(), 1u) << "what was there before stays";
    }
}

TEST(Triangulator, FillsOutlinesWithCollinearRuns) {
    // Three points lie in the middle of sides of a 10 by 10 square. Only the area is checked, so
    // the number of triangles is left open.
    std::vector<Vec2> p = {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 5}};
    std::vector<std::uint32_t> idx;
    ASSERT_TRUE(Triangulator::triangulate(p, idx));
    EXPECT_NEAR(triangles_area(p, idx), 100.0f, 0.01f);
}

TEST(Triangulator, TellsConvexFromConcave) {
    EXPECT_TRUE(Triangulator::is_convex(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // Point (5, 2) dents the right side inwards, so the outline turns both ways.
    EXPECT_FALSE(Triangulator::is_convex(std::vector<Vec2>{{0, 0}, {10, 0}, {5, 2}, {10, 10}, {0, 10}}));
}
