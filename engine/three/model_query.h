#pragma once
// ModelQuery reads what a placed model is made of: its mesh nodes with
// their placements in the model's own space, the box round them, and every
// vertex moved into that space, so fitting code can measure an imported
// model whatever hierarchy of offset and turned nodes its file uses. It
// also gives a mesh node surfaces of its own, so one instance's materials
// can change without touching other instances of the same model.
//
// "Model space" is the space of the root passed in: the root's own
// placement is not applied, every descendant's chain up to it is. Hidden
// subtrees count as well (a model is measured, not drawn). Skinned meshes
// are measured in their rest layout under their own node.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/aabb.h"
#include "engine/three/transform3d.h"

namespace engine {

class MeshInstance3D;
class Node;
struct Material;

class ModelQuery {
public:
    ModelQuery() = delete;

    struct Placed {
        MeshInstance3D* mesh;
        Transform3D transform;  // node space to model space
    };

    // Every mesh node below `root` (depth first, children in order) with a mesh.
    static std::vector<Placed> meshes(Node& root);
    // The box round every mesh, each mesh's box placed by its node; invalid without meshes.
    static Aabb bounds(Node& root);
    // Every vertex of every surface, in model space.
    static std::vector<Vec3> vertices(Node& root);
    // Gives the mesh node a copy of its mesh whose every surface has its own
    // copy of its material, then calls `dress` on each copy (surfaces
    // without a material are left without).
    static void own_materials(MeshInstance3D& mesh, const std::function<void(Material&)>& dress);
};

}  // namespace engine
