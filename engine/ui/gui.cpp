/*
 * Routes input to controls and lays out the ones that were marked. A pointer event goes to the
 * control that captured that pointer, if there is one; otherwise the controls under it are
 * gathered from the top down and walked up their parents until one takes or stops it. Key events
 * climb from the focused control instead. Layout and focus requests are queued and worked off at
 * the end of the frame, and layout also before an event is dispatched, so that hit tests see
 * current rectangles. Queues, hover, focus and captures hold weak references, because handlers may
 * free controls midway.
 */
#include "engine/ui/gui.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <functional>

#include "engine/render/canvas_renderer.h"
#include "engine/render/window_units.h"
#include "engine/scene/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/control.h"

namespace engine {

namespace {

// The root has depth 0. Layout sorts by this to handle parents before their children.
int depth_of(const Node& node) {
    int depth = 0;
    for (const Node* at = node.parent(); at; at = at->parent()) ++depth;
    return depth;
}

// Limited to buttons 1 to 3, because a press captures the pointer until its release and sets a bit
// in the mouse button mask.
bool is_press(const InputEvent& e) {
    if (e.type == InputEvent::Type::TOUCH) return e.pressed;
    return e.type == InputEvent::Type::MOUSE_BUTTON && e.pressed && e.button_index >= 1 && e.button_index <= 3;
}

bool is_release(const InputEvent& e) {
    if (e.type == InputEvent::Type::TOUCH) return !e.pressed;
    return e.type == InputEvent::Type::MOUSE_BUTTON && !e.pressed && e.button_index >= 1 && e.button_index <= 3;
}

bool is_wheel(const InputEvent& e) {
    return e.type == InputEvent::Type::MOUSE_BUTTON && (e.button_index == static_cast<int>(MouseButton::WHEEL_UP) ||
                                                        e.button_index == static_cast<int>(MouseButton::WHEEL_DOWN));
}

// The mouse is -1, the same key it has in `_captors`.
int finger_of(const InputEvent& e) {
    return (e.type == InputEvent::Type::TOUCH || e.type == InputEvent::Type::DRAG) ? e.finger_index : -1;
}

bool shown(const CanvasItem& item) { return item.is_visible(); }

}  // namespace

Gui::Gui() : Node(NODE_NAME) { set_process_mode(ProcessMode::ALWAYS); }

Gui::~Gui() {
    // The tooltip's controls tell the dispatcher when they go: free them
    // while it is still whole.
    while (child_count() > 0) remove_child(*child(0)).reset();
}

Gui& Gui::of(SceneTree& tree) {
    // A node of that name but of another type counts as missing.
    if (auto* gui = dynamic_cast<Gui*>(tree.root().find_child(NODE_NAME))) return *gui;
    return tree.root().add<Gui>();
}

Gui* Gui::find() {
    SceneTree* tree = SceneTree::instance();
    return tree ? dynamic_cast<Gui*>(tree->root().find_child(NODE_NAME)) : nullptr;
}

void Gui::_enter_tree() {
    tree()->set_gui_input_hook([this](const InputEvent& event) { return dispatch(event); });
    _frame_end = tree()->frame_end().connect(*this, [this] {
        // Focus comes first, so that controls marked for layout by its notifications are still
        // laid out in this frame.
        apply_pending_focus();
        flush_layout();
    });
}

void Gui::_exit_tree() {
    // The hook holds a bare `this`, so it must not outlive the node's time in the tree.
    tree()->set_gui_input_hook(nullptr);
    _frame_end.disconnect();
}

void Gui::_process(double delta) { update_tooltip(delta); }

void Gui::set_window_size(Vec2 pixels) {
    if (pixels == _window_size) return;
    _window_size = pixels;
    _viewport_size = WindowUnits::size(pixels);
    if (tree())
        for (auto& root : roots()) root.control->queue_layout();
    _viewport_resized.emit(_viewport_size);
}

float Gui::unit_scale() const { return WindowUnits::scale(_window_size); }

namespace {
// The search begins at the node itself, so a layer passed in is its own answer.
const CanvasLayer* layer_above(const Node& node) {
    for (const Node* at = &node; at; at = at->parent())
        if (auto* layer = dynamic_cast<const CanvasLayer*>(at)) return layer;
    return nullptr;
}
}  // namespace

Vec2 Gui::area_size_for(const Node& node) const {
    const CanvasLayer* layer = layer_above(node);
    // A fit size counts only when both sides are positive; otherwise the viewport is used.
    if (layer && layer->fit_size().x > 0 && layer->fit_size().y > 0) return layer->fit_size();
    return _viewport_size;
}

Transform2D Gui::layer_transform_for(const Node& node) const {
    const CanvasLayer* layer = layer_above(node);
    return layer ? CanvasRenderer::layer_transform(*layer, _viewport_size) : Transform2D::identity();
}

InputEvent Gui::to_local(const Control& control, const InputEvent& event) const {
    // The product maps control space to layer space to window units, so its inverse leads back.
    // With a scale of 2 and an offset of 100, position 300 becomes 100. The relative motion skips
    // the offset: 10 becomes 5.
    Transform2D to_local = (layer_transform_for(control) * control.transform_in_layer()).inverse();
    InputEvent local = event;
    local.position = to_local.xform(event.position);
    local.relative = to_local.basis_xform(event.relative);
    return local;
}

// --- layout --------------------------------------------------------------------

void Gui::queue_layout(Control& control) { _dirty.emplace_back(&control); }

void Gui::flush_layout() {
    // A call from within a layout handler returns here; what it marked is picked up by a later
    // round of the outer pass.
    if (_laying_out) return;
    _laying_out = true;
    // A resize handler may mark more controls; a few rounds settle them.
    for (int round = 0; round < 8 && !_dirty.empty(); ++round) {
        // The batch is moved out so that controls marked during this round collect in `_dirty` for
        // the next one, and the loop below never walks a growing vector.
        std::vector<Weak<Control>> batch = std::move(_dirty);
        _dirty.clear();
        std::vector<std::pair<int, Weak<Control>>> items;
        items.reserve(batch.size());
        for (auto& weak : batch) {
            Control* control = weak.get();
            if (control && control->is_inside_tree() && control->_layout_queued)
                items.emplace_back(depth_of(*control), weak);
        }
        // A child's anchored rectangle depends on its parent's size, so the parent must be settled
        // first.
        std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [depth, weak] : items) {
            Control* control = weak.get();
            // Checked again because handling an earlier item may have freed this control or
            // already laid it out, as when it was queued twice.
            if (!control || !control->_layout_queued) continue;
            control->apply_anchored_rect();
            // Applying the rectangle may itself have done the layout, which the flag then shows.
            if (control->_layout_queued) control->layout_now();
        }
    }
    // Marks left after eight rounds stay in `_dirty` for the next flush, so controls that keep
    // marking one another cannot hang the frame.
    _laying_out = false;
}

// --- hit testing -----------------------------------------------------------------

bool Gui::is_layer_visible(const Node& node) const {
    for (const Node* at = &node; at; at = at->parent())
        if (auto* layer = dynamic_cast<const CanvasLayer*>(at); layer && !layer->is_visible()) return false;
    return true;
}

// Finds the topmost control of each branch and stops there, since `collect_hits` walks its
// children itself. `order` counts up in tree order across the whole collection and so stands for
// drawing order within a layer.
void Gui::collect_roots(Node& node, int layer, bool layer_visible, const Transform2D& to_layer, std::vector<Root>& out,
                        int& order) {
    Transform2D inner = to_layer;
    if (auto* canvas_layer = dynamic_cast<CanvasLayer*>(&node)) {
        layer = canvas_layer->layer();
        layer_visible = layer_visible && canvas_layer->is_visible();
        // Replaces the transform passed in rather than combining with it: a layer's transform
        // leads straight to window units, even for a layer nested in another.
        inner = CanvasRenderer::layer_transform(*canvas_layer, _viewport_size).inverse();
    }
    if (auto* control = dynamic_cast<Control*>(&node)) {
        if (layer_visible && shown(*control)) out.push_back({control, layer, order++, inner});
        // A layer inside a control (a screen's overlay panel) is drawn as a
        // layer of its own, so it takes the pointer as one too.
        collect_nested_layers(*control, out, order);
        return;
    }
    // A hidden item hides its whole branch. Controls have already returned above.
    if (auto* item = dynamic_cast<CanvasItem*>(&node); item && !shown(*item)) return;
    for (const auto& child : node.children()) collect_roots(*child, layer, layer_visible, inner, out, order);
}

void Gui::collect_nested_layers(Node& node, std::vector<Root>& out, int& order) {
    for (const auto& child : node.children()) {
        if (dynamic_cast<CanvasLayer*>(child.get()))
            collect_roots(*child, 0, true, Transform2D::identity(), out, order);
        else
            collect_nested_layers(*child, out, order);
    }
}

std::vector<Gui::Root> Gui::roots() {
    std::vector<Root> out;
    int order = 0;
    if (tree()) collect_roots(tree()->root(), 0, true, Transform2D::identity(), out, order);
    return out;
}

// Reverse drawing order: children (last first) before their parent.
void Gui::collect_hits(Control& control, Vec2 point, std::vector<Control*>& out) {
    // `point` is in layer space, the same space as the control's global position.
    if (!shown(control)) return;
    bool inside = control.has_point(point - control.global_position());
    // Without clipping, children that stick out of their parent can still be hit, so the walk goes
    // on even when the point is outside.
    if (control.clip_contents() && !inside) return;
    const auto& kids = control.children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        if (auto* child = dynamic_cast<Control*>(kids[i].get())) collect_hits(*child, point, out);
    }
    // An ignoring control is left out itself, but its children have been tried.
    if (inside && control.mouse_filter() != Control::MouseFilter::IGNORE) out.push_back(&control);
}

std::vector<Control*> Gui::controls_at(Vec2 point) {
    std::vector<Control*> hits;
    std::vector<Root> all = roots();
    // Order numbers are unique, so no two roots tie and the sort need not be stable.
    std::sort(all.begin(), all.end(),
              [](const Root& a, const Root& b) { return a.layer != b.layer ? a.layer > b.layer : a.order > b.order; });
    for (const Root& root : all) collect_hits(*root.control, root.to_layer.xform(point), hits);
    return hits;
}

// With `deliver` false nothing is sent; the walk just finds which control would stop the event,
// which is what hover needs. `last_seen` is the last control reached that does not ignore the
// pointer, used when none stops it.
Gui::Walk Gui::walk_chains(const std::vector<Control*>& hits, const InputEvent& event, bool deliver) {
    Walk walk;
    std::vector<Weak<Control>> visited;
    // Hits include parents that were already reached through a child's chain. For a button on a
    // panel, the panel is asked as the button's parent and skipped when its own turn comes.
    auto seen = [&](Control* c) {
        return std::any_of(visited.begin(), visited.end(), [c](const Weak<Control>& w) { return w.get() == c; });
    };
    std::vector<Weak<Control>> order(hits.begin(), hits.end());
    for (auto& weak_hit : order) {
        Control* hit = weak_hit.get();
        if (!hit || seen(hit)) continue;
        for (Control* c = hit; c && !seen(c); c = c->parent_control()) {
            visited.emplace_back(c);
            if (c->mouse_filter() == Control::MouseFilter::IGNORE) continue;
            walk.last_seen = c;
            if (deliver) {
                Weak<Control> alive(c);
                bool taken = c->deliver_gui_input(to_local(*c, event));
                // A control freed by its own handler counts as having taken the event. Its parent
                // can no longer be looked up, and `handled_by` stays null.
                if (!alive) {
                    walk.handled = true;
                    return walk;
                }
                if (taken) {
                    walk.handled_by = c;
                    walk.handled = true;
                    return walk;
                }
            }
            if (c->mouse_filter() == Control::MouseFilter::STOP) {
                // Stopping counts as handled even though the control did not accept the event.
                walk.first_stop = c;
                walk.handled = true;
                return walk;
            }
        }
    }
    return walk;
}

// --- dispatch -------------------------------------------------------------------

bool Gui::dispatch(const InputEvent& event) {
    flush_layout();
    if (!event.is_pointer()) return dispatch_key(event);
    return dispatch_pointer(event);
}

Control* Gui::captor(int finger) const {
    auto it = _captors.find(finger);
    return it == _captors.end() ? nullptr : it->second.get();
}

// Asks the nearest ancestor first. The new captor is stored before the old one is told, so a
// handler that looks up the captor finds the new holder.
bool Gui::offer_steal(Control& target, int finger, const InputEvent& event) {
    for (Control* a = target.parent_control(); a; a = a->parent_control()) {
        if (!a->_steal_pointer(to_local(*a, event))) continue;
        Weak<Control> old(&target);
        _captors[finger] = Weak<Control>(a);
        if (Control* was = old.get()) was->_pointer_cancelled();
        return true;
    }
    return false;
}

bool Gui::dispatch_captured(Control& held, int finger, const InputEvent& event) {
    offer_steal(held, finger, event);
    // Looked up again, because the pointer may just have changed hands; the thief then gets this
    // very event.
    if (Control* target = captor(finger)) target->deliver_gui_input(to_local(*target, event));
    if (is_release(event)) {
        if (finger >= 0) {
            _captors.erase(finger);
        } else {
            // The mouse stays captured until its last button is up. With buttons 1 and 3 down the
            // mask is 2 + 8 = 10; releasing button 1 leaves 8, and releasing button 3 ends the
            // capture.
            _mouse_buttons_down &= ~(1 << event.button_index);
            if (_mouse_buttons_down == 0) _captors.erase(-1);
        }
        if (finger < 0) {
            // Hover stood still during the capture, so it is brought up to date for the place of
            // release.
            Walk hover = walk_chains(controls_at(event.position), event, false);
            set_hovered(hover.first_stop ? hover.first_stop : hover.last_seen);
        }
    }
    return true;
}

bool Gui::dispatch_pointer(const InputEvent& event) {
    const int finger = finger_of(event);
    if (finger < 0) {
        _mouse_position = event.position;
        // Mouse events restart the tooltip delay, but plain motion leaves a shown tooltip up until
        // the hovered control changes.
        _rest_time = 0;
        if (!_tooltip_text.empty() && event.type != InputEvent::Type::MOUSE_MOTION) hide_tooltip();
    }
    auto held = _captors.find(finger);
    if (held != _captors.end()) {
        Control* control = held->second.get();
        if (control && control->is_inside_tree() && control->is_visible_in_tree()) {
            // A second button pressed during a capture goes to the same captor, wherever the
            // pointer is.
            if (is_press(event) && finger < 0) _mouse_buttons_down |= 1 << event.button_index;
            return dispatch_captured(*control, finger, event);
        }
        // The captor is gone or hidden, so the capture is dropped and the event goes on as a fresh
        // one.
        _captors.erase(held);
        if (finger < 0) _mouse_buttons_down = 0;
    }

    std::vector<Control*> hits = controls_at(event.position);
    if (event.type == InputEvent::Type::MOUSE_MOTION) {
        Walk hover = walk_chains(hits, event, false);
        Control* now = hover.first_stop ? hover.first_stop : hover.last_seen;
        if (now != _hovered.get()) hide_tooltip();
        set_hovered(now);
    }
    // Ancestors of the topmost hit are offered the wheel before the ordinary walk; if they all
    // decline, the walk delivers it as usual.
    if (is_wheel(event) && event.pressed && !hits.empty() && wheel_to_ancestor(*hits.front(), event)) return true;

    Walk walk = walk_chains(hits, event, true);
    // Both are null when nothing stopped the press or when the handler freed its control; the
    // press then releases the focus.
    if (is_press(event)) capture_press(walk.handled_by ? walk.handled_by : walk.first_stop, finger, event);
    return walk.handled;
}

bool Gui::wheel_to_ancestor(Control& top, const InputEvent& event) {
    // A scroll under the pointer turns even when a button lies on it.
    for (Control* a = top.parent_control(); a; a = a->parent_control()) {
        if (a->_steal_pointer(to_local(*a, event))) {
            a->deliver_gui_input(to_local(*a, event));
            return true;
        }
    }
    return false;
}

void Gui::capture_press(Control* target, int finger, const InputEvent& event) {
    if (!target) {
        if (Control* f = _focused.get()) release_focus(*f);
        return;
    }
    if (finger < 0) _mouse_buttons_down |= 1 << event.button_index;
    _captors[finger] = Weak<Control>(target);
    // An ancestor may claim the pointer right at the press. Focus below still goes by the pressed
    // control.
    offer_steal(*target, finger, event);
    // Pressing a control that takes no focus also removes it from the one that had it.
    if (target->focus_mode() != Control::FocusMode::NONE)
        target->grab_focus();
    else if (Control* f = _focused.get())
        release_focus(*f);
}

bool Gui::dispatch_key(const InputEvent& event) {
    Control* f = _focused.get();
    // A control hidden while focused must not go on receiving keys.
    if (f && !f->is_visible_in_tree()) {
        release_focus(*f);
        f = nullptr;
    }
    for (Control* c = f; c; c = c->parent_control()) {
        Weak<Control> alive(c);
        // A control freed by its handler ends the climb, and the key counts as taken.
        if (c->deliver_gui_input(event) || !alive) return true;
    }
    // Tab moves the focus only if no control on the chain took it, so a focused control can use
    // Tab itself.
    if (event.type == InputEvent::Type::KEY && event.pressed && event.keycode == SDLK_TAB) {
        focus_next(event.shift);
        return true;
    }
    return false;
}

// --- hover and focus -----------------------------------------------------------

void Gui::set_hovered(Control* control) {
    Control* old = _hovered.get();
    if (old == control) return;
    // Stored before the notifications, so handlers that ask for the hovered control get the new
    // one.
    _hovered.reset(control);
    _rest_time = 0;
    if (old) old->notify_hover(false);
    if (control) control->notify_hover(true);
}

void Gui::focus(Control& control) {
    // A direct focus cancels earlier requests, even if the control already has the focus;
    // otherwise one of them would take it away at the end of the frame.
    for (auto& weak : _pending_focus)
        if (Control* c = weak.get()) c->_focus_pending = false;
    _pending_focus.clear();
    Control* old = _focused.get();
    if (old == &control) return;
    _focused.reset(&control);
    if (old) old->notify_focus(false);
    control.notify_focus(true);
}

void Gui::release_focus(Control& control) {
    if (_focused.get() != &control) return;
    _focused.reset();
    control.notify_focus(false);
}

void Gui::request_focus(Control& control) { _pending_focus.emplace_back(&control); }

void Gui::apply_pending_focus() {
    if (_pending_focus.empty()) return;
    Control* chosen = nullptr;
    for (auto& weak : _pending_focus) {
        Control* c = weak.get();
        // The last request that can be met wins; `focus` then drops the others.
        if (c && c->_focus_pending && c->is_inside_tree() && c->is_visible_in_tree()) chosen = c;
    }
    if (chosen) {
        chosen->_focus_pending = false;
        focus(*chosen);
        return;
    }
    // Requests from living controls that are hidden or outside the tree are kept for later frames;
    // freed and withdrawn ones go.
    std::erase_if(_pending_focus, [](const Weak<Control>& w) { return !w || !w->_focus_pending; });
}

void Gui::focus_next(bool backwards) {
    if (!tree()) return;
    std::vector<Root> roots = this->roots();
    // Tab order is layer by layer from the lowest; the stable sort keeps tree order within a
    // layer.
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) { return a.layer < b.layer; });
    std::vector<Control*> ring;
    std::function<void(Control&)> gather = [&](Control& c) {
        if (!shown(c)) return;
        if (c.focus_mode() == Control::FocusMode::ALL) ring.push_back(&c);
        for (const auto& child : c.children())
            if (auto* kid = dynamic_cast<Control*>(child.get())) gather(*kid);
    };
    for (const Root& root : roots) gather(*root.control);
    if (ring.empty()) return;
    auto at = std::find(ring.begin(), ring.end(), _focused.get());
    // With nothing in the ring focused, forwards starts at -1 + 1 = 0, the first control, and
    // backwards at 0 - 1 = -1, which wraps to the last: in a ring of 4, (-1 + 4) % 4 = 3.
    std::ptrdiff_t index = at == ring.end() ? (backwards ? 0 : -1) : at - ring.begin();
    std::ptrdiff_t count = static_cast<std::ptrdiff_t>(ring.size());
    index = ((index + (backwards ? -1 : 1)) % count + count) % count;
    focus(*ring[static_cast<std::size_t>(index)]);
}

// Drops the references without hover or focus notifications, as the control is on its way out.
void Gui::forget(Control& control) {
    if (_hovered.get() == &control) _hovered.reset();
    if (_focused.get() == &control) _focused.reset();
    if (_tooltip_owner.get() == &control) hide_tooltip();
    for (auto it = _captors.begin(); it != _captors.end();) {
        if (it->second.get() == &control) {
            // The mouse capture ends without a release, so the button mask must be cleared with
            // it. The loop goes on because one control can hold several fingers.
            if (it->first < 0) _mouse_buttons_down = 0;
            it = _captors.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
