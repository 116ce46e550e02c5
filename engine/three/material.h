#pragma once
// Material: how a mesh surface is shaded by the forward renderer. The
// albedo is a colour, optionally multiplied by a texture and/or taken from
// the vertex colours; lit surfaces get diffuse light plus a highlight
// shaped by roughness, specular and metallic; emission adds light of its
// own. Unshaded surfaces show their albedo as is; transparent ones blend
// over what is behind them and are drawn after everything opaque.
//
// Materials are shared (std::shared_ptr) by every surface that uses them;
// change one and all its surfaces change. Copy one (`duplicate`) to vary it.

#include <memory>

#include "engine/core/math.h"

namespace engine {

class Texture;

struct Material {
    enum class Shading { SHADED, UNSHADED };
    enum class Transparency { OPAQUE, ALPHA };
    enum class Cull { BACK, FRONT, DISABLED };

    Color albedo{1, 1, 1, 1};
    std::shared_ptr<Texture> albedo_texture;  // sampled as sRGB
    bool vertex_color_use_as_albedo = false;
    // Vertex colours given in sRGB (as colour pickers and hex codes are);
    // false when they are already linear.
    bool vertex_color_is_srgb = false;
    float roughness = 1.0f;
    float metallic = 0.0f;
    float specular = 0.5f;
    bool emission_enabled = false;
    Color emission{0, 0, 0, 1};  // sRGB
    float emission_energy = 1.0f;
    // The emission is multiplied by the albedo texture (glowing patterns).
    bool emission_uses_texture = false;
    Shading shading = Shading::SHADED;
    Transparency transparency = Transparency::OPAQUE;
    Cull cull = Cull::BACK;
    // Texture coordinates are multiplied by this (a texture repeated across a surface).
    Vec2 uv_scale{1, 1};

    std::shared_ptr<Material> duplicate() const { return std::make_shared<Material>(*this); }
    bool is_transparent() const { return transparency == Transparency::ALPHA || albedo.a < 1.0f; }
};

}  // namespace engine
