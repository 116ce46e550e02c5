/*
 * Stores bones in parallel arrays, with parents ahead of children, and turns their local poses
 * into skeleton-space ones. Setters write the animated pose, or the final copy while modifiers
 * run, and mark the cached globals stale. final_global_poses copies the animated pose, lets the
 * modifier children change the copy and then computes its globals.
 */
#include "engine/three/skeleton_3d.h"

#include <cassert>

#include "engine/three/skeleton_modifier_3d.h"

namespace engine {

Skeleton3D::Skeleton3D(std::string name) : Node3D(std::move(name)) {}

int Skeleton3D::add_bone(std::string name, int parent, const Transform3D& rest) {
    // update_globals relies on this order; a negative parent makes a root bone.
    assert(parent < bone_count() && "a bone's parent is added before it");
    _bones.push_back({std::move(name), parent, rest});
    // A new bone starts in its rest pose, so it shows no deformation until something moves it.
    Pose pose{rest.origin, rest.basis.rotation_quat(), rest.basis.scale()};
    _pose.push_back(pose);
    _final.push_back(pose);
    pose_changed();
    return bone_count() - 1;
}

int Skeleton3D::find_bone(std::string_view name) const {
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

void Skeleton3D::set_bone_rest(int bone, const Transform3D& rest) {
    // Changes only the rest; the current pose stays until reset_bone_poses.
    _bones.at(static_cast<std::size_t>(bone)).rest = rest;
    pose_changed();
}

Transform3D Skeleton3D::bone_global_rest(int bone) const {
    Transform3D t = bone_rest(bone);
    // Climbs to the root, putting each parent on the left: for the chain 0, 1, 2 the result is
    // rest0 * rest1 * rest2.
    for (int p = bone_parent(bone); p >= 0; p = bone_parent(p)) t = bone_rest(p) * t;
    return t;
}

const Skeleton3D::Pose& Skeleton3D::pose_at(int bone) const {
    return (_modifying ? _final : _pose).at(static_cast<std::size_t>(bone));
}

Skeleton3D::Pose& Skeleton3D::pose_for_write(int bone) {
    pose_changed();
    return (_modifying ? _final : _pose).at(static_cast<std::size_t>(bone));
}

void Skeleton3D::pose_changed() {
    _globals_stale = true;
    // A modifier's writes land in _final, which is about to be turned into globals anyway, so they
    // must not mark it stale again.
    if (!_modifying) _final_stale = true;
}

void Skeleton3D::set_bone_pose_position(int bone, Vec3 position) { pose_for_write(bone).position = position; }
void Skeleton3D::set_bone_pose_rotation(int bone, const Quat& rotation) { pose_for_write(bone).rotation = rotation; }
void Skeleton3D::set_bone_pose_scale(int bone, Vec3 scale) { pose_for_write(bone).scale = scale; }

Transform3D Skeleton3D::bone_pose(int bone) const {
    const Pose& p = pose_at(bone);
    return Transform3D::from_parts(p.position, p.rotation, p.scale);
}

void Skeleton3D::update_globals(const std::vector<Pose>& poses, std::vector<Transform3D>& out) const {
    out.resize(poses.size());
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Pose& p = poses[i];
        Transform3D local = Transform3D::from_parts(p.position, p.rotation, p.scale);
        int parent = _bones[i].parent;
        // The parent's global is already in out, because its index is lower.
        out[i] = parent >= 0 ? out[static_cast<std::size_t>(parent)] * local : local;
    }
}

Transform3D Skeleton3D::bone_global_pose(int bone) const {
    // The cache is built from _pose, so it cannot answer for the final pose.
    if (_modifying) {
        // Modifiers see their own changes at once.
        Transform3D t = bone_pose(bone);
        for (int p = bone_parent(bone); p >= 0; p = bone_parent(p)) t = bone_pose(p) * t;
        return t;
    }
    if (_globals_stale) {
        update_globals(_pose, _globals);
        _globals_stale = false;
    }
    return _globals.at(static_cast<std::size_t>(bone));
}

void Skeleton3D::reset_bone_poses() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const Transform3D& rest = _bones[i].rest;
        _pose[i] = {rest.origin, rest.basis.rotation_quat(), rest.basis.scale()};
    }
    pose_changed();
}

void Skeleton3D::run_modifiers() {
    // Starting from a fresh copy keeps the changes of one run out of the next.
    _final = _pose;
    _modifying = true;
    // Later modifiers see what earlier ones wrote; inactive ones and those with zero influence are
    // skipped.
    for (const auto& child : children()) {
        auto* modifier = dynamic_cast<SkeletonModifier3D*>(child.get());
        if (modifier && modifier->is_active() && modifier->influence() > 0) modifier->_process_modification(*this);
    }
    _modifying = false;
}

bool Skeleton3D::has_modifiers() const {
    for (const auto& child : children())
        if (dynamic_cast<const SkeletonModifier3D*>(child.get())) return true;
    return false;
}

const std::vector<Transform3D>& Skeleton3D::final_global_poses() {
    // Modifiers are cheap and work on a copy, so they simply run on every request.
    if (_final_stale || has_modifiers() || _final_globals.size() != _bones.size()) {
        run_modifiers();
        update_globals(_final, _final_globals);
        _final_stale = false;
    }
    // The reference stays valid with the skeleton, but a later call may overwrite its contents.
    return _final_globals;
}

}  // namespace engine
