/*
 * Checks a ScrollContainer's ranges, scroll bars, touch dragging, wheel and scrolling to a given
 * child. The fixture fills a 300 x 200 view with ten buttons, each 60 high, so the content is 600
 * high and can scroll by 400. Touches start on the buttons, which lets the tests tell a tap from a
 * drag by whether a press was recorded.
 */
#include "engine/ui/scroll_container.h"

#include "engine/scene/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/v_box_container.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::InputEvent;
using engine::Rect2;
using engine::ScrollContainer;
using engine::Vec2;
using ui_testing::Sized;

class Scrolls : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scroll = &root().add<ScrollContainer>();
        scroll->set_rect({{0, 0}, {300, 200}});
        scroll->set_horizontal_mode(ScrollContainer::ScrollMode::DISABLED);
        column = &scroll->add<engine::VBoxContainer>();
        // Removes the gaps, so button i starts at exactly 60 * i.
        column->add_theme_constant_override("separation", 0);
        for (int i = 0; i < 10; ++i) {
            auto& b = column->add<Button>("Item");
            b.set_custom_minimum_size({100, 60});
            // i is captured by value, so every button reports its own index after the loop has
            // ended.
            b.pressed().connect([this, i] { pressed.push_back(i); });
        }
        // The scroll range comes from the laid-out content, so layout has to run before a test
        // scrolls.
        settle();
    }
    void finger(bool down, Vec2 at) { tree.push_input(InputEvent::touch(0, down, at)); }
    void drag(Vec2 at) { tree.push_input(InputEvent::drag(0, at)); }

    ScrollContainer* scroll = nullptr;
    engine::VBoxContainer* column = nullptr;
    std::vector<int> pressed;
};

TEST_F(Scrolls, AVerticalScrollFitsTheWidthAndLetsTheContentBeLong) {
    float bar = scroll->v_scroll_bar().size().x;
    EXPECT_TRUE(scroll->v_scroll_bar().is_visible());
    EXPECT_FALSE(scroll->h_scroll_bar().is_visible());
    // The visible bar takes its width from the content instead of covering it.
    EXPECT_EQ(column->size(), (Vec2{300 - bar, 600}));
    EXPECT_EQ(scroll->max_scroll(), (Vec2{0, 400}));
    scroll->set_scroll({50, 1000});
    // The request is clamped on both axes: 1000 to the limit of 400, and 50 to 0 because
    // horizontal scrolling is disabled.
    EXPECT_EQ(scroll->scroll(), (Vec2{0, 400}));
    EXPECT_EQ(column->position(), (Vec2{0, -400}));
    EXPECT_EQ(scroll->v_scroll_bar().value(), 400);
}

TEST_F(Scrolls, AHorizontalScrollKeepsTheHeight) {
    scroll->set_horizontal_mode(ScrollContainer::ScrollMode::AUTO);
    scroll->set_vertical_mode(ScrollContainer::ScrollMode::DISABLED);
    // Wider than the 300 view, which gives the horizontal axis something to scroll.
    column->set_custom_minimum_size({900, 0});
    scroll->set_custom_minimum_size({0, 0});
    settle();
    EXPECT_EQ(scroll->max_scroll().y, 0);
    EXPECT_GT(scroll->max_scroll().x, 0);
    EXPECT_GE(scroll->combined_minimum_size().y, 600) << "a disabled axis needs the content's height";
}

TEST_F(Scrolls, ATapUnderTheDeadzoneStillPressesTheButton) {
    finger(true, {50, 30});
    // A move of 2 across and 6 down stays under the deadzone, so button 0 keeps the touch.
    drag({52, 36});
    finger(false, {52, 36});
    EXPECT_EQ(pressed, (std::vector<int>{0}));
    EXPECT_EQ(scroll->scroll().y, 0);
}

TEST_F(Scrolls, ADragPastTheDeadzoneScrollsAndCancelsTheButton) {
    finger(true, {50, 150});
    drag({50, 130});
    EXPECT_TRUE(scroll->is_dragging());
    drag({50, 30});
    finger(false, {50, 30});
    EXPECT_TRUE(pressed.empty());
    // Scrolling is counted from 130, where the drag took over, not from the press at 150: 130 - 30
    // = 100. The view does not jump by the distance spent in the deadzone.
    EXPECT_EQ(scroll->scroll().y, 100);
    EXPECT_FALSE(scroll->is_dragging());
}

TEST_F(Scrolls, TheWheelScrollsEvenOverAButton) {
    tree.push_input(InputEvent::mouse_button(static_cast<int>(engine::MouseButton::WHEEL_DOWN), true, {50, 50}));
    EXPECT_EQ(scroll->scroll().y, ScrollContainer::WHEEL_STEP);
    tree.push_input(InputEvent::mouse_button(static_cast<int>(engine::MouseButton::WHEEL_UP), true, {50, 50}));
    EXPECT_EQ(scroll->scroll().y, 0);
}

TEST_F(Scrolls, PressesBelowTheViewDoNotReachHiddenContent) {
    auto& below = root().add<Sized>(Vec2{300, 100});
    below.set_position({0, 200});
    settle();
    // The view ends at y = 200, although the 600 high column would extend past this point. The
    // front entry is the topmost control.
    EXPECT_EQ(gui().controls_at({50, 250}).front(), &below);
}

TEST_F(Scrolls, EnsuringAControlVisibleScrollsTheLeastNeeded) {
    auto* last = static_cast<engine::Control*>(column->child(9));
    scroll->ensure_control_visible(*last);
    // The last button spans 540 to 600, so its bottom meets the view's bottom at 600 - 200 = 400.
    EXPECT_EQ(scroll->scroll().y, 400);
    auto* third = static_cast<engine::Control*>(column->child(2));
    scroll->ensure_control_visible(*third);
    // The third button spans 120 to 180, above the view that now starts at 400, so its top is
    // aligned with the view's top.
    EXPECT_EQ(scroll->scroll().y, 120);
}

}  // namespace
