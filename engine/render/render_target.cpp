/*
 * Builds a GL framebuffer around a colour texture, directs drawing to it or to the window, and
 * copies pixels back to the CPU. A target is handed out only after its attachments pass the
 * completeness check; the caller then binds it, draws, and samples its texture or reads it back.
 * Reading a target restores the framebuffer binding it found, while creating one and reading the
 * window both leave the window's framebuffer bound.
 */
#include "engine/render/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
// The framebuffer holds premultiplied colour; images hold straight alpha.
void unpremultiply(Image& img) {
    auto& px = img.data();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        unsigned a = px[i + 3];
        // Alpha 0 would divide by zero, and at 255 the colour is unchanged.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap keeps a channel larger than its alpha from wrapping past 255.
        for (int c = 0; c < 3; ++c)
            px[i + c] = static_cast<std::uint8_t>(std::min(255u, (px[i + c] * 255u + a / 2) / a));
    }
}
}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, bool with_depth) {
    if (!GlContext::alive() || width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->_width = width;
    t->_height = height;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The texture owns the GL name from here on, so the failure return below still frees it and
    // the destructor deletes only the framebuffer and the depth buffer.
    t->_texture = Texture::adopt_gl(tex, width, height, false);
    glGenFramebuffers(1, &t->_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t->_fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    if (with_depth) {
        glGenRenderbuffers(1, &t->_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t->_depth);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log::error("render", "off-screen target incomplete");
        return nullptr;
    }
    return t;
}

RenderTarget::~RenderTarget() {
    if (!GlContext::alive()) return;
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_depth) glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::bind() const {
    Texture::touch_content();  // whatever is drawn next changes this target's picture
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void RenderTarget::bind_window(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

Image RenderTarget::read_pixels() const {
    Image img(_width, _height);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    // Rows of four-byte pixels are multiples of 4 at any width, so GL adds no padding and the
    // image is filled tightly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, img.data().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    unpremultiply(img);
    return img;
}

Image RenderTarget::read_window(int width, int height) {
    Image img(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.data().data());
    img.flip_vertical();
    // The window has no alpha channel worth keeping.
    for (std::size_t i = 3; i < img.data().size(); i += 4) img.data()[i] = 255;
    return img;
}

}  // namespace engine
