/*
 * Counts a wait time down in ticks and emits a signal when it runs out. Starting outside the tree
 * only arms the timer; entering the tree then registers it.
 */
#include "engine/scene/timer.h"

#include "engine/scene/scene_tree.h"

namespace engine {

Timer::Timer(std::string name, double wait_time, bool one_shot)
    : Node(std::move(name)), _wait_time(wait_time), _one_shot(one_shot) {}

Timer::~Timer() {
    if (_registered && tree()) tree()->unregister_timer(*this);
}

void Timer::start(double seconds) {
    if (seconds > 0) _wait_time = seconds;
    _time_left = _wait_time;
    _running = true;
    if (tree() && !_registered) tree()->register_timer(*this);
}

void Timer::stop() {
    _running = false;
    if (_registered && tree()) tree()->unregister_timer(*this);
}

void Timer::_enter_tree() {
    if (_autostart && !_running) {
        _time_left = _wait_time;
        _running = true;
    }
    if (_running && !_registered) tree()->register_timer(*this);
}

void Timer::_exit_tree() {
    if (_registered) tree()->unregister_timer(*this);
}

void Timer::tick(double delta) {
    _time_left -= delta;
    if (_time_left > 0) return;
    if (_one_shot) {
        stop();
    } else {
        // Overshoot carries over to keep the rhythm: with a wait of 1.0 and 0.02 left, a tick of
        // 0.05 makes the next period 0.97.
        _time_left += _wait_time;
        if (_time_left <= 0) _time_left = _wait_time;
    }
    // Emitted last, so a handler that calls start() is not undone by the stop() above.
    _timeout.emit();
}

}  // namespace engine
