#pragma once
// MultiMesh: one mesh drawn many times in one draw call per surface, each
// copy at its own placement (a forest's trees of one kind, say). It is a
// resource like Mesh: shared by the MultiMeshInstance3D nodes that show it;
// the placements go to the GPU on the first draw after they change.
//
// Placements are in the space of the node that shows it. Each should keep
// its scale uniform: normals are turned by the placement as it is.

#include <memory>
#include <vector>

#include "engine/three/aabb.h"
#include "engine/three/transform3d.h"

namespace engine {

class Mesh;

class MultiMesh {
public:
    explicit MultiMesh(std::shared_ptr<Mesh> mesh = nullptr) : _mesh(std::move(mesh)) {}
    ~MultiMesh();
    MultiMesh(const MultiMesh&) = delete;
    MultiMesh& operator=(const MultiMesh&) = delete;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    int instance_count() const { return static_cast<int>(_placements.size()); }
    const std::vector<Transform3D>& placements() const { return _placements; }
    void set_placements(std::vector<Transform3D> placements);
    void add_placement(const Transform3D& placement);
    // Moves one copy (an index below instance_count), without allocating.
    void set_placement(int index, const Transform3D& placement);
    // The box around every copy of the mesh, in the showing node's space.
    Aabb aabb() const;

    // The GPU buffer of the placements (rows of 3x4 matrices), uploaded when
    // they changed; 0 without GL or without placements.
    unsigned gpu_buffer() const;

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Transform3D> _placements;
    mutable std::vector<float> _rows;
    mutable unsigned _buffer = 0;
    mutable bool _dirty = true;
};

}  // namespace engine
