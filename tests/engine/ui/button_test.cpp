/*
 * Drives a button with mouse, touch and key events and checks its press count, its toggle state
 * and what it draws. The fixture builds a theme in which each state has its own colours, so the
 * recorded canvas commands reveal the state. Events go in through the tree, so they reach the
 * button by position or by focus. Drawing is read through fill() and text() or as the whole
 * command list.
 */
#include "engine/ui/button.h"

#include <SDL_keycode.h>

#include "engine/render/recording_canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/style_box_flat.h"
#include "ui_fixture.h"

namespace {

using engine::Button;
using engine::CanvasCommand;
using engine::Color;
using engine::InputEvent;
using engine::Vec2;

// Each state box has its own fill so the drawing says which one was used.
std::shared_ptr<engine::StyleBoxFlat> box(const char* hex) {
    auto b = std::make_shared<engine::StyleBoxFlat>();
    b->set_bg_color(Color::hex(hex));
    return b;
}

class Buttons : public ui_testing::UiTest {
protected:
    // The base fixture is set up first, since root() and the tree are used below. The final
    // settle() brings the layout up to date before a test aims events at the button's rectangle, x
    // 100 to 300 and y 100 to 160.
    void SetUp() override {
        UiTest::SetUp();
        auto theme = std::make_shared<engine::Theme>();
        theme->set_stylebox("Button", "normal", box("000001"));
        theme->set_stylebox("Button", "hover", box("000002"));
        theme->set_stylebox("Button", "pressed", box("000003"));
        theme->set_stylebox("Button", "disabled", box("000004"));
        auto focus = std::make_shared<engine::StyleBoxFlat>();
        // Without a centre this box draws only its border, a polyline, so it cannot be mistaken
        // for a state box, which is a polygon.
        focus->set_draw_center(false);
        focus->set_border_width_all(2);
        focus->set_border_color(Color::hex("fff2b6"));
        theme->set_stylebox("Button", "focus", focus);
        theme->set_color("Button", "font_color", Color::hex("f3e2c0"));
        theme->set_color("Button", "font_hover_color", Color::hex("edc87a"));
        theme->set_color("Button", "font_pressed_color", Color::hex("c8974a"));
        theme->set_color("Button", "font_disabled_color", Color::hex("c2ab86").with_alpha(0.6f));
        button = &root().add<Button>("Play");
        button->set_theme(theme);
        button->set_rect({{100, 100}, {200, 60}});
        button->pressed().connect([this] { ++presses; });
        settle();
    }
    // The two points are separate so that a press can be released somewhere else than it began.
    void click(Vec2 down, Vec2 up) {
        tree.push_input(InputEvent::mouse_button(1, true, down));
        tree.push_input(InputEvent::mouse_button(1, false, up));
    }
    // Takes the first polygon, which is the state box. front() needs at least one such command to
    // have been drawn.
    Color fill() { return button->drawn().of_kind(CanvasCommand::Kind::POLYGON).front()->color; }
    Color text() { return button->drawn().of_kind(CanvasCommand::Kind::TEXT).front()->style.color; }

    Button* button = nullptr;
    int presses = 0;
};

TEST_F(Buttons, APressCountsWhenReleasedInsideOnly) {
    click({150, 120}, {160, 130});
    EXPECT_EQ(presses, 1);
    // The release at (600, 500) is outside the rectangle, so the count stays at 1.
    click({150, 120}, {600, 500});
    EXPECT_EQ(presses, 1);
    // A touch pressed and lifted on the button counts just like a click.
    tree.push_input(InputEvent::touch(3, true, {150, 120}));
    tree.push_input(InputEvent::touch(3, false, {150, 120}));
    EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, ADisabledButtonSwallowsPressesAndDoesNothing) {
    button->set_disabled(true);
    click({150, 120}, {150, 120});
    // The same click raises the count on an enabled button, so only the disabled state holds it at
    // 0.
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(fill(), Color::hex("000004"));
    EXPECT_EQ(text(), Color::hex("c2ab86").with_alpha(0.6f));
}

TEST_F(Buttons, EachStateDrawsItsBoxAndTextColour) {
    EXPECT_EQ(fill(), Color::hex("000001"));
    EXPECT_EQ(text(), Color::hex("f3e2c0"));
    // Motion alone, with no button held, is enough for the hover look.
    tree.push_input(InputEvent::mouse_motion({150, 120}));
    EXPECT_EQ(fill(), Color::hex("000002"));
    EXPECT_EQ(text(), Color::hex("edc87a"));
    tree.push_input(InputEvent::mouse_button(1, true, {150, 120}));
    EXPECT_EQ(fill(), Color::hex("000003"));
    tree.push_input(InputEvent::mouse_motion({600, 500}));
    // While the button is held and the pointer is away, the hover box is used, not the normal one.
    EXPECT_EQ(fill(), Color::hex("000002")) << "held outside shows as not pressed";
    // Ends the hold, so the test does not finish with a mouse button down.
    tree.push_input(InputEvent::mouse_button(1, false, {600, 500}));
}

TEST_F(Buttons, TheFocusBoxIsDrawnOverTheStateBoxAndUnderTheLabel) {
    button->grab_focus();
    auto lines = button->drawn().of_kind(CanvasCommand::Kind::POLYLINE);
    // Only the focus box contributes a polyline, so one line means it was drawn once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->color, Color::hex("fff2b6"));
    auto drawing = button->drawn().drawing();
    // The recorded order is the painting order: later commands cover earlier ones.
    ASSERT_EQ(drawing.size(), 3u);
    EXPECT_EQ(drawing[0]->kind, CanvasCommand::Kind::POLYGON);
    EXPECT_EQ(drawing[1]->kind, CanvasCommand::Kind::POLYLINE);
    EXPECT_EQ(drawing[2]->kind, CanvasCommand::Kind::TEXT) << "a filled focus box would hide a label drawn under it";
}

TEST_F(Buttons, AToggleButtonKeepsItsStateAndAnnouncesIt) {
    button->set_toggle_mode(true);
    std::vector<bool> states;
    button->toggled().connect([&](bool on) { states.push_back(on); });
    click({150, 120}, {150, 120});
    EXPECT_TRUE(button->is_pressed());
    // The pressed box stays after the release because the button is now on; outside toggle mode it
    // would show only during the hold.
    EXPECT_EQ(fill(), Color::hex("000003"));
    click({150, 120}, {150, 120});
    EXPECT_FALSE(button->is_pressed());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // Switching off is a press too: two clicks give two presses besides the two toggled signals.
    EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, EnterOrSpacePressesAFocusedButton) {
    tree.push_input(InputEvent::key(SDLK_RETURN, true));
    // Without focus the key does not reach the button, although nothing else is there to take it.
    EXPECT_EQ(presses, 0);
    button->grab_focus();
    tree.push_input(InputEvent::key(SDLK_RETURN, true));
    tree.push_input(InputEvent::key(SDLK_SPACE, true));
    tree.push_input(InputEvent::key(SDLK_SPACE, true, true));
    // Four key events in all, two of them counted: return and the first space after focus. The
    // last space, flagged by its third argument, adds nothing.
    EXPECT_EQ(presses, 2);
}

TEST_F(Buttons, TheMinimumHoldsTheTextInsideTheBoxMargins) {
    auto margins = box("000001");
    margins->set_content_margins(26, 14, 26, 14);
    // The override on the button takes the place of the theme's normal box, and its margins enter
    // the minimum size.
    button->add_theme_stylebox_override("normal", margins);
    Vec2 need = button->combined_minimum_size();
    // The margins alone take 26 + 26 = 52 across and 14 + 14 = 28 down. The strict comparison
    // shows that the label needs room on top of them.
    EXPECT_GT(need.x, 52);
    EXPECT_GT(need.y, 28);
}

}  // namespace
