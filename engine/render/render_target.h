#pragma once
// RenderTarget: an off-screen picture to draw into (a 3D view, the board's
// backdrop before it is blurred, a screenshot), then draw as a texture or
// read back as an Image. Its rows are stored top-down, as GlCanvas draws
// them with `begin(w, h, true)`.
//
// Lifetime: the target owns its framebuffer; its colour texture is shared,
// so what was drawn stays drawable after the target is gone. Made only
// with a live context (`create`); destroyed after the context, it skips
// its GL calls.

#include <memory>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

class Texture;

class RenderTarget {
public:
    // A target of w x h pixels (with a depth buffer when asked); nullptr
    // without a GL context or when the driver refuses.
    static std::unique_ptr<RenderTarget> create(int width, int height, bool with_depth = false);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // Makes this the framebuffer drawn to, with a matching viewport.
    void bind() const;
    // Back to the window's framebuffer.
    static void bind_window(int width, int height);
    // The pixels, top row first, straight alpha.
    Image read_pixels() const;
    // The colour, for drawing this target on a canvas.
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    // The window's framebuffer read back (bottom-up in GL, returned top row first).
    static Image read_window(int width, int height);

private:
    RenderTarget() = default;

    int _width = 0, _height = 0;
    unsigned _fbo = 0, _depth = 0;
    std::shared_ptr<Texture> _texture;
};

}  // namespace engine
