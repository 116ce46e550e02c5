#pragma once
// ThumbStick is the forest's on-screen analogue stick: a finger (or the
// mouse) pressed on it is tracked, and the deflection from the stick's
// centre, cut to length 1, steers the hero. It draws itself from the
// theme's "joystick_base" and "joystick_knob" art, or as a dark disc with a
// gold ring and a parchment knob without it.
//
// Input: the press that grabs the stick captures that finger or the mouse
// (the interface dispatcher sends its drags and its release here wherever
// they happen), so lifting a finger outside the stick still releases it.
// Other fingers are consumed and change nothing. Hiding the stick releases it.

#include <string>

#include "engine/core/math.h"
#include "engine/ui/control.h"

namespace varendali {

class ThumbStick : public engine::Control {
public:
    static constexpr float DEAD_ZONE = 0.12f;
    static constexpr float IDLE_ALPHA = 0.32f;
    static constexpr float HELD_ALPHA = 0.6f;
    static constexpr float KNOB_SHARE = 0.4f;
    static constexpr float RING_WIDTH = 4.0f;

    ThumbStick();

    // The deflection: length at most 1, x to the right and y downward; zero when released.
    engine::Vec2 vector;

    // Held by a finger or the mouse and deflected beyond DEAD_ZONE.
    bool is_held() const { return _held && vector.length() > DEAD_ZONE; }
    // Held at all, deflected or not.
    bool is_grabbed() const { return _held; }
    float radius() const;

protected:
    void _gui_input(const engine::InputEvent& event) override;
    void _draw(engine::Canvas& canvas) override;
    void _visibility_changed() override;
    void _pointer_cancelled() override { release(); }

private:
    void grab(int finger, bool mouse, engine::Vec2 point);
    void move_to(engine::Vec2 point);
    void release();

    int _finger = -1;  // the tracked finger, -1 for none; the mouse counts as finger 0
    bool _mouse = false;
    bool _held = false;
};

}  // namespace varendali
