#include "board/board_backdrop.h"

#include <gtest/gtest.h>

#include "engine/render/recording_canvas.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_control.h"

namespace varendali {
namespace {

TEST(BoardBackdrop, AnEvenPictureOnlyTakesTheTint) {
    const engine::Image art(40, 30, engine::Color::rgb8(200, 100, 50));
    const engine::Image out = BoardBackdrop::blurred(art);
    const engine::Color c = out.get_pixel(20, 15);
    EXPECT_NEAR(c.r, 200 / 255.0f * 0.42f, 0.01f);
    EXPECT_NEAR(c.g, 100 / 255.0f * 0.38f, 0.01f);
    EXPECT_NEAR(c.b, 50 / 255.0f * 0.36f, 0.01f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
}

TEST(BoardBackdrop, EachPixelAveragesAFiveByFiveGridFiveTexelsApart) {
    engine::Image art(61, 61, engine::Color{0, 0, 0, 1});
    art.set_pixel(30, 30, engine::Color{1, 1, 1, 1});
    const engine::Image out = BoardBackdrop::blurred(art, {1, 1, 1, 1});
    const float one_sample = 1.0f / 25;
    // The bright texel is one of the 25 samples of every pixel on the grid round it...
    EXPECT_NEAR(out.get_pixel(30, 30).r, one_sample, 0.005f);
    EXPECT_NEAR(out.get_pixel(40, 20).r, one_sample, 0.005f);
    // ...and of no pixel off the grid or beyond its reach.
    EXPECT_NEAR(out.get_pixel(31, 30).r, 0, 0.002f);
    EXPECT_NEAR(out.get_pixel(45, 30).r, 0, 0.002f);
}

TEST(BoardBackdrop, ItDrawsOnlyTheBandsTheBoardLeavesFree) {
    using engine::Rect2;
    const auto wide = BoardBackdrop::bands({1792, 768}, {{192, 0}, {1408, 768}});
    EXPECT_TRUE(wide[0].empty());
    EXPECT_TRUE(wide[1].empty());
    EXPECT_EQ(wide[2], (Rect2{{0, 0}, {192, 768}}));
    EXPECT_EQ(wide[3], (Rect2{{1600, 0}, {192, 768}}));
    const auto tall = BoardBackdrop::bands({1024, 768}, {{0, 105}, {1024, 558}});
    EXPECT_EQ(tall[0], (Rect2{{0, 0}, {1024, 105}}));
    EXPECT_EQ(tall[1], (Rect2{{0, 663}, {1024, 105}}));
    EXPECT_TRUE(tall[2].empty());
    EXPECT_TRUE(tall[3].empty());

    int asked = 0;
    BoardBackdrop backdrop([&asked] {
        ++asked;
        return engine::Image(1408, 768, engine::Color{0.5f, 0.5f, 0.5f, 1});
    });
    EXPECT_EQ(backdrop.layer(), -1);
    EXPECT_EQ(backdrop.picture().mouse_filter(), engine::Control::MouseFilter::IGNORE);
    backdrop.picture().set_size({1792, 768});
    backdrop.set_board_rect({{192, 0}, {1408, 768}});
    auto drawn = backdrop.picture().drawn().of_kind(engine::CanvasCommand::Kind::TEXTURE_RECT);
    ASSERT_EQ(drawn.size(), 2u) << "no map given: no fades";
    EXPECT_EQ(drawn[0]->rect, wide[2]);
    // The picture covers the wider window: 1792 pixels show its 1408 texels.
    EXPECT_NEAR(drawn[0]->source.size.x, 192 * 1408.0f / 1792, 0.01f);
    EXPECT_NEAR(drawn[1]->source.position.x, 1600 * 1408.0f / 1792, 0.01f);
    backdrop.set_board_rect({{0, 0}, {1792, 768}});
    EXPECT_EQ(backdrop.picture().drawn().count(engine::CanvasCommand::Kind::TEXTURE_RECT), 0u);
    EXPECT_EQ(asked, 1) << "the art is blurred once, when first shown";
}

// At 20:9 the map's edge must not meet the blur at a hard seam: the map runs
// on, mirrored, into each band and fades out there.
TEST(BoardBackdrop, TheMapsEdgeRunsMirroredIntoEachBandAndFades) {
    auto map = engine::Texture::from_image(engine::Image(1408, 768, engine::Color{0.5f, 0.5f, 0.5f, 1}),
                                           engine::Texture::Filter::LINEAR, true);
    BoardBackdrop backdrop([] { return engine::Image(1408, 768, engine::Color{0.5f, 0.5f, 0.5f, 1}); }, map);
    backdrop.picture().set_size({1792, 768});
    backdrop.set_board_rect({{192, 0}, {1408, 768}});
    std::vector<const engine::CanvasCommand*> left, right;
    for (const auto* c : backdrop.picture().drawn().of_kind(engine::CanvasCommand::Kind::TEXTURE_RECT)) {
        if (c->texture != map) continue;
        const engine::Rect2 on_screen = c->transform.xform_rect(c->rect);
        const bool on_left = on_screen.position.x < 896;
        (on_left ? left : right).push_back(c);
        // Only in the bands, never over the board.
        const float from = on_left ? 192 - BoardBackdrop::FADE_WIDTH : 1600;
        EXPECT_GE(on_screen.position.x, from - 0.01f);
        EXPECT_LE(on_screen.end().x, from + BoardBackdrop::FADE_WIDTH + 0.01f);
    }
    ASSERT_EQ(left.size(), static_cast<std::size_t>(BoardBackdrop::FADE_STEPS));
    ASSERT_EQ(right.size(), left.size());
    // The slice at the edge shows the map's edge column and is nearly opaque;
    // each slice outward is fainter.
    EXPECT_NEAR(left.front()->transform.xform_rect(left.front()->rect).end().x, 192, 0.01f);
    EXPECT_NEAR(left.front()->source.position.x, 0, 0.01f);
    EXPECT_GT(left.front()->color.a, 0.95f);
    EXPECT_LT(left.back()->color.a, 0.05f);
    for (std::size_t i = 1; i < left.size(); ++i) EXPECT_LT(left[i]->color.a, left[i - 1]->color.a);
    EXPECT_NEAR(right.front()->transform.xform_rect(right.front()->rect).position.x, 1600, 0.01f);
    EXPECT_NEAR(right.front()->source.end().x, 1408, 0.01f);
}

}  // namespace
}  // namespace varendali
