/*
 * Keeps a depth texture with its framebuffer, and the matrix that maps world points into it.
 * ensure has to succeed before begin, since begin binds whatever framebuffer id is held and 0 is
 * the default one. aim needs no GL; the matrix it stores serves the shadow pass, the lit shader's
 * lookups and project alike.
 */
#include "engine/three/shadow_map.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/render/gl_context.h"

namespace engine {

ShadowMap::~ShadowMap() {
    // The GL objects went with their context, so there is nothing left to delete.
    if (!GlContext::alive()) return;
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    if (_depth) glDeleteTextures(1, &_depth);
}

bool ShadowMap::ensure() {
    if (_fbo) return true;
    if (!GlContext::alive()) return false;
    glGenTextures(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, SIZE, SIZE, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Compared in the sampler with linear filtering: four depth tests blended per tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    // A depth-only framebuffer: no colour is drawn or read.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Leaves the default framebuffer bound, so the caller has to bind its own target again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        glDeleteFramebuffers(1, &_fbo);
        glDeleteTextures(1, &_depth);
        // Zeroed ids let a later call try again.
        _fbo = _depth = 0;
    }
    return complete;
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, SIZE, SIZE);
    // glClear respects the depth mask, so writing has to be on first.
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::aim(Vec3 direction, Vec3 focus, float reach) {
    direction = direction.normalized();
    // A light straight up or down needs another up.
    const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
    // Seen from the origin, the view is a pure rotation, so the texel grid below depends on the
    // light's direction and not on the focus.
    Transform3D view = Transform3D::looking_at({}, direction, up).inverse();
    // Whole texels of the map, so the shadow's edges stay put while the focus glides.
    const float texel = 2 * reach / static_cast<float>(SIZE);
    Vec3 centre = view.xform(focus);
    centre.x = std::floor(centre.x / texel) * texel;
    centre.y = std::floor(centre.y / texel) * texel;
    view.origin = view.origin - centre;
    float v[16];
    view.to_matrix(v);
    // Orthographic: x and y from [-reach, reach], depth from DEPTH in front to DEPTH behind.
    float p[16] = {};
    p[0] = 1 / reach;
    p[5] = 1 / reach;
    // The view looks along -z, so 60 units past the focus becomes depth 1 and 60 units towards the
    // light becomes -1.
    p[10] = -1 / DEPTH;
    p[15] = 1;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            // Column-major product of projection and view: the view is applied first.
            for (int k = 0; k < 4; ++k) s += p[k * 4 + r] * v[c * 4 + k];
            _view_projection[c * 4 + r] = s;
        }
}

Vec3 ShadowMap::project(Vec3 w) const {
    const float* m = _view_projection;
    const float x = m[0] * w.x + m[4] * w.y + m[8] * w.z + m[12];
    const float y = m[1] * w.x + m[5] * w.y + m[9] * w.z + m[13];
    const float z = m[2] * w.x + m[6] * w.y + m[10] * w.z + m[14];
    // No division by w, which stays 1 in an orthographic view. Points outside the box give values
    // outside 0..1.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, z * 0.5f + 0.5f};
}

}  // namespace engine
