/*
 * Shows one child through a view that may be smaller than it, and moves the child by wheel, drag,
 * scroll bars or code. `_sort_children` settles which bars show and the sizes of view and content,
 * on which `max_scroll` rests. Requests to scroll pass through `set_scroll`, which clamps them,
 * has `place_content` move the child and the bars, and then announces the result. The bars report
 * back to the same method, with `_syncing` breaking the circle. `_steal_pointer` and `_gui_input`
 * both feed `track`, which keeps one press state for them.
 */
#include "engine/ui/scroll_container.h"

#include <cmath>

#include "engine/ui/scroll_bar.h"
#include "engine/ui/style_box.h"

namespace engine {

namespace {
bool is_motion(const InputEvent& e) {
    return e.type == InputEvent::Type::DRAG || e.type == InputEvent::Type::MOUSE_MOTION;
}
float axis_of(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    set_clip_contents(true);
    for (int axis = 0; axis < 2; ++axis) {
        auto& bar = add<ScrollBar>(axis == 1, axis == 1 ? "VScrollBar" : "HScrollBar");
        bar.hide();
        bar.value_changed().connect(*this, [this, axis](float value) {
            // While `place_content` updates the bars, their signals are echoes of a scroll already
            // set and must not start another.
            if (_syncing) return;
            Vec2 next = _scroll;
            (axis == 0 ? next.x : next.y) = value;
            set_scroll(next);
        });
        _bars[static_cast<std::size_t>(axis)] = &bar;
    }
}

void ScrollContainer::set_horizontal_mode(ScrollMode mode) {
    _modes[0] = mode;
    update_minimum_size();
}

void ScrollContainer::set_vertical_mode(ScrollMode mode) {
    _modes[1] = mode;
    update_minimum_size();
}

// The bars are children too, so they are passed over. Only the first other child is scrolled; null
// means there is none.
Control* ScrollContainer::content() const {
    for (Control* child : managed_children())
        if (child != _bars[0] && child != _bars[1]) return child;
    return nullptr;
}

Vec2 ScrollContainer::max_scroll() const {
    return {std::max(0.0f, _content_size.x - _view.x), std::max(0.0f, _content_size.y - _view.y)};
}

void ScrollContainer::set_scroll(Vec2 scroll) {
    Vec2 most = max_scroll();
    Vec2 clamped{scrolls(0) ? std::clamp(scroll.x, 0.0f, most.x) : 0.0f,
                 scrolls(1) ? std::clamp(scroll.y, 0.0f, most.y) : 0.0f};
    // Whole values keep the content on whole units. The comparison comes after the rounding, so a
    // move too small to change them places and announces nothing.
    clamped = {std::round(clamped.x), std::round(clamped.y)};
    if (clamped == _scroll) return;
    _scroll = clamped;
    place_content();
    _scrolled.emit(_scroll);
}

void ScrollContainer::ensure_control_visible(const Control& descendant) {
    Rect2 target = descendant.global_rect();
    Vec2 origin = global_position();
    Vec2 top_left = target.position - origin;
    Vec2 next = _scroll;
    for (int axis = 0; axis < 2; ++axis) {
        float start = axis_of(top_left, axis), length = axis_of(target.size, axis), view = axis_of(_view, axis);
        float& s = axis == 0 ? next.x : next.y;
        // A start before the view scrolls back to it. Past the far edge, a view of 200 with a
        // start of 250 and a length of 50 scrolls by 100, just enough to show the end. A target
        // longer than the view is lined up by its start instead, through the `min`.
        if (start < 0)
            s += start;
        else if (start + length > view)
            s += std::min(start, start + length - view);
    }
    set_scroll(next);
}

Vec2 ScrollContainer::_get_minimum_size() const {
    Vec2 need;
    if (Control* child = content()) {
        Vec2 m = child->combined_minimum_size();
        // An axis that scrolls asks for no room for the content, since the rest can be scrolled
        // to; an axis that does not must fit it whole.
        if (!scrolls(0)) need.x = m.x;
        if (!scrolls(1)) need.y = m.y;
    }
    if (auto box = theme_stylebox("panel")) need += box->minimum_size();
    return need;
}

bool ScrollContainer::bar_shown(int axis, float content_length, float view_length) const {
    switch (_modes[static_cast<std::size_t>(axis)]) {
        case ScrollMode::ALWAYS_SHOW: return true;
        case ScrollMode::AUTO: return content_length > view_length;
        default: return false;
    }
}

void ScrollContainer::_sort_children() {
    Rect2 area{{0, 0}, size()};
    if (auto box = theme_stylebox("panel")) area = box->content_rect(area);
    Control* child = content();
    Vec2 need = child ? child->combined_minimum_size() : Vec2{};
    float v_thick = _bars[1]->combined_minimum_size().x;
    float h_thick = _bars[0]->combined_minimum_size().y;
    bool show_v = bar_shown(1, need.y, area.size.y);
    bool show_h = bar_shown(0, need.x, area.size.x - (show_v ? v_thick : 0));
    // A horizontal bar takes height, which can make a vertical one necessary. In AUTO mode with an
    // area of 100x100, bars 12 thick and a need of 120x95, the height fits at first, but not in
    // the 88 left under the horizontal bar, so both show.
    if (!show_v && show_h) show_v = bar_shown(1, need.y, area.size.y - h_thick);
    _view = {area.size.x - (show_v ? v_thick : 0), area.size.y - (show_h ? h_thick : 0)};
    _view = {std::max(0.0f, _view.x), std::max(0.0f, _view.y)};
    // Content smaller than the view is stretched to fill it.
    _content_size = {scrolls(0) ? std::max(need.x, _view.x) : _view.x,
                     scrolls(1) ? std::max(need.y, _view.y) : _view.y};
    _bars[1]->set_visible(show_v);
    _bars[0]->set_visible(show_h);
    if (show_v) _bars[1]->fit_rect({{area.end().x - v_thick, area.position.y}, {v_thick, _view.y}});
    if (show_h) _bars[0]->fit_rect({{area.position.x, area.end().y - h_thick}, {_view.x, h_thick}});
    Vec2 most = max_scroll();
    // A larger view can leave the old scroll past the end: content of 500 scrolled to 300 goes
    // back to 100 when the view grows from 200 to 400.
    _scroll = {std::clamp(_scroll.x, 0.0f, most.x), std::clamp(_scroll.y, 0.0f, most.y)};
    place_content();
}

void ScrollContainer::place_content() {
    Rect2 area{{0, 0}, size()};
    if (auto box = theme_stylebox("panel")) area = box->content_rect(area);
    if (Control* child = content()) {
        Rect2 placed{area.position - _scroll, _content_size};
        child->fit_rect(placed);
    }
    _syncing = true;
    // The range goes first, because the bar clamps its value against it.
    _bars[0]->set_range(_content_size.x, _view.x);
    _bars[0]->set_value(_scroll.x);
    _bars[1]->set_range(_content_size.y, _view.y);
    _bars[1]->set_value(_scroll.y);
    _syncing = false;
}

// Follows a press and its drag; true once the drag has passed the deadzone.
bool ScrollContainer::track(const InputEvent& event) {
    if (event.is_primary() && event.is_press_or_release()) {
        _tracking = event.pressed;
        if (!event.pressed) _dragging = false;
        // Both are kept so that a drag is measured from its start and not from step to step.
        _press_at = event.position;
        _press_scroll = _scroll;
        return false;
    }
    if (!is_motion(event) || !_tracking) return false;
    Vec2 moved = event.position - _press_at;
    if (!_dragging) {
        // Only axes with something to scroll count, so a sideways drag over a list that scrolls
        // vertically does not start one.
        float reach = 0;
        if (scrolls(0) && max_scroll().x > 0) reach = std::max(reach, std::fabs(moved.x));
        if (scrolls(1) && max_scroll().y > 0) reach = std::max(reach, std::fabs(moved.y));
        if (reach < DRAG_DEADZONE) return false;
        _dragging = true;
        // Start from here, so the content does not jump by the deadzone.
        _press_at = event.position;
        _press_scroll = _scroll;
        moved = {};
    }
    // Subtracted so the content follows the pointer: moving up by 30 raises the scroll by 30.
    set_scroll(_press_scroll - moved);
    return true;
}

bool ScrollContainer::turn_wheel(const InputEvent& event) {
    if (event.type != InputEvent::Type::MOUSE_BUTTON || !event.pressed) return false;
    float turn = event.button_index == static_cast<int>(MouseButton::WHEEL_UP)     ? -WHEEL_STEP
                 : event.button_index == static_cast<int>(MouseButton::WHEEL_DOWN) ? WHEEL_STEP
                                                                                   : 0;
    if (turn == 0) return false;
    Vec2 most = max_scroll();
    // The vertical axis comes first; the wheel turns the horizontal one only when there is no
    // height to scroll. The turn counts as used even at the end of the range.
    if (scrolls(1) && most.y > 0) {
        set_scroll({_scroll.x, _scroll.y + turn});
        return true;
    }
    if (scrolls(0) && most.x > 0) {
        set_scroll({_scroll.x + turn, _scroll.y});
        return true;
    }
    return false;
}

bool ScrollContainer::_steal_pointer(const InputEvent& event) {
    if (event.type == InputEvent::Type::MOUSE_BUTTON &&
        (event.button_index == static_cast<int>(MouseButton::WHEEL_UP) ||
         event.button_index == static_cast<int>(MouseButton::WHEEL_DOWN))) {
        Vec2 most = max_scroll();
        return (scrolls(1) && most.y > 0) || (scrolls(0) && most.x > 0);
    }
    if (event.is_primary() && event.pressed) {
        // The bars move the content themselves.
        for (ScrollBar* bar : _bars)
            if (bar->is_visible() && bar->rect().has_point(event.position)) {
                // Without this, dragging a bar would also be followed as a drag of the content.
                _tracking = false;
                return false;
            }
    }
    bool was_dragging = _dragging;
    bool dragging = track(event);
    // True only for the event in which the drag passes the deadzone, not for the ones after it.
    return dragging && !was_dragging;
}

void ScrollContainer::_gui_input(const InputEvent& event) {
    if (turn_wheel(event)) {
        accept_event();
        return;
    }
    if (event.is_primary() && event.is_press_or_release()) {
        track(event);
        if (event.pressed) accept_event();
        return;
    }
    // Motion is accepted from the press on, even before the deadzone is passed.
    if (is_motion(event) && (_tracking || _dragging)) {
        track(event);
        accept_event();
    }
}

void ScrollContainer::_draw(Canvas& canvas) {
    if (auto box = theme_stylebox("panel")) box->draw(canvas, {{0, 0}, size()});
}

}  // namespace engine
