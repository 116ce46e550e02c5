/*
 * Catches the bright part of a view in a second colour attachment and adds a blurred copy back
 * over the picture. `begin` attaches the source texture before the world is drawn; `finish`
 * detaches it afterwards, shrinks it into the small target and blends that over the view. Both
 * pictures belong to the effect and follow the view's size, while the two shader programs are
 * shared by every effect in the process.
 */
#include "engine/three/glow_effect.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl_context.h"
#include "engine/render/gl_program.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// One triangle over the whole target; no vertex data needed.
const char* VERTEX = R"(#version 300 es
out vec2 v_uv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shrinks by eight in each direction and blurs in the same pass: a 4 x 4
// grid of bilinear reads, 4 texels apart, weighted as a Gaussian. One small
// pass costs far less than separate shrink and blur passes on software GL.
const char* SHRINK_BLUR = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            vec2 offset = (vec2(float(x), float(y)) - 1.5) * 4.0;
            float w = exp(-dot(offset, offset) / 72.0);
            sum += texture(u_source, v_uv + offset * u_texel) * w;
            weights += w;
        }
    }
    o_color = sum / weights;
}
)";

// Added over the view's picture; alpha 0 adds light without covering.
const char* ADD = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform float u_intensity;
out vec4 o_color;
// (A discard for dark texels costs more than the blend it saves on software GL.)
void main() { o_color = vec4(texture(u_source, v_uv).rgb * u_intensity, 0.0); }
)";

// Zero means not linked; `begin` tests `add` for this.
struct Programs {
    GLuint shrink = 0, add = 0;
};

// Made once per process and kept, like the GL context.
const Programs& programs() {
    // `made` is set before linking, so the programs are linked once and a failure is not retried
    // each frame.
    static Programs p;
    static bool made = false;
    if (!made) {
        made = true;
        p.shrink = link_gl_program(VERTEX, SHRINK_BLUR, "glow");
        p.add = link_gl_program(VERTEX, ADD, "glow");
    }
    return p;
}

// The three vertices land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// target. Other uniforms must be set before this call.
void draw_pass(GLuint program, GLuint texture) {
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, "u_source"), 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

GlowEffect::GlowEffect() = default;

GlowEffect::~GlowEffect() { release(); }

// The fields are cleared even when the context is gone, so that a stale texture name is never used
// again.
void GlowEffect::release() {
    if (GlContext::alive() && _source) glDeleteTextures(1, &_source);
    _source = 0;
    _small.reset();
    _width = _height = 0;
}

bool GlowEffect::ensure(int width, int height) {
    if (_source && width == _width && height == _height) return true;
    release();
    glGenTextures(1, &_source);
    glBindTexture(GL_TEXTURE_2D, _source);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has a single level, and GL's default minifying filter would need mipmaps. Linear
    // reads also serve the shrink pass, and clamping keeps light from wrapping in from the
    // opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A 1000 x 500 view gets a 125 x 62 target; a side under 8 pixels still gets 1.
    _small = RenderTarget::create(std::max(1, width / SHRINK), std::max(1, height / SHRINK));
    _width = width;
    _height = height;
    return _small != nullptr;
}

bool GlowEffect::begin(int width, int height) {
    if (!GlContext::alive() || width <= 0 || height <= 0) return false;
    // Read before `ensure` and bound again after it, so the source is attached to the caller's
    // framebuffer whatever `ensure` leaves bound.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    if (!ensure(width, height) || !programs().add) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, _source, 0);
    const GLenum buffers[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glDrawBuffers(2, buffers);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    // Undoes the attachment, leaving the view with its single output so it can still be drawn
    // without glow.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    glDrawBuffers(1, buffers);
    return false;
}

// Call only after `begin` returned true: `_small` is used unchecked. Depth test, culling and
// blending are off on return.
void GlowEffect::finish(unsigned target, const Settings& settings) {
    const Programs& p = programs();
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const GLenum first = GL_COLOR_ATTACHMENT0;
    // Back to one output, so the add pass writes only the view's picture.
    glDrawBuffers(1, &first);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, 0, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    _small->bind();
    glUseProgram(p.shrink);
    // The texel size is the source's, not the small target's: the reads fall 6 and 2 source texels
    // to either side of the centre. The program must be current before its uniforms are set.
    glUniform2f(glGetUniformLocation(p.shrink, "u_texel"), 1.0f / static_cast<float>(_width),
                1.0f / static_cast<float>(_height));
    draw_pass(p.shrink, _source);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // The add pass covers the full view again, not the shrunken size.
    glViewport(0, 0, _width, _height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(p.add);
    glUniform1f(glGetUniformLocation(p.add, "u_intensity"), std::max(0.0f, settings.intensity));
    draw_pass(p.add, _small->texture()->gl_name());
    glDisable(GL_BLEND);
}

}  // namespace engine
