// Smoke tests of the GL canvas: draw into an off-screen target, read back.

#include "engine/render/gl_canvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "gl_test_context.h"

using engine::Color;
using engine::GlCanvas;
using engine::Image;
using engine::Rect2;
using engine::RenderTarget;
using engine::Vec2;

namespace {

// Opens a frame on a 64 by 64 off-screen target before a test body runs. The canvas member is
// constructed before SetUp() asks for a GL context, so constructing a GlCanvas must not depend on
// one.
struct GlCanvasTest : ::testing::Test {
    std::unique_ptr<RenderTarget> target;
    GlCanvas canvas;

    void SetUp() override {
        // The skip returns from SetUp() and the test body is not run, so target may stay null
        // here.
        REQUIRE_GL();
        target = RenderTarget::create(64, 64);
        ASSERT_TRUE(target);
        // Clearing acts on whichever target is bound, so bind comes before clear, and clear before
        // the frame begins.
        target->bind();
        GlCanvas::clear({0, 0, 0, 1});
        canvas.begin(64, 64, true);
    }
    // Ends the frame before reading, since batched draws have to reach the target first. A test
    // that wants to draw again must call begin() once more.
    Image finish() {
        EXPECT_TRUE(canvas.end());
        return target->read_pixels();
    }
};

}  // namespace

TEST_F(GlCanvasTest, ARectLandsOnItsPixelsWithTheTopRowFirst) {
    canvas.draw_rect({{8, 4}, {16, 8}}, {1, 0, 0, 1});
    Image img = finish();
    // The rect covers x 8 to 23 and y 4 to 11, so (23, 11) is its last pixel, while x = 24 and y =
    // 12 lie just outside. Red is the top byte of the value and alpha the lowest.
    EXPECT_EQ(img.get_pixel(8, 4).to_rgba32(), 0xff0000ffu);
    EXPECT_EQ(img.get_pixel(23, 11).to_rgba32(), 0xff0000ffu);
    EXPECT_EQ(img.get_pixel(24, 11).to_rgba32(), 0x000000ffu);
    EXPECT_EQ(img.get_pixel(8, 12).to_rgba32(), 0x000000ffu);
}

TEST_F(GlCanvasTest, CircleEdgesBlendOverAboutOnePixel) {
    canvas.draw_circle({32, 32}, 20, {1, 1, 1, 1});
    Image img = finish();
    EXPECT_GT(img.get_pixel(32, 32).r, 0.99f);
    // The circle's top is at y = 12, so this pixel is clear of the soft edge.
    EXPECT_LT(img.get_pixel(32, 9).r, 0.01f);
    // The pixel straddling the edge at x = 52 is partly covered.
    float edge = img.get_pixel(51, 32).r + img.get_pixel(52, 32).r;
    // The sum is near 1 when the edge falls between the two pixels; an edge a pixel or more away
    // would push it towards 0 or 2.
    EXPECT_GT(edge, 0.3f);
    EXPECT_LT(edge, 1.7f);
}

TEST_F(GlCanvasTest, ClipAndModulateApplyToWhatFollows) {
    canvas.push_clip({{0, 0}, {32, 64}});
    canvas.push_modulate({1, 1, 1, 0.5f});
    canvas.draw_rect({{0, 0}, {64, 64}}, {0, 1, 0, 1});
    canvas.pop_modulate();
    canvas.pop_clip();
    Image img = finish();
    // Green at half alpha over the black background gives 0.5. The pixel at x = 40 lies beyond the
    // clip, which ends at 32.
    EXPECT_NEAR(img.get_pixel(10, 10).g, 0.5f, 0.01f);
    EXPECT_EQ(img.get_pixel(40, 10).g, 0.0f);
}

TEST_F(GlCanvasTest, AModulateAboveOneBrightensShapesAndTextures) {
    auto tex = engine::Texture::from_image(Image(4, 4, {0.5f, 0.4f, 0.2f, 1}));
    // The factors exceed 1 but the products do not: 0.5 * 1.15 = 0.575, 0.4 * 1.5 = 0.6 and 0.2 *
    // 2 = 0.4. Clamping the modulate to 1 before multiplying would leave the colours as they were.
    canvas.push_modulate({1.15f, 1.5f, 2.0f, 1});
    canvas.draw_rect({{0, 0}, {32, 32}}, {0.5f, 0.4f, 0.2f, 1});
    canvas.draw_texture_rect(tex, {{32, 0}, {32, 32}});
    canvas.pop_modulate();
    Image img = finish();
    // x = 10 samples the plain rect and x = 42 the textured one; both have to brighten alike.
    for (int x : {10, 42}) {
        Color c = img.get_pixel(x, 10);
        EXPECT_NEAR(c.r, 0.575f, 0.01f) << x;
        EXPECT_NEAR(c.g, 0.6f, 0.01f) << x;
        EXPECT_NEAR(c.b, 0.4f, 0.01f) << x;
    }
}

TEST_F(GlCanvasTest, ShapesAndTextShareOneDrawCallAndTexturesAddOne) {
    auto font = engine::Font::default_font();
    ASSERT_TRUE(font);
    auto tex = engine::Texture::from_image(Image(4, 4, {0, 0, 1, 1}));
    canvas.draw_rect({{0, 0}, {10, 10}}, {1, 0, 0, 1});
    canvas.draw_text(font, 14, {2, 40}, "Ag", {{1, 1, 1, 1}, 2, {0, 0, 0, 1}, {0, 0, 0, 0.5f}, {1, 1}});
    canvas.draw_circle({50, 50}, 5, {0, 1, 0, 1});
    canvas.draw_texture_rect(tex, {{40, 0}, {20, 20}});
    Image img = finish();
    // The rect, the text and the circle make one call, and the texture makes the other.
    EXPECT_EQ(canvas.last_stats().draw_calls, 2);
    EXPECT_EQ(img.get_pixel(50, 10).to_rgba32(), 0x0000ffffu);
    // Counts bright pixels instead of comparing exact ones, so the test does not hang on the
    // shapes of the glyphs.
    int lit = 0;
    for (int y = 25; y < 45; ++y)
        for (int x = 0; x < 30; ++x) lit += img.get_pixel(x, y).r > 0.5f;
    EXPECT_GT(lit, 20) << "the text drew";
}

TEST_F(GlCanvasTest, ATargetCanBeDrawnAsATexture) {
    auto inner = RenderTarget::create(8, 8);
    ASSERT_TRUE(inner);
    // The frame opened by SetUp() has to end before another target is bound; then the outer target
    // is bound again and a new frame begun on it.
    canvas.end();
    inner->bind();
    GlCanvas::clear({1, 1, 0, 1});
    target->bind();
    canvas.begin(64, 64, true);
    canvas.draw_texture_rect(inner->texture(), {{0, 0}, {16, 16}});
    Image img = finish();
    EXPECT_EQ(img.get_pixel(4, 4).to_rgba32(), 0xffff00ffu);
}

TEST_F(GlCanvasTest, DrawsThatDoNotOverlapJoinEarlierBatchesOfTheirTexture) {
    auto box = engine::Texture::from_image(Image(4, 4, {0, 0, 1, 1}));
    for (int i = 0; i < 6; ++i) {
        // Places a grid of three columns and two rows: i = 5 gives x = 40 and y = 30. The red rect
        // starts 14 below the box's top, and the box is 12 high, so the two never touch.
        float x = static_cast<float>(i % 3) * 20, y = static_cast<float>(i / 3) * 30;
        canvas.draw_texture_rect(box, {{x, y}, {18, 12}});
        canvas.draw_rect({{x + 2, y + 14}, {10, 8}}, {1, 0, 0, 1});
    }
    Image img = finish();
    // Twelve draws that alternate between texture and plain colour collapse into one batch of
    // each.
    EXPECT_EQ(canvas.last_stats().draw_calls, 2);
    EXPECT_EQ(img.get_pixel(45, 35).to_rgba32(), 0x0000ffffu);
    EXPECT_EQ(img.get_pixel(44, 46).to_rgba32(), 0xff0000ffu);
}

TEST_F(GlCanvasTest, OverlappingDrawsKeepTheirOrder) {
    auto box = engine::Texture::from_image(Image(4, 4, {0, 0, 1, 1}));
    canvas.draw_rect({{0, 0}, {40, 40}}, {1, 0, 0, 1});
    canvas.draw_texture_rect(box, {{10, 10}, {40, 40}});
    canvas.draw_rect({{20, 20}, {10, 10}}, {0, 1, 0, 1});
    Image img = finish();
    // Green touches blue and blue touches red, so moving the green rect back into the red batch
    // would put it under the blue.
    EXPECT_EQ(canvas.last_stats().draw_calls, 3);
    EXPECT_EQ(img.get_pixel(25, 25).to_rgba32(), 0x00ff00ffu) << "the last draw stays on top";
    EXPECT_EQ(img.get_pixel(15, 15).to_rgba32(), 0x0000ffffu);
    EXPECT_EQ(img.get_pixel(5, 5).to_rgba32(), 0xff0000ffu);
}

TEST_F(GlCanvasTest, AJoinedBatchNeverSlipsUnderAnEarlierDrawItCovers) {
    auto box = engine::Texture::from_image(Image(4, 4, {0, 0, 1, 1}));
    canvas.draw_texture_rect(box, {{0, 0}, {10, 10}});     // blue, batch 0
    canvas.draw_rect({{20, 20}, {20, 20}}, {1, 0, 0, 1});  // red, batch 1
    canvas.draw_texture_rect(box, {{50, 0}, {10, 10}});    // blue, joins batch 0
    canvas.draw_texture_rect(box, {{25, 25}, {10, 10}});   // blue over the red: after it
    Image img = finish();
    EXPECT_EQ(img.get_pixel(30, 30).to_rgba32(), 0x0000ffffu);
    EXPECT_EQ(img.get_pixel(22, 22).to_rgba32(), 0xff0000ffu);
    // Batch 0 with two blue squares, the red one, and the blue on top of it.
    EXPECT_EQ(canvas.last_stats().draw_calls, 3);
}

// Screens are drawn in window units scaled to the window; their text must be
// rasterised at the scaled size, never a small bitmap stretched.
TEST_F(GlCanvasTest, ScaledTextIsRasterisedAtItsPixelSize) {
    auto font = engine::Font::default_font();
    ASSERT_TRUE(font);
    canvas.push_scale(1.40625f);
    // 32 * 1.40625 is exactly 45, the size drawn directly below. The position scales to (11.25,
    // 45), so the pixel-for-pixel match also needs the glyph to land on the whole pixel 11.
    canvas.draw_text(font, 32, {8, 32}, "H");
    canvas.pop_transform();
    Image scaled = finish();
    // The first result is already held in an Image, so the same target can be cleared and used
    // again.
    target->bind();
    GlCanvas::clear({0, 0, 0, 1});
    canvas.begin(64, 64, true);
    canvas.draw_text(font, 45, {11, 45}, "H");
    Image direct = finish();
    int lit = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            EXPECT_EQ(scaled.get_pixel(x, y).to_rgba32(), direct.get_pixel(x, y).to_rgba32()) << x << "," << y;
            lit += direct.get_pixel(x, y).r > 0.5f;
        }
    // Two blank images would also match, so make sure that something was drawn.
    EXPECT_GT(lit, 100);
}

// A caller whose lists disagree has a bug; drawing part of the shape hid it.
TEST_F(GlCanvasTest, AColouredPolygonWithoutAColourForEachPointIsStopped) {
    // This style runs the test in a freshly started process instead of continuing in a bare fork,
    // which is unreliable once other threads exist, as a GL driver may have started.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<Vec2> points = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    // Three colours for four points.
    const std::vector<Color> colors(3, Color{1, 0, 0, 1});
    EXPECT_DEATH(canvas.draw_colored_polygon(points, colors), "one colour per point");
}
