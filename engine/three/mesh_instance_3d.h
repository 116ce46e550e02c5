#pragma once
// MeshInstance3D: a node that shows a mesh at its placement. The mesh is
// shared; `material_override` replaces every surface's material for this
// instance only, and `material_overlay` draws every surface once more on
// top with another material (a hit flash, say).
//
// Skinned meshes: with a skeleton and a skin set, the vertices follow the
// skeleton's bones (their final pose, modifiers included) and are placed in
// the skeleton's space; the instance's own placement is then not used.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/three/node_3d.h"

namespace engine {

class Mesh;
class Skeleton3D;
struct Material;
struct Skin;

class MeshInstance3D : public Node3D {
public:
    explicit MeshInstance3D(std::shared_ptr<Mesh> mesh = nullptr, std::string name = "MeshInstance3D");
    ~MeshInstance3D() override;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Material>& material_override() const { return _override; }
    void set_material_override(std::shared_ptr<Material> material) { _override = std::move(material); }
    const std::shared_ptr<Material>& material_overlay() const { return _overlay; }
    void set_material_overlay(std::shared_ptr<Material> material) { _overlay = std::move(material); }
    // Whether it casts a shadow of a shadow-casting light (on by default).
    bool casts_shadows() const { return _casts_shadows; }
    void set_cast_shadows(bool cast) { _casts_shadows = cast; }

    Skeleton3D* skeleton() const { return _skeleton.get(); }
    const std::shared_ptr<Skin>& skin() const { return _skin; }
    void set_skin(Weak<Skeleton3D> skeleton, std::shared_ptr<Skin> skin);

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _override;
    std::shared_ptr<Material> _overlay;
    Weak<Skeleton3D> _skeleton;
    std::shared_ptr<Skin> _skin;
    bool _casts_shadows = true;
};

}  // namespace engine
