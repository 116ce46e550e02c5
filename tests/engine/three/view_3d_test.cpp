/*
 * Renders small scenes off screen and judges them by the pixels read back: coverage, culling,
 * shading, multisampling and skinning. Stage holds the view, camera and sun that the pixel tests
 * share, and its transparent background lets the alpha channel tell drawn pixels from empty ones.
 * Two further tests put a view into a scene tree and count frame_drawn signals to check when it
 * renders. Tests that need GL are skipped where no context can be made.
 */
#include "engine/three/view_3d.h"

#include <gtest/gtest.h>

#include "engine/render/gl_context.h"
#include "engine/render/texture.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/gltf_loader.h"
#include "engine/three/imported_scene.h"
#include "engine/three/material.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/primitive_meshes.h"
#include "engine/ui/control.h"
#include "support/temp_dir.h"
#include "support/test_gltf.h"
#include "support/tree_fixture.h"

namespace engine {
namespace {

// The process keeps one GL context for its whole life (see GlContext).
#define REQUIRE_GL()                                         \
    do {                                                     \
        static const bool gl = GlContext::ensure_headless(); \
        if (!gl) GTEST_SKIP() << "no OpenGL ES here";        \
    } while (0)

// Without shading the sun has no say, so a pixel read back can be compared with the albedo
// directly.
std::shared_ptr<Material> flat(Color c) {
    auto m = std::make_shared<Material>();
    m->albedo = c;
    m->shading = Material::Shading::UNSHADED;
    return m;
}

// A 200 x 320 view looking at the origin from +Z, transparent behind.
struct Stage {
    View3D view{200, 320};
    // Points at a camera node added to the view, so it is usable only while the view keeps that
    // node.
    Camera3D* camera;
    Stage() {
        view.set_transparent_background(true);
        camera = &view.add<Camera3D>();
        camera->set_fov(36);
        camera->look_at_from_position({0, 0, 4}, {0, 0, 0});
        auto& sun = view.add<DirectionalLight3D>();
        sun.set_rotation_degrees({-40, -30, 0});
    }
    MeshInstance3D& add(std::shared_ptr<Mesh> mesh, Vec3 at = {}) {
        auto& mi = view.add<MeshInstance3D>(std::move(mesh));
        mi.set_position(at);
        return mi;
    }
    // The rectangle a box of `size` at `at` covers, from the camera's projection of its corners.
    Rect2 projected(Vec3 at, Vec3 size) const {
        // The bounds start inside out, so the first corner replaces both of them.
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the signs of x, y and z. For example i = 5 gives +x, -y,
            // +z, and 0 to 7 visit each corner once.
            Vec3 c = at + Vec3{i & 4 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 1 ? 0.5f : -0.5f} * size;
            Vec2 p = camera->unproject_position(c, view.size());
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo, hi - lo};
    }
};

// Compares edges rather than sizes, so an error in position cannot be made up for by one in width
// or height.
void expect_rect_near(Rect2 got, Rect2 want, float tolerance) {
    EXPECT_NEAR(got.position.x, want.position.x, tolerance);
    EXPECT_NEAR(got.position.y, want.position.y, tolerance);
    EXPECT_NEAR(got.end().x, want.end().x, tolerance);
    EXPECT_NEAR(got.end().y, want.end().y, tolerance);
}

TEST(View3D, TheReadBackCoversTheDrawnShapeAndNothingElse) {
    REQUIRE_GL();
    Stage s;
    // Before the first render there is nothing to read, and the image is empty.
    EXPECT_TRUE(s.view.read_back().empty());
    Vec3 size{0.8f, 1.2f, 0.6f}, at{0.3f, 0.4f, 0};
    s.add(PrimitiveMeshes::box(size, flat(Color::hex("e9b48a"))), at);
    ASSERT_TRUE(s.view.render());
    Image img = s.view.read_back();
    ASSERT_EQ(img.width(), 200);
    ASSERT_EQ(img.height(), 320);
    Rect2 used = img.used_rect();
    // Rasterised edges land on whole pixels while the projection gives fractions, hence the slack
    // of two pixels.
    expect_rect_near(used, s.projected(at, size), 2.0f);
    // Unshaded colour comes out exactly, opaque; the corners stay clear.
    Vec2 c = used.center();
    Color mid = img.get_pixel(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_NEAR(mid.r, Color::hex("e9b48a").r, 2.0f / 255);
    EXPECT_NEAR(mid.a, 1.0f, 1e-6f);
    // Alpha 0 here depends on the transparent background that Stage turns on.
    EXPECT_EQ(img.get_pixel(0, 0).a, 0.0f);
}

TEST(View3D, BackFacesAreCulledSoAPlaneShowsFromItsFrontOnly) {
    REQUIRE_GL();
    Stage s;
    auto& plane = s.add(PrimitiveMeshes::plane({1, 1}, 0, 0, flat({1, 0, 0, 1})));
    plane.set_rotation_degrees({90, 0, 0});  // its +Y face turned towards the camera
    ASSERT_TRUE(s.view.render());
    EXPECT_FALSE(s.view.read_back().used_rect().empty());
    // Half a turn from the first pose, the same plane shows the camera its back and leaves no
    // pixel.
    plane.set_rotation_degrees({-90, 0, 0});
    ASSERT_TRUE(s.view.render());
    EXPECT_TRUE(s.view.read_back().used_rect().empty());
}

TEST(View3D, LightingShadesFacesByTheirTurnTowardsTheLight) {
    REQUIRE_GL();
    Stage s;
    auto lit = std::make_shared<Material>();
    lit->albedo = Color::hex("808080");
    s.add(PrimitiveMeshes::sphere(0.8f, 24, 12, lit));
    ASSERT_TRUE(s.view.render());
    Image img = s.view.read_back();
    // The light travels right, down and away: the upper left faces it.
    Color upper_left = img.get_pixel(70, 120), lower_right = img.get_pixel(130, 200);
    // Both samples lie on the sphere, on opposite sides of the image centre (100, 160), so they
    // differ in how far the surface turns to the light and not in material.
    EXPECT_GT(upper_left.r, lower_right.r + 0.1f);
}

TEST(View3D, RendersEveryFrameInTheTreeOrOnceWhenAsked) {
    REQUIRE_GL();
    testing_support::TreeFixture t;
    auto& view = t.root().add<View3D>(64, 64);
    view.add<Camera3D>().set_position({0, 0, 3});
    view.add<MeshInstance3D>(PrimitiveMeshes::box({1, 1, 1}, flat({0, 1, 0, 1})));
    int drawn = 0;
    view.frame_drawn().connect([&] { ++drawn; });
    // Three steps of a sixtieth of a second make three frames, and the default mode draws on each.
    t.advance(3 / 60.0);
    EXPECT_EQ(drawn, 3);
    EXPECT_EQ(view.frames_drawn(), 3);
    view.set_update_mode(View3D::UpdateMode::ONCE);
    t.advance(3 / 60.0);
    // Three more frames pass but only one is drawn: 3 + 1 = 4.
    EXPECT_EQ(drawn, 4);
    ASSERT_TRUE(view.texture());
    EXPECT_EQ(view.texture()->width(), 64);
}

TEST(View3D, AViewUnderAHiddenControlWaitsUntilItIsSeen) {
    REQUIRE_GL();
    testing_support::TreeFixture t;
    auto& screen = t.root().add<Control>("Screen");
    auto& view = screen.add<View3D>(64, 64);
    view.add<Camera3D>().set_position({0, 0, 3});
    int drawn = 0;
    view.frame_drawn().connect([&] { ++drawn; });
    // Hidden before the first frame, so the count starts from a view that has never drawn.
    screen.hide();
    t.advance(3 / 60.0);
    EXPECT_EQ(drawn, 0) << "nobody sees it";
    view.set_update_mode(View3D::UpdateMode::ONCE);
    t.advance(2 / 60.0);
    EXPECT_EQ(drawn, 0) << "a render asked once waits too";
    screen.show();
    t.advance(2 / 60.0);
    // Two frames pass after showing, yet the count is 1: the pending ONCE request is used up by
    // the first.
    EXPECT_EQ(drawn, 1) << "and happens once it is seen";
}

TEST(View3D, MultisamplingSmoothsEdgesWithoutMovingThem) {
    REQUIRE_GL();
    Stage plain, smooth;
    smooth.view.set_msaa(4);
    // Both stages draw the same mesh, so the sample count is the only difference between the two
    // images.
    auto mesh = PrimitiveMeshes::sphere(0.9f, 32, 16, flat({1, 1, 1, 1}));
    plain.add(mesh);
    smooth.add(mesh);
    ASSERT_TRUE(plain.view.render());
    ASSERT_TRUE(smooth.view.render());
    Image a = plain.view.read_back(), b = smooth.view.read_back();
    expect_rect_near(b.used_rect(), a.used_rect(), 1.0f);
    // Only the multisampled edge has partly covered pixels.
    auto partial = [](const Image& img) {
        int n = 0;
        // Pixels are four bytes with alpha last, so the walk starts at byte 3 and steps by 4.
        // Values strictly between 0 and 255 are partly covered.
        for (std::size_t i = 3; i < img.data().size(); i += 4) n += img.data()[i] > 0 && img.data()[i] < 255;
        return n;
    };
    // With one sample a pixel is either covered or not, so on a clear background an opaque shape
    // leaves alpha at 0 or 255.
    EXPECT_EQ(partial(a), 0);
    EXPECT_GT(partial(b), 20);
}

TEST(View3D, ASkinnedModelIsDrawnWhereItsBonesPutIt) {
    REQUIRE_GL();
    testing_support::TempDir dir;
    ASSERT_TRUE(testing_support::TestGltf::write(dir.file("m.glb"), true));
    auto scene = GltfLoader::load(dir.file("m.glb"));
    ASSERT_TRUE(scene);
    Stage s;
    // Raises the camera and its target together, which keeps the view level and centres it on
    // height 1.5.
    s.camera->look_at_from_position({0, 1.5f, 4}, {0, 1.5f, 0});
    auto model = scene->instantiate();
    auto& placed = static_cast<Node3D&>(s.view.add_child(std::move(model)));
    ASSERT_TRUE(s.view.render());
    // The rest pose is measured before any animation plays, as the reference for the bent one.
    Rect2 rest = s.view.read_back().used_rect();
    ASSERT_FALSE(rest.empty());
    auto* player = placed.get_node_as<AnimationPlayer>("AnimationPlayer");
    player->play("Armature|Bend");
    // No frames are advanced in this test, so the jump to one second must take effect without the
    // clock moving.
    player->seek(1.0, true);
    ASSERT_TRUE(s.view.render());
    Image img = s.view.read_back();
    Rect2 bent = img.used_rect();
    // The whole model rises, and the spine's corner swings from the upper
    // right to the left, leaving a triangle with its upper right corner clear.
    EXPECT_NEAR(bent.position.x, rest.position.x, 1.0f);
    // Image y grows downwards, so a model that rises has a smaller y.
    EXPECT_LT(bent.position.y, rest.position.y - 5);
    // The samples sit three pixels inside the bounds, clear of the outline itself.
    int top = static_cast<int>(bent.position.y) + 3;
    EXPECT_EQ(img.get_pixel(static_cast<int>(bent.end().x) - 3, top).a, 0.0f);
    EXPECT_EQ(img.get_pixel(static_cast<int>(bent.position.x) + 3, top).a, 1.0f);
}

}  // namespace
}  // namespace engine
