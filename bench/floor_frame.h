#pragma once
// The floor frame every frame-cost benchmark is measured against: one
// full-screen textured rectangle into an off-screen target at the design
// size (or another window size), ended with glFinish so the GPU's work counts (an off-screen swap
// costs nothing). Made on first use and kept for the process, like the GL
// context it needs; null when there is no GL.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_context.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace bench {

struct FloorFrame {
    static constexpr int W = 1408, H = 768;

    int width = W, height = H;
    std::unique_ptr<engine::RenderTarget> target;
    std::shared_ptr<engine::Texture> backdrop;
    engine::GlCanvas canvas;

    // A floor frame of another window size; null when there is no GL.
    static std::unique_ptr<FloorFrame> make(int width, int height) {
        if (!engine::GlContext::ensure_headless()) return nullptr;
        auto target = engine::RenderTarget::create(width, height);
        if (!target) return nullptr;
        auto f = std::make_unique<FloorFrame>();
        f->width = width;
        f->height = height;
        f->target = std::move(target);
        f->backdrop = engine::Texture::from_image(engine::Image(width, height, engine::Color::hex("3d1c0c")));
        return f;
    }
    // The one at the design size, kept for the process.
    static FloorFrame* shared() {
        static FloorFrame* made = make(W, H).release();  // never freed: the GL context outlives main
        return made;
    }
    engine::Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    // Binds the target, clears it and opens a canvas frame on it.
    void begin() {
        target->bind();
        engine::GlCanvas::clear({0, 0, 0, 1});
        canvas.begin(width, height, true);
    }
    void finish() {
        canvas.end();
        glFinish();
    }
    // One floor frame; its wall time in seconds.
    double run() {
        auto start = std::chrono::steady_clock::now();
        begin();
        canvas.draw_texture_rect(backdrop, {{0, 0}, size()});
        finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// Runs `frame` (a callable that draws one measured frame and returns its
// seconds) once per iteration, with one floor frame after each outside the
// timing, so that a busy machine slows both alike; the ratio of their totals
// (0 without iterations). `frames` gets the count.
template <class Frame>
double interleaved_ratio(benchmark::State& state, FloorFrame& floor, Frame&& frame, std::int64_t* frames = nullptr,
                         double* floor_seconds = nullptr, double* frame_seconds = nullptr) {
    double spent = 0, floor_spent = 0;
    std::int64_t count = 0;
    for (auto _ : state) {
        spent += frame();
        state.PauseTiming();
        floor_spent += floor.run();
        state.ResumeTiming();
        ++count;
    }
    if (frames) *frames = count;
    if (floor_seconds) *floor_seconds = floor_spent;
    if (frame_seconds) *frame_seconds = spent;
    return count > 0 && floor_spent > 0 ? spent / floor_spent : 0;
}

}  // namespace bench
