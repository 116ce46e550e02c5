#pragma once
// DirectionalLight3D: light from far away (the sun, a studio key light),
// shining along the node's -Z axis; only its rotation matters. A turn of
// (-38, -40, 0) degrees, say, lights a figure from above, front and right.

#include <string>

#include "engine/three/light_3d.h"

namespace engine {

class DirectionalLight3D : public Light3D {
public:
    explicit DirectionalLight3D(std::string name = "DirectionalLight3D") : Light3D(std::move(name)) {}

    // The direction the light travels, in world space.
    Vec3 direction() const { return global_transform().basis.xform({0, 0, -1}).normalized(); }
};

}  // namespace engine
