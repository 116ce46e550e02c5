/*
 * Renders the same small box with different emission and glow settings and compares two pixels:
 * one just beside the box, where spilled light shows, and one in a far corner, where it should
 * not. Each Stage owns its own view, so a pair of stages can differ in a single setting. The tests
 * need a GL context and skip themselves without one.
 */
#include "engine/three/glow_effect.h"

#include <gtest/gtest.h>

#include "engine/render/gl_context.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/primitive_meshes.h"
#include "engine/three/view_3d.h"

namespace engine {
namespace {

// GTEST_SKIP returns from the function it stands in, so this belongs in the test body, before any
// Stage is built. The static keeps the answer, so each place that uses it asks for the context
// once.
#define REQUIRE_GL()                                         \
    do {                                                     \
        static const bool gl = GlContext::ensure_headless(); \
        if (!gl) GTEST_SKIP() << "no OpenGL ES here";        \
    } while (0)

// A small box lit from the front on a black backdrop, shining with `emission`.
struct Stage {
    View3D view{160, 160};
    explicit Stage(float emission, bool glow) {
        view.environment().background = Environment::Background::COLOR;
        view.environment().background_color = {0, 0, 0, 1};
        view.add<Camera3D>().look_at_from_position({0, 0, 4}, {0, 0, 0});
        view.add<DirectionalLight3D>();
        auto m = std::make_shared<Material>();
        m->albedo = Color::hex("c07040");
        m->emission_enabled = true;
        m->emission = {1, 1, 1, 1};
        m->emission_energy = emission;
        view.add<MeshInstance3D>(PrimitiveMeshes::box({0.5f, 0.5f, 0.5f}, m));
        view.glow() = {glow, 0.28f, 0.0f, 1.0f};
    }
    // Red a few pixels right of the box (which spans about 74 to 87), and at a corner.
    std::pair<float, float> halo_and_corner() {
        // An EXPECT is used because ASSERT macros return without a value and cannot stand in a
        // function that returns a pair.
        EXPECT_TRUE(view.render());
        Image img = view.read_back();
        // Column 91 is about four pixels beyond the box's right edge, so without glow it shows
        // plain backdrop.
        return {img.get_pixel(91, 80).r, img.get_pixel(2, 2).r};
    }
};

TEST(GlowEffect, LightAboveTheThresholdSpillsPastItsEdges) {
    REQUIRE_GL();
    // The readings are returned by value, so they outlive the temporary stage.
    auto [plain_halo, plain_corner] = Stage(3.0f, false).halo_and_corner();
    auto [glow_halo, glow_corner] = Stage(3.0f, true).halo_and_corner();
    EXPECT_LT(plain_halo, 0.02f);
    EXPECT_GT(glow_halo, plain_halo + 0.02f);
    // The glow stays near what shines.
    EXPECT_LT(glow_corner, 0.02f);
}

TEST(GlowEffect, LightBelowTheThresholdDoesNotGlowWithoutBloom) {
    REQUIRE_GL();
    // With an emission energy of 0 the box shows only the light it reflects.
    auto [halo, corner] = Stage(0.0f, true).halo_and_corner();
    EXPECT_LT(halo, 0.02f);
    EXPECT_LT(corner, 0.02f);
}

TEST(GlowEffect, TheBackdropNeverGlows) {
    REQUIRE_GL();
    Stage plain(0.0f, false), glowing(0.0f, true);
    // A grey backdrop replaces the black one, since a glow taken from black would not show. Both
    // stages get the same colour before either renders.
    for (Stage* s : {&plain, &glowing}) s->view.environment().background_color = Color::hex("808080");
    auto [plain_halo, plain_corner] = plain.halo_and_corner();
    auto [glow_halo, glow_corner] = glowing.halo_and_corner();
    // The margin of 1.5 / 255 allows a difference of one 8-bit step but not of two.
    EXPECT_NEAR(glow_corner, plain_corner, 1.5f / 255);
    EXPECT_NEAR(glow_halo, plain_halo, 1.5f / 255);
}

TEST(GlowEffect, AMultisampledViewDrawsWithoutItsGlow) {
    REQUIRE_GL();
    Stage s(3.0f, true);
    s.view.set_msaa(4);
    auto [halo, corner] = s.halo_and_corner();
    EXPECT_LT(halo, 0.05f);
    (void)corner;
}

}  // namespace
}  // namespace engine
