/*
 * Checks that a Separator in a row takes its theme width, stretches to the row's height, draws one
 * centred line and lets the pointer through.
 */
#include "engine/ui/separator.h"

#include "engine/render/recording_canvas.h"
#include "engine/ui/h_box_container.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasCommand;
using engine::Rect2;
using engine::Vec2;

class Separators : public ui_testing::UiTest {};

TEST_F(Separators, ALineAcrossTheRoomItTakes) {
    auto& row = root().add<engine::HBoxContainer>();
    row.add_theme_constant_override("separation", 0);
    row.add<ui_testing::Sized>(Vec2{50, 40});
    auto& line = row.add<engine::Separator>(true);
    line.add_theme_constant_override("separation", 9);
    line.add_theme_constant_override("thickness", 3);
    line.add_theme_color_override("color", engine::Color::hex("6b4326"));
    settle();
    // It starts where its 50 wide neighbour ends; the height of 40 comes from that neighbour.
    EXPECT_EQ(line.rect(), (Rect2{{50, 0}, {9, 40}}));
    auto drawn = line.drawn().of_kind(CanvasCommand::Kind::RECT);
    ASSERT_EQ(drawn.size(), 1u);
    // Centred in the 9 wide strip: (9 - 3) / 2 = 3 on either side.
    EXPECT_EQ(drawn[0]->rect, (Rect2{{3, 0}, {3, 40}}));
    EXPECT_EQ(drawn[0]->color, engine::Color::hex("6b4326"));
    EXPECT_EQ(line.mouse_filter(), engine::Control::MouseFilter::IGNORE);
}

}  // namespace
