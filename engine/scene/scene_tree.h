#pragma once
// SceneTree: the root of all nodes and the engine's main loop step.
//
// One frame (`frame`):
//   1. input is dispatched as it arrives (`push_input`): `_input` in reverse
//      tree order, then the interface kit's hook, then `_unhandled_input`;
//   2. due timers fire, due waits resume, `_process(delta)` runs in tree
//      order, tweens step, then `process_frame` is emitted (pollers);
//   3. deferred calls run, then nodes queued with `queue_free` are freed and
//      a requested scene change happens;
//   4. `frame_end` is emitted (layout and drawing hook in here).
//
// The tree is the engine's one explicit singleton for nodes: constructing a
// SceneTree makes it `instance()`; destroying it clears that. Tests make a
// fresh tree on a ManualClock and drive it with `advance`.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"

namespace engine {

class Timer;
class Tween;
class WaitEntry;

class SceneTree {
public:
    using SceneFactory = std::function<std::unique_ptr<Node>()>;
    using InputHook = std::function<bool(const InputEvent&)>;

    // Uses `clock` (not owned; must outlive the tree), or a real clock.
    explicit SceneTree(Clock* clock = nullptr);
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    static SceneTree* instance();

    Node& root() { return *_root; }
    Clock& clock() { return *_clock; }

    // --- frames -----------------------------------------------------------
    // One frame whose length is read from the clock.
    void frame();
    // One frame of the given length.
    void frame(double delta);
    // Runs frames of `step` seconds until `seconds` have passed, moving a
    // manual clock along.
    void advance(double seconds, double step = 1.0 / 60.0);
    double frame_delta() const { return _delta; }
    std::int64_t frame_count() const { return _frame_count; }
    // Seconds of processed frames since the tree was made.
    double elapsed() const { return _elapsed; }

    // --- input ------------------------------------------------------------
    void push_input(const InputEvent& event);
    void set_input_as_handled() { _input_handled = true; }
    bool is_input_handled() const { return _input_handled; }
    // The interface kit's dispatcher; it answers true when a control took the event.
    void set_gui_input_hook(InputHook hook) { _gui_hook = std::move(hook); }

    // --- pause and quit ---------------------------------------------------
    void set_paused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }
    void quit(int exit_code = 0);
    bool quit_requested() const { return _quit_requested; }
    int exit_code() const { return _exit_code; }

    // --- scenes -----------------------------------------------------------
    void register_scene(std::string name, SceneFactory factory);
    bool has_scene(const std::string& name) const { return _scenes.count(name) > 0; }
    // Replaces the current scene at the end of the frame; false for an unknown name.
    bool change_scene(const std::string& name);
    void reload_current_scene();
    Node* current_scene() const { return _current_scene.get(); }
    const std::string& current_scene_name() const { return _current_scene_name; }

    // --- hooks ------------------------------------------------------------
    Sink<>& process_frame() { return _process_frame; }
    Sink<>& frame_end() { return _frame_end; }

    // --- used by nodes, timers, tweens and awaitables ---------------------
    void queue_delete(Node& node);
    void queue_call(Weak<Node> node, std::function<void()> call);
    Tween& create_tween(Node& bound_to);
    void register_timer(Timer& timer);
    void unregister_timer(Timer& timer);
    void register_wait(WaitEntry& entry);
    void unregister_wait(WaitEntry& entry);
    std::size_t tween_count() const;
    // Frees everything queued, now (tests and teardown).
    void flush_deletions();

private:
    struct Deferred {
        Weak<Node> node;
        std::function<void()> call;
    };

    void walk_process(Node& node, double delta);
    template <class T>
    static void compact(std::vector<T*>& items);
    void walk_input(Node& node, const InputEvent& event, bool unhandled);
    void fire_timers(double delta);
    void resume_waits(double delta);
    void step_tweens(double delta);
    void run_deferred();
    void apply_scene_change();

    Clock* _clock;
    std::unique_ptr<Clock> _own_clock;
    std::unique_ptr<Node> _root;
    std::map<std::string, SceneFactory> _scenes;
    Weak<Node> _current_scene;
    std::string _current_scene_name;
    std::string _pending_scene;

    std::vector<Timer*> _timers;
    std::vector<WaitEntry*> _waits;
    std::vector<std::unique_ptr<Tween>> _tweens;
    std::vector<Deferred> _deferred;
    std::vector<Weak<Node>> _delete_queue;

    InputHook _gui_hook;
    Signal<> _process_frame;
    Signal<> _frame_end;

    double _last_clock = 0;
    double _delta = 0;
    double _elapsed = 0;
    std::int64_t _frame_count = 0;
    bool _paused = false;
    bool _input_handled = false;
    bool _quit_requested = false;
    int _exit_code = 0;
    bool _stepping_timers = false;
    bool _stepping_waits = false;
};

}  // namespace engine
