#include "board/board_backdrop.h"

#include <gtest/gtest.h>

#include "engine/ui/texture_rect.h"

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

TEST(BoardBackdrop, ItCoversTheWindowAndIgnoresThePointer) {
    BoardBackdrop backdrop(engine::Image(16, 9, engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(backdrop.layer(), -1);
    EXPECT_EQ(backdrop.picture().stretch(), engine::TextureRect::Stretch::KEEP_ASPECT_COVERED);
    EXPECT_EQ(backdrop.picture().mouse_filter(), engine::Control::MouseFilter::IGNORE);
}

}  // namespace
}  // namespace varendali
