/*
 * Drives an action button with touches pushed through the scene tree and counts how often its
 * pressed signal fires. The tests keep two things apart: being held, which follows the finger, and
 * announcing a press, which also needs an action label. They also check that hiding cancels a hold
 * and that repeating a label costs no redraw.
 */
#include "explore/action_button.h"

#include <gtest/gtest.h>

#include "../ui/art_fixture.h"

namespace {

using engine::InputEvent;
using engine::Vec2;
using varendali::ActionButton;

class Action : public ui_art::KitTest {
protected:
    // Position plus half the size, 1000 + 85 and 500 + 85, gives CENTRE; change them together.
    ActionButton& make() {
        auto& button = root().add<ActionButton>();
        button.set_position({1000, 500});
        button.set_size({170, 170});
        button.pressed().connect([this] { ++presses; });
        settle();
        return button;
    }
    void tap(Vec2 down, Vec2 up, int finger = 0) {
        tree.push_input(InputEvent::touch(finger, true, down));
        tree.push_input(InputEvent::touch(finger, false, up));
    }
    int presses = 0;
    static constexpr Vec2 CENTRE{1085, 585};
};

TEST_F(Action, APressAnnouncesOnlyWhileAnActionIsSet) {
    ActionButton& button = make();
    tap(CENTRE, CENTRE);
    EXPECT_EQ(presses, 0);
    button.set_action("Open");
    tap(CENTRE, CENTRE);
    EXPECT_EQ(presses, 1);
    // Released elsewhere: the pressing finger is still the button's.
    tap(CENTRE, {10, 10});
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(button.is_held());
}

TEST_F(Action, APressWithoutAnActionStillShowsAsHeld) {
    ActionButton& button = make();
    tree.push_input(InputEvent::touch(0, true, CENTRE));
    EXPECT_TRUE(button.is_held());
    tree.push_input(InputEvent::touch(0, false, CENTRE));
    EXPECT_FALSE(button.is_held());
    EXPECT_EQ(presses, 0);
}

TEST_F(Action, HidingItWhileHeldLetsGoWithoutAPress) {
    ActionButton& button = make();
    button.set_action("Talk");
    tree.push_input(InputEvent::touch(0, true, CENTRE));
    button.hide();
    EXPECT_FALSE(button.is_held());
    button.show();
    // The lift arrives with the button visible and labelled again, so a hold that had survived
    // hide() would count as a press here.
    tree.push_input(InputEvent::touch(0, false, CENTRE));
    EXPECT_EQ(presses, 0);
}

TEST_F(Action, TheSameLabelEveryFrameDrawsNothingNew) {
    ActionButton& button = make();
    button.set_action("Fight");
    // Lets the drawing caused by the new label happen first, so that the baseline count already
    // includes it.
    advance(0.1);
    const int drawn = button.redraws();
    for (int i = 0; i < 10; ++i) {
        button.set_action("Fight");
        advance(1.0 / 60);
    }
    EXPECT_EQ(button.redraws(), drawn);
    // Clearing the label is a real change and costs exactly one more redraw.
    button.set_action("");
    advance(1.0 / 60);
    EXPECT_EQ(button.redraws(), drawn + 1);
    EXPECT_FALSE(button.has_action());
}

}  // namespace
