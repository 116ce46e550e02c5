/*
 * Builds shapes with MeshBuilder and checks the raw vertex lists it stores: triangle counts,
 * winding, normals, colours and extents. The lists are unindexed, so three consecutive entries of
 * positions and normals form one triangle, and a quad counts as two. Expected counts are written
 * as products of faces or segments and steps, less the triangles dropped for having no area. The
 * last test follows the lists through build into a mesh surface and then into a scene node.
 */
#include "models/mesh_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"

namespace varendali {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

const Color RED{1, 0, 0, 1};

// Every stored triangle faces the way its vertex normals point.
void expect_facing_its_normals(const MeshBuilder& b) {
    const auto& p = b.positions();
    const auto& n = b.normals();
    for (std::size_t i = 0; i < p.size(); i += 3) {
        // Crossing the third edge before the second makes clockwise the front side: stored points
        // (0,0,0), (0,1,0), (1,0,0) give (1,0,0) x (0,1,0) = +Z. Swapping the operands would
        // demand the opposite winding. The strict comparison below also rejects a triangle with no
        // area.
        Vec3 face = (p[i + 2] - p[i]).cross(p[i + 1] - p[i]);
        ASSERT_GT(face.dot(n[i] + n[i + 1] + n[i + 2]), 0.0f) << "triangle " << i / 3;
    }
}

TEST(MeshBuilder, TrianglesWithoutAreaAddNoVertex) {
    struct Case {
        float offset;  // how far the third point leaves the line of the first two
        bool flat_kept, smooth_kept;
    };
    // Squared cross lengths: 1e-10 keeps both, 1e-13 only the smooth one, 1e-15 neither.
    const Case cases[] = {{1e-5f, true, true}, {std::sqrt(1e-13f), false, true}, {std::sqrt(1e-15f), false, false}};
    for (const Case& c : cases) {
        MeshBuilder b;
        // The first two points are one unit apart along X, so the cross product's length equals
        // the offset itself: 1e-5 squares to 1e-10.
        b.tri({0, 0, 0}, {1, 0, 0}, {0, c.offset, 0}, {0, 0, -1}, RED);
        EXPECT_EQ(b.triangle_count(), c.flat_kept ? 1u : 0u) << c.offset;
        MeshBuilder s;
        s.smooth_tri({0, 0, 0}, {1, 0, 0}, {0, c.offset, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, RED);
        EXPECT_EQ(s.triangle_count(), c.smooth_kept ? 1u : 0u) << c.offset;
    }
}

TEST(MeshBuilder, TrianglesFaceAwayFromTheCentreOrAlongTheirNormalsInEitherOrder) {
    for (bool reversed : {false, true}) {
        MeshBuilder b;
        Vec3 a{0, 0, 0}, p{1, 0, 0}, q{0, 1, 0};
        // Swapping two corners reverses the winding of the input, so the builder has to reorder
        // the points itself in one of the two passes.
        if (reversed) std::swap(p, q);
        b.tri(a, p, q, {0, 0, -1}, RED);  // the centre behind: the face must look towards +Z
        ASSERT_EQ(b.triangle_count(), 1u);
        EXPECT_GT(b.normals()[0].z, 0.99f);
        expect_facing_its_normals(b);
        MeshBuilder s;
        // The same corners now get normals towards -Z, the opposite of the flat case, so the
        // winding has to follow the given normals.
        s.smooth_tri(a, p, q, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, RED);
        expect_facing_its_normals(s);
    }
}

TEST(MeshBuilder, PlacementsScaleThenTurnThenMove) {
    // Traced: (1,0,0) scales to (2,0,0), turns 90 degrees about Z to (0,2,0) and moves to (1,2,0).
    // Turning before scaling would end at (1,1,0), because the stretch along X would no longer
    // reach the point.
    MeshBuilder::Placement p = MeshBuilder::at({1, 0, 0}, {0, 0, 90}, {2, 1, 1});
    Vec3 moved = p.point({1, 0, 0});
    EXPECT_NEAR(moved.x, 1.0f, 1e-5f);
    EXPECT_NEAR(moved.y, 2.0f, 1e-5f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-5f);
}

TEST(MeshBuilder, ARoundedBoxRoundsByAtMostItsSmallestHalfExtent) {
    MeshBuilder b;
    // The half extents are 0.05, 0.025 and 0.05, so the requested radius of 0.06 must be cut to
    // 0.025. That uses up the whole height and leaves the core box flat in Y.
    b.rounded_box(MeshBuilder::at({}), {0.1f, 0.05f, 0.1f}, 0.06f, RED, 4);
    EXPECT_EQ(b.triangle_count(), 6u * 4 * 4 * 2);
    // Every point lies 0.025 from the core box (0.025, 0, 0.025): the rounding is 0.025.
    for (Vec3 p : b.positions()) {
        // Clamping a point to the core box gives the nearest core point, from which the rounding
        // is measured.
        Vec3 core{std::clamp(p.x, -0.025f, 0.025f), std::clamp(p.y, 0.0f, 0.0f), std::clamp(p.z, -0.025f, 0.025f)};
        ASSERT_NEAR((p - core).length(), 0.025f, 1e-5f);
    }
    expect_facing_its_normals(b);
}

TEST(MeshBuilder, ASmoothBallLosesOnlyTheCollapsedTrianglesAtItsPoles) {
    MeshBuilder b;
    b.smooth_ball(MeshBuilder::at({0, 1, 0}), {0.3f, 0.2f, 0.1f}, RED, 10, 6);
    // 10 segments by 6 rings by 2 is 120, less 10 triangles at each pole where one edge shrinks to
    // a point.
    EXPECT_EQ(b.triangle_count(), 100u);
    expect_facing_its_normals(b);
    // A squashed ball's normals are the ellipsoid's, not its points' directions.
    for (std::size_t i = 0; i < b.positions().size(); ++i) {
        Vec3 local = b.positions()[i] - Vec3{0, 1, 0};
        // An ellipsoid's normal is each coordinate divided by its squared radius: 0.3, 0.2 and 0.1
        // give 0.09, 0.04 and 0.01.
        Vec3 expected = Vec3{local.x / 0.09f, local.y / 0.04f, local.z / 0.01f}.normalized();
        ASSERT_GT(b.normals()[i].dot(expected), 0.999f);
    }
}

TEST(MeshBuilder, ASmoothedTubeHasASectionPerSplinePointAndClosedTipsFaceAlongThePath) {
    const Vec3 path[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0.5f}, {0, 3, 0}};
    const Vec2 open[] = {{0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.1f, 0.1f}};
    MeshBuilder b;
    b.tube(MeshBuilder::at({}), path, open, RED, 8, {1, 0, 0}, 2);
    // (4 - 1) * 2 + 1 = 7 sections, 6 bands of 8 cells.
    EXPECT_EQ(b.triangle_count(), 6u * 8 * 2);
    expect_facing_its_normals(b);
    const Vec2 closed[] = {{0, 0}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0, 0}};
    MeshBuilder c;
    c.tube(MeshBuilder::at({}), path, closed, RED, 8);
    // The tips' normals point back along the first segment and on along the last.
    Vec3 first = -(path[1] - path[0]).normalized(), last = (path[3] - path[2]).normalized();
    int tips = 0;
    for (std::size_t i = 0; i < c.positions().size(); ++i) {
        Vec3 p = c.positions()[i];
        // A tip has zero radius, so its vertices sit exactly on the path's end points and an exact
        // comparison finds them. The count afterwards proves that the loop did not skip every
        // vertex.
        if (p.y != 0 && p.y != 3) continue;
        EXPECT_GT(c.normals()[i].dot(p.y == 0 ? first : last), 0.9999f);
        ++tips;
    }
    EXPECT_GT(tips, 0);
}

TEST(MeshBuilder, ALatheTipPointsStraightDownAtTheBottomAndUpElsewhere) {
    const Vec2 profile[] = {{0, 0}, {0.5f, 0.1f}, {0.3f, 0.5f}, {0, 0.6f}};
    MeshBuilder b;
    b.lathe(MeshBuilder::at({}), profile, RED, 12);
    expect_facing_its_normals(b);
    for (std::size_t i = 0; i < b.positions().size(); ++i) {
        Vec3 p = b.positions()[i];
        // Profile points are radius and height, so only the two ends with radius 0 lie on the
        // axis. Their heights are 0 and 0.6, and 0.3 tells them apart.
        if (std::hypot(p.x, p.z) > 1e-6f) continue;
        EXPECT_NEAR(b.normals()[i].y, p.y < 0.3f ? -1.0f : 1.0f, 1e-5f);
    }
}

TEST(MeshBuilder, AHairCapIsOpenBelowAndSweepsLowAtTheBack) {
    MeshBuilder b;
    Vec3 head{0.75f, 0.69f, 0.61f};
    b.hair_shell(head, 0.175f, RED, 6);
    EXPECT_EQ(b.triangle_count(), 5u * 6 * 6 * 2);
    float back_low = 1, front_low = 1;
    for (Vec3 p : b.positions()) {
        EXPECT_GT(p.y, -head.y / 2);  // nothing under the head: no bottom face
        if (p.z < -0.2f) back_low = std::min(back_low, p.y);
        // Only the middle strip of the front counts, so hair at the sides cannot lower the
        // measured fringe.
        if (p.z > 0.25f && std::fabs(p.x) < 0.1f) front_low = std::min(front_low, p.y);
    }
    EXPECT_LT(back_low, -0.2f);  // below the head's centre at the back
    EXPECT_GT(front_low, 0.0f);  // above it at the front: the fringe
}

TEST(MeshBuilder, FlatShapesFaceAwayFromTheirCentres) {
    MeshBuilder b;
    b.box(MeshBuilder::at({0, 0, 0}, {0, 30, 0}), {1, 2, 3}, RED);
    EXPECT_EQ(b.triangle_count(), 12u);
    MeshBuilder cone;
    cone.frustum(MeshBuilder::at({}), 0.5f, 0.0f, 1.0f, 8, RED);
    EXPECT_EQ(cone.triangle_count(), 8u * 2);  // the tip's collapsed triangles are dropped
    MeshBuilder ball;
    ball.ball(MeshBuilder::at({}), 1.0f, RED, 7, 5);
    EXPECT_EQ(ball.triangle_count(), 7u * 5 * 2 - 2 * 7);
    for (const MeshBuilder* m : {&b, &cone, &ball})
        for (std::size_t i = 0; i < m->positions().size(); i += 3) {
            Vec3 centroid = (m->positions()[i] + m->positions()[i + 1] + m->positions()[i + 2]) / 3.0f;
            // An outward normal has a positive dot product with the direction from the centre to
            // the face. The cone stands on the origin with height 1, so its centre is at 0.5.
            ASSERT_GT(m->normals()[i].dot(centroid - (m == &cone ? Vec3{0, 0.5f, 0} : Vec3{})), 0.0f);
        }
}

TEST(MeshBuilder, BuildingMakesOneSurfaceWithASharedMaterialAndKeepsTheLists) {
    MeshBuilder b;
    b.box(MeshBuilder::at({}), {1, 1, 1}, RED);
    auto plain = b.build();
    // Building a second time from the same builder shows that the first build did not use up its
    // lists.
    auto glossy = b.build(MeshBuilder::vinyl_material());
    EXPECT_EQ(b.triangle_count(), 12u);
    ASSERT_EQ(plain->surface_count(), 1);
    EXPECT_EQ(plain->surface(0).positions.size(), 36u);
    EXPECT_EQ(plain->surface(0).colors[0], RED);
    EXPECT_EQ(plain->surface(0).material, MeshBuilder::material());
    EXPECT_EQ(glossy->surface(0).material, MeshBuilder::vinyl_material());
    const engine::Material& matte = *MeshBuilder::material();
    const engine::Material& vinyl = *MeshBuilder::vinyl_material();
    EXPECT_TRUE(matte.vertex_color_use_as_albedo && matte.vertex_color_is_srgb);
    EXPECT_FLOAT_EQ(matte.roughness, 1.0f);
    EXPECT_FLOAT_EQ(matte.specular, 0.1f);
    EXPECT_TRUE(vinyl.vertex_color_use_as_albedo && vinyl.vertex_color_is_srgb);
    EXPECT_FLOAT_EQ(vinyl.roughness, 0.45f);
    EXPECT_FLOAT_EQ(vinyl.specular, 0.25f);
    auto node = MeshBuilder::instance(plain, {0, 2, 0});
    EXPECT_EQ(node->mesh(), plain);
    EXPECT_EQ(node->position(), (Vec3{0, 2, 0}));
}

}  // namespace
}  // namespace varendali
