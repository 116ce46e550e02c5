#include "explore/thumb_stick.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas.h"
#include "ui/varendali_theme.h"

namespace varendali {

using engine::InputEvent;
using engine::Vec2;

ThumbStick::ThumbStick() : Control("ThumbStick") { set_mouse_filter(MouseFilter::STOP); }

float ThumbStick::radius() const { return std::min(size().x, size().y) * 0.5f; }

void ThumbStick::_gui_input(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::TOUCH:
            if (event.pressed && _finger < 0)
                grab(event.finger_index, false, event.position);
            else if (!event.pressed && !_mouse && event.finger_index == _finger)
                release();
            break;
        case InputEvent::Type::DRAG:
            if (!_mouse && event.finger_index == _finger) move_to(event.position);
            break;
        case InputEvent::Type::MOUSE_BUTTON:
            if (event.button_index != static_cast<int>(engine::MouseButton::LEFT)) return;
            if (event.pressed && _finger < 0)
                grab(0, true, event.position);
            else if (!event.pressed && _mouse)
                release();
            break;
        case InputEvent::Type::MOUSE_MOTION:
            if (_mouse) move_to(event.position);
            break;
        default: return;
    }
    accept_event();
}

void ThumbStick::grab(int finger, bool mouse, Vec2 point) {
    _finger = finger;
    _mouse = mouse;
    _held = true;
    move_to(point);
}

void ThumbStick::move_to(Vec2 point) {
    const Vec2 centre = size() * 0.5f;
    Vec2 deflection = (point - centre) / std::max(radius(), 1.0f);
    if (deflection.length() > 1.0f) deflection = deflection.normalized();
    vector = deflection;
    queue_redraw();
}

void ThumbStick::release() {
    if (!_held && _finger < 0) return;
    _finger = -1;
    _mouse = false;
    _held = false;
    vector = {};
    queue_redraw();
}

void ThumbStick::_visibility_changed() {
    Control::_visibility_changed();
    if (!is_visible_in_tree()) release();
}

void ThumbStick::_draw(engine::Canvas& canvas) {
    const float r = radius();
    const Vec2 centre = size() * 0.5f;
    const float knob = r * KNOB_SHARE;
    const Vec2 knob_centre = centre + vector * (r - knob);
    const auto base = VarendaliTheme::texture("joystick_base");
    const auto knob_art = VarendaliTheme::texture("joystick_knob");
    if (base && knob_art) {
        canvas.draw_texture_rect(base, {centre - Vec2{r, r}, {2 * r, 2 * r}}, {1, 1, 1, _held ? 0.9f : 0.68f});
        canvas.draw_texture_rect(knob_art, {knob_centre - Vec2{knob, knob}, {2 * knob, 2 * knob}},
                                 {1, 1, 1, _held ? 1.0f : 0.86f});
        return;
    }
    const float a = _held ? HELD_ALPHA : IDLE_ALPHA;
    canvas.draw_circle(centre, r, {0.08f, 0.05f, 0.03f, 0.55f * a});
    canvas.draw_arc(centre, r - RING_WIDTH * 0.5f, 0, static_cast<float>(engine::TAU),
                    VarendaliTheme::TRIM_BRIGHT.with_alpha(a), RING_WIDTH);
    canvas.draw_circle(knob_centre, knob, VarendaliTheme::PARCHMENT.with_alpha(a + 0.1f));
    canvas.draw_arc(knob_centre, knob - 1.0f, 0, static_cast<float>(engine::TAU),
                    VarendaliTheme::TRIM.with_alpha(a + 0.2f), 2.0f);
}

}  // namespace varendali
