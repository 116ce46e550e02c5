// Frame cost of the forest exploration at 1408x768: a whole clearing (ring
// and inner trees, rocks, undergrowth, lanterns, fireflies, chests and the
// hero) lit by a shadow-casting sun, in fog and tone mapped, rendered with
// 2x multisampling and drawn over the window as the overlay shows it, each
// frame ended with glFinish. Measured against the floor frame of the same
// size, interleaved so both see the same machine load; goal: at most 8
// times the floor frame ("ratio_to_floor"). The trees are counted too: at
// most five instanced draws ("tree_draws").

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/character_models.h"
#include "engine/core/clock.h"
#include "engine/render/gl_canvas.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/camera_3d.h"
#include "engine/three/view_3d.h"
#include "explore/explore_overlay.h"
#include "explore/forest_chest.h"
#include "explore/forest_scene.h"
#include "floor_frame.h"

namespace {

struct Setup {
    std::unique_ptr<bench::FloorFrame> window;
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::View3D* view = nullptr;
    varendali::ForestScene* forest = nullptr;
};

Setup* setup() {
    static Setup* s = [] {
        if (!engine::GlContext::ensure_headless()) return static_cast<Setup*>(nullptr);
        auto* made = new Setup();  // kept for the process, like the context
        made->window = bench::FloorFrame::make(bench::FloorFrame::W, bench::FloorFrame::H);
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        made->view = &made->tree->root().add<engine::View3D>(bench::FloorFrame::W, bench::FloorFrame::H);
        made->view->set_msaa(varendali::ExploreOverlay::VIEW_MSAA);
        varendali::ForestScene::dress_view(*made->view);
        made->forest = &made->view->add<varendali::ForestScene>();
        made->forest->build(20261231);
        const engine::Vec3 hero{0, 0, 4};
        if (auto figure = varendali::CharacterModels::instantiate(varendali::CharacterModels::AVATAR)) {
            figure->set_position(hero);
            made->forest->add_child(std::move(figure));
        }
        made->forest->add<varendali::ForestChest>().set_position({-3, 0, 2});
        made->forest->add<varendali::ForestChest>().set_position({4, 0, 0});
        auto& camera = made->forest->add<engine::Camera3D>();
        camera.set_fov(varendali::ExploreOverlay::CAMERA_FOV);
        camera.set_current(true);
        camera.look_at_from_position(hero + varendali::ExploreOverlay::CAMERA_OFFSET,
                                     hero + varendali::ExploreOverlay::LOOK_AHEAD);
        made->tree->advance(0.5, 1.0 / 60);  // warm the shaders, pictures and clips
        return made;
    }();
    return s;
}

double forest_frame(Setup& s) {
    auto start = std::chrono::steady_clock::now();
    s.tree->frame(1.0 / 60);  // the fireflies drift and the view renders
    bench::FloorFrame& w = *s.window;
    w.begin();
    w.canvas.draw_texture_rect(s.view->texture(), {{0, 0}, w.size()});
    w.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ForestFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->window) return state.SkipWithError("no GL");
    double forest = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        forest += forest_frame(*s);
        state.PauseTiming();
        floor += s->window->run();  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? forest / floor : 0;
    state.counters["forest_ms"] = frames > 0 ? forest / static_cast<double>(frames) * 1e3 : 0;
    state.counters["floor_ms"] = frames > 0 ? floor / static_cast<double>(frames) * 1e3 : 0;
    const engine::Renderer3D::Stats& stats = s->view->last_stats();
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["shadow_draws"] = stats.shadow_draw_calls;
    state.counters["triangles"] = stats.triangles;
    state.counters["tree_draws"] = s->forest->tree_groups();
    state.counters["instanced_draws"] = stats.instanced_draw_calls;
}
BENCHMARK(BM_ForestFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
