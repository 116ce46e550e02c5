#pragma once
// The floor frame every frame-cost benchmark is measured against: one
// full-screen textured rectangle into an off-screen target at the design
// size, ended with glFinish so the GPU's work counts (an off-screen swap
// costs nothing). Made on first use and kept for the process, like the GL
// context it needs; null when there is no GL.

#include <GLES3/gl3.h>

#include <chrono>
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

    std::unique_ptr<engine::RenderTarget> target;
    std::shared_ptr<engine::Texture> backdrop;
    engine::GlCanvas canvas;

    static FloorFrame* shared() {
        static FloorFrame* made = []() -> FloorFrame* {
            if (!engine::GlContext::ensure_headless()) return nullptr;
            auto target = engine::RenderTarget::create(W, H);
            if (!target) return nullptr;
            auto* f = new FloorFrame();  // never freed: the GL context outlives main
            f->target = std::move(target);
            f->backdrop = engine::Texture::from_image(engine::Image(W, H, engine::Color::hex("3d1c0c")));
            return f;
        }();
        return made;
    }

    // Binds the target, clears it and opens a canvas frame on it.
    void begin() {
        target->bind();
        engine::GlCanvas::clear({0, 0, 0, 1});
        canvas.begin(W, H, true);
    }
    void finish() {
        canvas.end();
        glFinish();
    }
    // One floor frame; its wall time in seconds.
    double run() {
        auto start = std::chrono::steady_clock::now();
        begin();
        canvas.draw_texture_rect(backdrop, {{0, 0}, {W, H}});
        finish();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

}  // namespace bench
