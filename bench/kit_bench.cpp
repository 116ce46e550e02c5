// The interface kit's frame cost: the kit gallery (every widget, the coach
// over it) drawn at 1408x768, against the floor frame on the same context,
// one full-screen textured rectangle. Each frame ends with glFinish so the
// GPU's work counts. Counters: the draw calls of a gallery frame and its
// cost as a multiple of the floor frame (goals: at most 12 and at most 2).

#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>

#include <chrono>

#include "engine/core/clock.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "kit_gallery/kit_gallery.h"

namespace {

constexpr int W = 1408, H = 768;
constexpr engine::Vec2 VIEWPORT{W, H};

struct Setup {
    std::unique_ptr<engine::RenderTarget> target;
    std::shared_ptr<engine::Texture> backdrop;
    engine::GlCanvas canvas;
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
};

Setup* setup() {
    static Setup* s = [] {
        if (!engine::GlContext::ensure_headless()) return static_cast<Setup*>(nullptr);
        auto* made = new Setup();  // kept for the process, like the context
        made->target = engine::RenderTarget::create(W, H);
        made->backdrop = engine::Texture::from_image(engine::Image(W, H, engine::Color::hex("3d1c0c")));
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        engine::Gui::of(*made->tree).set_viewport_size(VIEWPORT);
        made->tree->root().add_child(kit_gallery::make(VIEWPORT));
        made->tree->advance(0.1);
        return made;
    }();
    return s;
}

double floor_frame(Setup& s) {
    auto start = std::chrono::steady_clock::now();
    s.target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    s.canvas.begin(W, H, true);
    s.canvas.draw_texture_rect(s.backdrop, {{0, 0}, {W, H}});
    s.canvas.end();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double gallery_frame(Setup& s) {
    auto start = std::chrono::steady_clock::now();
    s.tree->frame(1.0 / 60);
    s.target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    s.canvas.begin(W, H, true);
    s.renderer.draw(s.tree->root(), s.canvas, VIEWPORT);
    s.canvas.end();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_FloorFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->target) return state.SkipWithError("no GL");
    for (auto _ : state) floor_frame(*s);
    state.counters["draw_calls"] = s->canvas.last_stats().draw_calls;
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_KitGalleryFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->target) return state.SkipWithError("no GL");
    double gallery = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        gallery += gallery_frame(*s);
        state.PauseTiming();
        floor += floor_frame(*s);  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    gallery_frame(*s);
    state.counters["draw_calls"] = s->canvas.last_stats().draw_calls;
    state.counters["items"] = s->renderer.items_drawn();
    state.counters["triangles"] = s->canvas.last_stats().triangles;
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? gallery / floor : 0;
}
BENCHMARK(BM_KitGalleryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
