#pragma once
// One input event, from the mouse, a touch screen or the keyboard. Touch and
// mouse stay apart: a finger never arrives as a mouse button.

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

enum class MouseButton { NONE = 0, LEFT = 1, RIGHT = 2, MIDDLE = 3, WHEEL_UP = 4, WHEEL_DOWN = 5 };

struct InputEvent {
    enum class Type { MOUSE_BUTTON, MOUSE_MOTION, TOUCH, DRAG, KEY, TEXT };

    Type type = Type::MOUSE_MOTION;
    Vec2 position;         // pointer, touch and drag events
    Vec2 relative;         // motion and drag events
    int button_index = 0;  // mouse button events (MouseButton values)
    int finger_index = 0;  // touch and drag events
    int keycode = 0;       // key events: SDL key codes
    bool pressed = false;  // button, touch (finger down) and key events
    bool echo = false;     // key events: an automatic repeat
    bool shift = false;    // key events: a shift key is held
    bool ctrl = false;     // key events: a control (or command) key is held
    std::string text;      // text events: the typed characters, UTF-8

    static InputEvent mouse_button(int button, bool pressed, Vec2 position) {
        InputEvent e;
        e.type = Type::MOUSE_BUTTON;
        e.button_index = button;
        e.pressed = pressed;
        e.position = position;
        return e;
    }
    static InputEvent mouse_motion(Vec2 position, Vec2 relative = {}) {
        InputEvent e;
        e.type = Type::MOUSE_MOTION;
        e.position = position;
        e.relative = relative;
        return e;
    }
    static InputEvent touch(int finger, bool pressed, Vec2 position) {
        InputEvent e;
        e.type = Type::TOUCH;
        e.finger_index = finger;
        e.pressed = pressed;
        e.position = position;
        return e;
    }
    static InputEvent drag(int finger, Vec2 position, Vec2 relative = {}) {
        InputEvent e;
        e.type = Type::DRAG;
        e.finger_index = finger;
        e.position = position;
        e.relative = relative;
        return e;
    }
    static InputEvent key(int keycode, bool pressed, bool echo = false, bool shift = false, bool ctrl = false) {
        InputEvent e;
        e.type = Type::KEY;
        e.keycode = keycode;
        e.pressed = pressed;
        e.echo = echo;
        e.shift = shift;
        e.ctrl = ctrl;
        return e;
    }

    // Typed text (from the platform's text input, after any composition).
    static InputEvent text_input(std::string typed) {
        InputEvent e;
        e.type = Type::TEXT;
        e.text = std::move(typed);
        return e;
    }

    bool is_pointer() const { return type != Type::KEY && type != Type::TEXT; }
    // A mouse button or a finger going down or up.
    bool is_press_or_release() const { return type == Type::MOUSE_BUTTON || type == Type::TOUCH; }
    // A finger or the left mouse button: what presses, drags and scrolls controls.
    bool is_primary() const {
        return type == Type::TOUCH ||
               (type == Type::MOUSE_BUTTON && button_index == static_cast<int>(MouseButton::LEFT));
    }

    // The same event with its positions mapped by p -> p * scale + offset.
    InputEvent transformed(float scale, Vec2 offset) const {
        InputEvent e = *this;
        e.position = position * scale + offset;
        e.relative = relative * scale;
        return e;
    }
};

}  // namespace engine
