#pragma once
// Renderer3D: the forward renderer behind View3D. Each render it walks the
// view's world once, gathering the visible meshes with their global
// placements and the lights, then draws into the bound framebuffer: every
// opaque surface, then the transparent ones back to front, then overlays.
// Shading is per pixel: ambient light, up to 4 directional and 8 point
// lights with a diffuse term and a highlight from roughness, specular and
// metallic, plus emission; colours are lit in linear space and written as
// sRGB with premultiplied alpha, as the canvas expects.
//
// The first directional light with shadows on casts them through one
// shadow map drawn before the world (ShadowMap); the environment's tone
// mapping and fog are applied per pixel. A MultiMeshInstance3D costs one
// instanced draw per surface however many copies it shows. Labels
// (Label3D) are drawn last, facing the camera.
//
// Its lists are kept between renders, so drawing allocates nothing once
// warm. The shader program is made once per process (the GL context lives
// as long, see GlContext) and shared by every view.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/transform3d.h"

namespace engine {

class Camera3D;
class DirectionalLight3D;
class Label3D;
class Mesh;
class MeshInstance3D;
class MultiMesh;
class Node;
class ShadowMap;
class Skeleton3D;
struct Environment;
struct ShaderProgram3D;
struct Material;
struct Skin;

class Renderer3D {
public:
    static constexpr int MAX_DIRECTIONAL_LIGHTS = 4;
    static constexpr int MAX_OMNI_LIGHTS = 8;
    static constexpr int MAX_BONES = 64;

    struct Stats {
        int draw_calls = 0;  // every draw of the world, instanced ones included
        int triangles = 0;
        int instanced_draw_calls = 0;
        int instances = 0;          // copies drawn by the instanced draws
        int shadow_draw_calls = 0;  // draws into the shadow map
    };
    struct Frame {
        int width = 0;
        int height = 0;
        bool flip_y = true;        // rows stored top row first (off-screen targets)
        bool transparent = false;  // clear to transparent with a CLEAR background
        // A glow source is bound as the second colour output (see GlowEffect).
        bool glow = false;
        float glow_threshold = 1.0f;
        float glow_bloom = 0.0f;
    };

    // Draws the world below `world` as `camera` sees it into the bound
    // framebuffer; false when GL is unusable.
    bool render(Node& world, Camera3D& camera, const Environment& environment, const Frame& frame);
    const Stats& last_stats() const { return _stats; }

    Renderer3D();
    ~Renderer3D();
    Renderer3D(const Renderer3D&) = delete;
    Renderer3D& operator=(const Renderer3D&) = delete;

private:
    struct Item {
        MeshInstance3D* instance;
        const Mesh* mesh;
        Transform3D transform;                 // world placement (the skeleton's for skinned meshes)
        float depth;                           // distance along the camera's view, for sorting
        const MultiMesh* multimesh = nullptr;  // drawn once per placement
    };
    struct DirLight {
        Vec3 direction;
        Vec3 color;
    };
    struct OmniLight {
        Vec3 position;
        Vec3 color;
        float range;
    };

    void collect(Node& node, const Transform3D& parent, bool chained);
    void collect_mesh(MeshInstance3D& instance, const Transform3D& global);
    void draw_item(const Item& item, bool transparent_pass, bool overlay_pass);
    void draw_surface(const Item& item, int surface, const Material& material);
    // Binds the surface's geometry (bones, placements) and draws it; false when it has none.
    bool draw_geometry(const Item& item, int surface);
    bool upload_bones(const Item& item);
    void set_environment_uniforms(const Environment& environment);
    // renderer_3d_shadow.cpp
    void render_shadows(Camera3D& camera, unsigned target_framebuffer);
    void set_shadow_uniforms();
    void draw_labels();

    std::vector<Item> _items;
    std::vector<const Item*> _transparent;
    std::vector<DirLight> _dir_lights;
    std::vector<OmniLight> _omni_lights;
    std::vector<float> _bones;
    std::vector<Label3D*> _labels;
    DirectionalLight3D* _shadow_light = nullptr;
    bool _shadows_drawn = false;
    std::unique_ptr<ShadowMap> _shadow;
    Transform3D _view;
    Vec3 _camera_position;
    Stats _stats;
    const ShaderProgram3D* _program = nullptr;
};

}  // namespace engine
