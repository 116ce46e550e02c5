/*
 * Assembles a figure from a design in two stages: the part meshes are looked up or built per model
 * id, then a fresh tree of pivots is hung with them. The node names given here form the paths that
 * the clips' tracks address, so the two must change together. The figure keeps weak handles to its
 * own nodes and shares ownership of the design.
 */
#include "models/vinyl/vinyl_figure.h"

#include <map>

#include "engine/three/animation_player.h"
#include "engine/three/mesh.h"
#include "engine/three/mesh_instance_3d.h"
#include "models/mesh_builder.h"
#include "models/vinyl/vinyl_clips.h"
#include "models/vinyl/vinyl_design.h"

namespace varendali {

using engine::Node3D;
using engine::Vec3;

namespace {
// The transparent comparator lets a string_view be looked up without making a string. Map nodes
// never move, so references handed out stay valid as more models are added.
std::map<std::string, VinylFigure::PartMeshes, std::less<>>& part_cache() {
    static std::map<std::string, VinylFigure::PartMeshes, std::less<>> cache;
    return cache;
}

template <class Part>
std::shared_ptr<engine::Mesh> part(Part&& build) {
    MeshBuilder b;
    build(b);
    return b.build(MeshBuilder::vinyl_material());
}
}  // namespace

const VinylFigure::PartMeshes& VinylFigure::part_meshes(std::string_view model_id, const VinylDesign& d) {
    auto& cache = part_cache();
    // The model id alone is the key: once it is cached, the design passed in is not looked at.
    if (auto it = cache.find(model_id); it != cache.end()) return it->second;
    PartMeshes m;
    m.head = part([&](MeshBuilder& b) { d.build_head(b); });
    m.torso = part([&](MeshBuilder& b) { d.build_torso(b); });
    m.arm_l = part([&](MeshBuilder& b) { d.build_arm(b, -1); });
    if (!d.floats) m.leg_l = part([&](MeshBuilder& b) { d.build_leg(b, -1); });
    m.arm_r = part([&](MeshBuilder& b) { d.build_arm(b, 1); });
    if (!d.floats) m.leg_r = part([&](MeshBuilder& b) { d.build_leg(b, 1); });
    return cache.emplace(std::string(model_id), std::move(m)).first->second;
}

VinylFigure::VinylFigure(std::string name) : Node3D(std::move(name)) {}

std::unique_ptr<VinylFigure> VinylFigure::create(std::string_view model_id, std::shared_ptr<const VinylDesign> design) {
    auto figure = std::make_unique<VinylFigure>(std::string(model_id));
    // Must come before build(), which reads _design; a null design cannot be built.
    figure->_design = std::move(design);
    figure->build(part_meshes(model_id, *figure->_design));
    return figure;
}

void VinylFigure::build(const PartMeshes& parts) {
    const VinylDesign& d = *_design;
    auto& rig = add<Node3D>("Rig");
    rig.set_scale(Vec3{1, 1, 1} * d.figure_scale);
    auto& body = rig.add<Node3D>("Body");
    body.set_position({0, d.hip_height, 0});
    body.add<engine::MeshInstance3D>(parts.torso, "Torso");
    auto& head = body.add<engine::MeshInstance3D>(parts.head, "Head");
    // By default 0.33 + 0.02 + 0.31 = 0.66 above the body pivot, so 1.08 above the ground before
    // scaling.
    head.set_position({0, d.head_centre_height(), 0});
    _rig.reset(&rig);
    _body.reset(&body);
    _head.reset(&head);
    engine::Vec2 shoulder = d.shoulder();
    // Left goes first, so index 0 of _arms and _legs is the left limb; a floating design leaves
    // _legs empty.
    for (int side : {-1, 1}) {
        const char* arm_name = side < 0 ? "ArmL" : "ArmR";
        auto& arm = body.add<engine::MeshInstance3D>(side < 0 ? parts.arm_l : parts.arm_r, arm_name);
        arm.set_position({static_cast<float>(side) * shoulder.x, shoulder.y, 0});
        _arms.emplace_back(&arm);
        if (d.floats) continue;
        auto& leg = rig.add<engine::MeshInstance3D>(side < 0 ? parts.leg_l : parts.leg_r, side < 0 ? "LegL" : "LegR");
        leg.set_position({static_cast<float>(side) * d.leg_spread(), d.hip_height, 0});
        _legs.emplace_back(&leg);
    }
    // The rig, body, head and limb handles are set by now, but anim() is still empty while the
    // extras are built.
    d.build_extras(*this);
    auto& player = add<engine::AnimationPlayer>();
    player.add_animation_library("", VinylClips::make(d));
    _anim.reset(&player);
}

}  // namespace varendali
