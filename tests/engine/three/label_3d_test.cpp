/*
 * Checks Label3D in two ways: by counting the label's green pixels in a rendered picture with a
 * wall in front of it, and by reading its world size without rendering at all.
 */
#include "engine/three/label_3d.h"

#include <gtest/gtest.h>

#include "engine/three/primitive_meshes.h"
#include "gl_stage.h"

namespace engine {
namespace {

// A red wall between the camera and a large label; how much of the label shows through it.
int label_pixels(bool no_depth_test) {
    // The camera is 10 up with a 40 degree view. At the wall's top, height 3.1, the picture
    // reaches 6.9 * tan(20°), about 2.5, to each side. The wall reaches 3, so it hides everything
    // below it, and being pure red it adds no green to the count.
    gl_stage::TopDown s;
    auto& wall = s.view.add<MeshInstance3D>(PrimitiveMeshes::box({6, 0.2f, 6}, gl_stage::unshaded({1, 0, 0, 1})));
    wall.set_position({0, 3, 0});
    auto& label = s.view.add<Label3D>("MM");
    label.set_font_size(64);
    label.set_outline_size(8);
    label.set_pixel_size(0.02f);
    label.set_modulate({0, 1, 0, 1});
    label.set_no_depth_test(no_depth_test);
    EXPECT_TRUE(s.view.render());
    const Image img = s.view.read_back();
    int green = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.get_pixel(x, y).g > 0.8f) ++green;
    return green;
}

TEST(Label3D, WithoutTheDepthTestItShowsOverWhatStandsBeforeIt) {
    REQUIRE_GL();
    EXPECT_GT(label_pixels(true), 100);
    EXPECT_EQ(label_pixels(false), 0);
}

TEST(Label3D, ItsWorldSizeFollowsTheTextAndThePixelSize) {
    Label3D label("!");
    label.set_font_size(96);
    label.set_outline_size(16);
    label.set_pixel_size(0.012f);
    const Vec2 one = label.world_size();
    // 96 * 0.012 is 1.152 world units.
    EXPECT_GT(one.y, 96 * 0.012f);
    label.set_text("!!!");
    EXPECT_GT(label.world_size().x, one.x * 1.5f);
    EXPECT_FLOAT_EQ(label.world_size().y, one.y);
    label.set_text("");
    // Empty text has no width, even with an outline set.
    EXPECT_EQ(label.world_size().x, 0);
}

}  // namespace
}  // namespace engine
