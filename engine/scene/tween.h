#pragma once
// Tween: animates values over time in steps. Steps run one after another;
// tweeners added after `parallel()` (or all of them under
// `set_parallel(true)`) run together with the step before. A tween is owned
// by the scene tree and bound to a node: when the node goes, the tween dies
// silently (no `finished`, only `ended(false)`). It starts on the frame
// after it is made, and is released once it ends: keep a Weak<Tween> to refer
// to it across frames. Callbacks may add tweeners and steps to their own
// tween while it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class Node;

enum class Trans { LINEAR, SINE, QUAD, CUBIC, BACK, EXPO };
enum class Ease { IN, OUT, IN_OUT };

// Maps progress t in [0, 1] through a transition and easing.
double ease_value(Trans trans, Ease ease, double t);

namespace detail {
inline float tween_lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
inline double tween_lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double t) { return a.lerp(b, static_cast<float>(t)); }
inline Vec3 tween_lerp(Vec3 a, Vec3 b, double t) { return a.lerp(b, static_cast<float>(t)); }
inline Color tween_lerp(Color a, Color b, double t) { return a.lerp(b, static_cast<float>(t)); }
}  // namespace detail

class Tweener {
public:
    virtual ~Tweener() = default;
    // Called when the tweener's step begins.
    virtual void begin() {}
    // Advances by delta; true once finished. Returns false forever when its
    // target is gone and `lost()` says so.
    virtual bool advance(double delta) = 0;
    virtual bool lost() const { return false; }

    Tweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

protected:
    double _delay = 0;
};

// Interpolates a value from a start to an end through a setter.
template <class V>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<V()> getter, std::function<void(const V&)> setter, std::weak_ptr<const void> target,
                 V to, double duration, Trans trans, Ease ease)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _target(std::move(target)),
          _to(to),
          _duration(duration),
          _trans(trans),
          _ease(ease) {}

    ValueTweener& from(V value) {
        _from = value;
        _has_from = true;
        return *this;
    }
    ValueTweener& from_current() {
        _has_from = false;
        return *this;
    }
    ValueTweener& set_trans(Trans trans) {
        _trans = trans;
        return *this;
    }
    ValueTweener& set_ease(Ease ease) {
        _ease = ease;
        return *this;
    }
    ValueTweener& set_delay(double seconds) {
        _delay = seconds;
        return *this;
    }

    void begin() override {
        _elapsed = 0;
        _started = false;
    }
    bool lost() const override { return _has_target && _target.expired(); }
    bool advance(double delta) override {
        if (lost()) return false;
        _elapsed += delta;
        if (_elapsed < _delay) return false;
        if (!_started) {
            _started = true;
            if (!_has_from && _getter) _from = _getter();
        }
        double t = _duration > 0 ? std::min(1.0, (_elapsed - _delay) / _duration) : 1.0;
        _setter(detail::tween_lerp(_from, _to, ease_value(_trans, _ease, t)));
        return t >= 1.0;
    }

    void bind_target(std::weak_ptr<const void> target) {
        _target = std::move(target);
        _has_target = true;
    }

private:
    std::function<V()> _getter;
    std::function<void(const V&)> _setter;
    std::weak_ptr<const void> _target;
    bool _has_target = false;
    V _from{};
    V _to;
    bool _has_from = false;
    bool _started = false;
    double _duration;
    double _elapsed = 0;
    Trans _trans;
    Ease _ease;
};

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double seconds) : _seconds(seconds) {}
    void begin() override { _elapsed = 0; }
    bool advance(double delta) override {
        _elapsed += delta;
        return _elapsed >= _seconds;
    }

private:
    double _seconds;
    double _elapsed = 0;
};

class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> callback) : _callback(std::move(callback)) {}
    void begin() override { _elapsed = 0; }
    bool advance(double delta) override {
        _elapsed += delta;
        if (_elapsed < _delay) return false;
        if (_callback) _callback();
        return true;
    }

private:
    std::function<void()> _callback;
    double _elapsed = 0;
};

class Tween : public Object {
public:
    explicit Tween(Node& bound_to);
    ~Tween() override;

    // Animates a property of `target` through its getter and setter members.
    template <class Target, class Getter, class Setter, class V>
    ValueTweener<V>& tween_property(Target& target, Getter getter, Setter setter, V to, double duration) {
        Target* t = &target;
        auto& tweener = add_value<V>([t, getter]() -> V { return static_cast<V>(std::invoke(getter, *t)); },
                                     [t, setter](const V& value) { std::invoke(setter, *t, value); }, to, duration);
        tweener.bind_target(static_cast<const Object&>(target).life());
        return tweener;
    }
    // Calls `method` with values running from `from` to `to`.
    template <class V>
    ValueTweener<V>& tween_method(std::function<void(const V&)> method, V from, V to, double duration) {
        auto& tweener = add_value<V>(nullptr, std::move(method), to, duration);
        tweener.from(from);
        return tweener;
    }
    Tweener& tween_interval(double seconds);
    Tweener& tween_callback(std::function<void()> callback);

    // The next tweener runs together with the previous one.
    Tween& parallel();
    // From now on every tweener runs with the previous one (or not).
    Tween& set_parallel(bool parallel = true);
    // The next tweener starts a new step even under set_parallel.
    Tween& chain();
    Tween& set_trans(Trans trans);
    Tween& set_ease(Ease ease);
    // Runs the whole sequence this many times (0: forever).
    Tween& set_loops(int loops);
    Tween& set_speed_scale(double scale);

    void kill();
    void pause() { _paused = true; }
    void play() { _paused = false; }
    bool is_running() const { return _valid && !_paused && !_finished; }
    // False once killed, finished, or its node is gone.
    bool is_valid() const;
    bool is_finished() const { return _finished; }
    Node* bound_node() const;

    Sink<>& finished() { return _finished_signal; }
    Sink<int>& loop_finished() { return _loop_finished; }
    // Emitted once when the tween is over: true when it finished, false when
    // it was killed or its node or target went first (then on the frame's
    // tween step, before the tree releases it).
    Sink<bool>& ended() { return _ended; }

    // Advances by delta; false once the tween is over (finished or dead).
    bool step(double delta);

private:
    friend class SceneTree;
    template <class V>
    ValueTweener<V>& add_value(std::function<V()> getter, std::function<void(const V&)> setter, V to, double duration) {
        auto tweener = std::make_unique<ValueTweener<V>>(std::move(getter), std::move(setter),
                                                         std::weak_ptr<const void>{}, to, duration, _trans, _ease);
        auto& ref = *tweener;
        append(std::move(tweener));
        return ref;
    }
    void append(std::unique_ptr<Tweener> tweener);
    void begin_step(std::size_t index);
    // Advances the current step's tweeners; true once all are done.
    bool advance_step(double delta);
    // Called by the tree for a tween it drops unfinished.
    void tell_cut_short();

    Weak<Node> _bound;
    std::weak_ptr<const void> _bound_life;
    std::vector<std::vector<std::unique_ptr<Tweener>>> _steps;
    std::size_t _current = 0;
    bool _step_begun = false;
    bool _next_parallel = false;
    bool _all_parallel = false;
    Trans _trans = Trans::LINEAR;
    Ease _ease = Ease::IN_OUT;
    int _loops = 1;
    int _loops_done = 0;
    double _speed = 1.0;
    bool _valid = true;
    bool _paused = false;
    bool _finished = false;
    std::int64_t _created_frame = 0;
    std::vector<bool> _tweener_done;
    bool _end_told = false;
    Signal<> _finished_signal;
    Signal<int> _loop_finished;
    Signal<bool> _ended;
};

}  // namespace engine
