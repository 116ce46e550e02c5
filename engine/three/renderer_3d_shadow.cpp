// The renderer's passes beside the world's own: the shadow map drawn before
// it, and the labels drawn after it.

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/label_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/renderer_3d.h"
#include "engine/three/renderer_3d_program.h"
#include "engine/three/shadow_map.h"

namespace engine {

namespace {

// Uploads an item's model and normal matrices. glUniform writes to the program in use, so p has to
// be bound already. Both arrays are column by column, hence GL_FALSE for transpose.
void set_placement(const ShaderProgram3D& p, const Transform3D& t) {
    float model[16];
    t.to_matrix(model);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, model);
    const Basis n = t.basis.normal_matrix();
    const float m[9] = {n.x.x, n.x.y, n.x.z, n.y.x, n.y.y, n.y.z, n.z.x, n.z.y, n.z.z};
    glUniformMatrix3fv(p.normal_matrix, 1, GL_FALSE, m);
}

// Whether a surface of the item casts a shadow: opaque surfaces of an instance that casts.
bool casts(const MeshInstance3D& instance, const MeshSurface& surface) {
    // An override replaces the material of every surface, so it alone decides; a surface with no
    // material at all counts as opaque.
    if (!instance.casts_shadows()) return false;
    const Material* m = instance.material_override() ? instance.material_override().get() : surface.material.get();
    return !m || !m->is_transparent();
}

}  // namespace

// Draws the casting surfaces into the shadow map. Every early return leaves _shadows_drawn false,
// which makes set_shadow_uniforms do nothing later.
void Renderer3D::render_shadows(Camera3D& camera, unsigned target_framebuffer) {
    _shadows_drawn = false;
    if (!_shadow_light) return;
    if (!_shadow) _shadow = std::make_unique<ShadowMap>();
    const ShaderProgram3D& p = depth_program_3d();
    if (!p.id || !_shadow->ensure()) return;
    const Transform3D eye = camera.global_transform();
    // Half the shadow distance, used both as the square's half side and as how far ahead its
    // centre lies: a distance of 40 gives 20, covering 0 to 40 ahead along the view. The minimum
    // of 1 keeps aim from dividing by zero.
    const float reach = std::max(_shadow_light->shadow_max_distance(), 1.0f) * 0.5f;
    // Centred where the camera looks, a reach ahead of it.
    _shadow->aim(_shadow_light->direction(), eye.origin + eye.basis.xform({0, 0, -1}).normalized() * reach, reach);
    _shadow->begin();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both faces cast, so open and thin shapes still shadow; the offset keeps lit faces from shadowing themselves.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glUseProgram(p.id);
    glUniformMatrix4fv(p.view_projection, 1, GL_FALSE, _shadow->view_projection());
    _program = &p;
    // Shadow draws run through the same counters as the world's, so the counters are saved here,
    // put back after the loop, and the difference is reported on its own.
    const Stats world = _stats;
    for (const Item& item : _items) {
        // Matrices are uploaded once per item, and only if some surface casts.
        bool placed = false;
        for (int s = 0; s < item.mesh->surface_count(); ++s) {
            if (!casts(*item.instance, item.mesh->surface(s))) continue;
            if (!placed) set_placement(p, item.transform);
            placed = true;
            draw_geometry(item, s);
        }
    }
    const int draws = _stats.draw_calls - world.draw_calls;
    _stats = world;
    _stats.shadow_draw_calls = draws;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, target_framebuffer);
    _program = nullptr;
    _shadows_drawn = true;
}

void Renderer3D::set_shadow_uniforms() {
    if (!_shadows_drawn) return;
    const ShaderProgram3D& p = *_program;
    glUniformMatrix4fv(p.light_view_projection, 1, GL_FALSE, _shadow->view_projection());
    // The map sits on unit 1, because a sampler2D and a sampler2DShadow may not share a unit in
    // one draw. Unit 0 is made active again for later texture binds.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadow->depth_texture());
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(p.shadow_map, 1);
    glUniform1f(p.shadow_opacity, std::clamp(_shadow_light->shadow_opacity(), 0.0f, 1.0f));
    const float texel = 1.0f / static_cast<float>(ShadowMap::SIZE);
    glUniform2f(p.shadow_texel, texel, texel);
}

void Renderer3D::draw_labels() {
    if (_labels.empty()) return;
    // The inverse view's axes are the camera's, so each label faces the viewer whatever its own
    // rotation.
    const Basis eye = _view.inverse().basis;
    for (Label3D* label : _labels) {
        const auto& quad = label->quad();
        const auto& material = label->material();
        if (!quad || !material) continue;
        const Vec2 size = label->world_size();
        const Item item{nullptr, quad.get(), {eye.scaled_local({size.x, size.y, 1}), label->global_position()}, 0};
        set_placement(*_program, item.transform);
        if (label->no_depth_test())
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        draw_surface(item, 0, *material);
    }
    // The last label may have switched the depth test off.
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
