/*
 * Checks the layout rules of single controls: anchors and offsets, minimum sizes, window scaling,
 * parent coordinates, theme lookup and clipping. The tests change a property, let the layout
 * settle, then compare rectangles in layout units. Gui sets the viewport that top-level controls
 * anchor to, while a nested control anchors to its parent. A counting container shows that several
 * changes between frames lead to one layout pass.
 */
#include "engine/ui/control.h"

#include <gtest/gtest.h>

#include "engine/scene/canvas_layer.h"
#include "engine/ui/gui.h"
#include "engine/ui/v_box_container.h"
#include "ui_fixture.h"

namespace {

using engine::Control;
using engine::Gui;
using engine::Rect2;
using engine::Vec2;

class Controls : public ui_testing::UiTest {};

using ui_testing::Sized;

TEST_F(Controls, PresetsPlaceAControlOfItsMinimumSizeInTheViewport) {
    struct Case {
        Control::Preset preset;
        float margin;
        Rect2 expected;
    };
    // The viewport is 800 x 768 and the control needs 100 x 40. At the top right with a margin of
    // 10, x is 800 - 100 - 10 = 690. At the centre bottom with 20, y is 768 - 40 - 20 = 708. The
    // wide presets stretch instead: 800 - 2 * 5 = 790.
    const Case cases[] = {
        {Control::Preset::TOP_LEFT, 10, {{10, 10}, {100, 40}}},
        {Control::Preset::TOP_RIGHT, 10, {{690, 10}, {100, 40}}},
        {Control::Preset::BOTTOM_RIGHT, 0, {{700, 728}, {100, 40}}},
        {Control::Preset::CENTER, 0, {{350, 364}, {100, 40}}},
        {Control::Preset::CENTER_BOTTOM, 20, {{350, 708}, {100, 40}}},
        {Control::Preset::TOP_WIDE, 5, {{5, 5}, {790, 40}}},
        {Control::Preset::FULL_RECT, 0, {{0, 0}, {800, 768}}},
        {Control::Preset::FULL_RECT, 16, {{16, 16}, {768, 736}}},
    };
    for (const Case& c : cases) {
        auto& control = root().add<Sized>(Vec2{100, 40});
        control.set_anchors_and_offsets_preset(c.preset, c.margin);
        settle();
        EXPECT_EQ(control.rect(), c.expected) << static_cast<int>(c.preset);
        control.queue_free();
        // Lets the queued removal take place before the next case.
        advance(0.016);
    }
}

TEST_F(Controls, AnchoredControlsFollowTheViewportAndKeepTheirOffsets) {
    auto& bar = root().add<Control>();
    bar.set_anchors_preset(Control::Preset::BOTTOM_WIDE);
    // Both vertical anchors sit on the bottom edge, so the offsets are negative: from 768 - 60 =
    // 708 to 768 - 10 = 758, a height of 50.
    bar.set_offset(Control::SIDE_TOP, -60);
    bar.set_offset(Control::SIDE_BOTTOM, -10);
    settle();
    EXPECT_EQ(bar.rect(), (Rect2{{0, 708}, {800, 50}}));
    Gui::of(tree).set_window_size({1408, 768});
    settle();
    // Only the width follows the window. Its height is unchanged, so the bar keeps its y.
    EXPECT_EQ(bar.rect(), (Rect2{{0, 708}, {1408, 50}}));
}

// The window is always 768 units high: a phone's extra pixels make
// everything bigger, not the screen roomier.
TEST_F(Controls, TopLevelControlsLayOutInWindowUnitsAtEveryWindowSize) {
    auto& bar = root().add<Control>();
    bar.set_anchors_preset(Control::Preset::BOTTOM_WIDE);
    bar.set_offset(Control::SIDE_TOP, -60);
    bar.set_offset(Control::SIDE_BOTTOM, -10);
    // The scale is the window height over 768, and the width in units is the window width over
    // that scale. For 2400 x 1080 the scale is 1080 / 768 = 1.40625 and the width 2400 / 1.40625 =
    // 1706.67.
    const struct {
        Vec2 window;
        float units_wide;
        float scale;
    } cases[] = {{{1408, 768}, 1408, 1},
                 {{2400, 1080}, 1706.67f, 1.40625f},
                 {{1024, 768}, 1024, 1},
                 {{2816, 1536}, 1408, 2},
                 {{2520, 1080}, 1792, 1.40625f}};
    for (const auto& c : cases) {
        Gui::of(tree).set_window_size(c.window);
        settle();
        EXPECT_NEAR(gui().viewport_size().x, c.units_wide, 0.01f) << c.window.x;
        EXPECT_EQ(gui().viewport_size().y, 768);
        EXPECT_FLOAT_EQ(gui().unit_scale(), c.scale);
        EXPECT_NEAR(bar.rect().size.x, c.units_wide, 0.01f);
        EXPECT_EQ(bar.rect().position.y, 708);
    }
}

TEST_F(Controls, AControlNeverShrinksBelowItsMinimumAndCentredOnesGrowBothWays) {
    auto& centred = root().add<Sized>(Vec2{10, 10});
    centred.set_anchors_and_offsets_preset(Control::Preset::CENTER);
    settle();
    centred.need({200, 100});
    settle();
    // The centre of the viewport is (400, 384). Growing evenly around it puts the corner at (400 -
    // 100, 384 - 50) = (300, 334); growing from the old corner would have left it at (395, 379).
    EXPECT_EQ(centred.rect(), (Rect2{{300, 334}, {200, 100}}));

    auto& left = root().add<Sized>(Vec2{50, 20});
    left.set_size({10, 10});
    // Read without settling: set_size applies the minimum at once.
    EXPECT_EQ(left.size(), (Vec2{50, 20}));
    // The custom minimum counts per axis and only raises: 80 beats the control's own 50, while 0
    // leaves its 20 in force.
    left.set_custom_minimum_size({80, 0});
    settle();
    EXPECT_EQ(left.size(), (Vec2{80, 20}));
}

TEST_F(Controls, GlobalRectanglesAddUpTheParents) {
    auto& outer = root().add<Control>();
    outer.set_position({100, 50});
    outer.set_size({300, 300});
    auto& inner = outer.add<Control>();
    inner.set_position({20, 30});
    inner.set_size({10, 10});
    settle();
    EXPECT_EQ(inner.global_rect(), (Rect2{{120, 80}, {10, 10}}));
    inner.set_global_position({200, 200});
    // Setting a global position stores a local one, less the parent's origin: (200 - 100, 200 -
    // 50) = (100, 150).
    EXPECT_EQ(inner.position(), (Vec2{100, 150}));
}

TEST_F(Controls, ChildAnchorsReferToTheParentRectangle) {
    auto& parent = root().add<Control>();
    parent.set_size({400, 200});
    auto& child = parent.add<Control>();
    child.set_anchors_preset(Control::Preset::FULL_RECT);
    child.set_offset(Control::SIDE_LEFT, 10);
    child.set_offset(Control::SIDE_RIGHT, -10);
    settle();
    // The offsets pull each side in by 10, so the width is 400 - 20 = 380, and 600 - 20 = 580 once
    // the parent grows.
    EXPECT_EQ(child.rect(), (Rect2{{10, 0}, {380, 200}}));
    parent.set_size({600, 100});
    settle();
    EXPECT_EQ(child.rect(), (Rect2{{10, 0}, {580, 100}}));
}

// Counts how often a column lays its children out.
struct CountingColumn : engine::VBoxContainer {
    int sorts = 0;
    void _sort_children() override {
        ++sorts;
        // The base call does the real layout; without it the column would be counted but its
        // children never placed.
        VBoxContainer::_sort_children();
    }
};

TEST_F(Controls, LayoutRunsOncePerChangeAndNotEveryFrame) {
    auto& column = root().add<CountingColumn>();
    auto& a = column.add<Sized>(Vec2{10, 10});
    column.add<Sized>(Vec2{10, 10});
    advance(0.1);
    // Building may take more than one pass, so the count so far serves as a baseline instead of a
    // fixed number.
    int after_build = column.sorts;
    EXPECT_GE(after_build, 1);
    advance(1.0);
    EXPECT_EQ(column.sorts, after_build);
    a.need({20, 30});
    // Two changes with no frame between them share one pass, which must use the later value.
    a.need({20, 40});
    advance(0.1);
    EXPECT_EQ(column.sorts, after_build + 1);
    // The height is 40 + 10 plus a separation of 4, which this test does not set and so comes from
    // the defaults.
    EXPECT_EQ(column.size(), (Vec2{20, 54}));
}

TEST_F(Controls, ThemeOverridesWinOverThemesAndThemesOverTheDefault) {
    auto theme = std::make_shared<engine::Theme>();
    theme->set_color("Control", "font_color", engine::Color::hex("112233"));
    theme->set_constant("Control", "gap", 7);
    engine::Theme::default_theme()->set_color("Control", "font_color", engine::Color::hex("ffffff"));
    auto& parent = root().add<Control>();
    auto& child = parent.add<Control>();
    // Neither control has a theme yet, so the lookup falls through to the default theme.
    EXPECT_EQ(child.theme_color("font_color"), engine::Color::hex("ffffff"));
    parent.set_theme(theme);
    // The theme is set on the parent but read from the child, so the search climbs the tree before
    // it reaches the default.
    EXPECT_EQ(child.theme_color("font_color"), engine::Color::hex("112233"));
    EXPECT_EQ(child.theme_constant("gap"), 7);
    child.add_theme_color_override("font_color", engine::Color::hex("445566"));
    EXPECT_EQ(child.theme_color("font_color"), engine::Color::hex("445566"));
    child.remove_theme_color_override("font_color");
    // Removing the override uncovers the parent's theme again, not the default.
    EXPECT_EQ(child.theme_color("font_color"), engine::Color::hex("112233"));
    // The second argument is what an unknown name returns.
    EXPECT_EQ(child.theme_constant("missing", -3), -3);
}

TEST_F(Controls, ClippingCutsTheSubtreeOnlyWhenSomethingSticksOut) {
    auto& control = root().add<Control>();
    control.set_size({50, 40});
    auto& child = control.add<Control>();
    child.set_rect({{10, 10}, {20, 20}});
    EXPECT_FALSE(control.clip_rect().has_value());
    control.set_clip_contents(true);
    EXPECT_FALSE(control.clip_rect().has_value()) << "nothing to cut: batches stay whole";
    // The rectangle is relative to the child at x = 10, so it reaches 10 + 30 + 20 = 60, past the
    // control's width of 50. It is a grandchild that sticks out, so the check has to cover the
    // whole subtree.
    child.add<Control>().set_rect({{30, 0}, {20, 10}});
    settle();
    ASSERT_TRUE(control.clip_rect().has_value());
    EXPECT_EQ(*control.clip_rect(), (Rect2{{0, 0}, {50, 40}}));
}

}  // namespace
