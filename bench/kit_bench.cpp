// The interface kit's frame cost: the kit gallery (every widget, the coach
// over it) drawn at 1408x768, against the floor frame on the same context
// (floor_frame.h). Counters: the draw calls of a gallery frame and its cost
// as a multiple of the floor frame (goals: at most 12 and at most 2).

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "floor_frame.h"
#include "kit_gallery/kit_gallery.h"

namespace {

using bench::FloorFrame;

constexpr engine::Vec2 VIEWPORT{FloorFrame::W, FloorFrame::H};

struct Gallery {
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
};

Gallery& gallery() {
    static Gallery* g = [] {
        auto* made = new Gallery();  // kept for the process, like the context
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        engine::Gui::of(*made->tree).set_window_size(VIEWPORT);
        made->tree->root().add_child(kit_gallery::make(VIEWPORT));
        made->tree->advance(0.1);
        return made;
    }();
    return *g;
}

double gallery_frame(FloorFrame& f, Gallery& g) {
    auto start = std::chrono::steady_clock::now();
    g.tree->frame(1.0 / 60);
    f.begin();
    g.renderer.draw(g.tree->root(), f.canvas, VIEWPORT);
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

void BM_KitGalleryFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    Gallery& g = gallery();
    const double ratio = bench::interleaved_ratio(state, *f, [&] { return gallery_frame(*f, g); });
    gallery_frame(*f, g);
    state.counters["draw_calls"] = f->canvas.last_stats().draw_calls;
    state.counters["items"] = g.renderer.items_drawn();
    state.counters["triangles"] = f->canvas.last_stats().triangles;
    state.counters["ratio_to_floor"] = ratio;
}
BENCHMARK(BM_KitGalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
