// Frame costs of the GL canvas, each frame ended with glFinish so the GPU
// work is counted (an off-screen swap costs nothing). Compare the busy
// frame with the floor frame: one full-screen textured rectangle.

#include <benchmark/benchmark.h>
#include <GLES3/gl3.h>

#include <string>

#include "engine/core/format.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace {

constexpr int W = 1408, H = 768;

struct Setup {
    std::unique_ptr<engine::RenderTarget> target;
    std::shared_ptr<engine::Texture> backdrop;
    std::shared_ptr<engine::Font> font;
    engine::GlCanvas canvas;
};

Setup* setup() {
    static Setup* s = [] {
        if (!engine::GlContext::ensure_headless()) return static_cast<Setup*>(nullptr);
        auto* made = new Setup();  // kept for the process, like the context
        made->target = engine::RenderTarget::create(W, H);
        made->backdrop = engine::Texture::from_image(engine::Image(W, H, engine::Color::hex("3d1c0c")));
        made->font = engine::Font::default_font();
        return made;
    }();
    return s;
}

void finish_frame(benchmark::State& state, Setup& s) {
    s.canvas.end();
    glFinish();
    state.counters["draw_calls"] = s.canvas.last_stats().draw_calls;
    state.counters["vertices"] = s.canvas.last_stats().vertices;
}

void BM_FloorFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->target) return state.SkipWithError("no GL");
    for (auto _ : state) {
        s->target->bind();
        engine::GlCanvas::clear({0, 0, 0, 1});
        s->canvas.begin(W, H, true);
        s->canvas.draw_texture_rect(s->backdrop, {{0, 0}, {W, H}});
        finish_frame(state, *s);
    }
}
BENCHMARK(BM_FloorFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyFrame(benchmark::State& state) {
    Setup* s = setup();
    if (!s || !s->target) return state.SkipWithError("no GL");
    const engine::Color gold = engine::Color::hex("edc87a"), wood = engine::Color::hex("6b4326");
    std::string labels[100];
    for (int i = 0; i < 100; ++i) labels[i] = engine::str_format("Pemain %d: 120 emas", i);
    engine::TextStyle style{engine::Color::hex("f3e2c0"), 2, engine::Color::hex("0b1717"), {0, 0, 0, 0.6f}, {0, 2}};
    for (auto _ : state) {
        s->target->bind();
        engine::GlCanvas::clear({0, 0, 0, 1});
        auto& c = s->canvas;
        c.begin(W, H, true);
        c.draw_texture_rect(s->backdrop, {{0, 0}, {W, H}});
        for (int i = 0; i < 200; ++i) {
            engine::Rect2 r{{static_cast<float>(i % 20) * 70, static_cast<float>(i / 20) * 76}, {64, 40}};
            c.draw_rect(r, wood);
            c.draw_rect_outline(r, gold, 2, true);
        }
        for (int i = 0; i < 100; ++i)
            c.draw_circle({static_cast<float>(i % 25) * 56 + 28, static_cast<float>(i / 25) * 60 + 500}, 20, gold);
        for (int i = 0; i < 50; ++i) {
            const engine::Vec2 pts[] = {{static_cast<float>(i) * 28, 400}, {static_cast<float>(i) * 28 + 14, 440},
                                        {static_cast<float>(i) * 28 + 28, 400}};
            c.draw_polyline(pts, gold, 3, false, true);
        }
        for (int i = 0; i < 100; ++i)
            c.draw_text(s->font, 18 + (i % 3) * 4, {static_cast<float>(i % 5) * 280 + 8, static_cast<float>(i / 5) * 36 + 30},
                        labels[i], style);
        finish_frame(state, *s);
    }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
