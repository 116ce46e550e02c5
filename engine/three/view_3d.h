#pragma once
// View3D: an off-screen 3D view with a world of its own. Its children are
// the world (figures, lights, a camera); it renders them into a picture of
// a fixed pixel size, which a control shows as a texture (`texture`) and
// which can be read back (`read_back`) to measure what was drawn.
//
// When it renders: once per frame at the scene tree's `frame_end` (after
// logic, animation and deletions, before the canvas is drawn) when its
// update mode is ALWAYS, or on the next frame only with ONCE, and only while
// the nearest control above it is visible (a hidden screen's views cost
// nothing); `render` draws at once. Without a GL context it never renders and has no texture.
//
// The camera is the first Camera3D below it marked current, else the first
// camera found (depth first, children in order). Rows of the picture are
// stored top row first, like every off-screen target (RenderTarget). With a
// transparent background the picture is clear where nothing was drawn, in
// premultiplied alpha, so it can be laid over the interface.
//
// MSAA: with samples set, the world is drawn into a multisampled buffer and
// resolved into the picture after each render.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/three/environment.h"
#include "engine/three/glow_effect.h"
#include "engine/three/renderer_3d.h"

namespace engine {

class Camera3D;
class RenderTarget;
class Texture;

class View3D : public Node {
public:
    enum class UpdateMode { DISABLED, ONCE, ALWAYS };

    explicit View3D(int width = 512, int height = 512, std::string name = "View3D");
    ~View3D() override;

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    // A new size drops the picture; the next render makes a new one.
    void set_size(int width, int height);
    bool transparent_background() const { return _transparent; }
    void set_transparent_background(bool transparent) { _transparent = transparent; }
    int msaa() const { return _msaa; }
    // 0 for none, else 2, 4 or 8 samples (capped at what the driver offers).
    void set_msaa(int samples);
    UpdateMode update_mode() const { return _update_mode; }
    void set_update_mode(UpdateMode mode) { _update_mode = mode; }
    Environment& environment() { return _environment; }
    const Environment& environment() const { return _environment; }
    // The glow post step (off by default; left out for multisampled views).
    GlowEffect::Settings& glow() { return _glow; }
    const GlowEffect::Settings& glow() const { return _glow; }

    Camera3D* camera() const;
    // Whether this process can draw (a GL context exists).
    static bool can_render();

    // The picture, made on first request (transparent until drawn); nullptr without GL.
    const std::shared_ptr<Texture>& texture();
    // Renders now; false without GL, a camera or a picture.
    bool render();
    // The last picture drawn, top row first, straight alpha; empty before the first render.
    Image read_back() const;
    std::int64_t frames_drawn() const { return _frames_drawn; }
    // Emitted after each render.
    Sink<>& frame_drawn() { return _frame_drawn; }
    const Renderer3D::Stats& last_stats() const { return _renderer.last_stats(); }

protected:
    void _enter_tree() override;
    void _exit_tree() override;

private:
    bool ensure_target();
    void release_target();
    void on_frame_end();
    bool seen() const;

    int _width, _height;
    bool _transparent = false;
    int _msaa = 0;
    UpdateMode _update_mode = UpdateMode::ALWAYS;
    Environment _environment;
    GlowEffect::Settings _glow;
    std::unique_ptr<GlowEffect> _glow_effect;
    Renderer3D _renderer;
    std::unique_ptr<RenderTarget> _target;
    std::shared_ptr<Texture> _no_texture;
    unsigned _msaa_fbo = 0, _msaa_color = 0, _msaa_depth = 0;
    std::int64_t _frames_drawn = 0;
    ScopedConnection _frame_end;
    Signal<> _frame_drawn;
};

}  // namespace engine
