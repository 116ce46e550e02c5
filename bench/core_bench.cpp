// Cost of one scene-tree frame (10,000 nodes, 1,000 live timers and 1,000
// live tweens) and of signal emission. Goal: such a frame under 1 ms.
#include <benchmark/benchmark.h>

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/timer.h"
#include "engine/scene/tween.h"

namespace {

struct Mover : engine::Node {
    float x = 0;
    void _process(double delta) override { x += static_cast<float>(delta); }
    float get_x() const { return x; }
    void set_x(float value) { x = value; }
};

void BM_TreeFrame(benchmark::State& state) {
    engine::ManualClock clock;
    engine::SceneTree tree(&clock);
    // 100 groups of 100 nodes, three levels deep.
    std::vector<Mover*> movers;
    for (int g = 0; g < 100; ++g) {
        auto& group = tree.root().add<engine::Node>(std::to_string(g));
        for (int i = 0; i < 99; ++i) movers.push_back(&group.add<Mover>());
    }
    int fired = 0;
    for (int i = 0; i < 1000; ++i) {
        auto& timer = movers[static_cast<std::size_t>(i) * 9]->add<engine::Timer>("t", 0.05 + i * 1e-4, false);
        timer.timeout().connect([&fired] { ++fired; });
        timer.start();
    }
    for (int i = 0; i < 1000; ++i) {
        Mover& m = *movers[static_cast<std::size_t>(i) * 9 + 1];
        m.create_tween().set_loops(0).tween_property(m, &Mover::get_x, &Mover::set_x, 100.0f, 1.0 + i * 1e-3);
    }
    tree.frame(1.0 / 60);
    for (auto _ : state) {
        tree.frame(1.0 / 60);
    }
    // The Time column is the cost of one frame.
    state.counters["nodes"] = 10000;
    state.counters["tweens"] = static_cast<double>(tree.tween_count());
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TreeFrame)->Unit(benchmark::kMicrosecond);

struct Listener : engine::Object {
    long total = 0;
    void take(int value) { total += value; }
};

void BM_SignalEmission(benchmark::State& state) {
    engine::Signal<int> signal;
    Listener a, b;
    signal.connect(a, &Listener::take);
    signal.connect(b, &Listener::take);
    int i = 0;
    // The Time column is the cost of one emission to two receivers.
    for (auto _ : state) signal.emit(++i);
    benchmark::DoNotOptimize(a.total + b.total);
}
BENCHMARK(BM_SignalEmission)->Iterations(100000)->Unit(benchmark::kNanosecond);

}  // namespace
