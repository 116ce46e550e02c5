/*
 * Bakes a clip played on one skeleton into a new clip for another, pairing bones by name. The
 * source's own player is stepped through the clip; at each step every paired bone's turn away from
 * its rest is carried through model space onto the target's rest, then stored relative to the
 * target bone's parent. Hip movement is carried too, scaled by the ratio of hip heights. Baking
 * poses the source skeleton for real, so nothing else should rely on its pose meanwhile.
 */
#include "models/retarget.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/character_models.h"
#include "engine/three/animation.h"
#include "engine/three/animation_player.h"
#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"

namespace varendali {

using engine::Quat;
using engine::Skeleton3D;
using engine::Transform3D;
using engine::Vec3;

namespace {

constexpr const char* HIPS = "Hips";

// The skeleton's placement relative to the model root: its own and every
// 3D node's above it, the root itself left out.
Transform3D frame_of(const Skeleton3D& skeleton, const engine::Node& root) {
    Transform3D t;
    // Ancestors are multiplied on the left while climbing, so a skeleton A under a node B ends as
    // B * A.
    for (const engine::Node* n = &skeleton; n && n != &root; n = n->parent())
        if (auto* n3 = dynamic_cast<const engine::Node3D*>(n)) t = n3->transform() * t;
    return t;
}

// Names are joined from just below the root down to the node, the form the baked track paths start
// with; the root itself gives an empty path.
std::string path_from(const engine::Node& root, const engine::Node& node) {
    std::string path;
    for (const engine::Node* n = &node; n && n != &root; n = n->parent())
        path = path.empty() ? n->name() : n->name() + "/" + path;
    return path;
}

std::vector<Quat> global_rest_rotations(const Skeleton3D& s) {
    std::vector<Quat> out;
    for (int b = 0; b < s.bone_count(); ++b) out.push_back(s.bone_global_rest(b).basis.rotation_quat());
    return out;
}

// The hip height above the skeleton's origin in model space, from the rest position as stored.
float hip_height(const Transform3D& frame, Vec3 rest_position) { return frame.xform(rest_position).y - frame.origin.y; }

}  // namespace

Skeleton3D* Retarget::find_skeleton(const engine::Node& root) {
    // Depth first, and the first skeleton found wins; the root itself is not tested.
    for (const auto& child : root.children()) {
        if (auto* s = dynamic_cast<Skeleton3D*>(child.get())) return s;
        if (Skeleton3D* s = find_skeleton(*child)) return s;
    }
    return nullptr;
}

std::shared_ptr<engine::Animation> Retarget::clip(engine::Node& source_root, std::string_view clip_name,
                                                  engine::Node& target_root) {
    Skeleton3D* src = find_skeleton(source_root);
    Skeleton3D* dst = find_skeleton(target_root);
    engine::AnimationPlayer* player = CharacterModels::animation_player(&source_root);
    if (!src || !dst || !player) return nullptr;
    std::shared_ptr<engine::Animation> source_clip = player->animation(clip_name);
    if (!source_clip) return nullptr;

    Transform3D S = frame_of(*src, source_root), T = frame_of(*dst, target_root);
    Quat rS = S.basis.rotation_quat(), rT = T.basis.rotation_quat();
    int bones = dst->bone_count();
    std::vector<int> pair(static_cast<std::size_t>(bones), -1);
    // Holds the source bone of the same name for each target bone, or -1 where there is none.
    for (int b = 0; b < bones; ++b) pair[static_cast<std::size_t>(b)] = src->find_bone(dst->bone_name(b));
    std::vector<Quat> Rs = global_rest_rotations(*src), Rt = global_rest_rotations(*dst);

    int src_hips = src->find_bone(HIPS), dst_hips = dst->find_bone(HIPS);
    bool hips = src_hips >= 0 && dst_hips >= 0;
    float ratio = 1.0f;
    Vec3 src_hips_rest;
    if (hips) {
        src_hips_rest = src->bone_rest(src_hips).origin;
        float source_height = hip_height(S, src_hips_rest);
        float target_height = hip_height(T, dst->bone_rest(dst_hips).origin);
        // A source hip height of 1.0 and a target one of 0.6 give 0.6, so a hop of 0.1 becomes
        // 0.06. Near-zero source heights keep the ratio at 1 instead of dividing.
        if (std::fabs(source_height) > 0.0001f) ratio = target_height / source_height;
    }

    auto baked = std::make_shared<engine::Animation>(source_clip->length());
    baked->set_loop_mode(source_clip->loop_mode());
    std::string skeleton_path = path_from(target_root, *dst);
    std::vector<int> tracks(static_cast<std::size_t>(bones), -1);
    // Unpaired bones get no track, so the clip leaves them alone.
    for (int b = 0; b < bones; ++b)
        if (pair[static_cast<std::size_t>(b)] >= 0)
            tracks[static_cast<std::size_t>(b)] =
                baked->add_track(engine::Animation::TrackType::ROTATION, skeleton_path + ":" + dst->bone_name(b));
    int hips_track = hips ? baked->add_track(engine::Animation::TrackType::POSITION, skeleton_path + ":" + HIPS) : -1;

    // This must be read before the loop, whose play calls change the current animation.
    std::string was_playing = player->is_playing() ? player->current_animation() : std::string{};
    double length = source_clip->length();
    // Rounded up so the end is covered: a clip 2.5 steps long gets three, the last cut back to its
    // length.
    int steps = std::max(static_cast<int>(std::ceil(length * FPS)), 1);
    std::vector<Quat> Gs(static_cast<std::size_t>(src->bone_count())), Gt(static_cast<std::size_t>(bones));
    for (int k = 0; k <= steps; ++k) {
        double time = std::min(k / FPS, length);
        player->play(clip_name);
        player->seek(time, true);
        for (int f = 0; f < src->bone_count(); ++f) {
            int parent = src->bone_parent(f);
            Quat local = src->bone_pose_rotation(f);
            // Relies on parents having lower indices than their children; otherwise the parent's
            // entry would still hold the previous step's rotation.
            Gs[static_cast<std::size_t>(f)] = parent >= 0 ? Gs[static_cast<std::size_t>(parent)] * local : local;
        }
        for (int b = 0; b < bones; ++b) {
            int f = pair[static_cast<std::size_t>(b)];
            int parent = dst->bone_parent(b);
            Quat& g = Gt[static_cast<std::size_t>(b)];
            if (f >= 0) {
                auto fi = static_cast<std::size_t>(f);
                // Gs * Rs inverse is the turn away from rest in skeleton space, and rS on both
                // sides expresses it in model space. In the rest pose it is the identity, and the
                // next line gives the target's own rest, however the two rests differ.
                Quat turn = rS * Gs[fi] * Rs[fi].inverse() * rS.inverse();
                g = rT.inverse() * turn * rT * Rt[static_cast<std::size_t>(b)];
            } else {
                Quat rest = dst->bone_rest(b).basis.rotation_quat();
                // An unpaired bone rides rigidly on its parent; its rotation is still needed, as a
                // paired child divides it out below.
                g = parent >= 0 ? Gt[static_cast<std::size_t>(parent)] * rest : rest;
            }
        }
        for (int b = 0; b < bones; ++b) {
            if (tracks[static_cast<std::size_t>(b)] < 0) continue;
            int parent = dst->bone_parent(b);
            Quat g = Gt[static_cast<std::size_t>(b)];
            Quat local = parent >= 0 ? Gt[static_cast<std::size_t>(parent)].inverse() * g : g;
            baked->insert_key(tracks[static_cast<std::size_t>(b)], time, local.normalized());
        }
        if (hips) {
            Vec3 moved = src->bone_pose_position(src_hips) - src_hips_rest;
            // The hips' offset from rest is a direction, so only the basis applies: with a source
            // scale of 0.01, an offset of 10 is 0.1 in model space before the ratio.
            Vec3 world = S.basis.xform(moved) * ratio;
            Vec3 local_move = T.basis.inverse().xform(world);
            baked->insert_key(hips_track, time, dst->bone_rest(dst_hips).origin + local_move);
        }
        // Stops once the end has its key, so rounding in the step count cannot add a second one
        // there; a clip of length 0 gets a single key.
        if (time >= length) break;
    }
    // Only the name was saved, not the time the clip had reached.
    if (!was_playing.empty()) player->play(was_playing);
    return baked;
}

}  // namespace varendali
