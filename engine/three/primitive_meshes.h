#pragma once
// PrimitiveMeshes: the plain shapes every 3D scene needs (boxes, spheres,
// capsules, cylinders and subdivided planes), centred on the origin, with
// smooth normals (flat on box faces and caps), texture coordinates and the
// engine's clockwise front faces. Each call makes a new one-surface mesh
// with the given material (none: the renderer's default white).

#include <memory>

#include "engine/core/math.h"
#include "engine/three/material.h"
#include "engine/three/mesh.h"

namespace engine {

class PrimitiveMeshes {
public:
    PrimitiveMeshes() = delete;

    static std::shared_ptr<Mesh> box(Vec3 size, std::shared_ptr<Material> material = nullptr);
    static std::shared_ptr<Mesh> sphere(float radius, int radial_segments = 32, int rings = 16,
                                        std::shared_ptr<Material> material = nullptr);
    // Standing along Y; `height` is the whole height, caps included (at least 2 radii).
    static std::shared_ptr<Mesh> capsule(float radius, float height, int radial_segments = 32, int rings = 8,
                                         std::shared_ptr<Material> material = nullptr);
    // Standing along Y, with flat caps; a radius of 0 makes a cone.
    static std::shared_ptr<Mesh> cylinder(float top_radius, float bottom_radius, float height, int radial_segments = 32,
                                          std::shared_ptr<Material> material = nullptr);
    // Lying in the XZ plane, facing +Y, cut into (subdivide + 1) cells each way.
    static std::shared_ptr<Mesh> plane(Vec2 size, int subdivide_width = 0, int subdivide_depth = 0,
                                       std::shared_ptr<Material> material = nullptr);
};

}  // namespace engine
