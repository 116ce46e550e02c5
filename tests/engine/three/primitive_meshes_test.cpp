/*
 * Generates each primitive shape and checks its triangles and bounding box directly from the mesh
 * data, without rendering. Closed shapes go through expect_outward, which relies on their being
 * convex and centred on the origin; the flat plane gets a test of its own.
 */
#include "engine/three/primitive_meshes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every triangle of a convex shape around the origin faces outwards, its
// vertices running clockwise seen from outside: (c - a) x (b - a) points away.
void expect_outward(const Mesh& mesh, const char* what) {
    const MeshSurface& s = mesh.surface(0);
    ASSERT_FALSE(s.indices.empty()) << what;
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
        Vec3 a = s.positions[s.indices[t]], b = s.positions[s.indices[t + 1]], c = s.positions[s.indices[t + 2]];
        Vec3 face = (c - a).cross(b - a);
        Vec3 centre = (a + b + c) / 3.0f;
        // The comparison is strict, so a triangle without area fails as well, for example one
        // collapsed at a sphere's pole or a cone's tip.
        ASSERT_GT(face.dot(centre), 0.0f) << what << " triangle " << t / 3;
        // The stored normal must agree with the winding, or a visible face would be lit from the
        // wrong side.
        ASSERT_GT(face.dot(s.normals[s.indices[t]]), 0.0f) << what << " triangle " << t / 3;
    }
}

TEST(PrimitiveMeshes, EveryShapeFacesOutwards) {
    expect_outward(*PrimitiveMeshes::box({1, 2, 3}), "box");
    expect_outward(*PrimitiveMeshes::sphere(0.5f, 12, 6), "sphere");
    expect_outward(*PrimitiveMeshes::capsule(0.42f, 1.7f, 12, 4), "capsule");
    expect_outward(*PrimitiveMeshes::cylinder(0.5f, 0.7f, 1.0f, 10), "cylinder");
    // A top radius of 0 closes the cylinder to a point.
    expect_outward(*PrimitiveMeshes::cylinder(0.0f, 0.7f, 1.0f, 10), "cone");
}

TEST(PrimitiveMeshes, ShapesHaveTheirSizeAroundTheOrigin) {
    struct Case {
        std::shared_ptr<Mesh> mesh;
        Vec3 size;
    };
    // The capsule's height of 1.7 includes its round ends, and its width is twice the radius,
    // 0.84. The plane has no thickness, so its height is 0.
    const Case cases[] = {
        {PrimitiveMeshes::box({1, 2, 3}), {1, 2, 3}},
        {PrimitiveMeshes::sphere(0.5f), {1, 1, 1}},
        {PrimitiveMeshes::capsule(0.42f, 1.7f), {0.84f, 1.7f, 0.84f}},
        {PrimitiveMeshes::cylinder(3.4f, 3.4f, 0.4f, 64), {6.8f, 0.4f, 6.8f}},
        {PrimitiveMeshes::plane({4, 2}, 3, 1), {4, 0, 2}},
    };
    for (const Case& c : cases) {
        const Aabb& box = c.mesh->aabb();
        EXPECT_NEAR(box.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(box.size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(box.size.z, c.size.z, 1e-3f);
        EXPECT_NEAR(box.center().y, 0.0f, 1e-4f);
    }
}

TEST(PrimitiveMeshes, ASubdividedPlaneFacesUpWithACellGrid) {
    // The last two arguments count the cuts, not the cells: 3 cuts make 4 columns and 1 cut makes
    // 2 rows, so 8 cells and 16 triangles.
    auto plane = PrimitiveMeshes::plane({4, 2}, 3, 1);
    // 4 x 2 cells, two triangles each, all facing +Y.
    EXPECT_EQ(plane->triangle_count(), 16u);
    const MeshSurface& s = plane->surface(0);
    for (std::size_t t = 0; t < s.indices.size(); t += 3) {
        Vec3 a = s.positions[s.indices[t]], b = s.positions[s.indices[t + 1]], c = s.positions[s.indices[t + 2]];
        // Only the direction of the winding is tested. The plane passes through the origin, so the
        // test against each triangle's centre would give 0 here.
        EXPECT_GT((c - a).cross(b - a).y, 0.0f);
    }
}

}  // namespace
}  // namespace engine
