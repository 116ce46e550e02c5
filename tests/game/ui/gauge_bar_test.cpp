/*
 * Checks a gauge in two ways: static geometry helpers are called directly with sizes and
 * fractions, and a live bar is laid out and its recorded drawing commands are read back in paint
 * order. The expected numbers share one geometry, a margin of 2 on each side, so a 200 by 20 bar
 * has 196 by 16 to fill.
 */
#include "ui/gauge_bar.h"

#include "art_fixture.h"
#include "engine/render/recording_canvas.h"

namespace {

using engine::CanvasCommand;
using engine::Rect2;
using engine::Vec2;
using varendali::GaugeBar;

class Gauges : public ui_art::KitTest {};

TEST_F(Gauges, TheFillIsAPillThatNeverShrinksBelowItsHeight) {
    struct Case {
        Vec2 size;
        double fraction;
        Rect2 fill;
    };
    // The width is the fraction of the inner width, raised to the inner height and capped at the
    // inner width. 0.01 of 196 is 1.96 and becomes 16; the 14 by 30 bar is 10 wide inside, so a
    // floor of 26 is cut to 10. In the last row 0.05 of 6 is 0.3, which gives no fill at all.
    const Case cases[] = {
        {{200, 20}, 0.01, {{2, 2}, {16, 16}}},
        {{200, 20}, 0.0, {}},
        {{200, 20}, 0.5, {{2, 2}, {98, 16}}},
        {{200, 20}, 1.0, {{2, 2}, {196, 16}}},
        {{20, 20}, 0.9, {{2, 2}, {16, 16}}},
        {{14, 30}, 0.5, {{2, 2}, {10, 26}}},
        {{10, 10}, 0.05, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeBar::fill_rect(c.size, c.fraction), c.fill) << c.size.x << " " << c.fraction;
}

TEST_F(Gauges, TheFractionIsClamped) {
    auto& bar = root().add<GaugeBar>();
    bar.set_fraction(-0.5);
    EXPECT_EQ(bar.fraction(), 0);
    bar.set_fraction(3);
    EXPECT_EQ(bar.fraction(), 1);
}

TEST_F(Gauges, TextSizeFollowsTheHeightWithAFloorOfNine) {
    // 7.5, three quarters of 10, is lifted to 9; 22.5 rounds up to 23.
    EXPECT_EQ(GaugeBar::text_size(10), 9);
    EXPECT_EQ(GaugeBar::text_size(20), 15);
    EXPECT_EQ(GaugeBar::text_size(30), 23);
}

TEST_F(Gauges, ItDrawsTrackFillGlossAndOutlinedText) {
    auto& bar = root().add<GaugeBar>();
    bar.set_size({200, 20});
    bar.set_colours(engine::Color::hex("f0c977"), engine::Color::hex("a9712a"));
    bar.set_fraction(0.5);
    bar.set_text("3 / 6");
    settle();
    const auto& drawn = bar.drawn();
    auto polygons = drawn.of_kind(CanvasCommand::Kind::POLYGON);
    ASSERT_GE(polygons.size(), 3u);
    EXPECT_EQ(polygons[0]->color, GaugeBar::TRACK);
    EXPECT_EQ(polygons[1]->color, engine::Color::hex("a9712a"));
    EXPECT_EQ(polygons[2]->color, engine::Color::hex("f0c977").with_alpha(0.85f));
    auto gloss = drawn.of_kind(CanvasCommand::Kind::LINE);
    ASSERT_EQ(gloss.size(), 1u);
    // The fill spans x 2 to 100, so the gloss runs from 8.4 to 93.6 at y 5.2, clear of the rounded
    // ends.
    EXPECT_FLOAT_EQ(gloss[0]->points[0].y, 2 + 0.2f * 16);
    EXPECT_FLOAT_EQ(gloss[0]->points[0].x, 2 + 0.4f * 16);
    EXPECT_FLOAT_EQ(gloss[0]->points[1].x, 100 - 0.4f * 16);
    auto text = drawn.of_kind(CanvasCommand::Kind::TEXT);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0]->font_size, 15);
    EXPECT_EQ(text[0]->style.outline_size, 4);
    EXPECT_EQ(text[0]->style.outline_color, (engine::Color{0, 0, 0, 0.85f}));
    EXPECT_FLOAT_EQ(text[0]->baseline.y, 10 + 0.36f * 15);
    bar.set_fraction(0);
    bar.set_text("");
    // With no fill and no text, the track is the one polygon left.
    EXPECT_EQ(bar.drawn().of_kind(CanvasCommand::Kind::POLYGON).size(), 1u);
    EXPECT_TRUE(bar.drawn().texts().empty());
}

}  // namespace
