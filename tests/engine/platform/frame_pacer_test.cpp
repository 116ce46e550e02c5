#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

using engine::FramePacer;

namespace {
constexpr double PERIOD = 1.0 / 60;

struct Step {
    double frame_end;  // when the frame's swap returned
    double sleep;      // what the pacer should ask for
};
}  // namespace

TEST(FramePacer, SleepsFastFramesUpToTheNextDeadlineWithoutDrifting) {
    FramePacer pacer(60);
    // Frames that take 2 ms each, then a slow one, then fast ones again.
    const std::vector<Step> steps = {
        {0.000, 0},                        // the first frame sets the schedule
        {0.002, PERIOD - 0.002},           // woken at 1 period
        {PERIOD + 0.002, PERIOD - 0.002},  // deadlines stay on whole periods
        {2 * PERIOD + 0.030, 0},           // a slow frame: no sleep, restart from it
        {2 * PERIOD + 0.032, PERIOD - 0.002},
    };
    for (const Step& step : steps) EXPECT_NEAR(pacer.sleep_after(step.frame_end), step.sleep, 1e-9) << step.frame_end;
}

TEST(FramePacer, NeverSleepsBehindASwapThatWaitsForTheDisplay) {
    FramePacer pacer(60);
    pacer.sleep_after(0);
    // A vsync'd swap returns one period later, give or take a little.
    for (int i = 1; i < 100; ++i) EXPECT_LT(pacer.sleep_after(i * PERIOD * 1.0001), 1e-6) << i;
}

TEST(FramePacer, ZeroTurnsPacingOff) {
    FramePacer pacer(0);
    for (double t : {0.0, 0.001, 0.002}) EXPECT_EQ(pacer.sleep_after(t), 0);
}
