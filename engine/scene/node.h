#pragma once
// Node: the unit of the scene tree. A node owns its children, may run
// per-frame logic and coroutines, and is told when it enters and leaves the
// tree.
//
// Lifetime rules:
// - A parent owns its children; `queue_free` is the way to free a node: it
//   is removed and destroyed at the end of the frame, so nothing is freed
//   while the tree is walked. A node must not be destroyed while the tree is
//   walking it or its children (asserted).
// - Tasks started with `start` belong to the node and are destroyed, never
//   resumed, when it is freed. A flow never destroys its own node directly
//   nor cancels its own node's tasks: its frame would be freed under it
//   (both asserted); it calls `queue_free` instead.
// - Hooks: `_enter_tree` parent before children, `_ready` children before
//   parent (once, on the first entry), `_exit_tree` children before parent.

#include <cassert>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/input/input_event.h"

namespace engine {

class SceneTree;
class Tween;

class Node : public Object {
public:
    enum class ProcessMode { INHERIT, PAUSABLE, WHEN_PAUSED, ALWAYS };

    explicit Node(std::string name = {});
    ~Node() override;

    const std::string& name() const { return _name; }
    void set_name(std::string name);

    Node* parent() const { return _parent; }
    SceneTree* tree() const { return _tree; }
    bool is_inside_tree() const { return _tree != nullptr; }

    // --- children -------------------------------------------------------
    // Makes a T, adds it as the last child and returns it.
    template <class T, class... A>
    T& add(A&&... args) {
        auto child = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *child;
        attach_child(std::move(child));
        return ref;
    }
    // Adds the child as the last one and returns it as its own type.
    template <class T>
    T& add_child(std::unique_ptr<T> child) {
        static_assert(std::is_base_of_v<Node, T>, "only a node is a child");
        assert(child && "add_child needs a node");
        T& ref = *child;
        attach_child(std::move(child));
        return ref;
    }
    // Hands the child back to the caller, out of the tree.
    std::unique_ptr<Node> remove_child(Node& child);
    void move_child(Node& child, int index);
    int get_index() const;
    int child_count() const { return static_cast<int>(_children.size()); }
    Node* child(int index) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    // A direct child by name.
    Node* find_child(std::string_view name) const;
    // A node by path: "A/B", "../C", "." and, from the root, "/root/Sfx".
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // The path from the root, such as "/root/Board/Hud".
    std::string path() const;
    bool is_ancestor_of(const Node& other) const;

    // --- processing ------------------------------------------------------
    void set_process(bool enabled) { _process_enabled = enabled; }
    bool is_processing() const { return _process_enabled; }
    void set_process_input(bool enabled) { _input_enabled = enabled; }
    void set_process_mode(ProcessMode mode) { _process_mode = mode; }
    ProcessMode process_mode() const { return _process_mode; }
    // Whether the node runs now, given its mode and the tree's pause state.
    bool can_process() const;

    void queue_free();
    bool is_queued_for_deletion() const { return _queued_for_deletion; }
    // Runs `call` at the end of this frame, unless this node is gone by then.
    void call_deferred(std::function<void()> call);

    // Takes ownership of a coroutine and runs it to its first suspension.
    void start(Task<void> task);
    // Destroys every suspended task of this node.
    void cancel_tasks();
    std::size_t running_task_count() const;

    // A tween bound to this node: it dies silently with the node.
    Tween& create_tween();

    Sink<>& tree_entered() { return _tree_entered; }
    Sink<>& tree_exiting() { return _tree_exiting; }
    Sink<>& ready() { return _ready_signal; }

protected:
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _input(const InputEvent& /*event*/) {}
    virtual void _unhandled_input(const InputEvent& /*event*/) {}

private:
    friend class SceneTree;

    void attach_child(std::unique_ptr<Node> child);
    void propagate_enter(SceneTree& tree);
    void propagate_ready();
    void propagate_exit();
    void cancel_tasks_recursive();
    void prune_finished_tasks();
    bool has_running_task() const;

    std::string _name;
    Node* _parent = nullptr;
    SceneTree* _tree = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::list<Task<void>> _tasks;  // stable: a starting task may start more
    ProcessMode _process_mode = ProcessMode::INHERIT;
    bool _process_enabled = true;
    bool _input_enabled = true;
    bool _ready_done = false;
    bool _queued_for_deletion = false;
    bool _entering = false;  // between _enter_tree and the end of the children's entry
    int _walking = 0;        // > 0 while the tree walks this node's children

    Signal<> _tree_entered;
    Signal<> _tree_exiting;
    Signal<> _ready_signal;
};

}  // namespace engine
