#pragma once
// Task<T>: a lazily started coroutine that produces a T.
//
// Lifetime rule: a task is always owned, either by a node (Node::start) or
// by the task that awaits it. Destroying a Task destroys its coroutine frame
// wherever it is suspended: locals unwind and every awaitable unregisters
// itself in its destructor, so the frame is never resumed again. After a
// co_await, coroutine code touches only its owner's own members and the
// values it holds; anything else it reaches through Weak<T>, checked.
//
// Awaiting a task starts it and resumes the awaiter by symmetric transfer
// when it ends; an exception thrown inside surfaces at the co_await.

#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Logs the failure of a task that nobody awaits.
void report_root_task_error(const std::exception_ptr& error);

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // The object whose lifetime bounds this coroutine (a node); awaitables
    // use it to honour pausing. Passed down to awaited tasks.
    Object* owner = nullptr;
    bool done = false;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            auto& promise = handle.promise();
            promise.done = true;
            if (promise.continuation) return promise.continuation;
            if (promise.error) report_root_task_error(promise.error);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    // Set once the frame first runs, by `start` or by an awaiter: running it
    // a second time would resume it behind the back of whatever it awaits.
    bool started = false;

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& result) {
        value.emplace(std::forward<U>(result));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

// Gives an awaitable access to the awaiting coroutine's owner.
template <class P>
Object* owner_of(std::coroutine_handle<P> handle) {
    if constexpr (std::is_base_of_v<PromiseBase, P>)
        return handle.promise().owner;
    else
        return nullptr;
}

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(_handle); }
    bool done() const { return _handle && _handle.promise().done; }

    // Destroys the coroutine frame wherever it is suspended.
    void reset() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    // Runs a task that nobody awaits (a root task) up to its first suspension.
    void start(Object* owner) {
        assert(_handle && "started an empty task");
        assert(!_handle.promise().started && "a task starts once");
        _handle.promise().started = true;
        _handle.promise().owner = owner;
        _handle.resume();
    }

    // The task's failure, if it ended with an exception.
    std::exception_ptr error() const { return _handle ? _handle.promise().error : nullptr; }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().done; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
            assert(!handle.promise().started && "a task is awaited once, and never after it was started");
            handle.promise().started = true;
            handle.promise().continuation = awaiting;
            handle.promise().owner = detail::owner_of(awaiting);
            return handle;
        }
        T await_resume() {
            assert(handle && "awaited an empty task");
            auto& promise = handle.promise();
            if (promise.error) std::rethrow_exception(promise.error);
            if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
        }
    };

    Awaiter operator co_await() & noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() && noexcept { return Awaiter{_handle}; }

private:
    Handle _handle;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}

template <class... Args>
struct SignalResult {
    using type = std::tuple<std::decay_t<Args>...>;
};
template <class A>
struct SignalResult<A> {
    using type = std::decay_t<A>;
};
template <>
struct SignalResult<> {
    using type = void;
};
}  // namespace detail

// co_await next(sink): resumes on the signal's next emission, yielding its
// arguments (nothing, the single value, or a tuple). The connection is cut
// when the awaiting coroutine is destroyed first.
template <class... Args>
class NextEmission {
public:
    using Result = typename detail::SignalResult<Args...>::type;

    explicit NextEmission(Sink<Args...>& sink) : _sink(&sink) {}
    NextEmission(NextEmission&& other) noexcept : _sink(other._sink) {}
    ~NextEmission() { _connection.disconnect(); }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        if constexpr (sizeof...(Args) == 0) {
            _connection = _sink->connect([handle] { handle.resume(); }, ConnectFlags::ONE_SHOT);
        } else {
            _connection = _sink->connect(
                [this, handle](Args... args) {
                    if constexpr (sizeof...(Args) == 1)
                        _value.emplace(args...);
                    else
                        _value.emplace(std::make_tuple(args...));
                    handle.resume();
                },
                ConnectFlags::ONE_SHOT);
        }
    }
    Result await_resume() {
        if constexpr (!std::is_void_v<Result>) return std::move(*_value);
    }

private:
    using Stored = std::conditional_t<std::is_void_v<Result>, char, Result>;
    Sink<Args...>* _sink;
    Connection _connection;
    std::optional<Stored> _value;
};

template <class... Args>
NextEmission<Args...> next(Sink<Args...>& sink) {
    return NextEmission<Args...>(sink);
}

}  // namespace engine
