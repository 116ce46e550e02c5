#pragma once
// A scene tree on a manual clock, for tests that drive frames by hand.

#include "engine/core/clock.h"
#include "engine/scene/scene_tree.h"

namespace testing_support {

struct TreeFixture {
    engine::ManualClock clock;
    engine::SceneTree tree{&clock};

    void advance(double seconds, double step = 1.0 / 60.0) { tree.advance(seconds, step); }
    engine::Node& root() { return tree.root(); }
};

}  // namespace testing_support
