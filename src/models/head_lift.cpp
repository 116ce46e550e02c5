/*
 * Walks a model's node tree to hang a modifier on its skeletons; each modifier then turns the neck
 * and after it the head, writing the results back as parent-relative pose rotations.
 */
#include "models/head_lift.h"

#include "engine/three/quat.h"
#include "engine/three/skeleton_3d.h"

namespace varendali {

using engine::Quat;

namespace {
void attach_below(engine::Node& node) {
    for (const auto& child : node.children()) {
        if (auto* skeleton = dynamic_cast<engine::Skeleton3D*>(child.get())) {
            bool has_one = false;
            for (const auto& c : skeleton->children()) has_one = has_one || dynamic_cast<HeadLift*>(c.get());
            // The lift joins the skeleton's own child list, not the one being iterated, so this
            // loop's iterators stay valid.
            if (!has_one) skeleton->add<HeadLift>();
        }
        attach_below(*child);
    }
}
}  // namespace

HeadLift::HeadLift() : SkeletonModifier3D("HeadLift") {}

void HeadLift::attach(engine::Node* model) {
    if (model) attach_below(*model);
}

void HeadLift::set_up() {
    engine::Skeleton3D* s = skeleton();
    if (!s) return;
    _neck = s->find_bone("neck");
    if (_neck < 0) _neck = s->find_bone("Neck");
    _head = s->find_bone("Head");
    int left = s->find_bone("LeftShoulder"), right = s->find_bone("RightShoulder");
    if (left >= 0 && right >= 0) {
        // Rest positions are used, so the axis does not swing with the animated shoulders.
        engine::Vec3 across = s->bone_global_rest(left).origin - s->bone_global_rest(right).origin;
        if (across.length() > 0.0001f) _axis = across.normalized();
    }
    _ready = _head >= 0;
}

void HeadLift::_process_modification(engine::Skeleton3D& s) {
    if (!_ready) set_up();
    if (!_ready || skeleton() != &s) return;
    if (_neck >= 0) tip(s, _neck, NECK_DEGREES);
    tip(s, _head, HEAD_DEGREES);
}

void HeadLift::tip(engine::Skeleton3D& s, int bone, double degrees) const {
    // The minus sign lifts the chin: about +X, a turn of -7 degrees takes a face looking along +Z
    // to about (0, 0.12, 0.99).
    float angle = static_cast<float>(-degrees * engine::PI / 180.0) * influence();
    Quat lift = Quat::from_axis_angle(_axis, angle);
    Quat g = s.bone_global_pose(bone).basis.rotation_quat();
    int parent = s.bone_parent(bone);
    Quat p = parent >= 0 ? s.bone_global_pose(parent).basis.rotation_quat() : Quat{};
    // The lift is applied in skeleton space, then the parent's rotation is divided out because a
    // bone's pose is stored relative to its parent.
    s.set_bone_pose_rotation(bone, (p.inverse() * (lift * g)).normalized());
}

}  // namespace varendali
