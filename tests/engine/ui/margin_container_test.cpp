/*
 * Checks three containers that place a child inside a frame: fixed margins, centring, and the
 * content margins of a panel's style box. Expected rectangles are in the container's own space and
 * are read after settle().
 */
#include "engine/ui/margin_container.h"

#include "engine/ui/center_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/style_box_flat.h"
#include "ui_fixture.h"

namespace {

using engine::Rect2;
using engine::Vec2;
using ui_testing::Sized;

class Frames : public ui_testing::UiTest {};

TEST_F(Frames, AMarginContainerInsetsItsChildren) {
    auto& frame = root().add<engine::MarginContainer>();
    frame.set_margins(10, 20, 30, 40);
    auto& child = frame.add<Sized>(Vec2{50, 50});
    settle();
    // Margins run left, top, right, bottom: 50 + 10 + 30 = 90 wide, 50 + 20 + 40 = 110 high.
    EXPECT_EQ(frame.combined_minimum_size(), (Vec2{90, 110}));
    frame.set_size({200, 200});
    settle();
    // The child grows to fill what the margins leave: 200 - 40 = 160 by 200 - 60 = 140.
    EXPECT_EQ(child.rect(), (Rect2{{10, 20}, {160, 140}}));
}

TEST_F(Frames, ACentreContainerKeepsChildrenAtTheirMinimumInTheMiddle) {
    auto& centre = root().add<engine::CenterContainer>();
    auto& child = centre.add<Sized>(Vec2{40, 20});
    centre.set_size({100, 100});
    settle();
    // Half the spare room on either side: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40.
    EXPECT_EQ(child.rect(), (Rect2{{30, 40}, {40, 20}}));
}

TEST_F(Frames, APanelContainerPlacesChildrenInItsBoxContent) {
    auto box = std::make_shared<engine::StyleBoxFlat>();
    box->set_content_margins(18, 12, 18, 12);
    auto& panel = root().add<engine::PanelContainer>();
    panel.add_theme_stylebox_override("panel", box);
    auto& child = panel.add<Sized>(Vec2{100, 30});
    settle();
    // 100 + 18 + 18 = 136 and 30 + 12 + 12 = 54.
    EXPECT_EQ(panel.size(), (Vec2{136, 54}));
    EXPECT_EQ(child.rect(), (Rect2{{18, 12}, {100, 30}}));
    EXPECT_EQ(panel.mouse_filter(), engine::Control::MouseFilter::STOP);
    EXPECT_EQ(panel.drawn().of_kind(engine::CanvasCommand::Kind::POLYGON).size(), 1u);
}

}  // namespace
