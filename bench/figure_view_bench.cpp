// Frame cost of a board token's off-screen figure view (200 x 320, lit and
// framed as the tokens are), against the floor frame of the same size (one
// textured rectangle, floor_frame.h), the two interleaved so that a busy
// machine slows both alike; each frame is animated, rendered and ended with
// glFinish so the software GL's work is counted. Goal: "ratio_to_floor" at
// most 1.5. "empty_ratio" is an empty view's cost over the same floor.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/character_models.h"
#include "engine/render/gl_context.h"
#include "engine/three/animation_player.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/node_3d.h"
#include "engine/three/view_3d.h"
#include "floor_frame.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const FIGURES[] = {"char_boy", "nyi_roro_kidul", "monster_parakang"};

std::unique_ptr<engine::View3D> token_view() {
    auto view = std::make_unique<engine::View3D>(200, 320);
    view->set_transparent_background(true);
    view->set_update_mode(engine::View3D::UpdateMode::DISABLED);
    view->add<engine::Camera3D>().set_fov(36);
    view->get_node_as<engine::Camera3D>("Camera3D")->look_at_from_position({0, 1.78f, 3.35f}, {0, 0.9f, 0});
    auto& key = view->add<engine::DirectionalLight3D>("Key");
    key.set_rotation_degrees({-42, -34, 0});
    key.set_energy(1.35f);
    auto& fill = view->add<engine::DirectionalLight3D>("Fill");
    fill.set_rotation_degrees({-10, 140, 0});
    fill.set_energy(0.5f);
    view->environment().ambient_color = engine::Color::hex("7d8ea6");
    view->environment().ambient_energy = 0.85f;
    return view;
}

double seconds_of(engine::View3D& view, engine::AnimationPlayer* player) {
    auto start = Clock::now();
    if (player) player->advance(1.0 / 60);
    view.render();
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_FigureView(benchmark::State& state) {
    auto floor = bench::FloorFrame::make(200, 320);
    if (!floor) return state.SkipWithError("no GL");
    const char* id = FIGURES[state.range(0)];
    state.SetLabel(id);
    auto empty = token_view();
    auto view = token_view();
    auto& figure = view->add_child(varendali::CharacterModels::instantiate(id));
    engine::AnimationPlayer* player = varendali::CharacterModels::animation_player(&figure);
    varendali::CharacterModels::play_looping(player, varendali::CharacterModels::walk_idle_for(id, player));
    for (int i = 0; i < 20; ++i) {  // warm up the shaders and the pictures
        seconds_of(*empty, nullptr);
        seconds_of(*view, player);
        floor->run();
    }
    double figure_seconds = 0, empty_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        figure_seconds += seconds_of(*view, player);
        state.PauseTiming();
        floor_seconds += floor->run();
        empty_seconds += seconds_of(*empty, nullptr);
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["figure_ms"] = figure_seconds / frames * 1e3;
    state.counters["floor_ms"] = floor_seconds / frames * 1e3;
    state.counters["ratio_to_floor"] = floor_seconds > 0 ? figure_seconds / floor_seconds : 0;
    state.counters["empty_ratio"] = floor_seconds > 0 ? empty_seconds / floor_seconds : 0;
    state.counters["triangles"] = view->last_stats().triangles;
    state.counters["draw_calls"] = view->last_stats().draw_calls;
}
BENCHMARK(BM_FigureView)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
