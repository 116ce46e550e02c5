/*
 * Builds small node trees around a single triangle and checks what ModelQuery gathers from them:
 * vertices and bounds in the space of the root passed in, the list of meshes, and private copies
 * of materials. The triangle has unequal sides, so a wrong turn or a swapped axis shows up in the
 * numbers.
 */
#include "engine/three/model_query.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/three/animation_player.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/node_3d.h"

namespace engine {
namespace {

// One triangle with corners at (0,0,0), (1,0,0) and (0,0,2).
std::shared_ptr<Mesh> triangle(std::shared_ptr<Material> material = nullptr) {
    MeshSurface s;
    s.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 2}};
    s.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    s.material = std::move(material);
    auto mesh = std::make_shared<Mesh>();
    mesh->add_surface(std::move(s));
    return mesh;
}

void expect_near(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// root -> pivot (moved by (5, 1, 0), turned a quarter about Y) -> a node that
// is not 3D -> mesh (moved by (0, 0, 1)). The root's own placement must not count.
struct Model {
    // The root owns the whole tree, so the raw mesh pointer is good for as long as the Model
    // lives.
    Node3D root{"Root"};
    MeshInstance3D* mesh;
    Model() {
        // A large offset, so that counting the root's own placement by mistake would miss every
        // expected value by 100.
        root.set_position({100, 100, 100});
        auto& pivot = root.add<Node3D>("Pivot");
        pivot.set_position({5, 1, 0});
        pivot.set_rotation_degrees({0, 90, 0});
        // The player has no placement of its own, but the pivot's must still reach the mesh below
        // it.
        auto& player = pivot.add<AnimationPlayer>();
        mesh = &player.add<MeshInstance3D>(triangle());
        mesh->set_position({0, 0, 1});
    }
};

TEST(ModelQuery, VerticesArePlacedByEveryNodeUpToTheRoot) {
    Model model;
    const std::vector<Vec3> v = ModelQuery::vertices(model.root);
    ASSERT_EQ(v.size(), 3u);
    // A quarter turn about Y sends +Z to +X and +X to -Z.
    expect_near(v[0], {6, 1, 0});
    // Corner (1, 0, 0) moves to (1, 0, 1), turns to (1, 0, -1), and the pivot's (5, 1, 0) brings
    // it to (6, 1, -1).
    expect_near(v[1], {6, 1, -1});
    expect_near(v[2], {8, 1, 0});
}

TEST(ModelQuery, BoundsHoldEveryMeshInModelSpace) {
    Model model;
    auto& second = model.root.add<MeshInstance3D>(triangle());
    second.set_scale({2, 2, 2});
    const Aabb box = ModelQuery::bounds(model.root);
    ASSERT_TRUE(box.valid);
    expect_near(box.position, {0, 0, -1});
    // The first triangle covers x 6 to 8 and z -1 to 0 at height 1; the doubled one covers x 0 to
    // 2 and z 0 to 4 at height 0. The box joins the two.
    expect_near(box.end(), {8, 1, 4});
    EXPECT_EQ(ModelQuery::meshes(model.root).size(), 2u);
}

TEST(ModelQuery, AModelWithoutMeshesHasNoBounds) {
    Node3D root;
    root.add<Node3D>();
    EXPECT_FALSE(ModelQuery::bounds(root).valid);
    EXPECT_TRUE(ModelQuery::vertices(root).empty());
}

TEST(ModelQuery, OwnMaterialsLeaveOtherInstancesAlone) {
    auto shared_material = std::make_shared<Material>();
    shared_material->roughness = 0.3f;
    auto mesh = triangle(shared_material);
    MeshInstance3D a(mesh), b(mesh);
    // Both instances start with the same mesh and material, so the change must be made on copies
    // that only a then uses.
    ModelQuery::own_materials(a, [](Material& m) { m.roughness = 0.95f; });
    EXPECT_NE(a.mesh(), b.mesh());
    EXPECT_FLOAT_EQ(a.mesh()->surface(0).material->roughness, 0.95f);
    EXPECT_FLOAT_EQ(b.mesh()->surface(0).material->roughness, 0.3f);
    EXPECT_FLOAT_EQ(shared_material->roughness, 0.3f);
    // The copied mesh keeps its geometry.
    EXPECT_EQ(a.mesh()->surface(0).positions.size(), 3u);
}

}  // namespace
}  // namespace engine
