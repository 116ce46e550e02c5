/*
 * Drives timers by advancing the tree's time and counts how often their timeout signal fires.
 * Start, stop, autostart, removal, freeing and pausing are each checked by that count.
 */
#include "engine/scene/timer.h"

#include <gtest/gtest.h>

#include "support/tree_fixture.h"

namespace {

class Timers : public ::testing::Test, public testing_support::TreeFixture {};

TEST_F(Timers, AOneShotTimerFiresOnceAndStops) {
    auto& timer = root().add<engine::Timer>("T", 0.5, true);
    int fired = 0;
    timer.timeout().connect([&] { ++fired; });
    timer.start();
    advance(0.4);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(timer.time_left(), 0.1, 1e-6);
    // In total 1.4 seconds pass, enough for two periods, yet a one-shot timer fires once.
    advance(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer.is_stopped());
}

TEST_F(Timers, ARepeatingTimerKeepsItsRhythm) {
    auto& timer = root().add<engine::Timer>("T", 0.25, false);
    int fired = 0;
    timer.timeout().connect([&] { ++fired; });
    timer.start();
    // The extra microsecond keeps rounding in the summed 0.05 steps from leaving the fourth period
    // just short.
    advance(1.0 + 1e-6, 0.05);
    EXPECT_EQ(fired, 4);
    timer.stop();
    advance(1.0);
    EXPECT_EQ(fired, 4);
}

TEST_F(Timers, AnAutostartTimerStartsOnEnteringTheTree) {
    auto timer = std::make_unique<engine::Timer>("T", 0.1, true);
    timer->set_autostart(true);
    int fired = 0;
    timer->timeout().connect([&] { ++fired; });
    // start() is never called; entering the tree has to do it. The handler is connected beforehand
    // so that no timeout is missed.
    root().add_child(std::move(timer));
    advance(0.2);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, ATimerMayFreeItselfFromItsTimeout) {
    auto& timer = root().add<engine::Timer>("T", 0.1, false);
    auto& other = root().add<engine::Timer>("U", 0.1, false);
    int other_fired = 0;
    other.timeout().connect([&] { ++other_fired; });
    // Queues the free rather than destroying the timer while its own signal is still emitting.
    timer.timeout().connect([&] { timer.queue_free(); });
    timer.start();
    other.start();
    advance(0.35);
    EXPECT_EQ(root().find_child("T"), nullptr);
    // 0.35 seconds holds timeouts at 0.1, 0.2 and 0.3, so losing its neighbour cost this timer
    // none.
    EXPECT_EQ(other_fired, 3);
}

TEST_F(Timers, ARemovedTimerStopsCounting) {
    auto& timer = root().add<engine::Timer>("T", 0.1, true);
    int fired = 0;
    timer.timeout().connect([&] { ++fired; });
    timer.start();
    // Holding the returned pointer keeps the timer alive, so the test covers a detached timer and
    // not a destroyed one.
    auto detached = root().remove_child(timer);
    advance(0.5);
    EXPECT_EQ(fired, 0);
}

TEST_F(Timers, APausedTreeHoldsPausableTimersOnly) {
    auto& held = root().add<engine::Timer>("Held", 0.1, true);
    auto& always = root().add<engine::Timer>("Always", 0.1, true);
    always.set_process_mode(engine::Node::ProcessMode::ALWAYS);
    int held_fired = 0, always_fired = 0;
    held.timeout().connect([&] { ++held_fired; });
    always.timeout().connect([&] { ++always_fired; });
    held.start();
    always.start();
    tree.set_paused(true);
    advance(0.5);
    EXPECT_EQ(held_fired, 0);
    EXPECT_EQ(always_fired, 1);
}

}  // namespace
