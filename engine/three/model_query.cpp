/*
 * Walks the tree below a root once, collecting mesh nodes with their accumulated transforms;
 * bounds and vertices are both built on that list. own_materials stands apart: it swaps one
 * instance's mesh for a private copy.
 */
#include "engine/three/model_query.h"

#include <memory>

#include "engine/three/material.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "engine/three/node_3d.h"

namespace engine {

namespace {

// The root's own transform is left out since the walk starts from identity: with the root at x =
// 5, a child at x = 1 and a mesh at y = 2 under it, the mesh is placed at (1, 2, 0).
void gather(Node& node, const Transform3D& parent, std::vector<ModelQuery::Placed>& out) {
    for (const auto& child : node.children()) {
        auto* n3 = dynamic_cast<Node3D*>(child.get());
        // A node that is not 3D (an animation player) places nothing of its own.
        const Transform3D here = n3 ? parent * n3->transform() : parent;
        if (auto* mi = dynamic_cast<MeshInstance3D*>(child.get()); mi && mi->mesh()) out.push_back({mi, here});
        gather(*child, here, out);
    }
}

}  // namespace

std::vector<ModelQuery::Placed> ModelQuery::meshes(Node& root) {
    std::vector<Placed> out;
    gather(root, Transform3D{}, out);
    return out;
}

Aabb ModelQuery::bounds(Node& root) {
    Aabb box;
    for (const Placed& p : meshes(root)) {
        const Aabb& own = p.mesh->mesh()->aabb();
        if (own.valid) box.merge(own.transformed(p.transform));
    }
    return box;
}

std::vector<Vec3> ModelQuery::vertices(Node& root) {
    std::vector<Vec3> out;
    for (const Placed& p : meshes(root)) {
        const Mesh& mesh = *p.mesh->mesh();
        for (int s = 0; s < mesh.surface_count(); ++s)
            for (Vec3 v : mesh.surface(s).positions) out.push_back(p.transform.xform(v));
    }
    return out;
}

// Two surfaces that shared a material end up with separate copies, while their textures remain
// shared. The new mesh has no GPU copy until it is first drawn.
void ModelQuery::own_materials(MeshInstance3D& instance, const std::function<void(Material&)>& dress) {
    if (!instance.mesh()) return;
    const Mesh& shared = *instance.mesh();
    auto own = std::make_shared<Mesh>();
    for (int s = 0; s < shared.surface_count(); ++s) {
        MeshSurface surface = shared.surface(s);
        if (surface.material) {
            surface.material = surface.material->duplicate();
            if (dress) dress(*surface.material);
        }
        own->add_surface(std::move(surface));
    }
    // Must come last: `shared` refers to the old mesh, which this may destroy if the instance held
    // its last reference.
    instance.set_mesh(std::move(own));
}

}  // namespace engine
