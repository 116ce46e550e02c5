/*
 * Stores each track as parallel arrays, key times beside vectors or rotations, and samples them at
 * a given time. Keys enter through key_slot, which keeps the times sorted and the matching value
 * array equally long. Sampling depends on both: locate bisects the times, and its index is then
 * used on the values. Time is not wrapped here, so looping is left to the caller, while the curve
 * still looks across the loop for its neighbours.
 */
#include "engine/three/animation.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// A point on the Catmull-Rom curve through p0..p3 at times t0..t3, between
// p1 and p2, by the Barry-Goldman pyramid (works with uneven key spacing).
Vec3 catmull_rom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, double t0, double t1, double t2, double t3, double t) {
    // The factor may leave 0..1 on purpose: with times 0, 1, 2, 3 and t = 1.5, a1 uses 1.5 and a3
    // uses -0.5.
    auto mix = [](Vec3 a, Vec3 b, double ta, double tb, double at) {
        // Equal times occur when an end key stands in for its missing neighbour; returning the
        // point avoids dividing by zero.
        if (tb - ta == 0) return a;
        return a.lerp(b, static_cast<float>((at - ta) / (tb - ta)));
    };
    Vec3 a1 = mix(p0, p1, t0, t1, t);
    Vec3 a2 = mix(p1, p2, t1, t2, t);
    Vec3 a3 = mix(p2, p3, t2, t3, t);
    Vec3 b1 = mix(a1, a2, t0, t2, t);
    Vec3 b2 = mix(a2, a3, t1, t3, t);
    return mix(b1, b2, t1, t2, t);
}

}  // namespace

int Animation::add_track(TrackType type, std::string_view target, Interpolation interpolation) {
    Track t;
    t.type = type;
    auto colon = target.find(':');
    t.path = std::string(target.substr(0, colon));
    if (colon != std::string_view::npos) t.bone = std::string(target.substr(colon + 1));
    t.interpolation = interpolation;
    _tracks.push_back(std::move(t));
    return track_count() - 1;
}

int Animation::find_track(TrackType type, std::string_view target) const {
    auto colon = target.find(':');
    std::string_view path = target.substr(0, colon);
    std::string_view bone = colon == std::string_view::npos ? std::string_view{} : target.substr(colon + 1);
    for (std::size_t i = 0; i < _tracks.size(); ++i)
        if (_tracks[i].type == type && _tracks[i].path == path && _tracks[i].bone == bone) return static_cast<int>(i);
    return -1;
}

// Finds the key at exactly this time or makes room for one, with a placeholder that the caller
// overwrites. Adding 0.5 to times {0, 1} returns slot 1 and leaves {0, 0.5, 1}.
std::size_t Animation::key_slot(Track& t, double time) {
    auto it = std::lower_bound(t.times.begin(), t.times.end(), time);
    // Taken as an index before inserting, because the insertion invalidates the iterator.
    std::size_t slot = static_cast<std::size_t>(it - t.times.begin());
    if (it == t.times.end() || *it != time) {
        t.times.insert(it, time);
        if (t.is_rotation())
            t.rotations.insert(t.rotations.begin() + static_cast<std::ptrdiff_t>(slot), Quat{});
        else
            t.vectors.insert(t.vectors.begin() + static_cast<std::ptrdiff_t>(slot), Vec3{});
    }
    return slot;
}

void Animation::insert_key(int track, double time, Vec3 value) {
    Track& t = _tracks.at(static_cast<std::size_t>(track));
    // key_slot grows only the array that belongs to the track's type, so the kind of value must
    // match it.
    assert(!t.is_rotation() && "a rotation track takes quaternions");
    t.vectors[key_slot(t, time)] = value;
}

void Animation::insert_key(int track, double time, const Quat& value) {
    Track& t = _tracks.at(static_cast<std::size_t>(track));
    assert(t.is_rotation() && "only a rotation track takes quaternions");
    t.rotations[key_slot(t, time)] = value;
}

void Animation::locate(const Track& t, double time, std::size_t& index, double& weight) const {
    index = 0;
    weight = 0;
    std::size_t n = t.times.size();
    if (n < 2 || time <= t.times.front()) return;
    if (time >= t.times.back()) {
        index = n - 1;
        return;
    }
    // The early returns leave a time strictly between the first and last key, so a key exists on
    // both sides. For times {0, 1, 3} and time 2 this gives index 1 and weight 0.5; exactly on a
    // key the weight is 0.
    auto it = std::upper_bound(t.times.begin(), t.times.end(), time);
    index = static_cast<std::size_t>(it - t.times.begin()) - 1;
    double span = t.times[index + 1] - t.times[index];
    weight = span > 0 ? (time - t.times[index]) / span : 0;
}

Vec3 Animation::sample_vector(int track, double time) const {
    const Track& t = _tracks.at(static_cast<std::size_t>(track));
    // A scale track without keys gives 1, since a zero scale would collapse its target.
    if (t.vectors.empty()) return t.type == TrackType::SCALE ? Vec3{1, 1, 1} : Vec3{};
    std::size_t i = 0;
    double w = 0;
    locate(t, time, i, w);
    std::size_t n = t.times.size();
    if (i + 1 >= n || w == 0 || t.interpolation == Interpolation::NEAREST) return t.vectors[i];
    if (t.interpolation == Interpolation::LINEAR) return t.vectors[i].lerp(t.vectors[i + 1], static_cast<float>(w));
    // Neighbours for the curve: the next keys round the loop in a looping
    // clip (skipping a last key that repeats the first at the clip's end),
    // else the end keys themselves.
    bool loops = _loop_mode != LoopMode::NONE && n >= 3;
    // With a key at both 0 and the clip's length, the last key stands for the same moment of the
    // loop as the first.
    bool closed = t.times.back() >= _length - 1e-6 && t.times.front() <= 1e-6;
    Vec3 p0 = t.vectors[i], p3 = t.vectors[i + 1];
    double t0 = t.times[i], t3 = t.times[i + 1];
    if (i > 0) {
        p0 = t.vectors[i - 1];
        t0 = t.times[i - 1];
    } else if (loops) {
        // Shifting by the length keeps the times in order. For length 2 and keys at 0, 1, 2, the
        // neighbour before key 0 is key 1 at time -1; key 2 would repeat key 0.
        std::size_t k = closed ? n - 2 : n - 1;
        p0 = t.vectors[k];
        t0 = t.times[k] - _length;
    }
    if (i + 2 < n) {
        p3 = t.vectors[i + 2];
        t3 = t.times[i + 2];
    } else if (loops) {
        // The same wrap at the end: in that example the neighbour after key 2 is key 1, at time 3.
        std::size_t k = closed ? 1 : 0;
        p3 = t.vectors[k];
        t3 = t.times[k] + _length;
    }
    return catmull_rom(p0, t.vectors[i], t.vectors[i + 1], p3, t0, t.times[i], t.times[i + 1], t3, time);
}

Quat Animation::sample_rotation(int track, double time) const {
    const Track& t = _tracks.at(static_cast<std::size_t>(track));
    if (t.rotations.empty()) return {};
    std::size_t i = 0;
    double w = 0;
    locate(t, time, i, w);
    if (i + 1 >= t.times.size() || w == 0 || t.interpolation == Interpolation::NEAREST) return t.rotations[i];
    return t.rotations[i].slerp(t.rotations[i + 1], static_cast<float>(w));
}

}  // namespace engine
