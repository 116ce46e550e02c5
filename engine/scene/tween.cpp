/*
 * Plays groups of tweeners one after another. Appending fills the list of steps, and each call to
 * step() advances the current one, moving on once all its tweeners are done. The current index,
 * the begun flag and the per-tweener done flags describe one position and have to change together.
 * Signals and callbacks run in the middle of stepping, so validity is tested again after them.
 */
#include "engine/scene/tween.h"

#include <cassert>
#include <cmath>

#include "engine/scene/node.h"

namespace engine {

namespace {
double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::LINEAR: return t;
        case Trans::SINE: return 1.0 - std::cos(t * PI / 2.0);
        case Trans::QUAD: return t * t;
        case Trans::CUBIC: return t * t * t;
        case Trans::BACK: {
            constexpr double s = 1.70158;
            // Dips below zero before it rises: at t = 0.5 this is 0.25 * (1.35079 - 1.70158),
            // about -0.088, so animated values briefly move backwards.
            return t * t * ((s + 1.0) * t - s);
        }
        case Trans::EXPO: return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
    }
    return t;
}
}  // namespace

double ease_value(Trans trans, Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // Both ends are returned exactly, since a curve may miss them slightly; EXPO near zero, for
    // one, is still about 0.001.
    if (t >= 1.0) return 1.0;
    if (t <= 0.0) return 0.0;
    switch (ease) {
        case Ease::IN: return ease_in(trans, t);
        // The same curve turned around: QUAD at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        case Ease::OUT: return 1.0 - ease_in(trans, 1.0 - t);
        // Each half plays the curve at double speed and half height. QUAD at 0.75 gives 1 - 0.25 /
        // 2 = 0.875.
        case Ease::IN_OUT: return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0 : 1.0 - ease_in(trans, 2.0 - 2.0 * t) / 2.0;
    }
    return t;
}

Tween::Tween(Node& bound_to) : _bound(bound_to), _bound_life(bound_to.life()) {}

Tween::~Tween() = default;

void Tween::append(std::unique_ptr<Tweener> tweener) {
    // The first tweener opens a step even after parallel(), as there is nothing to join yet.
    bool join = !_steps.empty() && (_next_parallel || _all_parallel);
    if (!join) _steps.emplace_back();
    _steps.back().push_back(std::move(tweener));
    _next_parallel = false;
}

Tweener& Tween::tween_interval(double seconds) {
    auto tweener = std::make_unique<IntervalTweener>(seconds);
    auto& ref = *tweener;
    append(std::move(tweener));
    return ref;
}

Tweener& Tween::tween_callback(std::function<void()> callback) {
    auto tweener = std::make_unique<CallbackTweener>(std::move(callback));
    auto& ref = *tweener;
    append(std::move(tweener));
    return ref;
}

Tween& Tween::parallel() {
    _next_parallel = true;
    return *this;
}

Tween& Tween::set_parallel(bool parallel) {
    _all_parallel = parallel;
    return *this;
}

Tween& Tween::chain() {
    _next_parallel = false;
    // Under set_parallel the next tweener joins the last step, so an empty one is put there for it
    // to join.
    if (_all_parallel) _steps.emplace_back();
    return *this;
}

Tween& Tween::set_trans(Trans trans) {
    _trans = trans;
    return *this;
}

Tween& Tween::set_ease(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    _loops = loops;
    return *this;
}

Tween& Tween::set_speed_scale(double scale) {
    _speed = scale;
    return *this;
}

void Tween::kill() { _valid = false; }

bool Tween::is_valid() const { return _valid && !_bound_life.expired(); }

Node* Tween::bound_node() const { return _bound.get(); }

void Tween::begin_step(std::size_t index) {
    auto& step = _steps[index];
    // Done flags keep a finished tweener from being advanced again, which would run a callback
    // twice.
    _tweener_done.assign(step.size(), false);
    for (auto& tweener : step) tweener->begin();
    _step_begun = true;
}

bool Tween::step(double delta) {
    if (!is_valid()) return false;
    if (_finished) return false;
    if (_paused) return true;
    delta *= _speed;
    // Empty steps (a trailing chain()) are skipped.
    while (_current < _steps.size()) {
        if (_steps[_current].empty()) {
            ++_current;
            continue;
        }
        if (!_step_begun) begin_step(_current);
        // False means either unfinished or dead, and is_valid() tells the two apart for the
        // caller.
        if (!advance_step(delta)) return is_valid();
        ++_current;
        _step_begun = false;
        // The next step starts with no time left over from this frame.
        delta = 0;
        if (_current >= _steps.size()) {
            ++_loops_done;
            _loop_finished.emit(_loops_done);
            if (!is_valid()) return false;
            if (_loops == 0 || _loops_done < _loops) {
                _current = 0;
                bool any_time = false;
                for (auto& s : _steps) any_time = any_time || !s.empty();
                if (!any_time) break;
                // The next round waits for the next call, so an endless loop of instant callbacks
                // cannot hang the frame.
                return true;
            }
        }
    }
    _finished = true;
    _finished_signal.emit();
    _end_told = true;
    _ended.emit(true);
    return false;
}

// Steps and tweeners are reached by index on every use, never held: a
// callback may append steps (moving the list of steps) or join tweeners to
// the running step (which then begin at once).
bool Tween::advance_step(double delta) {
    bool all_done = true;
    for (std::size_t i = 0; i < _steps[_current].size(); ++i) {
        if (i >= _tweener_done.size()) {
            _steps[_current][i]->begin();
            _tweener_done.push_back(false);
        }
        if (_tweener_done[i]) continue;
        Tweener& tweener = *_steps[_current][i];
        if (tweener.lost()) {
            // The animated object is gone: the tween ends silently.
            _valid = false;
            return false;
        }
        const bool done = tweener.advance(delta);
        if (!is_valid()) return false;  // a callback may kill the tween or free its node
        _tweener_done[i] = done;
        all_done = all_done && done;
    }
    return all_done;
}

void Tween::tell_cut_short() {
    // Together with the flag set in step(), this keeps `ended` to a single emission.
    if (_finished || _end_told) return;
    _end_told = true;
    _ended.emit(false);
}

}  // namespace engine
