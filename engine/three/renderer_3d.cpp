#include "engine/three/renderer_3d.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"
#include "engine/render/gl_program.h"
#include "engine/render/texture.h"
#include "engine/three/camera_3d.h"
#include "engine/three/directional_light_3d.h"
#include "engine/three/environment.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/omni_light_3d.h"
#include "engine/three/skeleton_3d.h"
#include "engine/three/skin.h"

namespace engine {

// The uniforms of one program of the renderer's shader.
struct ShaderProgram3D {
    GLuint id = 0;
    GLint model, normal_matrix, view_projection, skinned, color_srgb, bones;
    GLint albedo, use_vertex_color, use_texture, texture, unshaded, roughness, metallic, specular;
    GLint emission, emission_texture, ambient, camera, glow;
    GLint dir_direction, dir_color, omni_position, omni_color, omni_range;
};

namespace {

const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform bool u_skinned;
uniform bool u_color_srgb;
uniform vec4 u_bones[192];
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
// sRGB decoding by a cubic fit (within 0.5 %); exact curves cost pow per value.
vec3 srgb_to_linear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
mat4 bone(float index) {
    int i = int(index) * 3;
    return transpose(mat4(u_bones[i], u_bones[i + 1], u_bones[i + 2], vec4(0.0, 0.0, 0.0, 1.0)));
}
void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 n = a_normal;
    if (u_skinned) {
        mat4 m = bone(a_joints.x) * a_weights.x + bone(a_joints.y) * a_weights.y +
                 bone(a_joints.z) * a_weights.z + bone(a_joints.w) * a_weights.w;
        p = m * p;
        n = mat3(m) * n;
    }
    vec4 world = u_model * p;
    v_world = world.xyz;
    v_normal = u_normal_matrix * n;
    v_color = u_color_srgb ? vec4(srgb_to_linear(a_color.rgb), a_color.a) : a_color;
    v_uv = a_uv;
    gl_Position = u_view_projection * world;
}
)";

// The light counts are compiled in (DIR_LIGHTS, OMNI_LIGHTS): software GL
// runs loops of a fixed count far faster than loops bounded by a uniform.
const char* FRAGMENT_SHADER = R"(
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
uniform vec4 u_albedo;
uniform bool u_use_vertex_color;
uniform bool u_use_texture;
uniform sampler2D u_texture;
uniform bool u_unshaded;
uniform float u_roughness;
uniform float u_metallic;
uniform float u_specular;
uniform vec3 u_emission;
uniform bool u_emission_texture;
uniform vec3 u_ambient;
uniform vec3 u_camera;
uniform vec3 u_dir_direction[4];
uniform vec3 u_dir_color[4];
uniform vec3 u_omni_position[8];
uniform vec3 u_omni_color[8];
uniform float u_omni_range[8];
// Light above u_glow.x, plus the u_glow.y share of all light, for the glow step.
uniform vec2 u_glow;
layout(location = 0) out vec4 o_color;
layout(location = 1) out vec4 o_glow;
const float PI = 3.14159265;
// sRGB decoding by a cubic fit (within 0.5 %); exact curves cost pow per value.
vec3 srgb_to_linear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
// sRGB encoding by a fit of square roots (within half a step of 8 bits):
// pow's logarithm and exponent cost far more per pixel on software GL.
vec3 linear_to_srgb(vec3 c) {
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return clamp(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c, 0.0, 1.0);
}
vec3 shade(vec3 n, vec3 v, vec3 l, vec3 radiance, vec3 diffuse, vec3 f0, float a) {
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + v);
    float ndh = max(dot(n, h), 0.0);
    float ndv = max(dot(n, v), 1e-4);
    float ldh = max(dot(l, h), 0.0);
    float a2 = a * a;
    float q = ndh * ndh * (a2 - 1.0) + 1.0;
    float d = a2 / (PI * q * q);
    float k = a * 0.5;
    float g = 1.0 / ((ndl * (1.0 - k) + k) * (ndv * (1.0 - k) + k));
    float m = 1.0 - ldh, m2 = m * m;
    vec3 f = f0 + (1.0 - f0) * (m2 * m2 * m);
    vec3 specular = f * (d * g * 0.25);
    return (diffuse + specular) * radiance * ndl;
}
void main() {
    vec4 albedo = u_albedo;
    if (u_use_vertex_color) albedo *= v_color;
    vec3 texel = vec3(1.0);
    if (u_use_texture) {
        vec4 t = texture(u_texture, v_uv);
        // Textures hold premultiplied colour.
        t.rgb = srgb_to_linear(t.a > 0.0 ? t.rgb / t.a : t.rgb);
        texel = t.rgb;
        albedo *= t;
    }
    vec3 color = albedo.rgb;
    if (!u_unshaded) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        vec3 v = normalize(u_camera - v_world);
        vec3 diffuse = albedo.rgb * (1.0 - u_metallic);
        vec3 f0 = mix(vec3(0.16 * u_specular * u_specular), albedo.rgb, u_metallic);
        float a = max(u_roughness * u_roughness, 0.002);
        color = u_ambient * diffuse;
        for (int i = 0; i < DIR_LIGHTS; ++i)
            color += shade(n, v, -u_dir_direction[i], u_dir_color[i], diffuse, f0, a);
        for (int i = 0; i < OMNI_LIGHTS; ++i) {
            vec3 to_light = u_omni_position[i] - v_world;
            float dist = length(to_light);
            float fade = clamp(1.0 - pow(dist / max(u_omni_range[i], 1e-4), 4.0), 0.0, 1.0);
            float falloff = fade * fade / (1.0 + dist * dist);
            color += shade(n, v, to_light / max(dist, 1e-4), u_omni_color[i] * falloff, diffuse, f0, a);
        }
        color += u_emission * (u_emission_texture ? texel : vec3(1.0));
    }
    float alpha = clamp(albedo.a, 0.0, 1.0);
    o_color = vec4(linear_to_srgb(clamp(color, 0.0, 1.0)) * alpha, alpha);
    o_glow = vec4(clamp(max(color - u_glow.x, 0.0) + color * u_glow.y, 0.0, 1.0) * alpha, alpha);
}
)";

ShaderProgram3D make_program(int dir_lights, int omni_lights) {
    ShaderProgram3D p;
    std::string fragment = "#version 300 es\n#define DIR_LIGHTS " + std::to_string(dir_lights) +
                           "\n#define OMNI_LIGHTS " + std::to_string(omni_lights) + "\n" + FRAGMENT_SHADER;
    GLuint id = link_gl_program(VERTEX_SHADER, fragment.c_str(), "three");
    if (!id) return p;
    p.id = id;
    auto u = [id](const char* name) { return glGetUniformLocation(id, name); };
    p.model = u("u_model");
    p.normal_matrix = u("u_normal_matrix");
    p.view_projection = u("u_view_projection");
    p.skinned = u("u_skinned");
    p.color_srgb = u("u_color_srgb");
    p.bones = u("u_bones");
    p.albedo = u("u_albedo");
    p.use_vertex_color = u("u_use_vertex_color");
    p.use_texture = u("u_use_texture");
    p.texture = u("u_texture");
    p.unshaded = u("u_unshaded");
    p.roughness = u("u_roughness");
    p.metallic = u("u_metallic");
    p.specular = u("u_specular");
    p.emission = u("u_emission");
    p.emission_texture = u("u_emission_texture");
    p.ambient = u("u_ambient");
    p.camera = u("u_camera");
    p.glow = u("u_glow");
    p.dir_direction = u("u_dir_direction");
    p.dir_color = u("u_dir_color");
    p.omni_position = u("u_omni_position");
    p.omni_color = u("u_omni_color");
    p.omni_range = u("u_omni_range");
    return p;
}

// One program per count of lights, each made on first use and kept for the
// process's life, like the GL context.
const ShaderProgram3D& program(int dir_lights, int omni_lights) {
    static ShaderProgram3D programs[Renderer3D::MAX_DIRECTIONAL_LIGHTS + 1][Renderer3D::MAX_OMNI_LIGHTS + 1];
    static bool made[Renderer3D::MAX_DIRECTIONAL_LIGHTS + 1][Renderer3D::MAX_OMNI_LIGHTS + 1] = {};
    if (!made[dir_lights][omni_lights]) {
        programs[dir_lights][omni_lights] = make_program(dir_lights, omni_lights);
        made[dir_lights][omni_lights] = true;
    }
    return programs[dir_lights][omni_lights];
}

const Material& default_material() {
    static const Material m;
    return m;
}

float srgb_to_linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
Vec3 linear(Color c, float energy) {
    return Vec3{srgb_to_linear(c.r), srgb_to_linear(c.g), srgb_to_linear(c.b)} * energy;
}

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
    const float m[9] = {n.x.x, n.x.y, n.x.z, n.y.x, n.y.y, n.y.z, n.z.x, n.z.y, n.z.z};
    glUniformMatrix3fv(location, 1, GL_FALSE, m);
}

}  // namespace

void Renderer3D::collect(Node& node, const Transform3D& parent, bool chained) {
    for (const auto& child : node.children()) {
        Node* c = child.get();
        auto* n3 = dynamic_cast<Node3D*>(c);
        if (!n3) {
            // A node that is not 3D starts its children's chain afresh.
            collect(*c, Transform3D{}, false);
            continue;
        }
        if (!n3->is_visible()) continue;
        Transform3D global = chained ? parent * n3->transform() : n3->transform();
        if (auto* mi = dynamic_cast<MeshInstance3D*>(n3); mi && mi->mesh()) {
            Transform3D placed = global;
            if (Skeleton3D* s = mi->skeleton(); s && mi->skin()) placed = s->global_transform();
            float depth = -_view.xform(placed.xform(mi->mesh()->aabb().center())).z;
            _items.push_back({mi, mi->mesh().get(), placed, depth});
        } else if (auto* dl = dynamic_cast<DirectionalLight3D*>(n3)) {
            if (_dir_lights.size() < MAX_DIRECTIONAL_LIGHTS)
                _dir_lights.push_back({global.basis.xform({0, 0, -1}).normalized(), linear(dl->color(), dl->energy())});
        } else if (auto* ol = dynamic_cast<OmniLight3D*>(n3)) {
            if (_omni_lights.size() < MAX_OMNI_LIGHTS)
                _omni_lights.push_back({global.origin, linear(ol->color(), ol->energy()), ol->range()});
        }
        collect(*c, global, true);
    }
}

bool Renderer3D::upload_bones(const Item& item) {
    Skeleton3D* skeleton = item.instance->skeleton();
    const auto& skin = item.instance->skin();
    if (!skeleton || !skin || skin->joints.size() > static_cast<std::size_t>(MAX_BONES)) return false;
    const std::vector<Transform3D>& poses = skeleton->final_global_poses();
    _bones.resize(skin->joints.size() * 12);
    for (std::size_t j = 0; j < skin->joints.size(); ++j) {
        const Skin::Joint& joint = skin->joints[j];
        Transform3D m = joint.bone >= 0 && static_cast<std::size_t>(joint.bone) < poses.size()
                            ? poses[static_cast<std::size_t>(joint.bone)] * joint.inverse_bind
                            : Transform3D{};
        // Rows of the 3x4 matrix.
        float* row = &_bones[j * 12];
        const Vec3* cols[3] = {&m.basis.x, &m.basis.y, &m.basis.z};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) row[r * 4 + c] = r == 0 ? cols[c]->x : (r == 1 ? cols[c]->y : cols[c]->z);
            row[r * 4 + 3] = r == 0 ? m.origin.x : (r == 1 ? m.origin.y : m.origin.z);
        }
    }
    glUniform4fv(_program->bones, static_cast<GLsizei>(skin->joints.size() * 3), _bones.data());
    return true;
}

void Renderer3D::draw_surface(const Item& item, int index, const Material& m) {
    const ShaderProgram3D& p = *_program;
    const Mesh::GpuSurface* g = item.mesh->gpu_surface(index);
    if (!g) return;
    bool skinned = g->skinned && upload_bones(item);
    glUniform1i(p.skinned, skinned);
    glUniform1i(p.color_srgb, m.vertex_color_is_srgb);
    Vec3 albedo = linear(m.albedo, 1.0f);
    glUniform4f(p.albedo, albedo.x, albedo.y, albedo.z, m.albedo.a);
    glUniform1i(p.use_vertex_color, m.vertex_color_use_as_albedo);
    bool textured = m.albedo_texture != nullptr;
    glUniform1i(p.use_texture, textured);
    if (textured) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, m.albedo_texture->gl_name());
    }
    glUniform1i(p.unshaded, m.shading == Material::Shading::UNSHADED);
    glUniform1f(p.roughness, std::clamp(m.roughness, 0.0f, 1.0f));
    glUniform1f(p.metallic, std::clamp(m.metallic, 0.0f, 1.0f));
    glUniform1f(p.specular, std::clamp(m.specular, 0.0f, 1.0f));
    Vec3 emission = m.emission_enabled ? linear(m.emission, m.emission_energy) : Vec3{};
    glUniform3f(p.emission, emission.x, emission.y, emission.z);
    glUniform1i(p.emission_texture, m.emission_uses_texture && textured);
    if (m.cull == Material::Cull::DISABLED) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(m.cull == Material::Cull::BACK ? GL_BACK : GL_FRONT);
    }
    glBindVertexArray(g->vao);
    if (g->indexed)
        glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, g->count);
    ++_stats.draw_calls;
    _stats.triangles += g->count / 3;
}

void Renderer3D::draw_item(const Item& item, bool transparent_pass, bool overlay_pass) {
    const ShaderProgram3D& p = *_program;
    float model[16];
    item.transform.to_matrix(model);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, model);
    set_normal_matrix(p.normal_matrix, item.transform.basis);
    const auto& override_material = item.instance->material_override();
    for (int s = 0; s < item.mesh->surface_count(); ++s) {
        const Material* m = override_material ? override_material.get() : item.mesh->surface(s).material.get();
        if (overlay_pass) m = item.instance->material_overlay().get();
        if (!m) m = &default_material();
        if (!overlay_pass && m->is_transparent() != transparent_pass) continue;
        draw_surface(item, s, *m);
    }
}

bool Renderer3D::render(Node& world, Camera3D& camera, const Environment& env, const Frame& frame) {
    _stats = {};
    if (!GlContext::alive() || frame.width <= 0 || frame.height <= 0) return false;
    Transform3D camera_global = camera.global_transform();
    _view = camera_global.inverse();
    _camera_position = camera_global.origin;
    _items.clear();
    _dir_lights.clear();
    _omni_lights.clear();
    collect(world, Transform3D{}, false);
    const ShaderProgram3D& p = program(static_cast<int>(_dir_lights.size()), static_cast<int>(_omni_lights.size()));
    if (!p.id) return false;
    _program = &p;
    // Nearest first, so hidden surfaces fail the depth test before they are shaded.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });

    glViewport(0, 0, frame.width, frame.height);
    Color bg = env.background == Environment::Background::COLOR
                   ? env.background_color
                   : (frame.transparent ? Color{0, 0, 0, 0} : env.background_color);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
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
    Vec3 ambient = linear(env.ambient_color, env.ambient_energy);
    glUniform3f(p.ambient, ambient.x, ambient.y, ambient.z);
    glUniform1i(p.texture, 0);
    // Without a glow source nothing reads the second output.
    glUniform2f(p.glow, frame.glow ? frame.glow_threshold : 1e9f, frame.glow ? frame.glow_bloom : 0.0f);
    // Arrays go up whole: only element 0 of a uniform array has a location to rely on.
    float dir_direction[MAX_DIRECTIONAL_LIGHTS * 3] = {}, dir_color[MAX_DIRECTIONAL_LIGHTS * 3] = {};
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

    _transparent.clear();
    for (const Item& item : _items) _transparent.push_back(&item);
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Item* a, const Item* b) { return a->depth > b->depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item* item : _transparent) draw_item(*item, true, false);
    for (const Item* item : _transparent)
        if (item->instance->material_overlay()) draw_item(*item, true, true);

    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    return true;
}

}  // namespace engine
