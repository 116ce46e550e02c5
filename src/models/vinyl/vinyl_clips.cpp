/*
 * Builds the six animation clips of a figure from its design's hip height, walk swing and the
 * floats and heavy flags. Each clip function takes its duration from length(), writes keys as
 * shares of that duration through ClipMaker, and make() gathers the results under their clip
 * names. Looping clips end on the pose they start with, so they repeat without a jump. Body
 * positions are absolute heights, so they include the hip height instead of adding to a rest pose.
 */
#include "models/vinyl/vinyl_clips.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "models/vinyl/vinyl_design.h"

namespace varendali {

using engine::Animation;
using engine::Vec3;

namespace {

using Key = std::pair<double, Vec3>;  // (share of the clip's length, value)

// Collects the tracks of one clip. Keys are given from 0 to 1 and multiplied by the length, so a
// slower clip keeps its rhythm: share 0.3 of a 0.72 second clip falls at 0.216 seconds.
struct ClipMaker {
    std::shared_ptr<Animation> clip;
    double length;

    ClipMaker(double seconds, bool loops) : clip(std::make_shared<Animation>(seconds)), length(seconds) {
        clip->set_loop_mode(loops ? Animation::LoopMode::LINEAR : Animation::LoopMode::NONE);
    }
    void keys(Animation::TrackType type, const char* path, std::initializer_list<Key> keys) {
        // Cubic interpolation eases the motion through the keys, so a few poses are enough for a
        // smooth movement.
        int t = clip->add_track(type, path, Animation::Interpolation::CUBIC);
        for (const Key& k : keys) clip->insert_key(t, k.first * length, k.second);
    }
    void position(const char* path, std::initializer_list<Key> k) { keys(Animation::TrackType::POSITION, path, k); }
    void rotation(const char* path, std::initializer_list<Key> k) { keys(Animation::TrackType::EULER, path, k); }
};

}  // namespace

// An unknown name gives 0. A new clip needs its entry here, since a length of 0 would put all its
// keys at the same time.
double VinylClips::base_length(std::string_view clip) {
    if (clip == IDLE) return 2.2;
    if (clip == WALKING) return 0.78;
    if (clip == BATTLE_IDLE) return 1.1;
    if (clip == ATTACK) return 0.72;
    if (clip == CAST) return 0.95;
    if (clip == WAVE) return 1.1;
    return 0;
}

double VinylClips::length(std::string_view clip, const VinylDesign& d) {
    // Only the duration changes for a heavy design; the poses and their shares stay the same.
    return base_length(clip) * (d.heavy ? HEAVY_FACTOR : 1.0);
}

std::shared_ptr<Animation> VinylClips::idle(const VinylDesign& d) {
    ClipMaker m(length(IDLE, d), true);
    // A floating figure bobs more than twice as far as one on foot, 0.07 against 0.03.
    float h = d.hip_height, bob = d.floats ? 0.07f : 0.03f;
    // The body rises twice per loop while the sway below goes over and back once, which keeps the
    // idle from looking mechanical.
    m.position(BODY,
               {{0, {0, h, 0}}, {0.25, {0, h + bob, 0}}, {0.5, {0, h, 0}}, {0.75, {0, h + bob, 0}}, {1, {0, h, 0}}});
    m.rotation(BODY, {{0, {0, 0, 0.035f}}, {0.5, {0, 0, -0.035f}}, {1, {0, 0, 0.035f}}});
    m.rotation(HEAD, {{0, {0.02f, 0.14f, 0.05f}}, {0.5, {0.07f, -0.14f, -0.05f}}, {1, {0.02f, 0.14f, 0.05f}}});
    // Multiplying by the side makes the arms swing in opposite directions.
    for (float side : {-1.0f, 1.0f})
        m.rotation(side < 0 ? ARM_L : ARM_R, {{0, {0.12f * side, 0, -0.04f * side}},
                                              {0.5, {-0.12f * side, 0, -0.12f * side}},
                                              {1, {0.12f * side, 0, -0.04f * side}}});
    return m.clip;
}

std::shared_ptr<Animation> VinylClips::walking(const VinylDesign& d) {
    ClipMaker m(length(WALKING, d), true);
    float h = d.hip_height;
    if (d.floats) {
        // A glide: no legs to swing.
        m.position(BODY, {{0, {0, h, 0}}, {0.5, {0, h + 0.06f, 0}}, {1, {0, h, 0}}});
        // Two equal keys hold the forward lean for the whole clip.
        m.rotation(BODY, {{0, {0.12f, 0, 0}}, {1, {0.12f, 0, 0}}});
        for (const char* arm : {ARM_L, ARM_R})
            m.rotation(arm, {{0, {0.5f, 0, 0}}, {0.5, {0.65f, 0, 0}}, {1, {0.5f, 0, 0}}});
        return m.clip;
    }
    float swing = d.walk_swing;
    // The body is highest at 0.25 and 0.75, when the legs pass each other, and lowest at full
    // stride, giving two rises for the two steps of a loop.
    m.position(
        BODY, {{0, {0, h, 0}}, {0.25, {0, h + 0.04f, 0}}, {0.5, {0, h, 0}}, {0.75, {0, h + 0.04f, 0}}, {1, {0, h, 0}}});
    m.rotation(BODY, {{0, {0.05f, 0.06f, 0}}, {0.5, {0.05f, -0.06f, 0}}, {1, {0.05f, 0.06f, 0}}});
    for (float phase : {1.0f, -1.0f})
        m.rotation(phase > 0 ? LEG_L : LEG_R,
                   {{0, {swing * phase, 0, 0}}, {0.5, {-swing * phase, 0, 0}}, {1, {swing * phase, 0, 0}}});
    // Each arm swings against the leg of its own side.
    for (float side : {-1.0f, 1.0f}) {
        // The left leg starts at plus swing and the left arm at minus 0.85 swing. With a swing of
        // 0.5 that is 0.5 against -0.425.
        float phase = side, a = 0.85f * swing * phase, roll = -0.08f * side;
        m.rotation(side < 0 ? ARM_L : ARM_R, {{0, {a, 0, roll}}, {0.5, {-a, 0, roll}}, {1, {a, 0, roll}}});
    }
    return m.clip;
}

std::shared_ptr<Animation> VinylClips::battle_idle(const VinylDesign& d) {
    ClipMaker m(length(BATTLE_IDLE, d), true);
    // On foot the body drops by 0.03 into a crouch, 0.35 for a hip height of 0.38; a floating
    // figure rises by 0.04 instead, to 0.42.
    float crouch = d.floats ? d.hip_height + 0.04f : d.hip_height - 0.03f;
    m.position(BODY, {{0, {0, crouch, 0}}, {0.5, {0, crouch + 0.025f, 0}}, {1, {0, crouch, 0}}});
    m.rotation(BODY, {{0, {0.08f, 0, 0}}, {1, {0.08f, 0, 0}}});
    // The legs hold a fixed stance, one forward and one back, so only the body and arms move in
    // this loop.
    for (float side : {-1.0f, 1.0f})
        m.rotation(side < 0 ? LEG_L : LEG_R,
                   {{0, {0.12f * side, 0, -0.16f * side}}, {1, {0.12f * side, 0, -0.16f * side}}});
    for (float side : {-1.0f, 1.0f})
        m.rotation(side < 0 ? ARM_L : ARM_R, {{0, {-1.05f, -0.15f * side, -0.22f * side}},
                                              {0.5, {-1.15f, -0.15f * side, -0.26f * side}},
                                              {1, {-1.05f, -0.15f * side, -0.22f * side}}});
    return m.clip;
}

// Plays once: the body pulls back until share 0.3, strikes at 0.5 and takes the remaining half to
// recover. At the base length the blow lands at 0.36 seconds.
std::shared_ptr<Animation> VinylClips::attack(const VinylDesign& d) {
    ClipMaker m(length(ATTACK, d), false);
    Vec3 start{0, d.hip_height - 0.03f, 0};
    // Moves are offsets from the start pose, back by 0.06 and then forward by 0.2; ending on start
    // returns the figure to its place.
    m.position(BODY, {{0, start}, {0.3, start + Vec3{0, 0, -0.06f}}, {0.5, start + Vec3{0, 0.02f, 0.2f}}, {1, start}});
    m.rotation(BODY, {{0, {0.08f, 0, 0}}, {0.3, {-0.05f, 0.35f, 0}}, {0.5, {0.22f, -0.3f, 0}}, {1, {0.08f, 0, 0}}});
    // The right arm does the striking, from far raised at 0.3 to swept down at 0.5, in step with
    // the lunge and the body's twist.
    m.rotation(ARM_R, {{0, {-1.05f, 0.15f, 0.22f}},
                       {0.3, {-2.7f, 0.2f, 0.35f}},
                       {0.5, {-0.35f, -0.2f, 0.1f}},
                       {1, {-1.05f, 0.15f, 0.22f}}});
    m.rotation(ARM_L, {{0, {-1.05f, -0.15f, -0.22f}}, {0.5, {-0.7f, -0.1f, -0.35f}}, {1, {-1.05f, -0.15f, -0.22f}}});
    return m.clip;
}

// Plays once, gathering until share 0.45 with the body lifted and the head tilted, then releasing
// forward around 0.6.
std::shared_ptr<Animation> VinylClips::cast(const VinylDesign& d) {
    ClipMaker m(length(CAST, d), false);
    Vec3 start{0, d.hip_height - 0.03f, 0};
    m.position(BODY, {{0, start}, {0.45, start + Vec3{0, 0.08f, 0}}, {0.6, start + Vec3{0, 0.02f, 0.06f}}, {1, start}});
    m.rotation(HEAD, {{0, {0, 0, 0}}, {0.45, {-0.18f, 0, 0}}, {1, {0, 0, 0}}});
    // The arms begin and end on the first arm pose of battle_idle, so moving between the two clips
    // does not make them jump.
    for (float side : {-1.0f, 1.0f})
        m.rotation(side < 0 ? ARM_L : ARM_R, {{0, {-1.05f, -0.15f * side, -0.22f * side}},
                                              {0.45, {-0.55f, 0, 1.85f * side}},
                                              {0.62, {-0.9f, 0, 0.9f * side}},
                                              {1, {-1.05f, -0.15f * side, -0.22f * side}}});
    return m.clip;
}

// Loops, unlike the other gestures, so a figure can go on waving for as long as needed.
std::shared_ptr<Animation> VinylClips::wave(const VinylDesign& d) {
    ClipMaker m(length(WAVE, d), true);
    float h = d.hip_height;
    m.position(
        BODY,
        {{0, {0, h, 0}}, {0.25, {0, h + 0.035f, 0}}, {0.5, {0, h, 0}}, {0.75, {0, h + 0.035f, 0}}, {1, {0, h, 0}}});
    m.rotation(BODY, {{0, {0, 0, -0.06f}}, {0.5, {0, 0, -0.1f}}, {1, {0, 0, -0.06f}}});
    m.rotation(HEAD, {{0, {-0.06f, 0, 0.08f}}, {0.5, {-0.06f, 0, 0.14f}}, {1, {-0.06f, 0, 0.08f}}});
    // Only the roll changes, between 1.75 and 2.25, so the raised arm waves twice per loop, in
    // time with the two rises of the body.
    m.rotation(ARM_R, {{0, {-0.6f, 0, 1.75f}},
                       {0.25, {-0.6f, 0, 2.25f}},
                       {0.5, {-0.6f, 0, 1.75f}},
                       {0.75, {-0.6f, 0, 2.25f}},
                       {1, {-0.6f, 0, 1.75f}}});
    m.rotation(ARM_L, {{0, {0.05f, 0, 0.06f}}, {0.5, {-0.05f, 0, 0.1f}}, {1, {0.05f, 0, 0.06f}}});
    return m.clip;
}

// Clips depend on the design's proportions, so each call builds a new set. The names used here
// must be the ones base_length() knows.
std::shared_ptr<engine::AnimationLibrary> VinylClips::make(const VinylDesign& d) {
    auto lib = std::make_shared<engine::AnimationLibrary>();
    lib->add_animation(IDLE, idle(d));
    lib->add_animation(WALKING, walking(d));
    lib->add_animation(BATTLE_IDLE, battle_idle(d));
    lib->add_animation(ATTACK, attack(d));
    lib->add_animation(CAST, cast(d));
    lib->add_animation(WAVE, wave(d));
    return lib;
}

}  // namespace varendali
