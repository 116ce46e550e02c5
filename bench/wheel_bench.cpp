// The prize wheel screen's frame cost while the wheel spins, at 1408x768,
// against the floor frame on the same context (floor_frame.h). Counters: the
// draw calls of a frame and its cost as a multiple of the floor frame
// (goal: at most 3).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "core/player_profile.h"
#include "engine/core/clock.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "floor_frame.h"
#include "ui/spin_panel.h"
#include "ui/wheel_view.h"

namespace {

using bench::FloorFrame;

constexpr engine::Vec2 VIEWPORT{FloorFrame::W, FloorFrame::H};

struct Screen {
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
    varendali::PlayerProfile profile;
    varendali::SpinPanel* panel = nullptr;
    std::int64_t next_slot = 0;
};

Screen& screen() {
    static Screen* s = [] {
        // The bench never touches the player's saves.
        std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-wheel-bench";
        std::filesystem::create_directories(scratch);
        setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
        auto* made = new Screen();  // kept for the process, like the context
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        engine::Gui::of(*made->tree).set_viewport_size(VIEWPORT);
        made->profile = varendali::PlayerProfile::load_or_create();
        made->panel = &made->tree->root().add<varendali::SpinPanel>();
        made->panel->set_profile(made->profile);
        made->panel->open();
        made->tree->advance(0.1);
        return made;
    }();
    return *s;
}

double spinning_frame(FloorFrame& f, Screen& s) {
    auto start = std::chrono::steady_clock::now();
    varendali::WheelView& wheel = s.panel->wheel();
    if (!wheel.is_spinning()) wheel.spin_to(s.next_slot++ % 6);
    s.tree->frame(1.0 / 60);
    f.begin();
    s.renderer.draw(s.tree->root(), f.canvas, VIEWPORT);
    f.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FloorFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    for (auto _ : state) f->run();
    state.counters["draw_calls"] = f->canvas.last_stats().draw_calls;
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_SpinningWheelFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    Screen& s = screen();
    const double ratio = bench::interleaved_ratio(state, *f, [&] { return spinning_frame(*f, s); });
    spinning_frame(*f, s);
    state.counters["draw_calls"] = f->canvas.last_stats().draw_calls;
    state.counters["triangles"] = f->canvas.last_stats().triangles;
    state.counters["ratio_to_floor"] = ratio;
}
BENCHMARK(BM_SpinningWheelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
