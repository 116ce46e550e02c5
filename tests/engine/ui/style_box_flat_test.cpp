/*
 * Checks what a flat style box draws, by pointing it at a recording canvas and reading back the
 * commands it left there. No graphics context is needed, since the tests compare command kinds,
 * points, colours and order rather than pixels. They pin down which route the box takes for its
 * border: a second fill, a stroked line, or coloured bands, depending on how even the widths are
 * and whether the fill is opaque. The last tests cover corner radii, content margins and the box
 * that has nothing to draw.
 */
#include "engine/ui/style_box_flat.h"

#include <gtest/gtest.h>

#include "engine/render/recording_canvas.h"

namespace {

using engine::CanvasCommand;
using engine::Color;
using engine::RecordingCanvas;
using engine::Rect2;
using engine::StyleBox;
using engine::StyleBoxFlat;
using engine::Vec2;
using Kind = CanvasCommand::Kind;

// Edges count as inside, and the slack keeps rounding in computed corner points from failing a
// test.
bool inside(const Rect2& r, Vec2 p, float slack = 0.01f) {
    return p.x >= r.position.x - slack && p.y >= r.position.y - slack && p.x <= r.end().x + slack &&
           p.y <= r.end().y + slack;
}

TEST(StyleBoxFlatTest, ASquareFillIsOneAntialiasedPolygonOverTheRectangle) {
    StyleBoxFlat box;
    box.set_bg_color(Color::hex("1a0c06"));
    RecordingCanvas canvas;
    box.draw(canvas, {{10, 20}, {100, 40}});
    auto polygons = canvas.of_kind(Kind::POLYGON);
    ASSERT_EQ(canvas.drawing().size(), 1u);
    ASSERT_EQ(polygons.size(), 1u);
    // The comparison is exact, so it also fixes the starting corner and direction: top left first,
    // then right, down and back, with 10 + 100 = 110 and 20 + 40 = 60.
    EXPECT_EQ(polygons[0]->points, (std::vector<Vec2>{{10, 20}, {110, 20}, {110, 60}, {10, 60}}));
    EXPECT_EQ(polygons[0]->color, Color::hex("1a0c06"));
    EXPECT_TRUE(polygons[0]->antialiased);
}

TEST(StyleBoxFlatTest, AnOpaqueBoxWithAnEvenBorderIsTwoFills) {
    StyleBoxFlat box;
    box.set_bg_color(Color::hex("1a0c06"));
    box.set_border_width_all(2);
    box.set_border_color(Color::hex("6b4326"));
    box.set_corner_radius_all(8);
    RecordingCanvas canvas;
    box.draw(canvas, {{0, 0}, {200, 50}});
    auto fills = canvas.of_kind(Kind::POLYGON);
    ASSERT_EQ(canvas.drawing().size(), 2u);
    ASSERT_EQ(fills.size(), 2u);
    // Order matters here: the border colour fills the whole shape first, and the background then
    // covers all but the rim.
    EXPECT_EQ(fills[0]->color, Color::hex("6b4326"));
    EXPECT_EQ(fills[1]->color, Color::hex("1a0c06"));
    // A border of 2 on each side leaves 200 - 4 = 196 by 50 - 4 = 46, starting at (2, 2).
    for (Vec2 p : fills[1]->points) EXPECT_TRUE(inside({{2, 2}, {196, 46}}, p));
    EXPECT_TRUE(fills[0]->antialiased && fills[1]->antialiased);
}

TEST(StyleBoxFlatTest, AnEvenBorderOverAClearFillIsOneClosedStrokeAlongTheMiddleOfTheBand) {
    StyleBoxFlat box;
    // With alpha 0.5 a border-coloured fill underneath would show through the background, so the
    // two-fill route cannot be used and the border has to be a stroke.
    box.set_bg_color(Color{0.1f, 0.1f, 0.1f, 0.5f});
    box.set_border_width_all(2);
    box.set_border_color(Color::hex("6b4326"));
    box.set_corner_radius_all(8);
    RecordingCanvas canvas;
    const Rect2 rect{{0, 0}, {200, 50}};
    box.draw(canvas, rect);
    auto lines = canvas.of_kind(Kind::POLYLINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->closed);
    EXPECT_TRUE(lines[0]->antialiased);
    EXPECT_EQ(lines[0]->width, 2);
    EXPECT_EQ(lines[0]->color, Color::hex("6b4326"));
    // A stroke of width 2 reaches 1 to either side of its path, so the path must run at least 1
    // inside the rectangle for the border not to spill over.
    for (Vec2 p : lines[0]->points) EXPECT_TRUE(inside(rect.grown(-1), p)) << p.x << "," << p.y;
    // A rounded corner: no point of the stroke sits in the square corner.
    for (Vec2 p : lines[0]->points) EXPECT_FALSE(p.x < 3 && p.y < 3);
}

TEST(StyleBoxFlatTest, ASideWithoutBorderBreaksTheStrokeWhichEndsAtTheEdge) {
    StyleBoxFlat tab;
    tab.set_border_width_all(2);
    tab.set_border_width(StyleBox::SIDE_BOTTOM, 0);
    tab.set_corner_radius(StyleBoxFlat::CORNER_TOP_LEFT, 10);
    tab.set_corner_radius(StyleBoxFlat::CORNER_TOP_RIGHT, 10);
    tab.set_draw_center(false);
    RecordingCanvas canvas;
    tab.draw(canvas, {{0, 0}, {120, 40}});
    auto lines = canvas.of_kind(Kind::POLYLINE);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0]->closed);
    // The path stays 1 in from the left and right edges (x = 1 and 120 - 1 = 119) but runs to y =
    // 40, the very bottom, because no border there needs room.
    EXPECT_EQ(lines[0]->points.front(), (Vec2{1, 40}));
    EXPECT_EQ(lines[0]->points.back(), (Vec2{119, 40}));
    EXPECT_EQ(canvas.count(Kind::POLYGON), 0u);
}

TEST(StyleBoxFlatTest, UnevenBordersAreDrawnAsBandsBetweenTwoOutlines) {
    StyleBoxFlat box;
    box.set_border_width(StyleBox::SIDE_LEFT, 4);
    box.set_border_width(StyleBox::SIDE_TOP, 1);
    box.set_bg_color(Color::hex("000000"));
    RecordingCanvas canvas;
    box.draw(canvas, {{0, 0}, {50, 50}});
    auto fill = canvas.of_kind(Kind::POLYGON);
    ASSERT_EQ(fill.size(), 1u);
    // The fill begins where the borders end: 4 in from the left, 1 down from the top.
    EXPECT_EQ(fill[0]->points.front(), (Vec2{4, 1}));
    EXPECT_GT(canvas.count(Kind::COLORED_POLYGON), 0u);
    EXPECT_EQ(canvas.count(Kind::POLYLINE), 0u);
}

TEST(StyleBoxFlatTest, AShadowIsDrawnFirstOffsetAndFadingOut) {
    StyleBoxFlat box;
    box.set_shadow_size(6);
    box.set_shadow_offset({0, 3});
    box.set_shadow_color(Color{0, 0, 0, 0.5f});
    RecordingCanvas canvas;
    box.draw(canvas, {{0, 0}, {40, 40}});
    auto drawing = canvas.drawing();
    // At least the solid core of the shadow, one fading band and the box's own fill.
    ASSERT_GE(drawing.size(), 3u);
    EXPECT_EQ(drawing[0]->kind, Kind::POLYGON);
    EXPECT_EQ(drawing[0]->color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(drawing[0]->points.front(), (Vec2{0, 3}));
    const CanvasCommand* band = canvas.of_kind(Kind::COLORED_POLYGON).front();
    // The band's colours run from fully clear at the outer edge to the shadow's own 0.5 where it
    // meets the core.
    EXPECT_EQ(band->colors.front().a, 0);
    EXPECT_EQ(band->colors.back().a, 0.5f);
    // The fill comes last so that it covers the part of the shadow lying beneath the box.
    EXPECT_EQ(drawing.back()->color, box.bg_color());
}

TEST(StyleBoxFlatTest, CornerRadiiShrinkToFitASmallBox) {
    StyleBoxFlat box;
    // Two radii of 100 need 200 along a side, far more than 40 or 20; unshrunk arcs would put
    // points outside the rectangle.
    box.set_corner_radius_all(100);
    RecordingCanvas canvas;
    const Rect2 rect{{0, 0}, {40, 20}};
    box.draw(canvas, rect);
    for (Vec2 p : canvas.of_kind(Kind::POLYGON).front()->points) EXPECT_TRUE(inside(rect, p));
}

TEST(StyleBoxFlatTest, ContentMarginsDefaultToTheBordersAndCopiesAreIndependent) {
    StyleBoxFlat box;
    box.set_border_width_all(2);
    // No content margin is set yet, so the border stands in for it: 2 + 2 = 4 on each axis.
    EXPECT_EQ(box.minimum_size(), (Vec2{4, 4}));
    box.set_content_margins(16, 10, 16, 10);
    // Explicit margins replace the border widths rather than adding to them: 100 - 16 - 16 = 68
    // and 40 - 10 - 10 = 20.
    EXPECT_EQ(box.content_rect({{0, 0}, {100, 40}}), (Rect2{{16, 10}, {68, 20}}));
    auto copy = std::static_pointer_cast<StyleBoxFlat>(box.duplicate());
    copy->set_bg_color(Color::hex("ff0000"));
    copy->set_content_margin_all(1);
    EXPECT_NE(box.bg_color(), copy->bg_color());
    EXPECT_EQ(box.content_margin(StyleBox::SIDE_LEFT), 16);
}

TEST(StyleBoxFlatTest, NoCentreAndNoBorderDrawsNothing) {
    StyleBoxFlat box;
    box.set_draw_center(false);
    RecordingCanvas canvas;
    box.draw(canvas, {{0, 0}, {10, 10}});
    EXPECT_TRUE(canvas.drawing().empty());
}

}  // namespace
