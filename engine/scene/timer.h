#pragma once
// Timer: a node that counts down and emits `timeout`, once or repeatedly.
// It counts only while inside the tree and while it can process.

#include "engine/scene/node.h"

namespace engine {

class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer", double wait_time = 1.0, bool one_shot = false);
    ~Timer() override;

    void set_wait_time(double seconds) { _wait_time = seconds; }
    double wait_time() const { return _wait_time; }
    void set_one_shot(bool one_shot) { _one_shot = one_shot; }
    bool is_one_shot() const { return _one_shot; }
    // Starts the timer when it enters the tree.
    void set_autostart(bool autostart) { _autostart = autostart; }

    // Starts (or restarts) counting; a positive `seconds` replaces the wait time.
    void start(double seconds = -1);
    void stop();
    bool is_stopped() const { return !_running; }
    double time_left() const { return _running ? _time_left : 0.0; }

    Sink<>& timeout() { return _timeout; }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    friend class SceneTree;
    // Called by the tree each frame while running; true while still running.
    void tick(double delta);

    double _wait_time;
    double _time_left = 0;
    bool _one_shot;
    bool _autostart = false;
    bool _running = false;
    bool _registered = false;
    std::size_t _slot = 0;
    Signal<> _timeout;
};

}  // namespace engine
