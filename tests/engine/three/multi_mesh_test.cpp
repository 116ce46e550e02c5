/*
 * Draws several copies of one box through a MultiMeshInstance3D, then checks pixels at known world
 * points and the view's draw statistics. Each placement is relative to the node, so a copy appears
 * at its placement combined with the node's own position.
 */
#include "engine/three/multi_mesh.h"

#include <gtest/gtest.h>

#include "engine/three/multi_mesh_instance_3d.h"
#include "engine/three/primitive_meshes.h"
#include "gl_stage.h"

namespace engine {
namespace {

TEST(MultiMesh, EveryPlacementIsDrawnByOneInstancedDraw) {
    REQUIRE_GL();
    gl_stage::TopDown s;
    auto many = std::make_shared<MultiMesh>(PrimitiveMeshes::box({0.5f, 0.5f, 0.5f}, gl_stage::unshaded({1, 1, 1, 1})));
    for (float x : {-2.0f, 0.0f, 2.0f}) many->add_placement({Basis{}, {x, 0, 0}});
    auto& node = s.view.add<MultiMeshInstance3D>(many);
    // The placements have z = 0, so this puts the copies at z = 1. The dark pixel checked at the
    // origin shows that none stayed behind.
    node.set_position({0, 0, 1});
    ASSERT_TRUE(s.view.render());
    const Image img = s.view.read_back();
    for (float x : {-2.0f, 0.0f, 2.0f}) EXPECT_GT(s.at(img, {x, 0, 1}).r, 0.9f) << x;
    EXPECT_LT(s.at(img, {1, 0, 1}).r, 0.1f);
    EXPECT_LT(s.at(img, {0, 0, 0}).r, 0.1f);
    EXPECT_EQ(s.view.last_stats().instanced_draw_calls, 1);
    EXPECT_EQ(s.view.last_stats().instances, 3);
    // The instanced draw is counted in the total too, so three copies cost one call altogether.
    EXPECT_EQ(s.view.last_stats().draw_calls, 1);
}

TEST(MultiMesh, NewPlacementsShowOnTheNextDrawAndTheBoxCoversEveryCopy) {
    REQUIRE_GL();
    gl_stage::TopDown s;
    auto many = std::make_shared<MultiMesh>(PrimitiveMeshes::box({1, 1, 1}, gl_stage::unshaded({1, 1, 1, 1})));
    many->add_placement({Basis{}, {-2, 0, 0}});
    s.view.add<MultiMeshInstance3D>(many);
    ASSERT_TRUE(s.view.render());
    EXPECT_LT(s.at(s.view.read_back(), {2, 0, 0}).r, 0.1f);
    // The node has already been drawn once, so this change has to reach a mesh in use.
    many->set_placements({{Basis{}, {-2, 0, 0}}, {Basis::from_scale({2, 2, 2}), {2, 0, 0}}});
    ASSERT_TRUE(s.view.render());
    // 2.8 is inside the second box only at its doubled size, which spans x 1 to 3; unscaled it
    // would end at 2.5.
    EXPECT_GT(s.at(s.view.read_back(), {2.8f, 0, 0}).r, 0.9f);
    const Aabb box = many->aabb();
    EXPECT_FLOAT_EQ(box.position.x, -2.5f);
    EXPECT_FLOAT_EQ(box.end().x, 3);
}

TEST(MultiMesh, AnEmptyOneDrawsNothing) {
    REQUIRE_GL();
    gl_stage::TopDown s;
    s.view.add<MultiMeshInstance3D>(std::make_shared<MultiMesh>(PrimitiveMeshes::box({1, 1, 1})));
    ASSERT_TRUE(s.view.render());
    EXPECT_EQ(s.view.last_stats().draw_calls, 0);
}

}  // namespace
}  // namespace engine
