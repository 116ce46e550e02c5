/*
 * Checks how row and column containers divide their space among children: minimum sizes, stretch
 * ratios, separation, alignment and visibility. Each test builds a container from Sized children
 * with known minimums, lets the layout settle, then compares rectangles with hand-worked numbers.
 * Rectangles are read after settle() because layout is not brought up to date by the setters
 * alone.
 */
#include "engine/ui/box_container.h"

#include "engine/ui/h_box_container.h"
#include "engine/ui/v_box_container.h"
#include "ui_fixture.h"

namespace {

using engine::Control;
using engine::Rect2;
using engine::Vec2;
using ui_testing::Sized;

class Boxes : public ui_testing::UiTest {};

TEST_F(Boxes, ARowGivesMinimumsThenSharesTheRestByStretchRatio) {
    auto& row = root().add<engine::HBoxContainer>();
    row.add_theme_constant_override("separation", 10);
    auto& fixed = row.add<Sized>(Vec2{50, 20});
    auto& one = row.add<Sized>(Vec2{10, 10});
    auto& two = row.add<Sized>(Vec2{10, 10});
    one.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    two.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    two.set_stretch_ratio(2);
    row.set_size({370, 30});
    settle();
    // Of 370, two gaps take 20 and the fixed child 50, leaving 300. The ratio 1 to 2 splits that
    // whole amount into 100 and 200, minimums included; sharing out only what exceeds the minimums
    // would give about 103 and 197. The children start at 0, 50 + 10 = 60 and 60 + 100 + 10 = 170.
    EXPECT_EQ(fixed.rect(), (Rect2{{0, 0}, {50, 30}}));
    EXPECT_EQ(one.rect(), (Rect2{{60, 0}, {100, 30}}));
    EXPECT_EQ(two.rect(), (Rect2{{170, 0}, {200, 30}}));
}

TEST_F(Boxes, AnExpandingChildWhoseShareIsTooSmallKeepsItsMinimum) {
    auto& row = root().add<engine::HBoxContainer>();
    row.add_theme_constant_override("separation", 0);
    auto& wide = row.add<Sized>(Vec2{200, 10});
    auto& narrow = row.add<Sized>(Vec2{10, 10});
    wide.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    narrow.set_h_size_flags(Control::SIZE_EXPAND_FILL);
    row.set_size({300, 10});
    settle();
    // Equal shares of 300 would be 150 each, less than the 200 the first child needs. It keeps its
    // 200 and the other takes the remaining 100.
    EXPECT_EQ(wide.size().x, 200);
    EXPECT_EQ(narrow.rect(), (Rect2{{200, 0}, {100, 10}}));
}

TEST_F(Boxes, NegativeSeparationOverlapsNeighboursAndShrinksTheMinimum) {
    auto& column = root().add<engine::VBoxContainer>();
    column.add_theme_constant_override("separation", -7);
    auto& top = column.add<Sized>(Vec2{40, 30});
    auto& bottom = column.add<Sized>(Vec2{60, 20});
    settle();
    // Heights add up with the overlap, 30 + 20 - 7 = 43, while the width is that of the widest
    // child. The second child starts at 30 - 7 = 23.
    EXPECT_EQ(column.combined_minimum_size(), (Vec2{60, 43}));
    EXPECT_EQ(top.rect(), (Rect2{{0, 0}, {60, 30}}));
    EXPECT_EQ(bottom.rect(), (Rect2{{0, 23}, {60, 20}}));
}

TEST_F(Boxes, AlignmentAndCrossAxisFlagsPlaceChildrenThatDoNotFill) {
    struct Case {
        engine::BoxContainer::Alignment alignment;
        int flags;
        Rect2 expected;
    };
    // In a column, alignment acts on y and the horizontal flags on x. Centred, a 30 x 20 child in
    // 100 x 100 lands at ((100 - 30) / 2, (100 - 20) / 2) = (35, 40); at the end it lands at (70,
    // 80).
    const Case cases[] = {
        {engine::BoxContainer::Alignment::BEGIN, Control::SIZE_FILL, {{0, 0}, {100, 20}}},
        {engine::BoxContainer::Alignment::CENTER, Control::SIZE_SHRINK_CENTER, {{35, 40}, {30, 20}}},
        {engine::BoxContainer::Alignment::END, Control::SIZE_SHRINK_END, {{70, 80}, {30, 20}}},
    };
    for (const Case& c : cases) {
        auto& column = root().add<engine::VBoxContainer>();
        column.set_alignment(c.alignment);
        auto& child = column.add<Sized>(Vec2{30, 20});
        child.set_h_size_flags(c.flags);
        column.set_size({100, 100});
        settle();
        EXPECT_EQ(child.rect(), c.expected);
        // The column is only queued for removal, so a frame must pass before the next case adds
        // its own.
        column.queue_free();
        advance(0.016);
    }
}

TEST_F(Boxes, HiddenChildrenTakeNoRoomAndShowingOneLaysOutAgain) {
    auto& column = root().add<engine::VBoxContainer>();
    column.add_theme_constant_override("separation", 5);
    column.add<Sized>(Vec2{10, 10});
    auto& hidden = column.add<Sized>(Vec2{10, 10});
    auto& last = column.add<Sized>(Vec2{10, 10});
    hidden.hide();
    settle();
    // Two visible children and one gap: 10 + 5 + 10 = 25. A hidden child drops its gap as well as
    // its height; shown again, it brings the total to 30 + 2 * 5 = 40.
    EXPECT_EQ(column.combined_minimum_size().y, 25);
    EXPECT_EQ(last.position().y, 15);
    hidden.show();
    settle();
    EXPECT_EQ(column.combined_minimum_size().y, 40);
    EXPECT_EQ(last.position().y, 30);
}

TEST_F(Boxes, AGrownChildGrowsEveryBoxAboveIt) {
    auto& outer = root().add<engine::VBoxContainer>();
    auto& inner = outer.add<engine::HBoxContainer>();
    auto& leaf = inner.add<Sized>(Vec2{10, 10});
    settle();
    // Only the leaf is told of its new need; neither box is given a size, so both must pick it up
    // through their minimums.
    leaf.need({120, 50});
    settle();
    EXPECT_EQ(inner.size(), (Vec2{120, 50}));
    EXPECT_EQ(outer.size(), (Vec2{120, 50}));
}

}  // namespace
