#pragma once
// DirectionalLight3D: light from far away (the sun, a studio key light),
// shining along the node's -Z axis; only its rotation matters. A turn of
// (-38, -40, 0) degrees, say, lights a figure from above, front and right.
//
// Shadows: the first light of a view with shadows on casts them, from one
// shadow map that covers `shadow_max_distance` around where the camera
// looks; `shadow_opacity` is how much of this light a shadow takes away
// (1 takes it all). Meshes opt out with `MeshInstance3D::set_cast_shadows`.

#include <string>

#include "engine/three/light_3d.h"

namespace engine {

class DirectionalLight3D : public Light3D {
public:
    explicit DirectionalLight3D(std::string name = "DirectionalLight3D") : Light3D(std::move(name)) {}

    // The direction the light travels, in world space.
    Vec3 direction() const { return global_transform().basis.xform({0, 0, -1}).normalized(); }

    bool shadow_enabled() const { return _shadow; }
    void set_shadow_enabled(bool enabled) { _shadow = enabled; }
    float shadow_opacity() const { return _shadow_opacity; }
    void set_shadow_opacity(float opacity) { _shadow_opacity = opacity; }
    float shadow_max_distance() const { return _shadow_distance; }
    void set_shadow_max_distance(float distance) { _shadow_distance = distance; }

private:
    bool _shadow = false;
    float _shadow_opacity = 1.0f;
    float _shadow_distance = 24.0f;
};

}  // namespace engine
