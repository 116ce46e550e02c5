/*
 * Draws the scene below a view node into an off-screen picture that is made on demand and dropped
 * when its size or sample count changes. At the end of a frame, on_frame_end decides whether a
 * drawing is due and calls render, which picks a camera, has ensure_target build the GL objects if
 * needed, and draws. With multisampling the drawing goes to a second framebuffer and is then
 * copied into the picture. The setters and the destructor give up the GL objects through
 * release_target.
 */
#include "engine/three/view_3d.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/canvas_item.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "engine/three/camera_3d.h"

namespace engine {

namespace {
// Tests a child before going into its subtree, so the result is the first match in depth-first
// order. With current_only off, the first camera met will do.
Camera3D* find_camera(const Node& node, bool current_only) {
    for (const auto& child : node.children()) {
        if (auto* c = dynamic_cast<Camera3D*>(child.get()); c && (!current_only || c->is_current())) return c;
        if (dynamic_cast<View3D*>(child.get())) continue;  // a nested view has its own world
        if (Camera3D* c = find_camera(*child, current_only)) return c;
    }
    return nullptr;
}
}  // namespace

View3D::View3D(int width, int height, std::string name)
    : Node(std::move(name)), _width(std::max(1, width)), _height(std::max(1, height)) {}

View3D::~View3D() { release_target(); }

void View3D::set_size(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping, so asking a 1x1 view for 0x0 keeps its picture.
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    release_target();
}

void View3D::set_msaa(int samples) {
    // One sample means no multisampling and is stored as 0, so going from 0 to 1 rebuilds nothing.
    samples = samples <= 1 ? 0 : samples;
    if (samples == _msaa) return;
    _msaa = samples;
    release_target();
}

Camera3D* View3D::camera() const {
    // Two passes, so a current camera deep in the tree wins over one that comes earlier but is not
    // current.
    if (Camera3D* c = find_camera(*this, true)) return c;
    return find_camera(*this, false);
}

bool View3D::can_render() { return GlContext::alive(); }

const std::shared_ptr<Texture>& View3D::texture() {
    if (!ensure_target()) return _no_texture;
    return _target->texture();
}

bool View3D::ensure_target() {
    if (_target) return true;
    if (!GlContext::alive()) return false;
    // The picture has a depth buffer of its own only without multisampling; otherwise depth lives
    // in the multisampled framebuffer made below.
    _target = RenderTarget::create(_width, _height, _msaa == 0);
    if (!_target) return false;
    // Cleared at once because texture() can hand the picture out before the first render.
    _target->bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (_msaa > 0) {
        GLint max_samples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
        // With 8 samples asked for and a driver limit of 4, this gives 4.
        GLsizei samples = std::min<GLsizei>(_msaa, max_samples);
        if (samples > 1) {
            glGenFramebuffers(1, &_msaa_fbo);
            glBindFramebuffer(GL_FRAMEBUFFER, _msaa_fbo);
            glGenRenderbuffers(1, &_msaa_color);
            glBindRenderbuffer(GL_RENDERBUFFER, _msaa_color);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _width, _height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaa_color);
            glGenRenderbuffers(1, &_msaa_depth);
            glBindRenderbuffer(GL_RENDERBUFFER, _msaa_depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, _width, _height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _msaa_depth);
        }
        // The status check looks at _msaa_fbo, which is still bound here.
        if (samples <= 1 || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // No multisampling here: draw straight into a picture with depth.
            release_target();
            // Later rebuilds then go straight to the plain picture, until set_msaa asks for
            // samples again.
            _msaa = 0;
            _target = RenderTarget::create(_width, _height, true);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return _target != nullptr;
}

void View3D::release_target() {
    if (GlContext::alive()) {
        if (_msaa_fbo) glDeleteFramebuffers(1, &_msaa_fbo);
        if (_msaa_color) glDeleteRenderbuffers(1, &_msaa_color);
        if (_msaa_depth) glDeleteRenderbuffers(1, &_msaa_depth);
    }
    // Zeroed even without a context, so that no stale name is used or deleted later.
    _msaa_fbo = _msaa_color = _msaa_depth = 0;
    _target.reset();
}

bool View3D::render() {
    Camera3D* cam = camera();
    if (!cam || !ensure_target()) return false;
    _target->bind();
    // The picture's framebuffer is asked from GL because the glow step and the resolve below both
    // need it as their destination.
    GLint target_fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target_fbo);
    if (_msaa_fbo) glBindFramebuffer(GL_FRAMEBUFFER, _msaa_fbo);
    Renderer3D::Frame frame{_width, _height, true, _transparent};
    if (_glow.enabled && !_msaa_fbo) {
        // Made on first use and kept for later frames.
        if (!_glow_effect) _glow_effect = std::make_unique<GlowEffect>();
        frame.glow = _glow_effect->begin(_width, _height);
        frame.glow_threshold = _glow.hdr_threshold;
        frame.glow_bloom = _glow.bloom;
    }
    bool ok = _renderer.render(*this, *cam, _environment, frame);
    if (frame.glow) _glow_effect->finish(static_cast<unsigned>(target_fbo), _glow);
    if (ok && _msaa_fbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaa_fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target_fbo));
        // Resolves the samples into the picture. Both rectangles must match, as GLES 3 does not
        // scale a multisampled source. Only colour is copied.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) return false;
    // Counted before the signal, so listeners already see the new number.
    ++_frames_drawn;
    _frame_drawn.emit();
    return true;
}

Image View3D::read_back() const {
    if (!_target || _frames_drawn == 0) return {};
    return _target->read_pixels();
}

void View3D::_enter_tree() {
    // Connected only while the view is in a tree; _exit_tree ends it.
    _frame_end = tree()->frame_end().connect(*this, [this] { on_frame_end(); });
}

void View3D::_exit_tree() { _frame_end.disconnect(); }

// A view under a hidden control shows nothing, so it waits (a ONCE render
// included) until it is seen; a view outside any control always renders.
bool View3D::seen() const {
    // The nearest CanvasItem above decides, and the search stops there.
    for (const Node* up = parent(); up; up = up->parent())
        if (const auto* item = dynamic_cast<const CanvasItem*>(up)) return item->is_visible_in_tree();
    return true;
}

void View3D::on_frame_end() {
    if (_update_mode == UpdateMode::DISABLED || !can_render() || !seen()) return;
    // Switched off before drawing, so a frame_drawn listener can ask for ONCE again without having
    // it overwritten.
    if (_update_mode == UpdateMode::ONCE) _update_mode = UpdateMode::DISABLED;
    render();
}

}  // namespace engine
