#include "engine/three/renderer_3d.h"

#include <gtest/gtest.h>

#include "engine/three/primitive_meshes.h"
#include "gl_stage.h"

namespace engine {
namespace {

// A floor glowing at `energy`, with no lights: what the camera sees of it is the emission alone.
Color glow(float energy, Environment::ToneMapper mapper, float white = 1) {
    gl_stage::TopDown s;
    auto m = gl_stage::lit({0, 0, 0, 1});
    m->emission_enabled = true;
    m->emission = {1, 1, 1, 1};
    m->emission_energy = energy;
    s.view.add<MeshInstance3D>(PrimitiveMeshes::plane({20, 20}, 0, 0, m));
    s.view.environment().tonemap = mapper;
    s.view.environment().tonemap_white = white;
    EXPECT_TRUE(s.view.render());
    return s.view.read_back().get_pixel(64, 64);
}

TEST(Renderer3D, FilmicToneMappingRollsBrightLightOffInsteadOfClipping) {
    REQUIRE_GL();
    EXPECT_GT(glow(3, Environment::ToneMapper::LINEAR).r, 0.99f);
    const float bright = glow(3, Environment::ToneMapper::FILMIC, 8).r;
    const float brighter = glow(6, Environment::ToneMapper::FILMIC, 8).r;
    EXPECT_LT(bright, 0.97f);
    EXPECT_GT(brighter, bright + 0.02f);
    // The white point maps to white.
    EXPECT_GT(glow(8, Environment::ToneMapper::FILMIC, 8).r, 0.98f);
}

TEST(Renderer3D, FogFadesTheFarWorldTowardItsColour) {
    REQUIRE_GL();
    gl_stage::TopDown s;
    s.view.add<MeshInstance3D>(PrimitiveMeshes::plane({20, 20}, 0, 0, gl_stage::unshaded({1, 1, 1, 1})));
    Environment& env = s.view.environment();
    env.fog_color = {0, 0, 1, 1};
    env.fog_density = 0.2f;
    ASSERT_TRUE(s.view.render());
    EXPECT_GT(s.view.read_back().get_pixel(64, 64).r, 0.99f);  // fog is off until enabled
    env.fog_enabled = true;
    ASSERT_TRUE(s.view.render());
    // Ten away at density 0.2: 1 - exp(-2) of the way to blue, in linear light.
    const Color c = s.view.read_back().get_pixel(64, 64);
    EXPECT_NEAR(c.r, std::pow(std::exp(-2.0f), 1 / 2.4f) * 1.055f - 0.055f, 0.03f);
    EXPECT_GT(c.b, 0.99f);
}

}  // namespace
}  // namespace engine
