#include "engine/three/shadow_map.h"

#include <gtest/gtest.h>

#include "engine/three/directional_light_3d.h"
#include "engine/three/primitive_meshes.h"
#include "gl_stage.h"

namespace engine {
namespace {

// A lit floor, a box floating over it and a sun from high up, travelling toward -Z.
struct Floor : gl_stage::TopDown {
    DirectionalLight3D* sun;
    MeshInstance3D* box;
    Floor() {
        view.environment().ambient_color = {1, 1, 1, 1};
        view.environment().ambient_energy = 0.1f;
        view.add<MeshInstance3D>(PrimitiveMeshes::plane({12, 12}, 0, 0, gl_stage::lit(Color::hex("b0b0b0"))));
        box = &view.add<MeshInstance3D>(PrimitiveMeshes::box({0.6f, 0.6f, 0.6f}, gl_stage::lit(Color::hex("b0b0b0"))));
        box->set_position({0, 1.5f, 0});
        sun = &view.add<DirectionalLight3D>();
        sun->set_rotation_degrees({-60, 0, 0});
        sun->set_shadow_enabled(true);
    }
    // Brightness under the box's shadow, and on open ground at the same depth.
    std::pair<float, float> shade() {
        EXPECT_TRUE(view.render());
        const Image img = view.read_back();
        return {at(img, {0, 0, -0.85f}).r, at(img, {2.5f, 0, -0.85f}).r};
    }
};

TEST(ShadowMap, ABoxShadowsTheFloorAwayFromTheSun) {
    REQUIRE_GL();
    Floor f;
    auto [shadowed, open] = f.shade();
    EXPECT_LT(shadowed, open * 0.5f);
    EXPECT_GT(f.view.last_stats().shadow_draw_calls, 0);
    // The shadow falls where the sun sends it: not beside the box on the sun's side.
    const Image img = f.view.read_back();
    EXPECT_NEAR(f.at(img, {0, 0, 1.2f}).r, open, 0.02f);
}

TEST(ShadowMap, OpacityTakesOnlyThatShareOfTheLightAndOptingOutCastsNone) {
    REQUIRE_GL();
    Floor f;
    f.sun->set_shadow_opacity(0);
    auto [none, open] = f.shade();
    EXPECT_NEAR(none, open, 0.02f);
    f.sun->set_shadow_opacity(0.5f);
    auto [half, open2] = f.shade();
    EXPECT_LT(half, open2 - 0.05f);
    f.sun->set_shadow_opacity(1);
    auto [full, open3] = f.shade();
    EXPECT_LT(full, half - 0.05f);
    f.box->set_cast_shadows(false);
    auto [cast_none, open4] = f.shade();
    EXPECT_NEAR(cast_none, open4, 0.02f);
}

TEST(ShadowMap, ALightWithoutShadowsDrawsNoShadowPass) {
    REQUIRE_GL();
    Floor f;
    f.sun->set_shadow_enabled(false);
    auto [shadowed, open] = f.shade();
    EXPECT_NEAR(shadowed, open, 0.02f);
    EXPECT_EQ(f.view.last_stats().shadow_draw_calls, 0);
}

TEST(ShadowMap, TheLightsViewPutsTheFocusAtTheMapsCentre) {
    ShadowMap map;
    map.aim(Vec3{0, -1, -1}.normalized(), {3, 0, 4}, 10);
    const Vec3 centre = map.project({3, 0, 4});
    EXPECT_NEAR(centre.x, 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, 0.5f, 0.01f);
    EXPECT_NEAR(centre.z, 0.5f, 0.01f);
    // Nearer the light is shallower in the map.
    EXPECT_LT(map.project(Vec3{3, 0, 4} - Vec3{0, -1, -1}.normalized() * 5).z, centre.z);
    // Ten to the side is the map's edge.
    EXPECT_NEAR(map.project({13, 0, 4}).x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace engine
