#pragma once
// Animation: one clip, a set of keyed tracks over a length in seconds,
// played by an AnimationPlayer. Clips are resources, shared
// (std::shared_ptr) by every player that holds them: changing a clip's
// loop mode changes it for all of them.
//
// Tracks address a node by its path from the player's root node ("Rig/Body")
// or a bone of a skeleton by the skeleton's path, a colon and the bone's
// name ("Armature/Skeleton3D:Hips"). Kinds:
// - POSITION, SCALE: a 3D vector, the node's position or scale or the bone's
//   pose position or scale;
// - ROTATION: a quaternion, the node's or the bone's rotation;
// - EULER: Euler angles in radians (Basis order), the node's `rotation`
//   property, keyed as plain values. A bone takes them as a rotation.
//
// Interpolation between keys: NEAREST holds the earlier key; LINEAR lerps
// (slerps rotations); CUBIC runs a Catmull-Rom curve through the keys with
// their real spacing in time (rotations slerp). In a looping clip the
// curve wraps around the loop, so a clip whose first and last keys agree
// loops without a kink. Before the first key a track holds that key's
// value, after the last key the last one's.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/three/quat.h"

namespace engine {

class Animation {
public:
    enum class LoopMode { NONE, LINEAR, PINGPONG };
    enum class Interpolation { NEAREST, LINEAR, CUBIC };
    enum class TrackType { POSITION, ROTATION, SCALE, EULER };

    struct Track {
        TrackType type = TrackType::POSITION;
        std::string path;  // the node's path from the player's root
        std::string bone;  // a bone of the skeleton at `path`, or empty
        Interpolation interpolation = Interpolation::LINEAR;
        std::vector<double> times;
        std::vector<Vec3> vectors;    // POSITION, SCALE, EULER
        std::vector<Quat> rotations;  // ROTATION

        std::size_t key_count() const { return times.size(); }
        bool is_rotation() const { return type == TrackType::ROTATION; }
    };

    explicit Animation(double length = 1.0) : _length(length) {}

    double length() const { return _length; }
    void set_length(double seconds) { _length = seconds; }
    LoopMode loop_mode() const { return _loop_mode; }
    void set_loop_mode(LoopMode mode) { _loop_mode = mode; }

    // A track for `target` ("path" or "path:bone"); its index.
    int add_track(TrackType type, std::string_view target, Interpolation interpolation = Interpolation::LINEAR);
    int track_count() const { return static_cast<int>(_tracks.size()); }
    const Track& track(int index) const { return _tracks.at(static_cast<std::size_t>(index)); }
    // The first track of this kind for this target, or -1.
    int find_track(TrackType type, std::string_view target) const;

    // Keys stay sorted by time; a key at the time of an existing one replaces it.
    void insert_key(int track, double time, Vec3 value);
    void insert_key(int track, double time, const Quat& value);

    Vec3 sample_vector(int track, double time) const;
    Quat sample_rotation(int track, double time) const;

    // A copy that no other player holds.
    std::shared_ptr<Animation> duplicate() const { return std::make_shared<Animation>(*this); }

private:
    std::size_t key_slot(Track& t, double time);
    // The key at or before `time` (first key: 0) and the blend weight to the next.
    void locate(const Track& t, double time, std::size_t& index, double& weight) const;

    double _length;
    LoopMode _loop_mode = LoopMode::NONE;
    std::vector<Track> _tracks;
};

}  // namespace engine
