// Frame cost of the battle arena at 1408x768: six figures standing in their
// battle stance on the fitted floor inside its ring, lit, with the glow
// step, rendered and drawn over the window as the battle overlay shows it,
// each frame ended with glFinish. Measured against the floor frame of the
// same size, interleaved so both see the same machine load; goal: at most
// 6 times the floor frame ("ratio_to_floor").

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "battle/battle_arena.h"
#include "battle/combatant.h"
#include "engine/core/clock.h"
#include "engine/render/gl_canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/view_3d.h"
#include "floor_frame.h"

namespace {

const char* const FIGHTERS[] = {"char_boy",         "gatotkaca",     "timun_mas",
                                "monster_buto_ijo", "malin_kundang", "kuntilanak"};

struct Setup {
    std::unique_ptr<bench::FloorFrame> window;
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::View3D* view = nullptr;
    varendali::BattleArena* arena = nullptr;
};

Setup* setup() {
    static Setup* s = [] {
        if (!engine::GlContext::ensure_headless()) return static_cast<Setup*>(nullptr);
        auto* made = new Setup();  // kept for the process, like the context
        made->window = bench::FloorFrame::make(bench::FloorFrame::W, bench::FloorFrame::H);
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        made->view = &made->tree->root().add<engine::View3D>(bench::FloorFrame::W, bench::FloorFrame::H);
        made->arena = &made->view->add<varendali::BattleArena>();
        std::vector<varendali::Combatant> fighters;
        for (int i = 0; i < 6; ++i) {
            varendali::Combatant c;
            c.id = i;
            c.is_player = i < 3;
            c.model_id = FIGHTERS[i];
            fighters.push_back(c);
        }
        made->arena->build(fighters);
        made->tree->advance(0.5, 1.0 / 60);  // warm the shaders, pictures and clips
        return made;
    }();
    return s;
}

double arena_frame(Setup& s) {
    auto start = std::chrono::steady_clock::now();
    s.tree->frame(1.0 / 60);  // animates and renders the view
    bench::FloorFrame& w = *s.window;
    w.begin();
    w.canvas.draw_texture_rect(s.view->texture(), {{0, 0}, w.size()});
    w.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ArenaFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->window) return state.SkipWithError("no GL");
    double arena = 0, floor = 0;
    std::int64_t frames = 0;
    state.counters["ratio_to_floor"] = bench::interleaved_ratio(
        state, *s->window, [&] { return arena_frame(*s); }, &frames, &floor, &arena);
    state.counters["arena_ms"] = frames > 0 ? arena / static_cast<double>(frames) * 1e3 : 0;
    state.counters["floor_ms"] = frames > 0 ? floor / static_cast<double>(frames) * 1e3 : 0;
    state.counters["draw_calls"] = s->view->last_stats().draw_calls;
    state.counters["triangles"] = s->view->last_stats().triangles;
}
BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
