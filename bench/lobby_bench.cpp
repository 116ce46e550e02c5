// The frame cost of the title and of the lobby hub (with its hero turning
// on the stage, rendered live in its own 3D view, and the first-run coach
// pointing at Play) at 1408x768, against the floor frame of that size on
// the same context, one full-screen textured rectangle, the two
// interleaved. Each frame ends with glFinish so the GPU's work counts.
// Counters: draw calls and the cost as a multiple of the floor frame
// (goals: the title at most 2, the hub at most 3).

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "audio/sfx_player.h"
#include "core/game_settings.h"
#include "engine/core/clock.h"
#include "engine/io/config_file.h"
#include "engine/io/storage.h"
#include "engine/render/canvas_renderer.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "floor_frame.h"
#include "net/backend.h"
#include "ui/lobby_screen.h"
#include "ui/title_screen.h"

namespace {

constexpr engine::Vec2 VIEWPORT{1408, 768};

struct Setup {
    engine::GlCanvas canvas;
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
};

// Saves of their own: the language chosen and a guest saved, with no
// server, so the lobby enters offline on a new profile.
void scratch_saves() {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "varendali-lobby-bench";
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    setenv("VARENDALI_DATA_DIR", scratch.string().c_str(), 1);
    varendali::Backend::set_base_url(std::string());
    varendali::GameSettings::set_locale("en");
    engine::Json account = {{"id", 4821}, {"is_guest", true}, {"display_name", "Guest 4821"}};
    engine::ConfigFile file;
    file.set_value(varendali::Backend::SESSION_SECTION, "token", "bench-session");
    file.set_value(varendali::Backend::SESSION_SECTION, "account", account);
    file.save(engine::Storage::file(varendali::Backend::SESSION_PATH));
}

Setup* make(const std::function<void(engine::Node&)>& build) {
    if (!engine::GlContext::ensure_headless()) return nullptr;
    scratch_saves();
    auto* made = new Setup();  // kept for the process, like the context
    made->tree = std::make_unique<engine::SceneTree>(&made->clock);
    engine::Gui::of(*made->tree).set_window_size(VIEWPORT);
    made->tree->root().add<varendali::SfxPlayer>();
    build(made->tree->root());
    made->tree->advance(1.0, 1.0 / 30);  // entered, the figure fitted, the coach showing
    return made;
}

Setup* title() {
    static Setup* s = make([](engine::Node& root) { root.add<varendali::TitleScreen>(); });
    return s;
}

Setup* hub() {
    static Setup* s = make([](engine::Node& root) { root.add<varendali::LobbyScreen>(); });
    return s;
}

double frame(Setup& s, bench::FloorFrame& window) {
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

void measure(benchmark::State& state, Setup* s) {
    bench::FloorFrame* window = bench::FloorFrame::shared();
    if (!s || !window) return state.SkipWithError("no GL");
    double screen = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        screen += frame(*s, *window);
        state.PauseTiming();
        floor += window->run();  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    state.counters["draw_calls"] = s->canvas.last_stats().draw_calls;
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? screen / floor : 0;
}

void BM_FloorFrame(benchmark::State& state) {
    bench::FloorFrame* window = bench::FloorFrame::shared();
    if (!window) return state.SkipWithError("no GL");
    for (auto _ : state) window->run();
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_TitleFrame(benchmark::State& state) { measure(state, title()); }
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

void BM_HubFrame(benchmark::State& state) {
    Setup* s = hub();
    auto* lobby = s ? dynamic_cast<varendali::LobbyScreen*>(s->tree->root().find_child("LobbyScreen")) : nullptr;
    if (!lobby || !lobby->is_entered()) return state.SkipWithError("the lobby did not enter");
    measure(state, s);
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
