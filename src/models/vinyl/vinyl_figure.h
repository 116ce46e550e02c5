#pragma once
// VinylFigure is one procedural toy figure: a pivot rig built from a
// design, carrying the part meshes it shares with every figure of the same
// model id and its own animation player with the six generated clips.
//
// The pivot tree, in the figure's units (it stands on its origin, +Y up,
// face towards +Z; "left" is -X):
//   "Rig" (scale figure_scale)
//     "Body" at hip height: "Torso" (mesh), "Head" (mesh), "ArmL", "ArmR"
//     "LegL", "LegR" at the hips (not on a floating design)
// The legs hang from the rig, so the body's bob and sway leave them in
// place. Beside the rig: what the design's extras add, then the
// "AnimationPlayer", rooted at the figure.
//
// Part meshes are built once per model id for the whole run; a figure's
// pivots, clips and player are its own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/three/node_3d.h"

namespace engine {
class AnimationPlayer;
class Mesh;
}  // namespace engine

namespace varendali {

class VinylDesign;

class VinylFigure : public engine::Node3D {
public:
    // The meshes shared by every figure of one model id.
    struct PartMeshes {
        std::shared_ptr<engine::Mesh> head, torso, arm_l, arm_r, leg_l, leg_r;  // no legs on a floating design
    };

    // A new figure of `design`, named after the model id, built at once.
    static std::unique_ptr<VinylFigure> create(std::string_view model_id, std::shared_ptr<const VinylDesign> design);
    // The part meshes of a model id, built from `design` on first request.
    static const PartMeshes& part_meshes(std::string_view model_id, const VinylDesign& design);

    explicit VinylFigure(std::string name);

    const std::shared_ptr<const VinylDesign>& design() const { return _design; }
    engine::Node3D* rig() const { return _rig.get(); }
    engine::Node3D* body() const { return _body.get(); }
    engine::Node3D* head() const { return _head.get(); }
    const std::vector<engine::Weak<engine::Node3D>>& arms() const { return _arms; }
    const std::vector<engine::Weak<engine::Node3D>>& legs() const { return _legs; }
    engine::AnimationPlayer* anim() const { return _anim.get(); }

private:
    void build(const PartMeshes& parts);

    std::shared_ptr<const VinylDesign> _design;
    engine::Weak<engine::Node3D> _rig, _body, _head;
    std::vector<engine::Weak<engine::Node3D>> _arms, _legs;
    engine::Weak<engine::AnimationPlayer> _anim;
};

}  // namespace varendali
