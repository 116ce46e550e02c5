/*
 * Samples the easing curves at known points, then drives tweens through a live node tree. The
 * tween tests share one path: add a node under root(), take a tween from it, queue steps, let time
 * pass with advance(), and look at the node, a log or the tree's tween count. They pin down the
 * order of steps, loops, killing, and what happens when a node goes away in mid-tween. Two of them
 * change a tween from inside its own callback.
 */
#include "engine/scene/tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tree_fixture.h"

namespace {

using engine::Ease;
using engine::Trans;

struct Sprite : engine::Node {
    float alpha = 0;
    engine::Vec2 offset;
    float get_alpha() const { return alpha; }
    void set_alpha(float a) { alpha = a; }
};

// One point on a curve. t is the progress through the duration from 0 to 1, and expected is the
// eased fraction, which may leave that range: BACK with IN gives -0.0876975 at 0.5.
struct EaseSample {
    Trans trans;
    Ease ease;
    double t;
    double expected;
};

class EasingTable : public ::testing::TestWithParam<EaseSample> {};

TEST_P(EasingTable, MatchesTheReferenceCurve) {
    const auto& s = GetParam();
    EXPECT_NEAR(engine::ease_value(s.trans, s.ease, s.t), s.expected, 1e-6);
}

// OUT is IN turned round, 1 - f(1 - t), so QUAD at 0.5 gives 0.25 and 0.75. IN_OUT squeezes IN
// into the first half and OUT into the second: CUBIC at 0.75 is 1 - 0.5 * 0.5^3 = 0.9375. The EXPO
// ends are listed because the bare formula 2^(10(t - 1)) gives about 0.00098 at t = 0, well
// outside the tolerance.
INSTANTIATE_TEST_SUITE_P(
    Samples, EasingTable,
    ::testing::Values(
        EaseSample{Trans::LINEAR, Ease::IN, 0.25, 0.25}, EaseSample{Trans::LINEAR, Ease::IN_OUT, 0.7, 0.7},
        EaseSample{Trans::SINE, Ease::IN, 0.5, 0.29289321881}, EaseSample{Trans::SINE, Ease::OUT, 0.5, 0.70710678118},
        EaseSample{Trans::SINE, Ease::IN_OUT, 0.25, 0.14644660940}, EaseSample{Trans::QUAD, Ease::IN, 0.5, 0.25},
        EaseSample{Trans::QUAD, Ease::OUT, 0.5, 0.75}, EaseSample{Trans::QUAD, Ease::IN_OUT, 0.25, 0.125},
        EaseSample{Trans::CUBIC, Ease::IN, 0.5, 0.125}, EaseSample{Trans::CUBIC, Ease::OUT, 0.5, 0.875},
        EaseSample{Trans::CUBIC, Ease::IN_OUT, 0.75, 0.9375}, EaseSample{Trans::BACK, Ease::IN, 0.5, -0.0876975},
        EaseSample{Trans::BACK, Ease::OUT, 0.5, 1.0876975}, EaseSample{Trans::EXPO, Ease::IN, 0.5, 0.03125},
        EaseSample{Trans::EXPO, Ease::OUT, 0.5, 0.96875}, EaseSample{Trans::EXPO, Ease::IN, 0.0, 0.0},
        EaseSample{Trans::EXPO, Ease::OUT, 1.0, 1.0}, EaseSample{Trans::BACK, Ease::IN_OUT, 1.0, 1.0},
        EaseSample{Trans::SINE, Ease::IN_OUT, 0.0, 0.0}));

// GoogleTest builds a new object for each test, so the tree and its tween count start afresh every
// time.
class Tweens : public ::testing::Test, public testing_support::TreeFixture {};

TEST_F(Tweens, APropertyTweenEndsExactlyOnItsTarget) {
    auto& sprite = root().add<Sprite>();
    sprite.alpha = 0.2f;
    auto& tween = sprite.create_tween();
    tween.tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 0.9f, 0.5)
        .set_trans(Trans::BACK)
        .set_ease(Ease::OUT);
    // Half of the duration. BACK with OUT is past its target here, at about 0.2 + 0.7 * 1.0877 =
    // 0.96, so only a rise above the start is checked.
    advance(0.25);
    EXPECT_GT(sprite.alpha, 0.2f);
    // Runs to 0.75 s, beyond the 0.5 s duration. The last update must land on the target itself,
    // neither short of it nor on the overshoot.
    advance(0.5);
    EXPECT_FLOAT_EQ(sprite.alpha, 0.9f);
}

TEST_F(Tweens, StepsRunInSequenceAndParallelStepsTogether) {
    auto& sprite = root().add<Sprite>();
    std::vector<std::string> log;
    auto& tween = sprite.create_tween();
    tween.tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 1.0f, 0.2);
    // parallel() joins this tweener to the step before it, so the step lasts as long as its longer
    // member, 0.4 s.
    tween.parallel().tween_method<engine::Vec2>([&](const engine::Vec2& v) { sprite.offset = v; }, {0, 0}, {10, 20},
                                                0.4);
    tween.tween_callback([&] { log.push_back("after both"); });
    tween.tween_interval(0.3);
    tween.tween_callback([&] { log.push_back("after the pause"); });
    // Watches the tween without keeping it alive, so its release can be seen at the end.
    engine::Weak<engine::Tween> weak(tween);
    advance(0.25);
    EXPECT_FLOAT_EQ(sprite.alpha, 1.0f);
    EXPECT_TRUE(log.empty());  // the longer parallel tweener still runs
    // 0.45 s in all: the 0.4 s step is over and the first callback has run, while the 0.3 s pause
    // still holds back the second.
    advance(0.2);
    EXPECT_EQ(sprite.offset, (engine::Vec2{10, 20}));
    EXPECT_EQ(log, std::vector<std::string>{"after both"});
    advance(0.4);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(weak.alive());  // a finished tween is released
}

TEST_F(Tweens, ATweenDiesSilentlyWithItsNode) {
    auto& sprite = root().add<Sprite>();
    auto& tween = sprite.create_tween();
    int finished = 0;
    tween.finished().connect([&] { ++finished; });
    tween.tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 1.0f, 1.0);
    advance(0.2);
    sprite.queue_free();
    // Long enough for the 1 s tween to have finished had it outlived the sprite, so a count of 0
    // shows that finished() is not emitted for a tween cut short.
    advance(1.5);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(tree.tween_count(), 0u);
}

TEST_F(Tweens, ATweenOfAnotherNodesPropertyEndsWhenThatNodeGoes) {
    auto& holder = root().add<engine::Node>();
    auto& sprite = root().add<Sprite>();
    // The tween belongs to holder, which stays in the tree, so only the loss of the animated
    // sprite can end it.
    auto& tween = holder.create_tween();
    tween.tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 1.0f, 1.0);
    advance(0.2);
    sprite.queue_free();
    advance(0.2);  // ASan: the setter must not run on the freed sprite
    EXPECT_EQ(tree.tween_count(), 0u);
}

TEST_F(Tweens, LoopsRepeatTheWholeSequence) {
    auto& sprite = root().add<Sprite>();
    int loops = 0;
    auto& tween = sprite.create_tween().set_loops(3);
    tween.loop_finished().connect([&](int) { ++loops; });
    tween.tween_interval(0.1);
    int finished = 0;
    tween.finished().connect([&] { ++finished; });
    // Three passes of 0.1 s fit easily. loop_finished() counts the last pass too, hence 3 and not
    // 2, while finished() comes once after all of them.
    advance(1.0);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, AKilledTweenStopsAtOnce) {
    auto& sprite = root().add<Sprite>();
    auto& tween = sprite.create_tween();
    tween.tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 1.0f, 1.0);
    advance(0.5);
    float held = sprite.alpha;
    tween.kill();
    // Left running, the tween would have brought alpha to 1 in this time.
    advance(1.0);
    EXPECT_FLOAT_EQ(sprite.alpha, held);
}

TEST_F(Tweens, ACallbackMayAddStepsToItsOwnRunningTween) {
    auto& sprite = root().add<Sprite>();
    std::vector<int> order;
    auto& tween = sprite.create_tween();
    tween.tween_callback([&] {
        order.push_back(0);
        // Enough steps that the list of steps has to move.
        for (int i = 1; i <= 40; ++i) {
            // These steps are appended while the tween is still inside the callback of its first
            // step, so that step must survive the list being moved. The 40 pauses add up to 0.4 s,
            // well within the 2 s below.
            tween.tween_interval(0.01);
            // i is captured by value because the loop is over by the time the callback runs.
            tween.tween_callback([&order, i] { order.push_back(i); });
        }
    });
    int finished = 0;
    tween.finished().connect([&] { ++finished; });
    advance(2.0);
    ASSERT_EQ(order.size(), 41u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
    EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, TweenersJoinedToTheRunningStepBeginAndRunWithIt) {
    auto& sprite = root().add<Sprite>();
    int joined = 0;
    bool after = false;
    auto& tween = sprite.create_tween();
    tween.tween_callback([&] {
        // More than a word of done flags, so reading past them shows.
        for (int i = 0; i < 100; ++i) tween.parallel().tween_callback([&] { ++joined; });
        // Called from within a running step, parallel() joins that very step, which now lasts
        // another 0.2 s.
        tween.parallel().tween_property(sprite, &Sprite::get_alpha, &Sprite::set_alpha, 1.0f, 0.2);
        // Without parallel() this opens a new step, so it must wait for everything joined above.
        tween.tween_callback([&] { after = sprite.alpha == 1.0f && joined == 100; });
    });
    advance(0.1);
    EXPECT_EQ(joined, 100);
    EXPECT_GT(sprite.alpha, 0.0f);
    EXPECT_LT(sprite.alpha, 1.0f);
    EXPECT_FALSE(after);  // the joined property tween holds the step
    advance(0.3);
    EXPECT_TRUE(after);
}

}  // namespace
