#pragma once
// The shader programs of Renderer3D (private to the renderer's files): one
// lit program per count of directional and point lights and set of features
// (shadows, fog, tone mapping), and the depth-only program of the shadow pass. Each is made
// on first use and kept for the process's life, like the GL context.

namespace engine {

struct ShaderProgram3D {
    unsigned id = 0;
    int model = -1, normal_matrix = -1, view_projection = -1, skinned = -1, instanced = -1, color_srgb = -1, bones = -1;
    int albedo = -1, use_vertex_color = -1, use_texture = -1, texture = -1, uv_scale = -1, unshaded = -1,
        roughness = -1, metallic = -1, specular = -1;
    int emission = -1, emission_texture = -1, ambient = -1, camera = -1, glow = -1;
    int dir_direction = -1, dir_color = -1, omni_position = -1, omni_color = -1, omni_range = -1;
    int light_view_projection = -1, shadow_map = -1, shadow_opacity = -1, shadow_texel = -1;
    int fog_color = -1, fog_density = -1, exposure = -1, white = -1;
};

// The vertex attributes of a placement of an instanced draw: three rows of
// a 3x4 matrix, at these locations.
inline constexpr unsigned INSTANCE_ATTRIBUTE = 6;

// What a lit program adds to plain shading, combined with |.
inline constexpr int FEATURE_SHADOWS = 1;
inline constexpr int FEATURE_FOG = 2;
inline constexpr int FEATURE_FILMIC = 4;
inline constexpr int PROGRAM_FEATURES = 8;

const ShaderProgram3D& lit_program_3d(int dir_lights, int omni_lights, int features);
const ShaderProgram3D& depth_program_3d();

}  // namespace engine
