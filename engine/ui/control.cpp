/*
 * Turns anchors, offsets and minimum sizes into rectangles, and carries layout, focus, hover and
 * tree changes between a control and its Gui. Setters store anchors or offsets, then
 * apply_anchored_rect measures them against the parent area, grows the span to the minimum and
 * hands it to set_layout_rect. A new size marks the control through queue_layout, and layout_now
 * later places the children. Minimum sizes travel the other way: update_minimum_size drops the
 * cached value and climbs through the parents while results change. The weak _gui is set in
 * _enter_tree, so code that runs earlier must cope without it.
 */
#include "engine/ui/control.h"

#include <cmath>

#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"

namespace engine {

namespace {

struct PresetAnchors {
    float left, top, right, bottom;
};

// Anchors are fractions of the parent area, so 0.5 is its middle. Equal anchors on an axis pin it
// to one line, different ones stretch it: VCENTER_WIDE spans the full width (0 to 1) with top and
// bottom both at half height.
PresetAnchors anchors_of(Control::Preset preset) {
    using P = Control::Preset;
    switch (preset) {
        case P::TOP_LEFT: return {0, 0, 0, 0};
        case P::TOP_RIGHT: return {1, 0, 1, 0};
        case P::BOTTOM_LEFT: return {0, 1, 0, 1};
        case P::BOTTOM_RIGHT: return {1, 1, 1, 1};
        case P::CENTER_LEFT: return {0, 0.5f, 0, 0.5f};
        case P::CENTER_TOP: return {0.5f, 0, 0.5f, 0};
        case P::CENTER_RIGHT: return {1, 0.5f, 1, 0.5f};
        case P::CENTER_BOTTOM: return {0.5f, 1, 0.5f, 1};
        case P::CENTER: return {0.5f, 0.5f, 0.5f, 0.5f};
        case P::LEFT_WIDE: return {0, 0, 0, 1};
        case P::TOP_WIDE: return {0, 0, 1, 0};
        case P::RIGHT_WIDE: return {1, 0, 1, 1};
        case P::BOTTOM_WIDE: return {0, 1, 1, 1};
        case P::VCENTER_WIDE: return {0, 0.5f, 1, 0.5f};
        case P::HCENTER_WIDE: return {0.5f, 0, 0.5f, 1};
        case P::FULL_RECT: return {0, 0, 1, 1};
    }
    // Reached for a value outside the enum, which then acts as TOP_LEFT.
    return {0, 0, 0, 0};
}

// Where an axis grows when the minimum size is larger than the anchored span.
Control::Grow grow_for(float begin_anchor, float end_anchor) {
    // Growth goes away from the pinned edge: a centred axis spreads both ways, one pinned to the
    // far edge grows back into the parent, and the rest, stretched ones included, grow towards the
    // end.
    if (begin_anchor == end_anchor && begin_anchor == 0.5f) return Control::Grow::BOTH;
    if (begin_anchor == 1 && end_anchor == 1) return Control::Grow::BEGIN;
    return Control::Grow::END;
}

// One axis of an anchored rectangle, grown to the minimum.
void span_axis(float& begin, float& end, float minimum, Control::Grow grow) {
    // A span that is large enough stays untouched. Otherwise, with begin and end both 100 and a
    // minimum of 40, END gives 100 to 140, BEGIN 60 to 100 and BOTH 80 to 120. An inverted span
    // (end before begin) has a negative length and is grown too when the minimum is zero or more.
    if (end - begin >= minimum) return;
    switch (grow) {
        case Control::Grow::END: end = begin + minimum; break;
        case Control::Grow::BEGIN: begin = end - minimum; break;
        case Control::Grow::BOTH: {
            float middle = (begin + end) * 0.5f;
            begin = middle - minimum * 0.5f;
            end = begin + minimum;
            break;
        }
    }
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {}

Control::~Control() {
    // The weak reference reads as null once the Gui is gone, so destroying a control after its Gui
    // does nothing here.
    if (Gui* gui = _gui.get()) gui->forget(*this);
}

// --- placement ---------------------------------------------------------------

void Control::set_anchor(Side side, float value, bool keep_offset) {
    Vec2 area = parent_area_size();
    float extent = (side == SIDE_LEFT || side == SIDE_RIGHT) ? area.x : area.y;
    // Shifts the offset by what the anchor's move would add. Moving an anchor from 0 to 1 in an
    // 800 wide parent turns an offset of 10 into -790, and 800 - 790 is still 10. This has to read
    // the old anchor, so it comes before the assignment.
    if (!keep_offset) _offset[side] += (_anchor[side] - value) * extent;
    _anchor[side] = value;
    apply_anchored_rect();
}

void Control::set_offset(Side side, float value) {
    _offset[side] = value;
    apply_anchored_rect();
}

void Control::set_anchors_preset(Preset preset, bool keep_offsets) {
    PresetAnchors a = anchors_of(preset);
    Vec2 area = parent_area_size();
    // Listed in the order of the Side enum, so the index serves as the side and even indexes are
    // the horizontal ones.
    const float values[4] = {a.left, a.top, a.right, a.bottom};
    for (int side = 0; side < 4; ++side) {
        float extent = (side % 2 == 0) ? area.x : area.y;
        if (!keep_offsets) _offset[side] += (_anchor[side] - values[side]) * extent;
        _anchor[side] = values[side];
    }
    _grow_h = grow_for(a.left, a.right);
    _grow_v = grow_for(a.top, a.bottom);
    apply_anchored_rect();
}

void Control::set_anchors_and_offsets_preset(Preset preset, float margin) {
    PresetAnchors a = anchors_of(preset);
    Vec2 minimum = combined_minimum_size();
    // Works out both offsets of one axis. For size 100 and margin 10, anchors at 1 give -110 and
    // -10, and anchors at 0 give 10 and 110. A stretched axis ignores the size, a centred one
    // ignores the margin.
    auto axis = [&](float begin, float end, float size, float& off_begin, float& off_end) {
        if (begin != end) {  // stretched between two anchors
            off_begin = margin;
            off_end = -margin;
        } else if (begin == 0) {
            off_begin = margin;
            off_end = margin + size;
        } else if (begin == 1) {
            off_begin = -margin - size;
            off_end = -margin;
        } else {
            // Rounding down keeps the offset whole for odd sizes: size 25 gives -12 and 13.
            off_begin = -std::floor(size * 0.5f);
            off_end = off_begin + size;
        }
    };
    _anchor = {a.left, a.top, a.right, a.bottom};
    axis(a.left, a.right, minimum.x, _offset[SIDE_LEFT], _offset[SIDE_RIGHT]);
    axis(a.top, a.bottom, minimum.y, _offset[SIDE_TOP], _offset[SIDE_BOTTOM]);
    _grow_h = grow_for(a.left, a.right);
    _grow_v = grow_for(a.top, a.bottom);
    apply_anchored_rect();
}

void Control::set_grow(Grow horizontal, Grow vertical) {
    _grow_h = horizontal;
    _grow_v = vertical;
    apply_anchored_rect();
}

void Control::set_position(Vec2 position) { set_rect({position, _size}); }

void Control::set_size(Vec2 size) { set_rect({_position, size}); }

void Control::set_rect(Rect2 rect) {
    // The requested rectangle is kept in the offsets even when it is below the minimum. Asking for
    // width 20 with a minimum of 50 shows 50, but a later pass can return to 20 once the minimum
    // drops.
    write_offsets_for(rect);
    apply_anchored_rect();
}

Vec2 Control::global_position() const { return transform_in_layer().origin; }

Transform2D Control::local_transform() const { return Transform2D::translation(_position); }

std::optional<Rect2> Control::clip_rect() const {
    if (!_clip_contents) return std::nullopt;
    // The walk over the descendants is put off until the clip is asked for, and its answer is kept
    // until _clip_checked is cleared.
    if (!_clip_checked) {
        _clip_needed = !descendants_inside(*this, {});
        _clip_checked = true;
    }
    if (!_clip_needed) return std::nullopt;
    return Rect2{{0, 0}, _size};
}

// Whether every shown control below `control` (at `offset` in this one) lies inside this one.
bool Control::descendants_inside(const Control& control, Vec2 offset) const {
    const Rect2 own{{0, 0}, _size};
    for (const auto& node : control.children()) {
        auto* child = dynamic_cast<const Control*>(node.get());
        if (!child) {
            // A plain node without children draws nothing and can be skipped. A canvas item that
            // is no control, or a node with children of its own, has no rectangle to test here, so
            // the answer is no.
            if (dynamic_cast<const CanvasItem*>(node.get()) || !node->children().empty())
                return false;  // something else draws here: keep the clip
            continue;
        }
        // A hidden child is skipped together with everything below it.
        if (!child->is_visible()) continue;
        const Rect2 placed{offset + child->_position, child->_size};
        if (placed.position.x < 0 || placed.position.y < 0 || placed.end().x > own.size.x ||
            placed.end().y > own.size.y)
            return false;
        // Positions add up on the way down, so deeper controls are still compared with the
        // rectangle of the control that started the walk.
        if (!descendants_inside(*child, placed.position)) return false;
    }
    return true;
}

// A descendant moved or resized: clipping ancestors check again.
void Control::descendants_moved() {
    // Starts at the parent, as the control's own move does not shift its children relative to it.
    for (Control* at = parent_control(); at; at = at->parent_control())
        if (at->_clip_contents) at->_clip_checked = false;
}

// Adds the difference between wanted and current global position to the local one, so the
// ancestors' placement need not be undone.
void Control::set_global_position(Vec2 position) { set_position(_position + (position - global_position())); }

void Control::write_offsets_for(Rect2 rect) {
    // The inverse of the sums in apply_anchored_rect. With the right anchor at 1 in an 800 wide
    // area, a right edge at 790 is stored as -10, so it lands at 990 if the area widens to 1000.
    Vec2 area = parent_area_size();
    _offset[SIDE_LEFT] = rect.position.x - _anchor[SIDE_LEFT] * area.x;
    _offset[SIDE_TOP] = rect.position.y - _anchor[SIDE_TOP] * area.y;
    _offset[SIDE_RIGHT] = rect.position.x + rect.size.x - _anchor[SIDE_RIGHT] * area.x;
    _offset[SIDE_BOTTOM] = rect.position.y + rect.size.y - _anchor[SIDE_BOTTOM] * area.y;
}

void Control::apply_anchored_rect() {
    Vec2 area = parent_area_size();
    float left = _anchor[SIDE_LEFT] * area.x + _offset[SIDE_LEFT];
    float top = _anchor[SIDE_TOP] * area.y + _offset[SIDE_TOP];
    float right = _anchor[SIDE_RIGHT] * area.x + _offset[SIDE_RIGHT];
    float bottom = _anchor[SIDE_BOTTOM] * area.y + _offset[SIDE_BOTTOM];
    Vec2 minimum = combined_minimum_size();
    span_axis(left, right, minimum.x, _grow_h);
    span_axis(top, bottom, minimum.y, _grow_v);
    set_layout_rect({{left, top}, {right - left, bottom - top}});
}

void Control::set_layout_rect(Rect2 rect) {
    bool moved = rect.position != _position;
    bool resized = rect.size != _size;
    _position = rect.position;
    // Both values are stored before any hook or signal runs, so handlers read the new rectangle.
    _size = rect.size;
    // The local transform follows the position; no redraw needed.
    if (moved || resized) descendants_moved();
    // Children are placed relative to this control, so a pure move needs no new layout.
    if (!resized) return;
    queue_layout();
    queue_redraw();
    _size_changed();
    _resized.emit();
}

void Control::fit_rect(Rect2 rect) {
    // Storing offsets keeps a later apply_anchored_rect in agreement with the container. The
    // rectangle is then set as given, without growing it to the minimum.
    write_offsets_for(rect);
    set_layout_rect(rect);
    if (_layout_queued) layout_now();
}

void Control::layout_now() {
    // Cleared before the children are placed, so a change made during the pass can queue another
    // one.
    _layout_queued = false;
    _layout_children();
}

void Control::_layout_children() {
    for (const auto& node : children()) {
        auto* child = dynamic_cast<Control*>(node.get());
        if (!child) continue;
        // Reads this control's _size as the parent area, so the size must be final by now. A child
        // that was resized here has marked itself and is laid out at once.
        child->apply_anchored_rect();
        if (child->_layout_queued) child->layout_now();
    }
}

void Control::queue_layout() {
    if (_layout_queued) return;
    _layout_queued = true;
    // The mark is set even outside the tree, where no Gui is told. _exit_tree leaves _gui set,
    // hence the separate tree test.
    if (Gui* gui = _gui.get(); gui && is_inside_tree()) gui->queue_layout(*this);
}

// Looks at the direct parent alone: a control below a node of another kind counts as top-level.
Control* Control::parent_control() const { return dynamic_cast<Control*>(parent()); }

Vec2 Control::parent_area_size() const {
    if (Control* p = parent_control()) return p->_size;
    if (Gui* gui = _gui.get()) return gui->area_size_for(*this);
    if (Gui* gui = Gui::find()) return gui->area_size_for(*this);
    return Gui::DEFAULT_VIEWPORT;
}

// --- minimum size --------------------------------------------------------------

void Control::set_custom_minimum_size(Vec2 size) {
    if (size == _custom_minimum_size) return;
    _custom_minimum_size = size;
    update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
    // The content is measured once and kept until update_minimum_size or _enter_tree clears it, so
    // whatever changes the result of _get_minimum_size must call the former.
    if (!_minimum_cache) {
        Vec2 content = _get_minimum_size();
        _minimum_cache = Vec2{std::max(content.x, _custom_minimum_size.x), std::max(content.y, _custom_minimum_size.y)};
    }
    return *_minimum_cache;
}

void Control::update_minimum_size() {
    std::optional<Vec2> old = _minimum_cache;
    _minimum_cache.reset();
    queue_layout();
    // An equal result stops the climb here. If nothing was cached there is no old value to
    // compare, so the change is passed on to be sure.
    if (old && *old == combined_minimum_size()) return;
    _minimum_size_changed.emit();
    if (Control* p = parent_control()) p->update_minimum_size();
}

void Control::set_h_size_flags(int flags) {
    if (flags == _h_flags) return;
    _h_flags = flags;
    // The flags matter to whoever places this control, so the parent is marked and not the control
    // itself.
    if (Control* p = parent_control()) p->queue_layout();
}

void Control::set_v_size_flags(int flags) {
    if (flags == _v_flags) return;
    _v_flags = flags;
    if (Control* p = parent_control()) p->queue_layout();
}

void Control::set_stretch_ratio(float ratio) {
    if (ratio == _stretch_ratio) return;
    _stretch_ratio = ratio;
    if (Control* p = parent_control()) p->queue_layout();
}

// --- pointer and focus ---------------------------------------------------------

void Control::set_focus_mode(FocusMode mode) {
    _focus_mode = mode;
    if (mode == FocusMode::NONE && has_focus()) release_focus();
}

bool Control::has_focus() const {
    Gui* gui = _gui.get();
    return gui && gui->focused() == this;
}

void Control::grab_focus() {
    if (_focus_mode == FocusMode::NONE) return;
    Gui* gui = _gui.get();
    if (gui && is_inside_tree() && is_visible_in_tree()) {
        _focus_pending = false;
        gui->focus(*this);
        return;
    }
    // Remembers the wish until the control can take focus. _enter_tree asks the Gui again if the
    // control was outside the tree, and release_focus cancels it.
    _focus_pending = true;
    if (gui && is_inside_tree()) gui->request_focus(*this);
}

void Control::release_focus() {
    _focus_pending = false;
    if (Gui* gui = _gui.get()) gui->release_focus(*this);
}

bool Control::is_hovered() const { return _hovered; }

std::string Control::tooltip_at(Vec2) const { return _tooltip; }

void Control::set_clip_contents(bool clip) {
    if (clip == _clip_contents) return;
    _clip_contents = clip;
    // descendants_moved passes over controls that do not clip, so an answer from an earlier time
    // may be out of date.
    _clip_checked = false;
    queue_redraw();
}

bool Control::has_point(Vec2 local) const { return Rect2{{0, 0}, _size}.has_point(local); }

bool Control::deliver_gui_input(const InputEvent& local_event) {
    _event_accepted = false;
    // A handler may destroy this control. The weak reference detects that, and the event then
    // counts as taken without touching a member again.
    Weak<Control> self(this);
    _gui_input(local_event);
    if (!self) return true;
    _gui_input_signal.emit(local_event);
    return self ? _event_accepted : true;
}

void Control::notify_hover(bool hovered) {
    // Repeated reports of the same state are dropped, so enter and exit signals alternate.
    if (hovered == _hovered) return;
    _hovered = hovered;
    _hover_changed(hovered);
    queue_redraw();
    if (hovered)
        _mouse_entered.emit();
    else
        _mouse_exited.emit();
}

void Control::notify_focus(bool focused) {
    _focus_changed(focused);
    queue_redraw();
    if (focused)
        _focus_entered.emit();
    else
        _focus_exited.emit();
}

Gui* Control::gui() const { return _gui.get(); }

// --- tree --------------------------------------------------------------------

void Control::_enter_tree() {
    CanvasItem::_enter_tree();
    _gui.reset(&Gui::of(*tree()));
    // A mark set outside the tree would make queue_layout return early and the Gui would not hear
    // of this control.
    _layout_queued = false;
    // Theme lookups run through the ancestors, so a size measured under another parent may no
    // longer hold.
    _minimum_cache.reset();
    queue_layout();
    descendants_moved();
    if (Control* p = parent_control()) p->update_minimum_size();
    if (_focus_pending) _gui->request_focus(*this);
}

void Control::_exit_tree() {
    if (Gui* gui = _gui.get()) gui->forget(*this);
    _hovered = false;
    descendants_moved();
    if (Control* p = parent_control()) p->update_minimum_size();
    CanvasItem::_exit_tree();
}

void Control::_visibility_changed() {
    CanvasItem::_visibility_changed();
    descendants_moved();
    // Showing or hiding a child can change what the parent needs, so it measures again in both
    // cases.
    if (Control* p = parent_control()) p->update_minimum_size();
    if (is_visible()) queue_layout();
    // Tests the whole chain of ancestors, so focus is also given up when the control's own flag is
    // still on but an ancestor is hidden.
    if (!is_visible_in_tree() && has_focus()) release_focus();
}

}  // namespace engine
