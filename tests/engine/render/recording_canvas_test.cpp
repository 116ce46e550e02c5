/*
 * Checks that RecordingCanvas keeps drawing calls as commands, together with the transform, clip
 * and modulate in force when they were made. Pushes change the state for later commands and pops
 * restore it. A recording can be replayed onto another canvas, whose own state then applies on
 * top, or cleared and filled again. The last two tests look at how a nine-patch is broken up into
 * texture rects.
 */
#include "engine/render/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/texture.h"

using engine::CanvasCommand;
using engine::Color;
using engine::RecordingCanvas;
using engine::Rect2;
using engine::Transform2D;
using engine::Vec2;
using Kind = CanvasCommand::Kind;

TEST(RecordingCanvas, DrawingCommandsCarryTheStateTheyWereDrawnUnder) {
    RecordingCanvas c;
    c.push_translation({10, 20});
    c.push_scale(2);
    c.push_clip({{0, 0}, {50, 50}});
    c.push_modulate({1, 1, 1, 0.5f});
    c.draw_rect({{1, 2}, {3, 4}}, {1, 0, 0, 1});
    c.pop_modulate();
    c.pop_clip();
    c.pop_transform();
    c.pop_transform();
    c.draw_circle({5, 5}, 3, {0, 1, 0, 1});

    auto rects = c.of_kind(Kind::RECT);
    ASSERT_EQ(rects.size(), 1u);
    const CanvasCommand& r = *rects[0];
    // The push made last applies first: (1, 2) doubles to (2, 4), then moves by (10, 20).
    EXPECT_EQ(r.transform.xform({1, 2}), (Vec2{12, 24}));
    EXPECT_TRUE(r.clipped);
    // The 50 by 50 clip was pushed under the scale of 2, so it is 100 by 100 in the target.
    EXPECT_EQ(r.clip, (Rect2{{10, 20}, {100, 100}})) << "the clip is kept in target pixels";
    EXPECT_EQ(r.final_color(), (Color{1, 0, 0, 0.5f}));

    const CanvasCommand& circle = *c.of_kind(Kind::CIRCLE)[0];
    EXPECT_FALSE(circle.clipped);
    EXPECT_EQ(circle.transform, Transform2D::identity());
    EXPECT_TRUE(c.stacks_balanced());
}

TEST(RecordingCanvas, NestedClipsIntersectAndModulatesMultiply) {
    RecordingCanvas c;
    c.push_clip({{0, 0}, {100, 100}});
    c.push_clip({{50, 50}, {100, 100}});
    c.push_modulate({0.5f, 1, 1, 1});
    c.push_modulate({1, 0.5f, 1, 0.5f});
    c.draw_line({0, 0}, {1, 1}, {1, 1, 1, 1});
    const CanvasCommand& line = *c.of_kind(Kind::LINE)[0];
    // The second clip reaches 150 but the first ends at 100, which leaves 50 to 100 in both
    // directions.
    EXPECT_EQ(line.clip, (Rect2{{50, 50}, {50, 50}}));
    EXPECT_EQ(line.modulate, (Color{0.5f, 0.5f, 1, 0.5f}));
}

TEST(RecordingCanvas, ReplayDrawsTheSameCommandsUnderTheTargetsState) {
    RecordingCanvas source;
    const Vec2 tri[] = {{0, 0}, {4, 0}, {0, 4}};
    source.push_translation({5, 5});
    source.draw_polygon(tri, {1, 1, 0, 1}, true);
    source.pop_transform();
    source.draw_text(nullptr, 22, {3, 18}, "Halo", {});

    RecordingCanvas target;
    target.push_translation({100, 0});
    source.replay(target);
    target.pop_transform();

    auto polygons = target.of_kind(Kind::POLYGON);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0]->points.size(), 3u);
    // The target's shift of 100 adds to the recorded shift of 5.
    EXPECT_EQ(polygons[0]->transform.xform({0, 0}), (Vec2{105, 5}));
    EXPECT_EQ(target.texts(), std::vector<std::string>{"Halo"});
    // The text was recorded after the pop, so it gets only the target's shift. Its own position
    // (3, 18) is not part of the transform.
    EXPECT_EQ(target.of_kind(Kind::TEXT)[0]->transform.xform({0, 0}), (Vec2{100, 0}));
    EXPECT_TRUE(target.stacks_balanced());
}

TEST(RecordingCanvas, ClearForgetsCommandsAndOpenPushes) {
    RecordingCanvas c;
    c.push_scale(3);
    c.draw_rect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    c.clear();
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(c.stacks_balanced());
    c.draw_rect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    // The scale of 3 was never popped; had it outlived clear(), it would show here.
    EXPECT_EQ(c.commands()[0].transform, Transform2D::identity());
}

TEST(RecordingCanvas, ARecordingAfterClearKeepsNothingOfTheOneBefore) {
    RecordingCanvas c;
    const std::vector<Vec2> five = {{0, 0}, {4, 0}, {5, 3}, {2, 5}, {-1, 3}};
    const std::vector<Color> tints(5, Color{1, 0, 0, 1});
    const std::string long_text = "a text too long to sit inside the command itself";
    // The long commands are recorded and cleared twice, so the second round already runs on
    // recycled storage.
    for (int round = 0; round < 2; ++round) {
        c.draw_colored_polygon(five, tints);
        c.draw_text(nullptr, 12, {0, 0}, long_text);
        c.clear();
    }
    // The recycled buffers of the longer commands now serve shorter ones.
    c.draw_line({1, 1}, {2, 2}, {0, 1, 0, 1});
    c.draw_polygon(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}, {0, 0, 1, 1});
    c.draw_text(nullptr, 12, {0, 0}, "short");
    c.draw_colored_polygon(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}}, std::vector<Color>(3, Color{0, 0, 0, 1}));

    ASSERT_EQ(c.commands().size(), 4u);
    EXPECT_EQ(c.commands()[0].points, (std::vector<Vec2>{{1, 1}, {2, 2}}));
    // The first command used to be a coloured polygon; colours left over from it would show up
    // here on the line.
    EXPECT_TRUE(c.commands()[0].colors.empty());
    EXPECT_EQ(c.commands()[1].points.size(), 3u);
    EXPECT_EQ(c.commands()[2].text, "short");
    // Down from five, so a reused list has to shrink as well as be overwritten.
    EXPECT_EQ(c.commands()[3].colors.size(), 3u);
    EXPECT_EQ(c.commands()[3].points.size(), 3u);
}

TEST(RecordingCanvas, NinePatchKeepsCornersAndStretchesTheRest) {
    auto tex = engine::Texture::from_image(engine::Image(64, 64));
    RecordingCanvas c;
    // In the order left, top, right, bottom, all different so that a mix-up shows.
    const float margins[4] = {10, 12, 14, 16};
    c.draw_nine_patch(tex, {{0, 0}, {200, 100}}, {{0, 0}, {64, 64}}, margins);
    auto parts = c.of_kind(Kind::TEXTURE_RECT);
    ASSERT_EQ(parts.size(), 9u);
    struct Expect {
        int index;
        Rect2 rect, source;
    };
    // Parts are numbered row by row from the top left. The middle is what the margins leave: 200 -
    // 10 - 14 = 176 by 100 - 12 - 16 = 72 on the target, taken from 40 by 36 of the texture.
    const Expect table[] = {
        {0, {{0, 0}, {10, 12}}, {{0, 0}, {10, 12}}},       // top-left corner, unscaled
        {2, {{186, 0}, {14, 12}}, {{50, 0}, {14, 12}}},    // top-right corner
        {4, {{10, 12}, {176, 72}}, {{10, 12}, {40, 36}}},  // the stretched middle
        {8, {{186, 84}, {14, 16}}, {{50, 48}, {14, 16}}},  // bottom-right corner
    };
    for (const auto& e : table) {
        EXPECT_EQ(parts[e.index]->rect, e.rect) << e.index;
        EXPECT_EQ(parts[e.index]->source, e.source) << e.index;
    }
}

TEST(RecordingCanvas, NinePatchShrinksCornersThatWouldOverlap) {
    auto tex = engine::Texture::from_image(engine::Image(64, 64));
    RecordingCanvas c;
    const float margins[4] = {20, 20, 20, 20};
    // The side margins need 40 but the rect is 20 wide, so they shrink to 10 each. The upper and
    // lower ones fit into 100 and stay at 20.
    c.draw_nine_patch(tex, {{0, 0}, {20, 100}}, {{0, 0}, {64, 64}}, margins, {1, 1, 1, 1}, false);
    auto parts = c.of_kind(Kind::TEXTURE_RECT);
    // Two columns of three rows remain, as the middle column has no width.
    ASSERT_EQ(parts.size(), 6u) << "no centre and no zero-width middle column";
    EXPECT_EQ(parts[0]->rect.size, (Vec2{10, 20}));
}
