/*
 * Checks where a picture lands for each stretch mode, first through the placement calculation
 * alone and then through what a control in the tree draws. A placement has two parts: the
 * rectangle covered on screen and the part of the picture shown in it.
 */
#include "engine/ui/texture_rect.h"

#include "engine/render/recording_canvas.h"
#include "engine/render/texture.h"
#include "ui_fixture.h"

namespace {

using engine::Rect2;
using engine::TextureRect;
using engine::Vec2;
using Stretch = engine::TextureRect::Stretch;

class TextureRects : public ui_testing::UiTest {};

TEST_F(TextureRects, StretchModesPlaceThePicture) {
    struct Case {
        Stretch stretch;
        Vec2 area;
        Rect2 rect, source;
    };
    const Vec2 picture{200, 100};
    // Centred modes use the smaller scale: min(100/200, 100/100) = 0.5 gives 100 x 50, set (100 -
    // 50) / 2 = 25 down. Covering uses the larger one: max(400/200, 100/100) = 2 shows 100 / 2 =
    // 50 rows of the picture, starting at row 25.
    const Case cases[] = {
        {Stretch::SCALE, {100, 100}, {{0, 0}, {100, 100}}, {{0, 0}, {200, 100}}},
        {Stretch::KEEP_ASPECT_CENTERED, {100, 100}, {{0, 25}, {100, 50}}, {{0, 0}, {200, 100}}},
        {Stretch::KEEP_ASPECT_CENTERED, {400, 100}, {{100, 0}, {200, 100}}, {{0, 0}, {200, 100}}},
        {Stretch::KEEP_ASPECT_COVERED, {100, 100}, {{0, 0}, {100, 100}}, {{50, 0}, {100, 100}}},
        {Stretch::KEEP_ASPECT_COVERED, {400, 100}, {{0, 0}, {400, 100}}, {{0, 25}, {200, 50}}},
    };
    for (const Case& c : cases) {
        TextureRect::Placement p = TextureRect::place(picture, c.area, c.stretch);
        EXPECT_EQ(p.rect, c.rect) << static_cast<int>(c.stretch) << " " << c.area.x;
        EXPECT_EQ(p.source, c.source) << static_cast<int>(c.stretch) << " " << c.area.x;
    }
}

TEST_F(TextureRects, ThePictureSetsTheMinimumUnlessIgnored) {
    auto texture = engine::Texture::from_image(engine::Image(64, 32));
    auto& rect = root().add<TextureRect>(texture);
    settle();
    EXPECT_EQ(rect.combined_minimum_size(), (Vec2{64, 32}));
    // The minimum must drop at once, with no layout pass in between.
    rect.set_ignore_texture_size(true);
    EXPECT_EQ(rect.combined_minimum_size(), (Vec2{0, 0}));
    rect.set_size({128, 128});
    rect.set_stretch(Stretch::KEEP_ASPECT_CENTERED);
    auto drawn = rect.drawn().of_kind(engine::CanvasCommand::Kind::TEXTURE_RECT);
    ASSERT_EQ(drawn.size(), 1u);
    // The scale is min(128/64, 128/32) = 2, so the picture becomes 128 x 64 and sits (128 - 64) /
    // 2 = 32 down.
    EXPECT_EQ(drawn[0]->rect, (Rect2{{0, 32}, {128, 64}}));
    EXPECT_EQ(drawn[0]->texture, texture);
}

}  // namespace
