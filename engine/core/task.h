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
#include <type_traits>
#include <utility>

#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Logs the failure of a task that nobody awaits.
void report_root_task_error(const std::exception_ptr& error);

// The awaiter that `co_await x` uses for x.
template <class A>
decltype(auto) awaiter_of(A&& awaitable) {
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else
        return std::forward<A>(awaitable);
}

// Wraps every awaiter of a task so that the task knows whether its code is
// running right now: the count goes down as it suspends and up as it
// resumes. Destroying a running frame (a node freed from its own flow) is a
// use-after-free that nothing else would catch.
template <class Inner>
struct TrackedAwaiter {
    Inner inner;
    int* running;
    bool suspended = false;

    bool await_ready() { return inner.await_ready(); }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> handle) {
        --*running;
        suspended = true;
        using Result = decltype(inner.await_suspend(handle));
        if constexpr (std::is_same_v<Result, bool>) {
            // Not suspended after all: the code runs on without a resume.
            const bool did_suspend = inner.await_suspend(handle);
            if (!did_suspend) {
                suspended = false;
                ++*running;
            }
            return did_suspend;
        } else {
            return inner.await_suspend(handle);
        }
    }
    decltype(auto) await_resume() {
        if (suspended) ++*running;
        return inner.await_resume();
    }
};

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // The object whose lifetime bounds this coroutine (a node); awaitables
    // use it to honour pausing. Passed down to awaited tasks.
    Object* owner = nullptr;
    bool done = false;
    // Above 0 while code of the root task or of a task it awaits runs. A
    // root task counts in its own member; awaited tasks share their root's.
    int running_count = 0;
    int* running = &running_count;

    struct InitialAwaiter {
        PromiseBase& promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept { ++*promise.running; }
    };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            auto& promise = handle.promise();
            promise.done = true;
            --*promise.running;
            if (promise.continuation) return promise.continuation;
            if (promise.error) report_root_task_error(promise.error);
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    // Set once the frame first runs, by `start` or by an awaiter: running it
    // a second time would resume it behind the back of whatever it awaits.
    bool started = false;

    InitialAwaiter initial_suspend() noexcept { return {*this}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <class A>
    auto await_transform(A&& awaitable) {
        using Inner = std::remove_cvref_t<decltype(awaiter_of(std::forward<A>(awaitable)))>;
        if constexpr (std::is_lvalue_reference_v<decltype(awaiter_of(std::forward<A>(awaitable)))>)
            return TrackedAwaiter<Inner&>{awaiter_of(std::forward<A>(awaitable)), running};
        else
            return TrackedAwaiter<Inner>{awaiter_of(std::forward<A>(awaitable)), running};
    }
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
    // Whether its code (or that of a task it awaits) runs at this moment:
    // destroying it now would pull the frame from under that code.
    bool running() const { return _handle && *_handle.promise().running > 0; }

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
            if constexpr (std::is_base_of_v<detail::PromiseBase, P>)
                handle.promise().running = awaiting.promise().running;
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
