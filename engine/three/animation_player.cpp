/*
 * Plays one clip at a time on nodes and skeleton bones. Starting a clip resolves each track to a
 * target once and, for a blend, records the targets' current pose. Each advance then moves the
 * position by the loop mode, samples every bound track there and writes the result, mixed with the
 * recorded pose while the blend lasts. Bindings share their index with the clip's tracks, so they
 * are rebuilt whenever another clip starts.
 */
#include "engine/three/animation_player.h"

#include <algorithm>
#include <cmath>

#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "engine/three/node_3d.h"
#include "engine/three/skeleton_3d.h"

namespace engine {

namespace {
using TrackType = Animation::TrackType;

// Splits "lib/clip" into the library and the clip; a plain name is in the default library.
std::pair<std::string_view, std::string_view> split_name(std::string_view full) {
    // Splits at the first slash only: "a/b/c" is clip "b/c" of library "a".
    auto slash = full.find('/');
    if (slash == std::string_view::npos) return {{}, full};
    return {full.substr(0, slash), full.substr(slash + 1)};
}
}  // namespace

AnimationPlayer::AnimationPlayer(std::string name) : Node(std::move(name)) {}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::add_animation_library(std::string name, std::shared_ptr<AnimationLibrary> library) {
    for (auto& [n, lib] : _libraries)
        if (n == name) {
            // A clip already playing is held by the player itself, so it goes on after its library
            // is replaced.
            lib = std::move(library);
            return;
        }
    _libraries.emplace_back(std::move(name), std::move(library));
}

bool AnimationPlayer::has_animation_library(std::string_view name) const { return animation_library(name) != nullptr; }

std::shared_ptr<AnimationLibrary> AnimationPlayer::animation_library(std::string_view name) const {
    for (const auto& [n, lib] : _libraries)
        if (n == name) return lib;
    return nullptr;
}

std::vector<std::string> AnimationPlayer::animation_library_names() const {
    std::vector<std::string> names;
    for (const auto& entry : _libraries) names.push_back(entry.first);
    return names;
}

std::vector<std::string> AnimationPlayer::animation_list() const {
    std::vector<std::string> names;
    for (const auto& [lib_name, lib] : _libraries) {
        // An entry may hold a null library, which has_animation_library also reports as absent.
        if (!lib) continue;
        for (const std::string& clip : lib->animation_names())
            names.push_back(lib_name.empty() ? clip : lib_name + "/" + clip);
    }
    return names;
}

std::shared_ptr<Animation> AnimationPlayer::animation(std::string_view name) const {
    auto [lib_name, clip] = split_name(name);
    auto lib = animation_library(lib_name);
    return lib ? lib->animation(clip) : nullptr;
}

Node* AnimationPlayer::root() const { return get_node(_root_path); }

double AnimationPlayer::current_animation_length() const { return _current ? _current->length() : 0.0; }

// Starts a clip, or resumes the current one. An empty name resumes with the speed unchanged; the
// current clip's own name resumes from the same position with the new speed, and the blend time is
// ignored. An unknown name returns false and leaves the playing clip alone. The new pose is first
// written by the next advance or updating seek.
bool AnimationPlayer::play(std::string_view name, double blend_seconds, double custom_speed) {
    if (name.empty()) {
        if (!_current) return false;
        _playing = true;
        return true;
    }
    auto clip = animation(name);
    if (!clip) return false;
    _custom_speed = custom_speed;
    // Both must match: a clip replaced under the same name, or the same clip asked for by another
    // name, starts from the beginning.
    if (clip == _current && name == _current_name) {
        _playing = true;
        return true;
    }
    _current = std::move(clip);
    _current_name = std::string(name);
    _position = 0;
    _backwards = false;
    _playing = true;
    // Needs the new clip in place and must come before capture_blend_start, which reads the
    // targets through these bindings.
    bind_tracks();
    _blend_time = std::max(0.0, blend_seconds);
    _blend_elapsed = 0;
    if (_blend_time > 0) capture_blend_start();
    return true;
}

// Writes no pose, so targets stay as last set. With no current clip left, the next play by name
// starts at 0.
void AnimationPlayer::stop() {
    _playing = false;
    _current.reset();
    _current_name.clear();
    _bindings.clear();
    _position = 0;
}

void AnimationPlayer::seek(double seconds, bool update) {
    if (!_current) return;
    _position = std::clamp(seconds, 0.0, _current->length());
    if (update) {
        // Ends a running blend, so the sought pose shows in full and not mixed with the old one.
        _blend_time = 0;
        apply();
    }
}

void AnimationPlayer::bind_tracks() {
    // One entry per track, even for those that find no target; these stay unbound and apply skips
    // them.
    _bindings.assign(static_cast<std::size_t>(_current->track_count()), Binding{});
    Node* base = root();
    if (!base) return;
    for (int i = 0; i < _current->track_count(); ++i) {
        const Animation::Track& t = _current->track(i);
        Binding& b = _bindings[static_cast<std::size_t>(i)];
        Node* target = base->get_node(t.path);
        if (!t.bone.empty()) {
            auto* skeleton = dynamic_cast<Skeleton3D*>(target);
            int bone = skeleton ? skeleton->find_bone(t.bone) : -1;
            // Also covers a path that leads to no skeleton, so a bone track never falls back to
            // moving the node itself.
            if (bone < 0) continue;
            b.skeleton.reset(skeleton);
            b.bone = bone;
            b.bound = true;
        } else if (auto* node = dynamic_cast<Node3D*>(target)) {
            b.node.reset(node);
            b.bound = true;
        }
    }
}

void AnimationPlayer::capture_blend_start() {
    for (int i = 0; i < _current->track_count(); ++i) {
        Binding& b = _bindings[static_cast<std::size_t>(i)];
        TrackType type = _current->track(i).type;
        if (Skeleton3D* s = b.skeleton.get()) {
            b.from_vector = type == TrackType::SCALE ? s->bone_pose_scale(b.bone) : s->bone_pose_position(b.bone);
            b.from_rotation = s->bone_pose_rotation(b.bone);
            // Angles are derived from the bone's rotation because apply blends an Euler track as
            // plain values before turning them into a quaternion.
            if (type == TrackType::EULER) b.from_vector = b.from_rotation.to_euler();
        } else if (Node3D* n = b.node.get()) {
            b.from_vector =
                type == TrackType::SCALE ? n->scale() : (type == TrackType::EULER ? n->rotation() : n->position());
            b.from_rotation = n->quaternion();
        }
    }
}

void AnimationPlayer::apply() {
    if (!_current) return;
    // The clip's share of the mix: 0.2 s into a 0.5 s blend gives 0.4. Without a blend it is 1 and
    // the recorded pose is not used.
    float w = _blend_time > 0 ? static_cast<float>(std::min(1.0, _blend_elapsed / _blend_time)) : 1.0f;
    for (int i = 0; i < _current->track_count(); ++i) {
        Binding& b = _bindings[static_cast<std::size_t>(i)];
        if (!b.bound) continue;
        TrackType type = _current->track(i).type;
        Skeleton3D* s = b.skeleton.get();
        Node3D* n = b.node.get();
        // The handles are read again on every call, and a track whose target is no longer there is
        // skipped.
        if (!s && !n) continue;
        if (type == TrackType::ROTATION) {
            Quat q = _current->sample_rotation(i, _position);
            if (w < 1) q = b.from_rotation.slerp(q, w);
            if (s)
                s->set_bone_pose_rotation(b.bone, q);
            else
                n->set_quaternion(q);
            continue;
        }
        Vec3 v = _current->sample_vector(i, _position);
        if (w < 1) v = b.from_vector.lerp(v, w);
        if (s) {
            if (type == TrackType::POSITION) s->set_bone_pose_position(b.bone, v);
            if (type == TrackType::SCALE) s->set_bone_pose_scale(b.bone, v);
            if (type == TrackType::EULER) s->set_bone_pose_rotation(b.bone, Quat::from_euler(v));
        } else {
            if (type == TrackType::POSITION) n->set_position(v);
            if (type == TrackType::SCALE) n->set_scale(v);
            if (type == TrackType::EULER) n->set_rotation(v);
        }
    }
}

// Moves the clip on and writes its pose. The position stays within 0 and the length in each loop
// mode.
void AnimationPlayer::advance(double delta) {
    if (!_playing || !_current) return;
    double length = _current->length();
    double step = delta * _speed_scale * _custom_speed;
    // The blend runs on unscaled time: at double speed a delta of 0.1 moves the clip by 0.2 but
    // the blend by 0.1.
    _blend_elapsed += std::fabs(delta);
    bool ended = false;
    switch (_current->loop_mode()) {
        case Animation::LoopMode::NONE:
            _position += step;
            // Only reaching the end finishes a clip. Played with a negative speed it stops at 0
            // and remains current.
            if (_position >= length) {
                _position = length;
                ended = true;
            }
            _position = std::max(0.0, _position);
            break;
        case Animation::LoopMode::LINEAR:
            _position = length > 0 ? std::fmod(_position + step, length) : 0;
            // std::fmod keeps the sign of its first argument: with length 2, going from 0.5 by -1
            // gives -0.5, which wraps to 1.5.
            if (_position < 0) _position += length;
            break;
        case Animation::LoopMode::PINGPONG: {
            _position += _backwards ? -step : step;
            // With length 0 the reflection below would swap 0.1 and -0.1 forever.
            if (length <= 0) {
                _position = 0;
                break;
            }
            // Each pass reflects the overshoot at one end and turns the direction. For length 2,
            // 2.3 becomes 1.7; a long step to 4.5 takes two passes, -0.5 and then 0.5, and ends in
            // the original direction.
            while (_position > length || _position < 0) {
                if (_position > length) {
                    _position = 2 * length - _position;
                    _backwards = !_backwards;
                } else {
                    _position = -_position;
                    _backwards = !_backwards;
                }
            }
            break;
        }
    }
    // Must run before the clip is released below, so that the final pose at the full length is
    // written.
    apply();
    if (ended) {
        // A finished clip is no longer current; its pose stays.
        std::string name = _current_name;
        // All state is cleared before the signal, so a handler can call play and its new clip is
        // not wiped afterwards. The name was copied because the member is emptied here.
        _playing = false;
        _current.reset();
        _current_name.clear();
        _bindings.clear();
        _finished.emit(name);
    }
}

void AnimationPlayer::_process(double delta) { advance(delta); }

}  // namespace engine
