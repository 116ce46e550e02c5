#include "engine/core/task.h"

#include <gtest/gtest.h>

#include <coroutine>

namespace {

using engine::Task;

// Suspends until resumed by hand, as a timer or a signal would resume it.
struct Gate {
    std::coroutine_handle<> waiting;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { waiting = handle; }
    void await_resume() const noexcept {}
};

Task<void> wait_at(Gate& gate, int& steps) {
    ++steps;
    co_await gate;
    ++steps;
}

Task<int> answer() { co_return 42; }

Task<void> await_twice(Task<int>& inner, int& sum) {
    sum += co_await inner;
    // Done already: the second await reads the same result without running it.
    sum += co_await inner;
}

TEST(Tasks, AStartedTaskRunsToItsFirstSuspensionAndOnWhenResumed) {
    Gate gate;
    int steps = 0;
    Task<void> task = wait_at(gate, steps);
    EXPECT_EQ(steps, 0);  // lazy
    task.start(nullptr);
    EXPECT_EQ(steps, 1);
    gate.waiting.resume();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(task.done());
}

TEST(Tasks, AFinishedTaskIsAwaitedAgainWithoutRunningAgain) {
    Task<int> inner = answer();
    int sum = 0;
    Task<void> outer = await_twice(inner, sum);
    outer.start(nullptr);
    EXPECT_EQ(sum, 84);
    EXPECT_TRUE(outer.done());
}

// A second start would resume the frame while the gate still holds it.
TEST(TasksDeath, ASecondStartIsStopped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Gate gate;
            int steps = 0;
            Task<void> task = wait_at(gate, steps);
            task.start(nullptr);
            task.start(nullptr);
        },
        "a task starts once");
}

Task<void> await_started(Task<void>& inner) { co_await inner; }

TEST(TasksDeath, AStartedTaskIsNotAwaited) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Gate gate;
            int steps = 0;
            Task<void> inner = wait_at(gate, steps);
            inner.start(nullptr);
            Task<void> outer = await_started(inner);
            outer.start(nullptr);
        },
        "never after it was started");
}

}  // namespace
