#pragma once
// Skeleton3D: the bones of a skinned model. Each bone has a name, a parent
// (an earlier bone, or none for a root bone), a rest placement relative to
// its parent, and a pose (position, rotation, scale, relative to its parent)
// that animation players set through bone tracks. Global poses are in the
// skeleton's own space and are worked out on demand.
//
// Modifiers: SkeletonModifier3D children adjust the pose after animation.
// The skeleton keeps the animated pose untouched and gives the modifiers a
// copy to work on, the final pose, which skinned meshes show. Modifiers run
// in child order each time the final pose is asked for (the renderer asks
// once per drawn frame, after animation), always starting again from the
// animated pose, so a paused clip never accumulates their changes. While
// a modifier runs, every pose accessor below reads and writes the final
// pose.

#include <string>
#include <string_view>
#include <vector>

#include "engine/three/node_3d.h"
#include "engine/three/quat.h"
#include "engine/three/transform3d.h"

namespace engine {

class SkeletonModifier3D;

class Skeleton3D : public Node3D {
public:
    explicit Skeleton3D(std::string name = "Skeleton3D");

    // --- bones (parents are added before their children) ------------------
    int add_bone(std::string name, int parent, const Transform3D& rest);
    int bone_count() const { return static_cast<int>(_bones.size()); }
    // The index of the bone with this name, or -1.
    int find_bone(std::string_view name) const;
    const std::string& bone_name(int bone) const { return _bones.at(static_cast<std::size_t>(bone)).name; }
    int bone_parent(int bone) const { return _bones.at(static_cast<std::size_t>(bone)).parent; }
    const Transform3D& bone_rest(int bone) const { return _bones.at(static_cast<std::size_t>(bone)).rest; }
    void set_bone_rest(int bone, const Transform3D& rest);
    // The rest placement in skeleton space.
    Transform3D bone_global_rest(int bone) const;

    // --- pose -----------------------------------------------------------------
    Vec3 bone_pose_position(int bone) const { return pose_at(bone).position; }
    Quat bone_pose_rotation(int bone) const { return pose_at(bone).rotation; }
    Vec3 bone_pose_scale(int bone) const { return pose_at(bone).scale; }
    void set_bone_pose_position(int bone, Vec3 position);
    void set_bone_pose_rotation(int bone, const Quat& rotation);
    void set_bone_pose_scale(int bone, Vec3 scale);
    // The pose relative to the parent bone, and in skeleton space.
    Transform3D bone_pose(int bone) const;
    Transform3D bone_global_pose(int bone) const;
    // Every bone back to its rest.
    void reset_bone_poses();

    // The final global poses (modifiers applied), one per bone, for skinning.
    const std::vector<Transform3D>& final_global_poses();
    bool has_modifiers() const;

private:
    struct Bone {
        std::string name;
        int parent = -1;
        Transform3D rest;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };

    const Pose& pose_at(int bone) const;
    Pose& pose_for_write(int bone);
    void pose_changed();
    void update_globals(const std::vector<Pose>& poses, std::vector<Transform3D>& out) const;
    void run_modifiers();

    std::vector<Bone> _bones;
    std::vector<Pose> _pose;   // as animated
    std::vector<Pose> _final;  // after the modifiers
    mutable std::vector<Transform3D> _globals;
    mutable bool _globals_stale = true;
    std::vector<Transform3D> _final_globals;
    bool _final_stale = true;
    bool _modifying = false;
};

}  // namespace engine
