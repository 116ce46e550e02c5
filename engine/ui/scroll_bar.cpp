/*
 * Turns a value, a range and a page into a grabber's place on a track, and pointer presses and
 * drags back into a value. Changes of value go through `set_value`, which clamps and announces
 * them. Drawing and input both ask `grabber_rect`, so what is seen is what can be grabbed.
 */
#include "engine/ui/scroll_bar.h"

#include <cmath>

#include "engine/ui/style_box.h"

namespace engine {

namespace {
constexpr float MIN_GRABBER = 24;
constexpr float DEFAULT_THICKNESS = 12;
}  // namespace

ScrollBar::ScrollBar(bool vertical, std::string name) : Control(std::move(name)), _vertical(vertical) {}

// The range is stored before the value is set again, because the clamp depends on it; a shrinking
// range can therefore move the value and announce it.
void ScrollBar::set_range(float max_value, float page) {
    _max = std::max(0.0f, max_value);
    _page = std::clamp(page, 0.0f, _max);
    set_value(_value);
    queue_redraw();
}

void ScrollBar::set_value(float value) {
    float clamped = std::clamp(value, 0.0f, std::max(0.0f, _max - _page));
    if (clamped == _value) return;
    _value = clamped;
    queue_redraw();
    _value_changed.emit(_value);
}

Rect2 ScrollBar::grabber_rect() const {
    float track = track_length();
    if (_max <= 0 || _page >= _max || track <= 0) return {};
    // A track of 200, a page of 100 and a maximum of 400 give a length of 50; a value of 150 out
    // of 300 then starts it at 75 of the 150 left to travel. The minimum length yields on a track
    // shorter than itself.
    float length = std::max(std::min(MIN_GRABBER, track), track * _page / _max);
    float travel = track - length;
    float span = _max - _page;
    float start = span > 0 ? travel * _value / span : 0;
    if (_vertical) return {{0, start}, {size().x, length}};
    return {{start, 0}, {length, size().y}};
}

Vec2 ScrollBar::_get_minimum_size() const {
    float thickness = DEFAULT_THICKNESS;
    if (auto grabber = theme_stylebox("grabber")) {
        Vec2 m = grabber->minimum_size();
        // The default thickness serves only when there is no grabber box; a box counts for at
        // least 1.
        thickness = std::max(_vertical ? m.x : m.y, 1.0f);
    }
    return _vertical ? Vec2{thickness, 0} : Vec2{0, thickness};
}

void ScrollBar::_gui_input(const InputEvent& event) {
    const bool press = (event.type == InputEvent::Type::MOUSE_BUTTON && event.button_index == 1) ||
                       event.type == InputEvent::Type::TOUCH;
    if (press && event.pressed) {
        Rect2 grabber = grabber_rect();
        if (grabber.empty()) return;
        accept_event();
        if (grabber.has_point(event.position)) {
            _dragging = true;
            _drag_from = along(event.position);
            _drag_value = _value;
        } else {
            // A press on the track turns one page toward it.
            float at = along(event.position);
            set_value(_value + (at < along(grabber.position) ? -_page : _page));
        }
        queue_redraw();
        return;
    }
    if (press && !event.pressed) {
        if (_dragging) accept_event();
        _dragging = false;
        queue_redraw();
        return;
    }
    const bool moving = event.type == InputEvent::Type::MOUSE_MOTION || event.type == InputEvent::Type::DRAG;
    if (moving && _dragging) {
        Rect2 grabber = grabber_rect();
        float travel = track_length() - along(grabber.size);
        // Counted from the value at the press, so clamped steps do not add up. With 150 to travel
        // and a span of 300, moving 30 changes the value by 60.
        if (travel > 0) set_value(_drag_value + (along(event.position) - _drag_from) * (_max - _page) / travel);
        accept_event();
    }
}

void ScrollBar::_draw(Canvas& canvas) {
    if (auto track = theme_stylebox("scroll")) track->draw(canvas, {{0, 0}, size()});
    Rect2 grabber = grabber_rect();
    if (grabber.empty()) return;
    std::shared_ptr<StyleBox> box;
    // Each state's box falls back to the next when the theme lacks it.
    if (_dragging) box = theme_stylebox("grabber_pressed");
    if (!box && is_hovered()) box = theme_stylebox("grabber_highlight");
    if (!box) box = theme_stylebox("grabber");
    if (box) box->draw(canvas, grabber);
}

}  // namespace engine
