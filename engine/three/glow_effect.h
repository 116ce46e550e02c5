#pragma once
// GlowEffect: the glow post step of a View3D. While the world is drawn,
// the renderer writes a second picture beside the view's own, holding only
// the light above the glow's threshold (plus the `bloom` share of all
// light, starting dark whatever the backdrop); afterwards that picture is
// shrunk by SHRINK and blurred in one small pass, and added back over the
// view's picture at `intensity`. Glowing inlays of
// a dark floor so get a soft halo while the rest of the picture stays as
// drawn; with bloom 0 nothing below the threshold glows at all.
//
// Lifetime: owned by its view and used only inside the view's render, with
// the GL context current. Its pictures are made on first use at the view's
// size and remade when the size changes; destroyed after the context, it
// skips its GL calls. Multisampled views draw no glow source, so the step
// is left out for them.

#include <memory>

namespace engine {

class RenderTarget;

class GlowEffect {
public:
    // The blurred glow is this many times smaller than the picture each way.
    static constexpr int SHRINK = 8;

    struct Settings {
        bool enabled = false;
        float intensity = 0.8f;      // share of the blurred glow added back
        float bloom = 0.0f;          // share of all light that glows as well
        float hdr_threshold = 1.0f;  // light (linear) above which a pixel glows
    };

    GlowEffect();
    ~GlowEffect();
    GlowEffect(const GlowEffect&) = delete;
    GlowEffect& operator=(const GlowEffect&) = delete;

    // Attaches the glow source as the second colour output of the bound
    // framebuffer (a view's picture of width x height); false when it could not.
    bool begin(int width, int height);
    // Detaches the source from the framebuffer `target` (the view's), blurs
    // it and adds it over that framebuffer's picture.
    void finish(unsigned target, const Settings& settings);

private:
    bool ensure(int width, int height);
    void release();

    int _width = 0, _height = 0;
    unsigned _source = 0;
    std::unique_ptr<RenderTarget> _small;
};

}  // namespace engine
