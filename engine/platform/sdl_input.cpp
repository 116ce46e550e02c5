/*
 * Turns SDL events into the engine's input events, with positions in window units. `translate`
 * sorts events by kind; mouse positions go through `window_to_units`, while finger positions,
 * which SDL gives as fractions of the window, are multiplied by its size in units. `set_sizes`
 * must have run first, and again after each resize, for positions to be right. `_mouse` and
 * `_fingers` carry state from one event to the next.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/window_units.h"

namespace engine {

void SdlInput::set_sizes(Vec2 window, Vec2 drawable) {
    _window = window;
    _drawable = drawable;
}

// Goes from window coordinates to drawable pixels, then to units. With a window 704 wide and a
// drawable 1408 wide, x = 100 becomes pixel 200 before the division. It scales without an offset,
// so it suits relative motion as well.
Vec2 SdlInput::window_to_units(float x, float y) const {
    float sx = _window.x > 0 ? _drawable.x / _window.x : 1.0f;
    float sy = _window.y > 0 ? _drawable.y / _window.y : 1.0f;
    return Vec2{x * sx, y * sy} / WindowUnits::scale(_drawable);
}

int SdlInput::fingers_down() const {
    return static_cast<int>(std::count_if(_fingers.begin(), _fingers.end(), [](std::int64_t f) { return f != -1; }));
}

// Gives a finger a small index that holds while it is down, taking the first free slot (-1). If
// fingers 7 and 9 hold 0 and 1 and 7 lifts, the next finger gets 0 while 9 keeps 1.
int SdlInput::finger_index(std::int64_t id, bool allocate) {
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i] == id) return static_cast<int>(i);
    if (!allocate) return -1;
    for (std::size_t i = 0; i < _fingers.size(); ++i) {
        if (_fingers[i] == -1) {
            _fingers[i] = id;
            return static_cast<int>(i);
        }
    }
    _fingers.push_back(id);
    return static_cast<int>(_fingers.size()) - 1;
}

void SdlInput::release_finger(std::int64_t id) {
    // The slot is marked free, not erased, since erasing would shift the indices of fingers still
    // down.
    for (auto& f : _fingers)
        if (f == id) f = -1;
}

namespace {
int button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return static_cast<int>(MouseButton::LEFT);
        case SDL_BUTTON_RIGHT: return static_cast<int>(MouseButton::RIGHT);
        case SDL_BUTTON_MIDDLE: return static_cast<int>(MouseButton::MIDDLE);
        default: return 0;
    }
}
}  // namespace

void SdlInput::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: translate_mouse(e, out); return;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: translate_finger(e, out); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // The command key stands in for control where shortcuts use it.
            const Uint16 mod = e.key.keysym.mod;
            out.push_back(InputEvent::key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0,
                                          (mod & KMOD_SHIFT) != 0, (mod & (KMOD_CTRL | KMOD_GUI)) != 0));
            return;
        }
        case SDL_TEXTINPUT: out.push_back(InputEvent::text_input(e.text.text)); return;
        default: return;
    }
}

void SdlInput::translate_mouse(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            int button = button_of(e.button.button);
            if (!button) return;
            _mouse = window_to_units(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            out.push_back(InputEvent::mouse_button(button, e.type == SDL_MOUSEBUTTONDOWN, _mouse));
            return;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            _mouse = window_to_units(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Vec2 rel = window_to_units(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
            out.push_back(InputEvent::mouse_motion(_mouse, rel));
            return;
        }
        case SDL_MOUSEWHEEL: {
            // A purely horizontal scroll has y of 0 and is dropped.
            if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return;
            int button = static_cast<int>(e.wheel.y > 0 ? MouseButton::WHEEL_UP : MouseButton::WHEEL_DOWN);
            // A wheel event becomes a press and a release at the last known mouse position, one
            // pair however large `y` is.
            out.push_back(InputEvent::mouse_button(button, true, _mouse));
            out.push_back(InputEvent::mouse_button(button, false, _mouse));
            return;
        }
        default: return;
    }
}

void SdlInput::translate_finger(const SDL_Event& e, std::vector<InputEvent>& out) {
    // These touches are made by SDL from the mouse, which already reports them as mouse events.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    const Vec2 units = WindowUnits::size(_drawable);
    const Vec2 pos{e.tfinger.x * units.x, e.tfinger.y * units.y};
    if (e.type == SDL_FINGERMOTION) {
        int index = finger_index(e.tfinger.fingerId, false);
        if (index < 0) return;
        out.push_back(InputEvent::drag(index, pos, {e.tfinger.dx * units.x, e.tfinger.dy * units.y}));
        return;
    }
    bool down = e.type == SDL_FINGERDOWN;
    // Only a down may claim a slot.
    int index = finger_index(e.tfinger.fingerId, down);
    if (index < 0) return;  // an up for a finger we never saw go down
    out.push_back(InputEvent::touch(index, down, pos));
    // Freed last, because the up event needs the index that the slot gave.
    if (!down) release_finger(e.tfinger.fingerId);
}

}  // namespace engine
