// Every awaitable resumes when it should, and never once its owner is freed.
#include "engine/scene/awaitables.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <tuple>

#include "engine/scene/scene_tree.h"
#include "engine/scene/tween.h"
#include "support/tree_fixture.h"

namespace {

using engine::Node;
using engine::Signal;
using engine::Task;

// Counts live instances, so a test sees a coroutine's locals unwind.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

// Node on which the tests start their flows. steps shows how far a flow got, and the level
// accessors give a property tween something to drive.
struct Owner : Node {
    Signal<int, std::string> said;
    Signal<> poked;
    int steps = 0;
    float level = 0;
    float get_level() const { return level; }
    void set_level(float value) { level = value; }
};

class Awaitables : public ::testing::Test, public testing_support::TreeFixture {
protected:
    // The counter is static and shared by the tests, so one that leaves a frame alive must not
    // upset the next.
    void SetUp() override { Counted::live = 0; }
    Owner& owner() {
        // The node is made on first use and then reused. After free_owner() the next call would
        // create a new one.
        if (!_owner) _owner = &root().add<Owner>();
        return *_owner;
    }
    // Needs an earlier owner() call, since the pointer is used unchecked. Flushing carries out the
    // queued free at once, with no frame in between, so a test can look at the unwound state
    // directly.
    void free_owner() {
        _owner->queue_free();
        tree.flush_deletions();
        _owner = nullptr;
    }
    Owner* _owner = nullptr;
};

Task<> wait_then_step(Owner& self, double seconds) {
    // This lives in the coroutine frame, so it stays counted while the flow is suspended and is
    // released when the flow ends or its frame is destroyed.
    Counted local;
    co_await engine::delay(seconds);
    self.steps++;
}

TEST_F(Awaitables, ADelayResumesOnceItsTimeHasPassed) {
    owner().start(wait_then_step(owner(), 0.5));
    advance(0.45);
    EXPECT_EQ(owner().steps, 0);
    advance(0.1);
    EXPECT_EQ(owner().steps, 1);
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Awaitables, ADelayNeverResumesAfterItsOwnerIsFreed) {
    owner().start(wait_then_step(owner(), 0.5));
    // Starting a flow runs it up to its first suspension, so the local already exists before any
    // time has passed.
    EXPECT_EQ(Counted::live, 1);
    free_owner();
    EXPECT_EQ(Counted::live, 0);
    advance(1.0);  // ASan would catch a resumed frame touching the freed owner
}

TEST_F(Awaitables, ADelayHoldsWhileItsOwnerIsPaused) {
    owner().start(wait_then_step(owner(), 0.5));
    tree.set_paused(true);
    // Four times the delay passes while paused and counts for nothing. After unpausing, the full
    // 0.5 still has to elapse, which the 0.6 below covers.
    advance(2.0);
    EXPECT_EQ(owner().steps, 0);
    tree.set_paused(false);
    advance(0.6);
    EXPECT_EQ(owner().steps, 1);
}

Task<> step_each_frame(Owner& self, int frames) {
    Counted local;
    for (int i = 0; i < frames; ++i) {
        co_await engine::next_frame();
        self.steps++;
    }
}

TEST_F(Awaitables, NextFrameResumesOncePerFrame) {
    owner().start(step_each_frame(owner(), 3));
    EXPECT_EQ(owner().steps, 0);
    tree.frame(0.016);
    EXPECT_EQ(owner().steps, 1);
    tree.frame(0.016);
    tree.frame(0.016);
    // The loop ends at the third resume; this fourth frame shows that nothing is left to run.
    tree.frame(0.016);
    EXPECT_EQ(owner().steps, 3);
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Awaitables, NextFrameNeverResumesAfterItsOwnerIsFreed) {
    owner().start(step_each_frame(owner(), 3));
    tree.frame(0.016);
    free_owner();
    EXPECT_EQ(Counted::live, 0);
    tree.frame(0.016);
}

// got and text refer to the test's locals, so those must outlive the flow.
Task<> listen(Owner& self, Signal<int, std::string>& source, int& got, std::string& text) {
    Counted local;
    auto [number, said] = co_await engine::next(source);
    got = number;
    text = said;
    self.steps++;
}

TEST_F(Awaitables, ASignalAwaitYieldsTheEmittedArguments) {
    int got = 0;
    std::string text;
    owner().start(listen(owner(), owner().said, got, text));
    owner().said.emit(7, "seven");
    EXPECT_EQ(got, 7);
    EXPECT_EQ(text, "seven");
    owner().said.emit(8, "eight");  // one emission only
    EXPECT_EQ(got, 7);
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Awaitables, ASignalAwaitNeverResumesAfterItsOwnerIsFreed) {
    Owner& other = root().add<Owner>();
    int got = 0;
    std::string text;
    owner().start(listen(owner(), other.said, got, text));
    free_owner();
    EXPECT_EQ(Counted::live, 0);
    // The signal belongs to a node that is still alive, so the waiting flow's connection must be
    // removed when its own node goes; otherwise the emission below would reach a destroyed frame.
    EXPECT_EQ(other.said.connection_count(), 0u);
    other.said.emit(1, "late");
    EXPECT_EQ(got, 0);
}

Task<> fade(Owner& self, Node& target_holder, float& value) {
    Counted local;
    auto& tween = self.create_tween();
    // The setter holds a reference to the caller's variable, which must therefore outlive the
    // tween.
    tween.tween_method<float>([&value](const float& v) { value = v; }, 0.0f, 1.0f, 0.5);
    (void)target_holder;
    co_await engine::finished(tween);
    self.steps++;
}

TEST_F(Awaitables, ATweenAwaitResumesAtTheTweensEnd) {
    float value = -1;
    owner().start(fade(owner(), owner(), value));
    advance(0.3);
    EXPECT_EQ(owner().steps, 0);
    // 0.3 + 0.3 passes the tween's 0.5 seconds, so it ends within this second advance.
    advance(0.3);
    EXPECT_EQ(owner().steps, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(Awaitables, ATweenAwaitNeverResumesAfterItsOwnerIsFreed) {
    float value = -1;
    owner().start(fade(owner(), owner(), value));
    advance(0.2);
    free_owner();
    EXPECT_EQ(Counted::live, 0);
    EXPECT_EQ(tree.tween_count(), 0u);  // the tween died with its node
    advance(1.0);
}

Task<> await_tween(Owner& self, engine::Tween& tween, int& outcome) {
    Counted local;
    // The await yields true for a tween that ran to its end and false for one cut short. The
    // callers start outcome at -1, which therefore means not resumed yet.
    outcome = co_await engine::finished(tween) ? 1 : 0;
    self.steps++;
}

TEST_F(Awaitables, ATweenAwaitEndsWhenTheTweenIsCutShortAndSaysSo) {
    enum class Cut { NONE, KILLED, NODE_FREED, TARGET_FREED };
    for (Cut cut : {Cut::NONE, Cut::KILLED, Cut::NODE_FREED, Cut::TARGET_FREED}) {
        Owner& bound = root().add<Owner>();
        Owner& target = root().add<Owner>();
        // Depending on the case, the tween or either node is destroyed during the later advance,
        // so from then on they are reached only through these weak handles and not through the
        // references above.
        engine::Weak<Owner> bound_weak(bound), target_weak(target);
        auto& tween = bound.create_tween();
        // The tween is bound to one node and drives a property of another, so that freeing either
        // can be tested separately.
        tween.tween_property(target, &Owner::get_level, &Owner::set_level, 1.0f, 1.0);
        engine::Weak<engine::Tween> weak(tween);
        int outcome = -1;
        owner().start(await_tween(owner(), tween, outcome));
        advance(0.2);
        ASSERT_EQ(outcome, -1);
        if (cut == Cut::KILLED) weak->kill();
        if (cut == Cut::NODE_FREED) bound_weak->queue_free();
        if (cut == Cut::TARGET_FREED) target_weak->queue_free();
        // Uncut, the tween needs the rest of its second: 0.2 + 1.0 is enough. After a cut, a short
        // advance must do, long before the tween could have finished.
        advance(cut == Cut::NONE ? 1.0 : 0.05);
        EXPECT_EQ(outcome, cut == Cut::NONE ? 1 : 0) << static_cast<int>(cut);
        EXPECT_EQ(Counted::live, 0) << static_cast<int>(cut);
        EXPECT_FALSE(weak.alive()) << static_cast<int>(cut);
        // Frees whichever nodes survived this case, and the advance below carries that out before
        // the next one starts.
        for (engine::Weak<Owner> left : {bound_weak, target_weak})
            if (left) left->queue_free();
        advance(0.05);
    }
}

TEST_F(Awaitables, AnAwaitOnATweenThatIsOverAlreadyEndsAtOnce) {
    auto& tween = owner().create_tween();
    tween.tween_interval(0.1);
    tween.kill();
    int outcome = -1;
    // No frame runs after kill(), so the tween reference is still usable here, and the outcome
    // must be set by the time start() returns.
    owner().start(await_tween(owner(), tween, outcome));
    EXPECT_EQ(outcome, 0);
}

Task<int> inner_sum(int a, int b) {
    Counted local;
    co_await engine::delay(0.1);
    co_return a + b;
}

Task<> outer(Owner& self, int& result) {
    Counted local;
    result = co_await inner_sum(2, 3);
    self.steps++;
}

TEST_F(Awaitables, ATaskAwaitYieldsTheInnerResult) {
    int result = 0;
    owner().start(outer(owner(), result));
    // The outer flow is suspended on the inner one, so each frame holds one counted local.
    EXPECT_EQ(Counted::live, 2);
    advance(0.2);
    EXPECT_EQ(result, 5);
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Awaitables, ATaskAwaitNeverResumesAfterItsOwnerIsFreed) {
    int result = 0;
    owner().start(outer(owner(), result));
    free_owner();
    EXPECT_EQ(Counted::live, 0);  // inner and outer frames both unwound
    advance(0.5);
    EXPECT_EQ(result, 0);
}

Task<int> failing() {
    // Waiting a frame first makes the throw happen on a resume from the tree, not inside start(),
    // so the error has to travel back through the waiting task.
    co_await engine::next_frame();
    throw std::runtime_error("broken");
}

Task<> catcher(Owner& self, std::string& caught) {
    try {
        co_await failing();
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
    self.steps++;
}

TEST_F(Awaitables, AnErrorInsideATaskSurfacesAtItsAwait) {
    std::string caught;
    owner().start(catcher(owner(), caught));
    tree.frame(0.016);
    EXPECT_EQ(caught, "broken");
}

// The pointer is taken by reference, so the flow frees whatever the test's variable points to at
// that moment.
Task<> frees_other(Owner& self, Owner*& other) {
    co_await engine::delay(0.1);
    other->queue_free();
    self.steps++;
}

TEST_F(Awaitables, OneWaitMayFreeTheOwnerOfAnotherDueWait) {
    Owner& a = root().add<Owner>();
    Owner* b = &root().add<Owner>();
    a.start(frees_other(a, b));
    // Both waits last 0.1 and fall due together, so the first one queues the free of a node whose
    // own flow is also about to resume. Only the unwinding of that flow is checked, not whether it
    // took its step.
    b->start(wait_then_step(*b, 0.1));
    advance(0.2);
    EXPECT_EQ(a.steps, 1);
    EXPECT_EQ(Counted::live, 0);
}

TEST_F(Awaitables, ASceneChangeCancelsTheOldScenesFlows) {
    tree.register_scene("a", [] { return std::make_unique<Owner>(); });
    tree.change_scene("a");
    // A scene change takes effect during a frame, so current_scene() is read only after this one.
    tree.frame(0.016);
    auto* scene = dynamic_cast<Owner*>(tree.current_scene());
    ASSERT_NE(scene, nullptr);
    scene->start(wait_then_step(*scene, 1.0));
    EXPECT_EQ(Counted::live, 1);
    // The reload destroys the old scene along with its flow, so the scene pointer must not be used
    // after the next frame.
    tree.reload_current_scene();
    tree.frame(0.016);
    EXPECT_EQ(Counted::live, 0);
    EXPECT_NE(tree.current_scene(), nullptr);
}

Task<> free_own_node_directly(Node& self) {
    co_await engine::next_frame();
    // remove_child() hands back ownership and reset() destroys the node on the spot, while the
    // coroutine it owns is still executing this statement.
    self.parent()->remove_child(self).reset();
}

// Here the running frame is the inner one, while the flow started on the node is the outer, so the
// check has to hold through nested tasks.
Task<> free_own_node_from_inside(Node& self) { co_await free_own_node_directly(self); }

Task<> cancel_own_tasks(Node& self) {
    co_await engine::next_frame();
    self.cancel_tasks();
}

// The count goes to the caller's integer because the node, and self.steps with it, is gone by the
// time the test looks.
Task<> queue_own_free(Owner& self, int& steps) {
    Counted local;
    co_await engine::next_frame();
    self.queue_free();
    steps++;
    co_await engine::next_frame();
    steps++;
}

using AwaitablesDeathTest = Awaitables;

TEST_F(AwaitablesDeathTest, AFlowThatDestroysItsOwnNodeOrCancelsItsOwnTasksIsCaught) {
    // EXPECT_DEATH runs its block in a child process, so the node destroyed there is still intact
    // here for the next block.
    EXPECT_DEATH(
        {
            owner().start(free_own_node_directly(owner()));
            advance(0.05);
        },
        "destroyed by its own running flow");
    EXPECT_DEATH(
        {
            owner().start(free_own_node_from_inside(owner()));
            advance(0.05);
        },
        "destroyed by its own running flow");
    EXPECT_DEATH(
        {
            owner().start(cancel_own_tasks(owner()));
            advance(0.05);
        },
        "cancelled its own node's tasks");
}

TEST_F(Awaitables, AFlowThatQueuesItsOwnNodesFreeRunsToItsNextAwaitAndUnwinds) {
    int steps = 0;
    owner().start(queue_own_free(owner(), steps));
    // The node frees itself during the frame below, so the fixture's pointer is cleared while that
    // is still harmless.
    _owner = nullptr;
    tree.frame(0.016);
    // The queued free leaves the flow running up to its second await. The node goes at the end of
    // that same frame, so the second increment is never reached.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(root().child_count(), 0);
    EXPECT_EQ(Counted::live, 0);
}

// Uses no fixture because the tree has to be destroyed in the middle of the test; the counter is
// therefore reset by hand.
TEST(TasksAndTrees, AFlowOfANodeOutsideTheTreeMayOutliveTheTree) {
    Counted::live = 0;
    auto outside = std::make_unique<Owner>();
    {
        // Declared before the tree, so the clock is destroyed after the tree that was given its
        // address.
        engine::ManualClock clock;
        engine::SceneTree tree(&clock);
        outside->start(wait_then_step(*outside, 1.0));
        tree.advance(0.1);
    }
    EXPECT_EQ(Counted::live, 1);
    // Its wait must not reach back into the tree that is gone.
    outside.reset();
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace
