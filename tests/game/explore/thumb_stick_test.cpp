/*
 * Feeds touch, drag and mouse events to an on-screen stick and reads the steering vector that
 * results. The stick belongs to the pointer that pressed it until that pointer is released,
 * wherever it has moved meanwhile. Being grabbed means a pointer owns the stick; being held also
 * requires it to be outside the dead zone.
 */
#include "explore/thumb_stick.h"

#include <gtest/gtest.h>

#include "../ui/art_fixture.h"

namespace {

using engine::InputEvent;
using engine::Vec2;
using varendali::ThumbStick;

// A 200-unit stick at (100, 100): its centre is (200, 200), its radius 100.
class Stick : public ui_art::KitTest {
protected:
    ThumbStick& make() {
        auto& stick = root().add<ThumbStick>();
        stick.set_position({100, 100});
        stick.set_size({200, 200});
        settle();
        return stick;
    }
    void send(const InputEvent& e) { tree.push_input(e); }
    static constexpr Vec2 CENTRE{200, 200};
};

TEST_F(Stick, AFingerSteersAndKeepsSteeringWhenDraggedFarOutside) {
    ThumbStick& stick = make();
    send(InputEvent::touch(3, true, CENTRE + Vec2{50, 0}));
    EXPECT_TRUE(stick.is_held());
    EXPECT_NEAR(stick.vector.x, 0.5f, 1e-4f);
    // The finger is 800 to the right of the centre, eight times the radius, so the vector is
    // limited to length 1.
    send(InputEvent::drag(3, {1000, 200}));
    EXPECT_NEAR(stick.vector.x, 1.0f, 1e-4f);
    EXPECT_NEAR(stick.vector.y, 0.0f, 1e-4f);
    // Lifted far away from the stick: still its finger, so it lets go.
    send(InputEvent::touch(3, false, {1300, 700}));
    EXPECT_FALSE(stick.is_held());
    EXPECT_EQ(stick.vector.length(), 0);
}

TEST_F(Stick, ASecondFingerChangesNothing) {
    ThumbStick& stick = make();
    send(InputEvent::touch(0, true, CENTRE + Vec2{0, -100}));
    // Compared exactly afterwards: the other finger's press, drag and release must leave no trace.
    const Vec2 before = stick.vector;
    send(InputEvent::touch(1, true, CENTRE + Vec2{60, 0}));
    send(InputEvent::drag(1, CENTRE + Vec2{110, 0}));
    send(InputEvent::touch(1, false, CENTRE + Vec2{110, 0}));
    EXPECT_TRUE(stick.is_held());
    EXPECT_EQ(stick.vector, before);
}

TEST_F(Stick, TheDeadZoneItselfIsNotSteering) {
    ThumbStick& stick = make();
    // An offset of 12 on a radius of 100 is still inside the dead zone, edge included; 12.5 is
    // just outside and steers.
    send(InputEvent::touch(0, true, CENTRE + Vec2{12, 0}));
    EXPECT_TRUE(stick.is_grabbed());
    EXPECT_FALSE(stick.is_held());
    send(InputEvent::drag(0, CENTRE + Vec2{12.5f, 0}));
    EXPECT_TRUE(stick.is_held());
}

TEST_F(Stick, TheMouseHoldsItAsFingerZeroUntilItsButtonIsReleased) {
    ThumbStick& stick = make();
    // Button 2 is ignored; button 1 takes hold.
    send(InputEvent::mouse_button(2, true, CENTRE + Vec2{80, 0}));
    EXPECT_FALSE(stick.is_grabbed());
    send(InputEvent::mouse_button(1, true, CENTRE + Vec2{80, 0}));
    send(InputEvent::mouse_motion(CENTRE + Vec2{0, 500}));
    EXPECT_NEAR(stick.vector.y, 1.0f, 1e-4f);
    // A finger meanwhile does not grab it again, nor let it go.
    send(InputEvent::touch(0, true, CENTRE));
    // This finger has the same number as the mouse's hold, so its release must not be mistaken for
    // the mouse button's.
    send(InputEvent::touch(0, false, CENTRE));
    EXPECT_TRUE(stick.is_held());
    send(InputEvent::mouse_button(1, false, {1200, 20}));
    EXPECT_FALSE(stick.is_grabbed());
}

TEST_F(Stick, HidingItWhileHeldLetsGo) {
    ThumbStick& stick = make();
    send(InputEvent::touch(0, true, CENTRE + Vec2{80, 0}));
    ASSERT_TRUE(stick.is_held());
    stick.hide();
    EXPECT_FALSE(stick.is_grabbed());
    EXPECT_EQ(stick.vector.length(), 0);
    // Showing the stick again does not bring the old hold back, although the finger was never
    // lifted.
    stick.show();
    EXPECT_FALSE(stick.is_held());
}

}  // namespace
