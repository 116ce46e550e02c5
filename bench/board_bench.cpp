// The board's frame cost: the board scene mid-match (map, HUD, four tokens,
// the match running, the first-run coach showing) drawn at a window size,
// against the floor frame of that size on the same context, one
// full-screen textured rectangle, the two interleaved. Each frame ends with
// glFinish so the GPU's work counts. The sizes are 16:9 (1408x768, where
// the board covers the window and the backdrop is left out), 4:3 (1024x768,
// bands above and below) and a 20:9 phone (2400x1080, bands beside it).
// Counters: draw calls of a board frame and its cost as a multiple of the
// floor frame (goal: at most 3), and the one-time cost of building the
// scene (painting the map, blurring the backdrop).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "audio/sfx_player.h"
#include "board/board_backdrop.h"
#include "board/board_scene.h"
#include "engine/core/clock.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "floor_frame.h"
#include "tutorial/tutorial_coach.h"

namespace {

constexpr engine::Vec2 VIEWPORT{1408, 768};

// An off-screen window of one size, with the floor frame for it.
using Window = bench::FloorFrame;

struct Setup {
    std::map<std::pair<int, int>, std::unique_ptr<Window>> windows;
    engine::GlCanvas canvas;
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
    varendali::BoardScene* scene = nullptr;
    double setup_seconds = 0;  // building the scene: the painted map and the blurred backdrop
};

Setup* setup() {
    static Setup* s = [] {
        if (!engine::GlContext::ensure_headless()) return static_cast<Setup*>(nullptr);
        // The board's profile and tutorial go to a scratch folder.
        const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-board-bench";
        std::filesystem::create_directories(scratch);
        setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
        auto* made = new Setup();  // kept for the process, like the context
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        engine::Gui::of(*made->tree).set_window_size(VIEWPORT);
        made->tree->root().add<varendali::SfxPlayer>();
        auto start = std::chrono::steady_clock::now();
        made->scene = &made->tree->root().add<varendali::BoardScene>();
        made->setup_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The person lets the clock run out; the bots play on: mid-match.
        made->tree->advance(40.0, 1.0 / 30);
        return made;
    }();
    return s;
}

double floor_frame(Window& window) { return window.run(); }

double board_frame(Setup& s, Window& window) {
    auto start = std::chrono::steady_clock::now();
    s.tree->frame(1.0 / 60);
    window.target->bind();
    engine::GlCanvas::clear({0, 0, 0, 1});
    s.canvas.begin(window.width, window.height, true);
    s.renderer.draw(s.tree->root(), s.canvas, window.size());
    s.canvas.end();
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Window* window_of(Setup& s, int width, int height) {
    auto& window = s.windows[{width, height}];
    if (!window) window = Window::make(width, height);
    return window.get();
}

void BM_FloorFrame(benchmark::State& state) {
    Setup* s = setup();
    Window* window = s ? window_of(*s, static_cast<int>(VIEWPORT.x), static_cast<int>(VIEWPORT.y)) : nullptr;
    if (!window) return state.SkipWithError("no GL");
    for (auto _ : state) floor_frame(*window);
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_BoardFrame(benchmark::State& state) {
    Setup* s = setup();
    Window* found = s ? window_of(*s, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))) : nullptr;
    if (!found) return state.SkipWithError("no GL");
    Window& window = *found;
    engine::Gui::of(*s->tree).set_window_size(window.size());
    s->tree->frame(1.0 / 60);
    double board = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        board += board_frame(*s, window);
        state.PauseTiming();
        floor += floor_frame(window);  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    board_frame(*s, window);
    state.counters["draw_calls"] = s->canvas.last_stats().draw_calls;
    state.counters["items"] = s->renderer.items_drawn();
    state.counters["triangles"] = s->canvas.last_stats().triangles;
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? board / floor : 0;
    state.counters["scene_setup_ms"] = s->setup_seconds * 1000;
    state.counters["backdrop_shown"] = s->scene->backdrop() && s->scene->backdrop()->is_visible() ? 1 : 0;
    state.counters["coach_showing"] = s->scene->coach().current_step().empty() ? 0 : 1;
    engine::Gui::of(*s->tree).set_window_size(VIEWPORT);
}
BENCHMARK(BM_BoardFrame)
    ->Args({1408, 768})
    ->Args({1024, 768})
    ->Args({2400, 1080})
    ->ArgNames({"width", "height"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
