/*
 * Draws one view of a node tree with GLES 3. render() first gathers meshes, lights and labels into
 * member lists, then has the shadows drawn, picks a shader program to suit the lights and features
 * found, and runs the opaque, transparent, overlay and label passes. The draw helpers read
 * _program and write uniforms to whichever program is current, so they work only after render()
 * has set both. The lists hold plain pointers into the tree and are refilled on each render, so
 * the tree must not change while one is running.
 */
#include "engine/three/renderer_3d.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/texture.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/environment.h"
#include "engine/three/label_3d.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/multi_mesh_instance_3d.h"
#include "engine/three/omni_light_3d.h"
#include "engine/three/renderer_3d_program.h"
#include "engine/three/shadow_map.h"
#include "engine/three/skeleton_3d.h"
#include "engine/three/skin.h"

namespace engine {

namespace {

// Made on first use and then shared, so surfaces without a material cost no allocation.
const Material& default_material() {
    static const Material m;
    return m;
}

// The standard sRGB decoding curve: 0.5 becomes about 0.214.
float srgb_to_linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The energy is applied after decoding, so doubling it doubles the light; results may exceed 1.
// Alpha is left out.
Vec3 linear(Color c, float energy) {
    return Vec3{srgb_to_linear(c.r), srgb_to_linear(c.g), srgb_to_linear(c.b)} * energy;
}

// out = a * b with column-major matrices, element (r, c) sitting at c * 4 + r. out must not be a
// or b, as it is written while both are still being read.
void multiply(const float (&a)[16], const float (&b)[16], float (&out)[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a[k * 4 + r] * b[c * 4 + k];
            out[c * 4 + r] = s;
        }
}

void put3(float* out, Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

void set_normal_matrix(GLint location, const Basis& basis) {
    Basis n = basis.normal_matrix();
    // Column after column, the order GL expects when it is told not to transpose.
    const float m[9] = {n.x.x, n.x.y, n.x.z, n.y.x, n.y.y, n.y.z, n.z.x, n.z.y, n.z.z};
    glUniformMatrix3fv(location, 1, GL_FALSE, m);
}

}  // namespace

// Defined here, where shadow_map.h is included, because the unique_ptr member needs the complete
// ShadowMap type.
Renderer3D::Renderer3D() = default;
Renderer3D::~Renderer3D() = default;

// Walks the tree depth first, starting with the node's children; the node itself is not gathered.
// `parent` counts only when `chained` is true. A Node3D at x = 3 under one at x = 2 lands at 5,
// but with a plain Node between them it lands at 3.
void Renderer3D::collect(Node& node, const Transform3D& parent, bool chained) {
    for (const auto& child : node.children()) {
        Node* c = child.get();
        auto* n3 = dynamic_cast<Node3D*>(c);
        if (!n3) {
            // A node that is not 3D starts its children's chain afresh.
            collect(*c, Transform3D{}, false);
            continue;
        }
        // Skips the whole subtree, so the children of a hidden node vanish with it.
        if (!n3->is_visible()) continue;
        Transform3D global = chained ? parent * n3->transform() : n3->transform();
        // Multi-mesh instances come through here too, and collect_mesh() tells them apart. An
        // instance without a mesh adds nothing, but its children are still visited.
        if (auto* mi = dynamic_cast<MeshInstance3D*>(n3); mi && mi->mesh()) {
            collect_mesh(*mi, global);
        } else if (auto* dl = dynamic_cast<DirectionalLight3D*>(n3)) {
            // Lights past the limit are left out in tree order. The limit also keeps the
            // fixed-size uniform arrays in render() from overflowing.
            if (_dir_lights.size() < MAX_DIRECTIONAL_LIGHTS) {
                // A light shines along its node's local -Z; normalising removes any scale in the
                // placement.
                _dir_lights.push_back({global.basis.xform({0, 0, -1}).normalized(), linear(dl->color(), dl->energy())});
                // The shadow's light goes first: the shader shadows light 0.
                if (dl->shadow_enabled() && !_shadow_light) {
                    _shadow_light = dl;
                    // With lights A, B and a shadow caster S just added, the list becomes S, B, A.
                    // Later lights are appended and _shadow_light is then set, so S stays in
                    // front.
                    std::swap(_dir_lights.front(), _dir_lights.back());
                }
            }
        } else if (auto* ol = dynamic_cast<OmniLight3D*>(n3)) {
            // The range goes in as set, unaffected by the node's scale.
            if (_omni_lights.size() < MAX_OMNI_LIGHTS)
                _omni_lights.push_back({global.origin, linear(ol->color(), ol->energy()), ol->range()});
        } else if (auto* label = dynamic_cast<Label3D*>(n3)) {
            _labels.push_back(label);
        }
        collect(*c, global, true);
    }
}

void Renderer3D::collect_mesh(MeshInstance3D& mi, const Transform3D& global) {
    if (auto* many = dynamic_cast<MultiMeshInstance3D*>(&mi)) {
        const MultiMesh* multimesh = many->multimesh().get();
        if (!multimesh || multimesh->instance_count() == 0) return;
        // The camera looks along -Z, so a centre at view z = -7 has depth 7. All copies share this
        // one depth and are not sorted among themselves.
        const float depth = -_view.xform(global.xform(multimesh->aabb().center())).z;
        _items.push_back({&mi, mi.mesh().get(), global, depth, multimesh});
        return;
    }
    Transform3D placed = global;
    // A skinned mesh is placed by its skeleton, because the bone matrices yield positions in the
    // skeleton's space. The instance's own placement is not used then.
    if (Skeleton3D* s = mi.skeleton(); s && mi.skin()) placed = s->global_transform();
    float depth = -_view.xform(placed.xform(mi.mesh()->aabb().center())).z;
    _items.push_back({&mi, mi.mesh().get(), placed, depth});
}

// Sends one 3x4 matrix per joint to the current program. On false nothing was sent, and the caller
// draws the mesh unskinned.
bool Renderer3D::upload_bones(const Item& item) {
    Skeleton3D* skeleton = item.instance->skeleton();
    const auto& skin = item.instance->skin();
    if (!skeleton || !skin || skin->joints.size() > static_cast<std::size_t>(MAX_BONES)) return false;
    const std::vector<Transform3D>& poses = skeleton->final_global_poses();
    // Twelve floats per joint, 768 at the limit of 64. The vector keeps its capacity between
    // calls.
    _bones.resize(skin->joints.size() * 12);
    for (std::size_t j = 0; j < skin->joints.size(); ++j) {
        const Skin::Joint& joint = skin->joints[j];
        // Read right to left: inverse_bind takes a vertex from the bind pose into the bone's
        // space, and the pose carries it to where the bone is now. A joint whose bone index is out
        // of range gets the identity, which leaves its vertices in the bind pose.
        Transform3D m = joint.bone >= 0 && static_cast<std::size_t>(joint.bone) < poses.size()
                            ? poses[static_cast<std::size_t>(joint.bone)] * joint.inverse_bind
                            : Transform3D{};
        // Rows of the 3x4 matrix.
        float* row = &_bones[j * 12];
        const Vec3* cols[3] = {&m.basis.x, &m.basis.y, &m.basis.z};
        for (int r = 0; r < 3; ++r) {
            // Row r takes component r of each basis column, with the origin's component as the
            // fourth value. An origin of (5,6,7) ends up in elements 3, 7 and 11.
            for (int c = 0; c < 3; ++c) row[r * 4 + c] = r == 0 ? cols[c]->x : (r == 1 ? cols[c]->y : cols[c]->z);
            row[r * 4 + 3] = r == 0 ? m.origin.x : (r == 1 ? m.origin.y : m.origin.z);
        }
    }
    // The count is in vec4 rows, hence three per joint.
    glUniform4fv(_program->bones, static_cast<GLsizei>(skin->joints.size() * 3), _bones.data());
    return true;
}

void Renderer3D::draw_surface(const Item& item, int index, const Material& m) {
    const ShaderProgram3D& p = *_program;
    glUniform1i(p.color_srgb, m.vertex_color_is_srgb);
    Vec3 albedo = linear(m.albedo, 1.0f);
    // Only the colour is decoded to linear; alpha is coverage and goes through as it is.
    glUniform4f(p.albedo, albedo.x, albedo.y, albedo.z, m.albedo.a);
    glUniform1i(p.use_vertex_color, m.vertex_color_use_as_albedo);
    bool textured = m.albedo_texture != nullptr;
    glUniform1i(p.use_texture, textured);
    if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m.albedo_texture->gl_name());
    }
    glUniform2f(p.uv_scale, m.uv_scale.x, m.uv_scale.y);
    glUniform1i(p.unshaded, m.shading == Material::Shading::UNSHADED);
    glUniform1f(p.roughness, std::clamp(m.roughness, 0.0f, 1.0f));
    glUniform1f(p.metallic, std::clamp(m.metallic, 0.0f, 1.0f));
    glUniform1f(p.specular, std::clamp(m.specular, 0.0f, 1.0f));
    Vec3 emission = m.emission_enabled ? linear(m.emission, m.emission_energy) : Vec3{};
    glUniform3f(p.emission, emission.x, emission.y, emission.z);
    // Emission samples the albedo texture, the only one bound here, so it needs that texture to
    // exist.
    glUniform1i(p.emission_texture, m.emission_uses_texture && textured);
    if (m.cull == Material::Cull::DISABLED) {
        glDisable(GL_CULL_FACE);
    } else {
        // Enabled again each time, since the surface before may have turned culling off. Which
        // side counts as front was set in render().
        glEnable(GL_CULL_FACE);
        glCullFace(m.cull == Material::Cull::BACK ? GL_BACK : GL_FRONT);
    }
    draw_geometry(item, index);
}

bool Renderer3D::draw_geometry(const Item& item, int index) {
    const ShaderProgram3D& p = *_program;
    const Mesh::GpuSurface* g = item.mesh->gpu_surface(index);
    if (!g) return false;
    // The order matters: upload_bones() runs only for a surface with skinned vertices that is not
    // drawn as many copies, and its failure falls back to an unskinned draw.
    const bool skinned = !item.multimesh && g->skinned && upload_bones(item);
    glUniform1i(p.skinned, skinned);
    glBindVertexArray(g->vao);
    const unsigned placements = item.multimesh ? item.multimesh->gpu_buffer() : 0;
    glUniform1i(p.instanced, placements != 0);
    if (placements) {
        glBindBuffer(GL_ARRAY_BUFFER, placements);
        // Each placement is three vec4 rows, 48 bytes apart from the next, with the rows at byte
        // offsets 0, 16 and 32.
        for (unsigned row = 0; row < 3; ++row) {
            glEnableVertexAttribArray(INSTANCE_ATTRIBUTE + row);
            glVertexAttribPointer(INSTANCE_ATTRIBUTE + row, 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float),
                                  reinterpret_cast<const void*>(row * 4 * sizeof(float)));
            // Moves on once per copy instead of once per vertex.
            glVertexAttribDivisor(INSTANCE_ATTRIBUTE + row, 1);
        }
        // The vertex array has already recorded the buffer for these attributes, so unbinding it
        // here does not detach them.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        const GLsizei copies = item.multimesh->instance_count();
        if (g->indexed)
            glDrawElementsInstanced(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr, copies);
        else
            glDrawArraysInstanced(GL_TRIANGLES, 0, g->count, copies);
        // The mesh's own draws come without placements.
        for (unsigned row = 0; row < 3; ++row) glDisableVertexAttribArray(INSTANCE_ATTRIBUTE + row);
        ++_stats.instanced_draw_calls;
        _stats.instances += copies;
        // A box of 36 indices shown 100 times counts 36 / 3 * 100 = 1200 triangles.
        _stats.triangles += g->count / 3 * copies;
    } else {
        if (g->indexed)
            glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
        else
            glDrawArrays(GL_TRIANGLES, 0, g->count);
        _stats.triangles += g->count / 3;
    }
    ++_stats.draw_calls;
    return true;
}

// Draws those surfaces of an item that belong to the given pass. A mesh mixing opaque and
// transparent surfaces is visited in both passes, and each surface passes the filter in just one.
// The overlay pass ignores transparent_pass and draws every surface with the overlay material.
void Renderer3D::draw_item(const Item& item, bool transparent_pass, bool overlay_pass) {
    const ShaderProgram3D& p = *_program;
    float model[16];
    item.transform.to_matrix(model);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, model);
    set_normal_matrix(p.normal_matrix, item.transform.basis);
    const auto& override_material = item.instance->material_override();
    for (int s = 0; s < item.mesh->surface_count(); ++s) {
        // The instance's override wins over the surface's own material; the shared default fills
        // in when neither exists.
        const Material* m = override_material ? override_material.get() : item.mesh->surface(s).material.get();
        if (overlay_pass) m = item.instance->material_overlay().get();
        if (!m) m = &default_material();
        if (!overlay_pass && m->is_transparent() != transparent_pass) continue;
        draw_surface(item, s, *m);
    }
}

void Renderer3D::set_environment_uniforms(const Environment& env) {
    const ShaderProgram3D& p = *_program;
    Vec3 ambient = linear(env.ambient_color, env.ambient_energy);
    glUniform3f(p.ambient, ambient.x, ambient.y, ambient.z);
    Vec3 fog = linear(env.fog_color, 1.0f);
    glUniform3f(p.fog_color, fog.x, fog.y, fog.z);
    // A negative density is taken as no fog, and the white point below is kept above zero.
    glUniform1f(p.fog_density, std::max(env.fog_density, 0.0f));
    glUniform1f(p.exposure, env.tonemap_exposure);
    glUniform1f(p.white, std::max(env.tonemap_white, 0.01f));
}

bool Renderer3D::render(Node& world, Camera3D& camera, const Environment& env, const Frame& frame) {
    // Reset before the early return, so a render that fails here reports zeros rather than the
    // last frame's counts. The size check also keeps the aspect ratio below from dividing by zero.
    _stats = {};
    if (!GlContext::alive() || frame.width <= 0 || frame.height <= 0) return false;
    Transform3D camera_global = camera.global_transform();
    // Must be set before collect(), which measures depths with it.
    _view = camera_global.inverse();
    _camera_position = camera_global.origin;
    _items.clear();
    _dir_lights.clear();
    _omni_lights.clear();
    _labels.clear();
    _shadow_light = nullptr;
    collect(world, Transform3D{}, false);
    // Nearest first, so hidden surfaces fail the depth test before they are shaded.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    // Drawing label pictures may bind other framebuffers, so the caller's target is remembered and
    // bound again afterwards.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    // Label pictures are drawn now, before this view's own drawing state is set.
    for (Label3D* label : _labels) label->material();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    render_shadows(camera, static_cast<unsigned>(target));
    // Read after render_shadows(), because the program depends on whether shadows were drawn this
    // time.
    const int features = (_shadows_drawn ? FEATURE_SHADOWS : 0) | (env.fog_enabled ? FEATURE_FOG : 0) |
                         (env.tonemap == Environment::ToneMapper::FILMIC ? FEATURE_FILMIC : 0);
    const ShaderProgram3D& p =
        lit_program_3d(static_cast<int>(_dir_lights.size()), static_cast<int>(_omni_lights.size()), features);
    if (!p.id) return false;
    _program = &p;

    glViewport(0, 0, frame.width, frame.height);
    Color bg = env.background == Environment::Background::COLOR
                   ? env.background_color
                   : (frame.transparent ? Color{0, 0, 0, 0} : env.background_color);
    // glClear obeys both the scissor test and the depth mask, so leftovers of either could keep
    // old pixels or depths.
    glDisable(GL_SCISSOR_TEST);
    // Premultiplied like the rest of the output: a channel of 0.8 at alpha 0.5 clears to 0.4.
    glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (frame.glow) {
        // The glow source starts dark, whatever the backdrop's colour.
        const float none[4] = {0, 0, 0, 0};
        glClearBufferfv(GL_COLOR, 1, none);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, so overlays can redraw the same geometry right on top of itself.
    glDepthFunc(GL_LEQUAL);
    // Clockwise front faces, seen mirrored when rows are stored top first.
    glFrontFace(frame.flip_y ? GL_CCW : GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(p.id);

    float projection[16], view[16], view_projection[16];
    camera.projection_matrix(static_cast<float>(frame.width) / static_cast<float>(frame.height), frame.flip_y,
                             projection);
    _view.to_matrix(view);
    multiply(projection, view, view_projection);
    glUniformMatrix4fv(p.view_projection, 1, GL_FALSE, view_projection);
    glUniform3f(p.camera, _camera_position.x, _camera_position.y, _camera_position.z);
    set_environment_uniforms(env);
    set_shadow_uniforms();
    glUniform1i(p.texture, 0);
    // Without a glow source nothing reads the second output.
    glUniform2f(p.glow, frame.glow ? frame.glow_threshold : 1e9f, frame.glow ? frame.glow_bloom : 0.0f);
    // Arrays go up whole: only element 0 of a uniform array has a location to rely on.
    float dir_direction[MAX_DIRECTIONAL_LIGHTS * 3] = {}, dir_color[MAX_DIRECTIONAL_LIGHTS * 3] = {};
    // Slots past the last light stay zero from the initialisers above.
    for (std::size_t i = 0; i < _dir_lights.size(); ++i) {
        const DirLight& l = _dir_lights[i];
        put3(dir_direction + i * 3, l.direction);
        put3(dir_color + i * 3, l.color);
    }
    glUniform3fv(p.dir_direction, MAX_DIRECTIONAL_LIGHTS, dir_direction);
    glUniform3fv(p.dir_color, MAX_DIRECTIONAL_LIGHTS, dir_color);
    float omni_position[MAX_OMNI_LIGHTS * 3] = {}, omni_color[MAX_OMNI_LIGHTS * 3] = {},
                                          omni_range[MAX_OMNI_LIGHTS] = {};
    for (std::size_t i = 0; i < _omni_lights.size(); ++i) {
        const OmniLight& l = _omni_lights[i];
        put3(omni_position + i * 3, l.position);
        put3(omni_color + i * 3, l.color);
        omni_range[i] = l.range;
    }
    glUniform3fv(p.omni_position, MAX_OMNI_LIGHTS, omni_position);
    glUniform3fv(p.omni_color, MAX_OMNI_LIGHTS, omni_color);
    glUniform1fv(p.omni_range, MAX_OMNI_LIGHTS, omni_range);

    for (const Item& item : _items) draw_item(item, false, false);

    // Takes every item, as one may have transparent surfaces or an overlay; draw_item() does the
    // filtering. The pointers lead into _items, which must not grow until the passes are over.
    _transparent.clear();
    for (const Item& item : _items) _transparent.push_back(&item);
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Item* a, const Item* b) { return a->depth > b->depth; });
    glEnable(GL_BLEND);
    // For premultiplied colours: 0.4 at alpha 0.5 over 0.6 gives 0.4 + 0.6 * 0.5 = 0.7.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depths but write none, so they
    // cannot hide each other.
    glDepthMask(GL_FALSE);
    for (const Item* item : _transparent) draw_item(*item, true, false);
    // A second loop, so that overlays land on top of all transparent surfaces and not just their
    // own item's.
    for (const Item* item : _transparent)
        if (item->instance->material_overlay()) draw_item(*item, true, true);
    draw_labels();

    // Hands GL back with depth writes on, depth test and culling off, and counter-clockwise
    // fronts. Blending stays on with the premultiplied function.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return true;
}

}  // namespace engine
