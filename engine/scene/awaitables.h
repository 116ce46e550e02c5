#pragma once
// Awaitables of the scene tree, for coroutines owned by nodes:
//   co_await delay(0.5);          // seconds of frame time
//   co_await next_frame();        // the next frame
//   co_await next(button.pressed());  // a signal's next emission (core/task.h)
//   co_await finished(tween);     // a tween's end (false: cut short)
//   co_await other_task;          // another task (core/task.h)
// Each registers itself while suspended and unregisters in its destructor,
// so a coroutine destroyed mid-await is never resumed. A wait counts time
// only while the awaiting task's owner can process (pausing holds it).

#include <coroutine>

#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace engine {

class SceneTree;

class WaitEntry {
public:
    WaitEntry(double seconds, bool frame_only) : _remaining(seconds), _frame_only(frame_only) {}
    WaitEntry(const WaitEntry&) = delete;
    WaitEntry& operator=(const WaitEntry&) = delete;
    WaitEntry(WaitEntry&& other) noexcept : _remaining(other._remaining), _frame_only(other._frame_only) {
        // Only unregistered entries move (before await_suspend).
    }
    ~WaitEntry();

    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        suspend(handle, detail::owner_of(handle));
    }
    void await_resume() const noexcept {}

private:
    friend class SceneTree;
    void suspend(std::coroutine_handle<> handle, Object* owner);

    double _remaining;
    bool _frame_only;
    std::coroutine_handle<> _handle;
    Weak<Node> _owner;
    bool _has_owner = false;
    SceneTree* _tree = nullptr;
    std::int64_t _frame_registered = 0;
    std::size_t _slot = 0;
};

// Resumes after `seconds` of frame time (at the earliest on the next frame).
inline WaitEntry delay(double seconds) { return WaitEntry(seconds, false); }
// Resumes on the next frame.
inline WaitEntry next_frame() { return WaitEntry(0, true); }

// Resumes when the tween is over, at once when it is over already; yields
// true when it ran to its end and false when it was cut short (killed, or its
// node or target went first).
class TweenFinished {
public:
    explicit TweenFinished(Tween& tween) : _tween(tween), _inner(tween.ended()) {}
    bool await_ready() const { return !_tween || !_tween->is_valid() || _tween->is_finished(); }
    void await_suspend(std::coroutine_handle<> handle) {
        _suspended = true;
        _inner.await_suspend(handle);
    }
    bool await_resume() {
        if (_suspended) return _inner.await_resume();
        return _tween && _tween->is_finished();
    }

private:
    Weak<Tween> _tween;
    NextEmission<bool> _inner;
    bool _suspended = false;
};

inline TweenFinished finished(Tween& tween) { return TweenFinished(tween); }

}  // namespace engine
