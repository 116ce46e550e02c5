// Frame cost of a town visit at 1408x768: the painted backdrop, the hero
// and the elder as live 3D figures, the dialogue box with a typed line and
// the choice panel with its services, drawn as the game draws it, each
// frame ended with glFinish. Measured against the floor frame of the same
// size, interleaved so both see the same machine load; goal: at most 4
// times the floor frame ("ratio_to_floor"). A coach bubble holds the
// choice clock, so the visit stays on its choices however long it runs.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/board_graph.h"
#include "board/board_maps.h"
#include "engine/core/clock.h"
#include "engine/render/canvas_renderer.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/gui.h"
#include "floor_frame.h"
#include "play/encounter_resolver.h"
#include "play/player_state.h"
#include "tutorial/tutorial.h"
#include "ui/town_overlay.h"

namespace {

using bench::FloorFrame;
constexpr engine::Vec2 VIEWPORT{FloorFrame::W, FloorFrame::H};

// Runs one visit for as long as it lives.
class Visit : public engine::Node {
public:
    Visit() : Node("Visit") {}
    std::unique_ptr<varendali::BoardGraph> graph = varendali::BoardMaps::create_archipelago();
    varendali::PlayerState seat{0, "Sari", engine::Color::hex("ffd166"), 11};

protected:
    void _ready() override {
        auto& resolver = add<varendali::EncounterResolver>();
        resolver.graph = engine::Weak<varendali::BoardGraph>(graph.get());
        resolver.players = {engine::Weak<varendali::PlayerState>(&seat)};
        seat.hp = 58;
        seat.gold = 160;
        auto& town = add<varendali::TownOverlay>();
        start(town.run(seat, resolver, varendali::TileType::Kind::TOWN, false));
    }
};

struct Scene {
    engine::ManualClock clock;
    std::unique_ptr<engine::SceneTree> tree;
    engine::CanvasRenderer renderer;
};

Scene& scene() {
    static Scene* s = [] {
        // The tutorial's progress goes to a scratch folder, never the player's.
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "varendali-town-bench";
        std::filesystem::create_directories(data);
        setenv("VARENDALI_DATA_DIR", data.string().c_str(), 1);
        varendali::Tutorial::restart();
        varendali::Tutorial::set_showing("town_choose");
        auto* made = new Scene();  // kept for the process, like the context
        made->tree = std::make_unique<engine::SceneTree>(&made->clock);
        engine::Gui::of(*made->tree).set_window_size(VIEWPORT);
        made->tree->root().add<Visit>();
        made->tree->advance(1.0, 1.0 / 60);  // warm the figures, the pictures and the text
        return made;
    }();
    return *s;
}

double visit_frame(FloorFrame& f, Scene& s) {
    auto start = std::chrono::steady_clock::now();
    s.tree->frame(1.0 / 60);  // animates the figures and renders their views
    f.begin();
    s.renderer.draw(s.tree->root(), f.canvas, VIEWPORT);
    f.finish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TownVisitFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    Scene& s = scene();
    double spent = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        spent += visit_frame(*f, s);
        state.PauseTiming();
        floor += f->run();  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    visit_frame(*f, s);
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? spent / floor : 0;
    state.counters["visit_ms"] = frames > 0 ? spent / static_cast<double>(frames) * 1e3 : 0;
    state.counters["floor_ms"] = frames > 0 ? floor / static_cast<double>(frames) * 1e3 : 0;
    state.counters["draw_calls"] = f->canvas.last_stats().draw_calls;
    state.counters["items"] = s.renderer.items_drawn();
}
BENCHMARK(BM_TownVisitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
