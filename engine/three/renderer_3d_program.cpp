// The renderer's shaders and the programs made from them.

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/gl_program.h"
#include "engine/three/renderer_3d.h"
#include "engine/three/renderer_3d_program.h"

namespace engine {

namespace {

// Places a vertex in three steps whose order matters: bones first, in the mesh's own space, then
// the instance's rows, then u_model. Each affine matrix travels as three vec4 rows, which saves
// the constant fourth, and rows() transposes them because mat4() takes columns. Joint 5 therefore
// reads u_bones[15] to u_bones[17], and 192 vectors hold 64 joints, so joint indices run from 0 to
// 63. The four weights have to add up to 1, since their sum becomes the w of the skinned position.
// The attribute locations must agree with the vertex buffers and INSTANCE_ATTRIBUTE.
const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
// An instanced draw's placement: the rows of a 3x4 matrix.
layout(location = 6) in vec4 a_instance_x;
layout(location = 7) in vec4 a_instance_y;
layout(location = 8) in vec4 a_instance_z;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
uniform mat4 u_light_view_projection;
uniform bool u_skinned;
uniform bool u_instanced;
uniform bool u_color_srgb;
uniform vec2 u_uv_scale;
uniform vec4 u_bones[192];
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_light;
// sRGB decoding by a cubic fit (within 0.5 %); exact curves cost pow per value.
vec3 srgb_to_linear(vec3 c) { return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878); }
mat4 rows(vec4 x, vec4 y, vec4 z) { return transpose(mat4(x, y, z, vec4(0.0, 0.0, 0.0, 1.0))); }
mat4 bone(float index) {
    int i = int(index) * 3;
    return rows(u_bones[i], u_bones[i + 1], u_bones[i + 2]);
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
    if (u_instanced) {
        mat4 m = rows(a_instance_x, a_instance_y, a_instance_z);
        p = m * p;
        n = mat3(m) * n;
    }
    vec4 world = u_model * p;
    v_world = world.xyz;
    v_normal = u_normal_matrix * n;
    v_color = u_color_srgb ? vec4(srgb_to_linear(a_color.rgb), a_color.a) : a_color;
    v_uv = a_uv * u_uv_scale;
    v_light = u_light_view_projection * world;
    gl_Position = u_view_projection * world;
}
)";

// The light counts, the shadow map, fog and tone mapping are compiled in
// (DIR_LIGHTS, OMNI_LIGHTS, SHADOWS, FOG, FILMIC): software GL runs loops of
// a fixed count far faster than loops bounded by a uniform, and a view
// without them pays nothing for them.
const char* FRAGMENT_SHADER = R"(
precision highp float;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_light;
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
#if SHADOWS
uniform highp sampler2DShadow u_shadow_map;
uniform float u_shadow_opacity;
uniform vec2 u_shadow_texel;
#endif
uniform vec3 u_fog_color;
uniform float u_fog_density;
uniform float u_exposure;
uniform float u_white;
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
#if SHADOWS
// How much of the first directional light reaches this point: four
// filtered taps of the shadow map, so shadow edges come out soft.
float sunlight() {
    vec3 c = v_light.xyz / v_light.w * 0.5 + 0.5;
    if (c.z >= 1.0 || c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0) return 1.0;
    c.z -= 0.0008;
    vec2 t = u_shadow_texel;
    float lit = texture(u_shadow_map, vec3(c.xy + vec2(-1.5, -0.5) * t, c.z)) +
                texture(u_shadow_map, vec3(c.xy + vec2(0.5, -1.5) * t, c.z)) +
                texture(u_shadow_map, vec3(c.xy + vec2(1.5, 0.5) * t, c.z)) +
                texture(u_shadow_map, vec3(c.xy + vec2(-0.5, 1.5) * t, c.z));
    return 1.0 - u_shadow_opacity * (1.0 - lit * 0.25);
}
#endif
#if FILMIC
// A filmic curve: a toe that deepens shadows and a shoulder that rolls bright light off.
vec3 filmic(vec3 x) { return (x * (0.15 * x + 0.05) + 0.004) / (x * (0.15 * x + 0.5) + 0.06) - 0.02 / 0.3; }
#endif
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
#if SHADOWS
        float sun = sunlight();
        for (int i = 0; i < DIR_LIGHTS; ++i)
            color += shade(n, v, -u_dir_direction[i], u_dir_color[i] * (i == 0 ? sun : 1.0), diffuse, f0, a);
#else
        for (int i = 0; i < DIR_LIGHTS; ++i)
            color += shade(n, v, -u_dir_direction[i], u_dir_color[i], diffuse, f0, a);
#endif
        for (int i = 0; i < OMNI_LIGHTS; ++i) {
            vec3 to_light = u_omni_position[i] - v_world;
            float dist = length(to_light);
            float fade = clamp(1.0 - pow(dist / max(u_omni_range[i], 1e-4), 4.0), 0.0, 1.0);
            float falloff = fade * fade / (1.0 + dist * dist);
            color += shade(n, v, to_light / max(dist, 1e-4), u_omni_color[i] * falloff, diffuse, f0, a);
        }
        color += u_emission * (u_emission_texture ? texel : vec3(1.0));
#if FILMIC
        color = filmic(color * u_exposure) / filmic(vec3(u_white));
#endif
    }
#if FOG
    // Fog after tone mapping, so the far world melts into a background of the fog's colour.
    float fog = 1.0 - exp(-u_fog_density * length(u_camera - v_world));
    color = mix(color, u_fog_color, fog);
#endif
    float alpha = clamp(albedo.a, 0.0, 1.0);
    o_color = vec4(linear_to_srgb(clamp(color, 0.0, 1.0)) * alpha, alpha);
    o_glow = vec4(clamp(max(color - u_glow.x, 0.0) + color * u_glow.y, 0.0, 1.0) * alpha, alpha);
}
)";

// Writes no colour: the rasterizer's own depth is all the shadow pass needs. It is linked with the
// same vertex shader as the lit programs, so skinned and instanced shapes cast the shadow of the
// pose they are drawn in.
const char* DEPTH_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Links the shared vertex shader with the given fragment source and looks up every uniform by name
// once, so drawing needs no string lookups. The GL context has to be current.
ShaderProgram3D make_program(const char* fragment, const char* tag) {
    ShaderProgram3D p;
    GLuint id = link_gl_program(VERTEX_SHADER, fragment, tag);
    // A failed link returns the defaults, id 0 and every location -1; render_shadows tests the id
    // before it draws.
    if (!id) return p;
    p.id = id;
    // GL answers -1 for a uniform the program lacks or the linker dropped, and glUniform calls
    // silently ignore location -1. That lets one struct serve every variant: without SHADOWS,
    // shadow_map is simply -1, and the depth program has no albedo.
    auto u = [id](const char* name) { return glGetUniformLocation(id, name); };
    p.model = u("u_model");
    p.normal_matrix = u("u_normal_matrix");
    p.view_projection = u("u_view_projection");
    p.skinned = u("u_skinned");
    p.instanced = u("u_instanced");
    p.color_srgb = u("u_color_srgb");
    // The bare name of an array gives the location of its element 0; an upload with a count fills
    // the rest from there. The light arrays below work the same way.
    p.bones = u("u_bones");
    p.albedo = u("u_albedo");
    p.use_vertex_color = u("u_use_vertex_color");
    p.use_texture = u("u_use_texture");
    p.texture = u("u_texture");
    p.uv_scale = u("u_uv_scale");
    p.unshaded = u("u_unshaded");
    p.roughness = u("u_roughness");
    p.metallic = u("u_metallic");
    // Squared and scaled by 0.16 to give the reflectance of a non-metal seen head on: 0.5 gives
    // 0.16 * 0.25 = 0.04.
    p.specular = u("u_specular");
    p.emission = u("u_emission");
    p.emission_texture = u("u_emission_texture");
    p.ambient = u("u_ambient");
    p.camera = u("u_camera");
    // For a colour value of 1.5, a threshold of 1 and a share of 0.1 put 0.5 + 0.15 = 0.65 into
    // the glow output.
    p.glow = u("u_glow");
    // Holds the way the light travels; the shader negates it to point at the light. With SHADOWS
    // compiled in, only entry 0 is dimmed by the shadow map, so the light that casts the shadows
    // has to be uploaded first.
    p.dir_direction = u("u_dir_direction");
    p.dir_color = u("u_dir_color");
    p.omni_position = u("u_omni_position");
    p.omni_color = u("u_omni_color");
    // The distance at which a point light has faded to nothing. With a range of 4, a point 2 away
    // gets fade 1 - 0.5^4 = 0.9375, then 0.9375^2 / (1 + 4), about 0.18 of the light's colour.
    p.omni_range = u("u_omni_range");
    p.light_view_projection = u("u_light_view_projection");
    p.shadow_map = u("u_shadow_map");
    // The share of the light a full shadow takes away: at 0.8, a point where the four taps add up
    // to 2 keeps 1 - 0.8 * 0.5 = 0.6 of it.
    p.shadow_opacity = u("u_shadow_opacity");
    p.shadow_texel = u("u_shadow_texel");
    p.fog_color = u("u_fog_color");
    // Fog grows with the distance from the camera as 1 - exp(-density * distance): density 0.1 at
    // 10 units hides about 63 % of the surface.
    p.fog_density = u("u_fog_density");
    p.exposure = u("u_exposure");
    // The exposed value that comes out as 1. It has to be above 0, because the curve is 0 at 0 and
    // the shader divides by the curve's value here.
    p.white = u("u_white");
    return p;
}

}  // namespace

// Finds a variant by direct indexing and builds it the first time it is asked for. The arguments
// are used as indices unchecked, so callers must keep each count between 0 and its maximum and
// features between 0 and 7. The maximums also have to fit the shader's arrays of 4 directional and
// 8 point lights, which its loops index up to the compiled count.
const ShaderProgram3D& lit_program_3d(int dir_lights, int omni_lights, int features) {
    // One more than each maximum, because a count of zero is a variant too.
    constexpr int D = Renderer3D::MAX_DIRECTIONAL_LIGHTS + 1, O = Renderer3D::MAX_OMNI_LIGHTS + 1;
    static ShaderProgram3D programs[D][O][PROGRAM_FEATURES];
    // Kept apart from the program's id so that a variant that failed to link is remembered with id
    // 0 instead of being compiled again on every request.
    static bool made[D][O][PROGRAM_FEATURES] = {};
    if (!made[dir_lights][omni_lights][features]) {
        // Each macro is defined even when its feature is off, because GLSL ES does not treat an
        // undefined name in #if as 0.
        auto flag = [features](int bit) { return std::string((features & bit) ? "1" : "0"); };
        // The #version line has to come first in a shader, so it is put here and FRAGMENT_SHADER
        // carries none. For 1 directional light, 2 point lights and features 5 (shadows | filmic),
        // the defines read DIR_LIGHTS 1, OMNI_LIGHTS 2, SHADOWS 1, FOG 0, FILMIC 1.
        const std::string fragment = "#version 300 es\n#define DIR_LIGHTS " + std::to_string(dir_lights) +
                                     "\n#define OMNI_LIGHTS " + std::to_string(omni_lights) + "\n#define SHADOWS " +
                                     flag(FEATURE_SHADOWS) + "\n#define FOG " + flag(FEATURE_FOG) +
                                     "\n#define FILMIC " + flag(FEATURE_FILMIC) + "\n" + FRAGMENT_SHADER;
        programs[dir_lights][omni_lights][features] = make_program(fragment.c_str(), "three");
        made[dir_lights][omni_lights][features] = true;
    }
    // The table is static and never moves, so a caller may keep a pointer to the entry.
    return programs[dir_lights][omni_lights][features];
}

// Linked during the first call, which therefore needs a current GL context. The static is
// initialized once, so a failed link also stays, as id 0.
const ShaderProgram3D& depth_program_3d() {
    static const ShaderProgram3D program = make_program(DEPTH_FRAGMENT_SHADER, "three depth");
    return program;
}

}  // namespace engine
