/*
 * Keeps a node's children, tree membership and coroutines in step with one another. Attaching or
 * removing a child under a node inside a tree sends the enter, ready or exit pass through the
 * child's whole branch, with `_tree` marking which nodes are inside. Deletion, deferred calls and
 * tweens are handed to the SceneTree, and the global instance stands in when the node has no tree
 * of its own.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    assert(_walking == 0 && "a node was destroyed while the tree walked it; use queue_free");
    assert(!has_running_task() && "a node was destroyed by its own running flow; use queue_free");
    // Coroutine frames go first, while the children still exist, so locals of a flow that refer to
    // a child are torn down before it.
    _tasks.clear();
    _children.clear();
}

void Node::set_name(std::string name) { _name = std::move(name); }

void Node::attach_child(std::unique_ptr<Node> child) {
    assert(child && !child->_parent && "a node has one parent");
    Node& ref = *child;
    ref._parent = this;
    _children.push_back(std::move(child));
    // While this node is entering, its own walk over the children enters the new one.
    if (_tree && !_entering) {
        // The whole branch enters before its ready pass starts, so `_ready` finds the node's
        // descendants already in the tree.
        ref.propagate_enter(*_tree);
        ref.propagate_ready();
    }
}

std::unique_ptr<Node> Node::remove_child(Node& child) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != _children.end() && "not a child of this node");
    if (it == _children.end()) return nullptr;
    // The parent link is still set here, so exit hooks can use `path()` and `parent()`.
    // `_ready_done` stays as it is: a node added again later enters again but gets no second
    // `_ready`.
    if (child._tree) child.propagate_exit();
    // Find it again: an exit hook may have reordered the children.
    it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    owned->_parent = nullptr;
    return owned;
}

void Node::move_child(Node& child, int index) {
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != _children.end());
    if (it == _children.end()) return;
    std::unique_ptr<Node> owned = std::move(*it);
    _children.erase(it);
    // Clamped after the erase, so the index counts places among the other children: with 3
    // children, index 5 becomes 2, the last place. A negative index means the front, not a count
    // from the end as in `child`.
    index = std::clamp(index, 0, static_cast<int>(_children.size()));
    _children.insert(_children.begin() + index, std::move(owned));
}

int Node::get_index() const {
    if (!_parent) return -1;
    for (int i = 0; i < _parent->child_count(); ++i)
        if (_parent->_children[static_cast<std::size_t>(i)].get() == this) return i;
    return -1;
}

Node* Node::child(int index) const {
    // Negative indices count from the end: with 3 children, -1 becomes 2, while -4 becomes -1 and
    // gives null.
    if (index < 0) index += child_count();
    if (index < 0 || index >= child_count()) return nullptr;
    return _children[static_cast<std::size_t>(index)].get();
}

Node* Node::find_child(std::string_view name) const {
    for (const auto& c : _children)
        if (c->_name == name) return c.get();
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    if (!path.empty() && path.front() == '/') {
        while (at->_parent) at = at->_parent;
        path.remove_prefix(1);
        // "/root/..." names the root itself first.
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != at->_name) return nullptr;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        // Going up past the root or naming an unknown child makes `at` null, which ends the loop
        // and returns null.
        at = part == ".." ? at->_parent : at->find_child(part);
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const {
    if (!_parent) return "/" + _name;
    return _parent->path() + "/" + _name;
}

bool Node::is_ancestor_of(const Node& other) const {
    for (const Node* at = other._parent; at; at = at->_parent)
        if (at == this) return true;
    return false;
}

bool Node::can_process() const {
    if (!_tree) return false;
    // The nearest node with a mode of its own decides, starting here, so an INHERIT button under
    // an ALWAYS menu keeps running during a pause.
    const Node* at = this;
    while (at && at->_process_mode == ProcessMode::INHERIT) at = at->_parent;
    ProcessMode mode = at ? at->_process_mode : ProcessMode::PAUSABLE;
    switch (mode) {
        case ProcessMode::ALWAYS: return true;
        case ProcessMode::WHEN_PAUSED: return _tree->paused();
        default: return !_tree->paused();
    }
}

void Node::queue_free() {
    if (_queued_for_deletion) return;
    SceneTree* tree = _tree ? _tree : SceneTree::instance();
    assert(tree && "queue_free needs a scene tree");
    if (!tree) return;
    _queued_for_deletion = true;
    tree->queue_delete(*this);
}

void Node::call_deferred(std::function<void()> call) {
    SceneTree* tree = _tree ? _tree : SceneTree::instance();
    assert(tree && "call_deferred needs a scene tree");
    if (tree) tree->queue_call(Weak<Node>(this), std::move(call));
}

void Node::start(Task<void> task) {
    // Finished tasks stay in the list until the next start or cancel, which is why
    // `running_task_count` filters them out.
    prune_finished_tasks();
    _tasks.push_back(std::move(task));
    _tasks.back().start(this);
}

void Node::prune_finished_tasks() {
    std::erase_if(_tasks, [](const Task<void>& t) { return !t.valid() || t.done(); });
}

void Node::cancel_tasks() {
    assert(!has_running_task() && "a flow cancelled its own node's tasks; it would run on in a freed frame");
    // Destroying a frame may run code that starts or cancels tasks of this
    // node: move them out first.
    std::list<Task<void>> doomed;
    doomed.swap(_tasks);
    doomed.clear();
}

bool Node::has_running_task() const {
    return std::any_of(_tasks.begin(), _tasks.end(), [](const Task<void>& t) { return t.running(); });
}

std::size_t Node::running_task_count() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const Task<void>& t) { return t.valid() && !t.done(); }));
}

Tween& Node::create_tween() {
    SceneTree* tree = _tree ? _tree : SceneTree::instance();
    assert(tree && "create_tween needs a scene tree");
    return tree->create_tween(*this);
}

void Node::propagate_enter(SceneTree& tree) {
    _tree = &tree;
    _entering = true;
    _enter_tree();
    _tree_entered.emit();
    ++_walking;
    // The size is read again on each pass because hooks may append children, which this loop then
    // enters too.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_enter(tree);
    --_walking;
    _entering = false;
}

void Node::propagate_ready() {
    ++_walking;
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->propagate_ready();
    --_walking;
    // A child attached during the walk above is made ready by `attach_child` and then met again by
    // the loop; the flag stops a second `_ready`.
    if (!_ready_done && _tree) {
        _ready_done = true;
        _ready();
        _ready_signal.emit();
    }
}

void Node::propagate_exit() {
    ++_walking;
    for (std::size_t i = _children.size(); i-- > 0;) {
        if (i < _children.size()) _children[i]->propagate_exit();
    }
    --_walking;
    _tree_exiting.emit();
    _exit_tree();
    // Cleared last, so that the signal and `_exit_tree` can still reach the tree.
    _tree = nullptr;
}

void Node::cancel_tasks_recursive() {
    cancel_tasks();
    for (auto& c : _children) c->cancel_tasks_recursive();
}

}  // namespace engine
