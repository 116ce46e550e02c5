/*
 * Drives the node tree one frame at a time and holds the registries of timers, waiting coroutines
 * and tweens that advance with it. A frame runs timers, waits, `_process`, tweens, deferred calls,
 * deletions and then a scene change, so nodes queued for deletion and replaced scenes go only
 * after the walks are over. Timers and waits are raw pointers that find their own entry through a
 * stored slot; while a registry is being stepped, removal only nulls the slot, and `compact`
 * closes the gaps afterwards. Input takes a separate path through the tree, outside the frame.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/scene/awaitables.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace engine {

namespace {
SceneTree*& current_instance() {
    static SceneTree* tree = nullptr;
    return tree;
}

}  // namespace

SceneTree::SceneTree(Clock* clock) : _clock(clock) {
    if (!_clock) {
        _own_clock = std::make_unique<RealClock>();
        _clock = _own_clock.get();
    }
    _last_clock = _clock->seconds();
    assert(!current_instance() && "one scene tree at a time");
    // Set before the root enters, because nodes outside the tree and suspending waits find the
    // tree through this instance.
    current_instance() = this;
    _root = std::make_unique<Node>("root");
    // The root has a mode of its own, so a chain of INHERIT nodes in the tree ends here and stops
    // on pause.
    _root->set_process_mode(Node::ProcessMode::PAUSABLE);
    _root->propagate_enter(*this);
    _root->propagate_ready();
}

SceneTree::~SceneTree() {
    // Flows are destroyed while their nodes are still whole and in the tree; exit hooks follow,
    // and the tweens go before the nodes they are bound to.
    _root->cancel_tasks_recursive();
    _root->propagate_exit();
    _tweens.clear();
    _root.reset();
    _deferred.clear();
    // Flows of nodes outside the tree may still wait: they are never resumed
    // now, and their entries must not reach back into this tree when they go.
    for (WaitEntry* wait : _waits)
        if (wait) wait->_tree = nullptr;
    _waits.clear();
    if (current_instance() == this) current_instance() = nullptr;
}

SceneTree* SceneTree::instance() { return current_instance(); }

// Removes null slots from a registry, keeping order and fixing stored slots.
template <class T>
void SceneTree::compact(std::vector<T*>& items) {
    // [A, null, B] becomes [A, B] and B's slot changes from 2 to 1. Without that update,
    // unregistering B would look in the wrong place.
    std::size_t out = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[out] = items[i];
        items[out]->_slot = out;
        ++out;
    }
    items.resize(out);
}

// --- frames ----------------------------------------------------------------

void SceneTree::frame() {
    double now = _clock->seconds();
    // A clock that steps backwards gives a delta of 0, not negative time.
    double delta = std::max(0.0, now - _last_clock);
    _last_clock = now;
    frame(delta);
}

void SceneTree::frame(double delta) {
    // Raised before anything runs: waits and tweens compare their creation frame with this number,
    // so those made during a frame first advance in the next one.
    ++_frame_count;
    _delta = delta;
    _elapsed += delta;
    fire_timers(delta);
    resume_waits(delta);
    _root->_walking++;
    walk_process(*_root, delta);
    _root->_walking--;
    step_tweens(delta);
    _process_frame.emit();
    // Deferred calls come before deletions, so a node queued for deletion this frame still gets
    // its calls, and a `queue_free` made by such a call takes effect in the same frame.
    run_deferred();
    flush_deletions();
    apply_scene_change();
    _frame_end.emit();
}

void SceneTree::advance(double seconds, double step) {
    assert(step > 0);
    auto* manual = dynamic_cast<ManualClock*>(_clock);
    double left = seconds;
    // Advancing 1.0 in steps of 0.3 gives frames of 0.3, 0.3, 0.3 and 0.1; the tolerance keeps
    // rounding residue from adding another tiny frame.
    while (left > 1e-9 && !_quit_requested) {
        double d = std::min(step, left);
        if (manual) manual->advance(d);
        // Moves the baseline along, so a later `frame()` does not count this time again.
        _last_clock = _clock->seconds();
        frame(d);
        left -= d;
    }
}

void SceneTree::walk_process(Node& node, double delta) {
    // Being disabled or paused silences this node alone; the walk still goes on to its children,
    // which may have an ALWAYS mode.
    if (node._process_enabled && node.can_process()) node._process(delta);
    node._walking++;
    for (std::size_t i = 0; i < node._children.size(); ++i) walk_process(*node._children[i], delta);
    node._walking--;
}

void SceneTree::fire_timers(double delta) {
    _stepping_timers = true;
    // The count is fixed up front, so timers registered by a tick wait for the next frame.
    const std::size_t count = _timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = _timers[i];
        if (!timer || !timer->can_process()) continue;
        timer->tick(delta);
    }
    _stepping_timers = false;
    compact(_timers);
}

void SceneTree::resume_waits(double delta) {
    _stepping_waits = true;
    const std::size_t count = _waits.size();
    for (std::size_t i = 0; i < count; ++i) {
        WaitEntry* wait = _waits[i];
        if (!wait || wait->_frame_registered >= _frame_count) continue;
        // A wait without a node as owner runs on through a pause. `_has_owner` tells that case
        // from an owner that has since been destroyed.
        if (wait->_has_owner) {
            Node* owner = wait->_owner.get();
            if (!owner) continue;  // its frame is being destroyed with the owner
            if (!owner->can_process()) continue;
        }
        if (!wait->_frame_only) {
            // Example: `delay(0.5)` registered in frame 10 with deltas of 0.25 is skipped in frame
            // 10, drops to 0.25 in frame 11 and resumes in frame 12.
            wait->_remaining -= delta;
            if (wait->_remaining > 1e-9) continue;
        }
        // Unhooked before resuming, because the coroutine may destroy this entry as it goes on.
        // With `_tree` null, the destructor leaves the registry alone.
        _waits[i] = nullptr;
        wait->_tree = nullptr;
        auto handle = wait->_handle;
        handle.resume();  // may destroy other entries: they null their own slots
    }
    _stepping_waits = false;
    compact(_waits);
}

void SceneTree::step_tweens(double delta) {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Not held across the step: a flow resumed by it may create tweens.
        Tween* tween = _tweens[i].get();
        Node* bound = tween->bound_node();
        // A paused node holds its tween's steps, but the cut-short notice below does not depend on
        // `due`.
        const bool due = tween->_created_frame < _frame_count && (!bound || bound->can_process());
        if (tween->is_valid() && !tween->is_finished() && due) tween->step(delta);
        // Killed, or its node or target gone: whoever awaits it goes on now.
        if (!tween->is_valid() && !tween->is_finished()) tween->tell_cut_short();
    }
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return !t->is_valid() || t->is_finished(); });
}

std::size_t SceneTree::tween_count() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const auto& t) { return t->is_valid() && !t->is_finished(); }));
}

// --- input -----------------------------------------------------------------

void SceneTree::push_input(const InputEvent& event) {
    _input_handled = false;
    _root->_walking++;
    walk_input(*_root, event, false);
    // The hook sits between the two walks: it sees events that no `_input` marked as handled, and
    // taking one keeps it from `_unhandled_input`.
    if (!_input_handled && _gui_hook && _gui_hook(event)) _input_handled = true;
    if (!_input_handled) walk_input(*_root, event, true);
    _root->_walking--;
}

// Reverse tree order: the last child, deepest first, sees input first.
void SceneTree::walk_input(Node& node, const InputEvent& event, bool unhandled) {
    node._walking++;
    for (std::size_t i = node._children.size(); i-- > 0 && !_input_handled;) {
        // A hook may have removed children, so the index is checked against the current size.
        if (i < node._children.size()) walk_input(*node._children[i], event, unhandled);
    }
    node._walking--;
    if (_input_handled || !node._input_enabled || !node.can_process()) return;
    if (unhandled)
        node._unhandled_input(event);
    else
        node._input(event);
}

// --- pause and quit ----------------------------------------------------------

void SceneTree::quit(int exit_code) {
    _quit_requested = true;
    _exit_code = exit_code;
}

// --- scenes ----------------------------------------------------------------

void SceneTree::register_scene(std::string name, SceneFactory factory) {
    _scenes[std::move(name)] = std::move(factory);
}

bool SceneTree::change_scene(const std::string& name) {
    if (!has_scene(name)) {
        log::error("SceneTree", "no scene named " + name);
        return false;
    }
    // Only noted here and applied at the end of the frame; a later request in the same frame
    // replaces this one.
    _pending_scene = name;
    return true;
}

void SceneTree::reload_current_scene() {
    if (!_current_scene_name.empty()) _pending_scene = _current_scene_name;
}

void SceneTree::apply_scene_change() {
    if (_pending_scene.empty()) return;
    // Emptied first, so a change requested by the hooks of the old or new scene is kept for the
    // next frame.
    std::string name = std::exchange(_pending_scene, {});
    if (Node* old = _current_scene.get()) {
        old->cancel_tasks_recursive();
        // The old scene is destroyed before the factory runs, so a factory that returns null
        // leaves no current scene.
        if (old->parent()) old->parent()->remove_child(*old).reset();
    }
    std::unique_ptr<Node> scene = _scenes[name]();
    if (!scene) {
        log::error("SceneTree", "scene " + name + " could not be made");
        _current_scene.reset();
        _current_scene_name.clear();
        return;
    }
    // Name and pointer are set before the scene is added, so its enter and ready hooks already see
    // it as current.
    _current_scene_name = name;
    _current_scene.reset(scene.get());
    _root->add_child(std::move(scene));
}

// --- deferred work ---------------------------------------------------------

void SceneTree::queue_delete(Node& node) { _delete_queue.emplace_back(&node); }

void SceneTree::queue_call(Weak<Node> node, std::function<void()> call) {
    _deferred.push_back({std::move(node), std::move(call)});
}

void SceneTree::run_deferred() {
    // Calls queued by deferred calls run in the same pass.
    for (std::size_t i = 0; i < _deferred.size(); ++i) {
        if (!_deferred[i].node) continue;
        // Moved out before it runs: the call may queue more calls, and growing the vector would
        // relocate a function in the middle of its own execution.
        auto call = std::move(_deferred[i].call);
        call();
    }
    _deferred.clear();
}

void SceneTree::flush_deletions() {
    // Destructors and exit hooks may queue further nodes; the loop repeats until none are left, so
    // those go in this frame too.
    while (!_delete_queue.empty()) {
        std::vector<Weak<Node>> batch = std::move(_delete_queue);
        _delete_queue.clear();
        for (auto& weak : batch) {
            Node* node = weak.get();
            if (!node) continue;  // freed with an ancestor already
            // Done while the node is still whole, so flows are destroyed before the members of its
            // derived class.
            node->cancel_tasks_recursive();
            if (Node* parent = node->parent()) {
                parent->remove_child(*node).reset();
            } else if (node != _root.get()) {
                log::warning("SceneTree", "queue_free on a node without a parent: " + node->name());
            }
        }
    }
}

Tween& SceneTree::create_tween(Node& bound_to) {
    _tweens.push_back(std::make_unique<Tween>(bound_to));
    _tweens.back()->_created_frame = _frame_count;
    // The tree owns the tween and frees it at the end of a tween step once it has finished or is
    // no longer valid, so the reference must not be kept beyond that.
    return *_tweens.back();
}

void SceneTree::register_timer(Timer& timer) {
    timer._slot = _timers.size();
    timer._registered = true;
    _timers.push_back(&timer);
}

void SceneTree::unregister_timer(Timer& timer) {
    if (!timer._registered) return;
    timer._registered = false;
    // Nulled, not erased, so the indices of a loop in progress and the slots of other timers stay
    // right.
    if (timer._slot < _timers.size() && _timers[timer._slot] == &timer) _timers[timer._slot] = nullptr;
    if (!_stepping_timers) compact(_timers);
}

void SceneTree::register_wait(WaitEntry& entry) {
    entry._slot = _waits.size();
    entry._tree = this;
    entry._frame_registered = _frame_count;
    _waits.push_back(&entry);
}

void SceneTree::unregister_wait(WaitEntry& entry) {
    // Entries already resumed or released have a null `_tree` and stop here.
    if (entry._tree != this) return;
    entry._tree = nullptr;
    if (entry._slot < _waits.size() && _waits[entry._slot] == &entry) _waits[entry._slot] = nullptr;
    if (!_stepping_waits) compact(_waits);
}

// --- WaitEntry -------------------------------------------------------------

void WaitEntry::suspend(std::coroutine_handle<> handle, Object* owner) {
    _handle = handle;
    if (auto* node = dynamic_cast<Node*>(owner)) {
        _owner.reset(node);
        _has_owner = true;
    }
    SceneTree* tree = SceneTree::instance();
    assert(tree && "awaiting a delay needs a scene tree");
    if (tree) tree->register_wait(*this);
}

WaitEntry::~WaitEntry() {
    if (_tree) _tree->unregister_wait(*this);
}

}  // namespace engine
