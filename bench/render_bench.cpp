// Frame costs of the GL canvas: a busy frame of boxes, outlines, circles,
// polylines and outlined, shadowed text, against the floor frame
// (floor_frame.h). Counters: draw calls, vertices and the busy frame's cost
// as a multiple of the floor frame (goals: at most 12 and at most 2).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/format.h"
#include "engine/text/font.h"
#include "floor_frame.h"

namespace {

using bench::FloorFrame;

void count_draws(benchmark::State& state, const FloorFrame& f) {
    state.counters["draw_calls"] = f.canvas.last_stats().draw_calls;
    state.counters["vertices"] = f.canvas.last_stats().vertices;
}

void BM_FloorFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    for (auto _ : state) f->run();
    count_draws(state, *f);
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

// What the busy frame draws, made once so the frame itself allocates nothing.
struct BusyScene {
    std::shared_ptr<engine::Font> font = engine::Font::default_font();
    std::array<std::string, 100> labels;
    engine::TextStyle style{engine::Color::hex("f3e2c0"), 2, engine::Color::hex("0b1717"), {0, 0, 0, 0.6f}, {0, 2}};
    engine::Color gold = engine::Color::hex("edc87a"), wood = engine::Color::hex("6b4326");

    BusyScene() {
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i] = engine::str_format("Pemain %d: 120 emas", static_cast<int>(i));
    }

    double run(FloorFrame& f) const {
        auto start = std::chrono::steady_clock::now();
        f.begin();
        auto& c = f.canvas;
        c.draw_texture_rect(f.backdrop, {{0, 0}, {FloorFrame::W, FloorFrame::H}});
        for (int i = 0; i < 200; ++i) {
            engine::Rect2 r{{static_cast<float>(i % 20) * 70, static_cast<float>(i / 20) * 76}, {64, 40}};
            c.draw_rect(r, wood);
            c.draw_rect_outline(r, gold, 2, true);
        }
        for (int i = 0; i < 100; ++i)
            c.draw_circle({static_cast<float>(i % 25) * 56 + 28, static_cast<float>(i / 25) * 60 + 500}, 20, gold);
        for (int i = 0; i < 50; ++i) {
            const engine::Vec2 pts[] = {{static_cast<float>(i) * 28, 400},
                                        {static_cast<float>(i) * 28 + 14, 440},
                                        {static_cast<float>(i) * 28 + 28, 400}};
            c.draw_polyline(pts, gold, 3, false, true);
        }
        for (int i = 0; i < 100; ++i)
            c.draw_text(font, 18 + (i % 3) * 4,
                        {static_cast<float>(i % 5) * 280 + 8, static_cast<float>(i / 5) * 36 + 30},
                        labels[static_cast<std::size_t>(i)], style);
        f.finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_BusyFrame(benchmark::State& state) {
    FloorFrame* f = FloorFrame::shared();
    if (!f) return state.SkipWithError("no GL");
    const BusyScene scene;
    double busy = 0, floor = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        busy += scene.run(*f);
        state.PauseTiming();
        floor += f->run();  // interleaved, so both see the same machine load
        state.ResumeTiming();
        ++frames;
    }
    scene.run(*f);
    count_draws(state, *f);
    state.counters["ratio_to_floor"] = frames > 0 && floor > 0 ? busy / floor : 0;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
