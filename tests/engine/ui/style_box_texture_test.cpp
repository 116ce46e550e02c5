/*
 * Tests the nine-slice box in two ways: through recorded commands, which show how the picture is
 * cut and placed, and through pixels read back from a GL render target, which show how the slices
 * join. Both use the same small framed picture, whose red border and white middle make a misplaced
 * slice visible as a wrong colour. The pixel tests follow a fixed order: bind the target, clear,
 * begin the canvas, draw, end it, then read. A final test renders a flat box in the same manner.
 */
#include "engine/ui/style_box_texture.h"

#include <gtest/gtest.h>

#include "../render/gl_test_context.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/recording_canvas.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/ui/style_box_flat.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::Image;
using engine::Rect2;
using engine::StyleBox;
using engine::StyleBoxTexture;
using engine::Vec2;

// A 12 x 12 picture: a 3-texel red frame round a white middle.
std::shared_ptr<engine::Texture> framed(bool atlased) {
    Image image(12, 12, Color{1, 1, 1, 1});
    // Texels 0 to 2 and 9 to 11 on either axis turn red, which leaves a 6 x 6 white middle and
    // matches the texture margin of 3 used below.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (x < 3 || y < 3 || x >= 9 || y >= 9) image.set_pixel(x, y, Color{1, 0, 0, 1});
    auto texture = engine::Texture::from_image(std::move(image));
    texture->set_atlased(atlased);
    return texture;
}

TEST(StyleBoxTextureTest, ItDrawsNineSlicesWithUnscaledCorners) {
    StyleBoxTexture box(framed(false));
    box.set_texture_margin_all(3);
    box.set_modulate(Color{1, 1, 1, 0.8f});
    engine::RecordingCanvas canvas;
    box.draw(canvas, {{10, 10}, {100, 40}});
    auto pieces = canvas.of_kind(CanvasCommand::Kind::TEXTURE_RECT);
    // The pieces are expected row by row, so index 0 is the top left corner and index 4 the
    // middle.
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0]->rect, (Rect2{{10, 10}, {3, 3}}));
    EXPECT_EQ(pieces[0]->source, (Rect2{{0, 0}, {3, 3}}));
    // The middle takes what the corners leave: it starts at 10 + 3 = 13 and measures 100 - 6 = 94
    // by 40 - 6 = 34.
    EXPECT_EQ(pieces[4]->rect, (Rect2{{13, 13}, {94, 34}}));
    for (const CanvasCommand* piece : pieces) EXPECT_EQ(piece->color, (Color{1, 1, 1, 0.8f}));
    EXPECT_EQ(box.content_margin(StyleBox::SIDE_LEFT), 3) << "content margins default to the slices";
    box.set_draw_center(false);
    engine::RecordingCanvas hollow;
    box.draw(hollow, {{0, 0}, {50, 50}});
    EXPECT_EQ(hollow.of_kind(CanvasCommand::Kind::TEXTURE_RECT).size(), 8u);
}

// Read back from the GL canvas: the frame stays 3 pixels wide at any size,
// the middle is stretched without seams, and drawing from the glyph atlas
// gives the same pixels as drawing from the picture's own texture.
TEST(StyleBoxTextureTest, OnScreenTheFrameKeepsItsWidthAndTheMiddleHasNoSeams) {
    REQUIRE_GL();
    for (bool atlased : {false, true}) {
        auto target = engine::RenderTarget::create(64, 48);
        ASSERT_TRUE(target);
        target->bind();
        // Opaque black behind the box makes a gap between slices show as a drop in the green
        // channel.
        engine::GlCanvas::clear({0, 0, 0, 1});
        engine::GlCanvas canvas;
        canvas.begin(64, 48, true);
        StyleBoxTexture box(framed(atlased));
        box.set_texture_margin_all(3);
        box.draw(canvas, {{4, 4}, {56, 40}});
        ASSERT_TRUE(canvas.end());
        Image pixels = target->read_pixels();
        // The box covers x 4 to 59 and y 4 to 43, so x = 2 must still hold the clear colour, while
        // (59, 43) below is its last pixel.
        EXPECT_EQ(pixels.get_pixel(2, 20).to_rgba32(), 0x000000ffu) << "outside, atlased " << atlased;
        EXPECT_EQ(pixels.get_pixel(4, 20).to_rgba32(), 0xff0000ffu) << atlased;
        EXPECT_EQ(pixels.get_pixel(6, 20).to_rgba32(), 0xff0000ffu) << atlased;
        EXPECT_EQ(pixels.get_pixel(59, 43).to_rgba32(), 0xff0000ffu) << atlased;
        // The frame takes x 4 to 6 and 57 to 59. The check for pure white keeps to 14 to 49, away
        // from columns where stretching may blend red into white.
        for (int x = 14; x < 50; ++x)
            EXPECT_EQ(pixels.get_pixel(x, 24).to_rgba32(), 0xffffffffu) << x << " " << atlased;
        // A seam would show as a dip (a gap to the black behind) or a step
        // back: from the frame inward the row only ever gets lighter.
        for (int x = 5; x < 32; ++x)
            EXPECT_GE(pixels.get_pixel(x, 24).g, pixels.get_pixel(x - 1, 24).g) << x << " " << atlased;
        // Green is 0 in the red frame and 1 in the white middle, so past the centre it may only
        // fall.
        for (int x = 32; x < 60; ++x)
            EXPECT_LE(pixels.get_pixel(x, 24).g, pixels.get_pixel(x - 1, 24).g) << x << " " << atlased;
        // The same check down the column x = 32, from the top frame to the middle, covers the
        // horizontal joins.
        for (int y = 5; y < 24; ++y)
            EXPECT_GE(pixels.get_pixel(32, y).g, pixels.get_pixel(32, y - 1).g) << y << " " << atlased;
    }
}

TEST(StyleBoxFlatRender, ARoundedBoxFillsItsMiddleAndLeavesItsCornersClear) {
    REQUIRE_GL();
    auto target = engine::RenderTarget::create(64, 64);
    ASSERT_TRUE(target);
    target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    engine::GlCanvas canvas;
    canvas.begin(64, 64, true);
    engine::StyleBoxFlat box;
    box.set_bg_color(Color{0, 0, 1, 1});
    box.set_border_width_all(2);
    box.set_border_color(Color{0, 1, 0, 1});
    box.set_corner_radius_all(12);
    box.draw(canvas, {{4, 4}, {56, 56}});
    ASSERT_TRUE(canvas.end());
    Image pixels = target->read_pixels();
    EXPECT_EQ(pixels.get_pixel(32, 32).to_rgba32(), 0x0000ffffu);
    // Rows 4 and 5 hold the top border. The check allows a little less than full green, since
    // antialiasing may mix in some of the neighbouring colour.
    EXPECT_GT(pixels.get_pixel(32, 5).g, 0.9f) << "the border";
    // The corner arc has its centre at (16, 16) and radius 12. The middle of this pixel, (5.5,
    // 5.5), lies about 14.8 away and so outside the shape.
    EXPECT_EQ(pixels.get_pixel(5, 5).to_rgba32(), 0x000000ffu) << "the rounded corner is clear";
}

}  // namespace
