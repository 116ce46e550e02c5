/*
 * Takes over the shared mesh, and the skeleton and skin as one pair, by moving the handles in;
 * nothing is checked or uploaded at this point.
 */
#include "engine/three/mesh_instance_3d.h"

#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/skeleton_3d.h"
#include "engine/three/skin.h"

namespace engine {

MeshInstance3D::MeshInstance3D(std::shared_ptr<Mesh> mesh, std::string name)
    : Node3D(std::move(name)), _mesh(std::move(mesh)) {}

MeshInstance3D::~MeshInstance3D() = default;

void MeshInstance3D::set_skin(Weak<Skeleton3D> skeleton, std::shared_ptr<Skin> skin) {
    _skeleton = std::move(skeleton);
    _skin = std::move(skin);
}

}  // namespace engine
