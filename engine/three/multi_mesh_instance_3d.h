#pragma once
// MultiMeshInstance3D: a node that shows every copy of a MultiMesh at its
// placements (relative to this node). It is a MeshInstance3D whose mesh is
// the multimesh's, so material overrides, overlays and shadows work alike;
// skins do not apply to it.

#include <memory>
#include <string>

#include "engine/three/mesh_instance_3d.h"
#include "engine/three/multi_mesh.h"

namespace engine {

class MultiMeshInstance3D : public MeshInstance3D {
public:
    explicit MultiMeshInstance3D(std::shared_ptr<MultiMesh> multimesh = nullptr,
                                 std::string name = "MultiMeshInstance3D")
        : MeshInstance3D(multimesh ? multimesh->mesh() : nullptr, std::move(name)), _multimesh(std::move(multimesh)) {}

    const std::shared_ptr<MultiMesh>& multimesh() const { return _multimesh; }
    void set_multimesh(std::shared_ptr<MultiMesh> multimesh) {
        _multimesh = std::move(multimesh);
        set_mesh(_multimesh ? _multimesh->mesh() : nullptr);
    }

private:
    std::shared_ptr<MultiMesh> _multimesh;
};

}  // namespace engine
