/*
 * Generates the vinyl figures' animation clips from a design and samples their tracks at chosen
 * moments. Three minimal designs cover the cases that change a clip: standing, floating and heavy.
 * Moments are given as a share of the clip's length, so the expected poses do not depend on how
 * long a clip lasts. Body heights are expected relative to the design's hip height.
 */
#include "models/vinyl/vinyl_clips.h"

#include <gtest/gtest.h>

#include "engine/three/animation.h"
#include "engine/three/animation_library.h"
#include "models/vinyl/toy_design.h"

namespace varendali {
namespace {

using engine::Animation;
using engine::Vec3;
using Type = Animation::TrackType;

struct Standing : ToyDesign {};
struct Floating : ToyDesign {
    Floating() { floats = true; }
};
struct Heavy : ToyDesign {
    Heavy() { heavy = true; }
};

// Here share runs from 0 at the start to 1 at the end. A missing track is reported with its path
// and yields a zero vector, so index -1 is never sampled. A fatal ASSERT cannot be used in a
// function that returns a value.
Vec3 at(const Animation& clip, Type type, const char* path, double share) {
    int t = clip.find_track(type, path);
    EXPECT_GE(t, 0) << path;
    return t < 0 ? Vec3{} : clip.sample_vector(t, share * clip.length());
}

void expect_vec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(VinylClips, EveryFigureGetsSixClipsWithTheirLengthsAndLoops) {
    Standing d;
    Heavy h;
    auto lib = VinylClips::make(d);
    auto heavy = VinylClips::make(h);
    struct Case {
        const char* name;
        double length;
        bool loops;
    };
    const Case cases[] = {{"Idle", 2.2, true},     {"Walking", 0.78, true}, {"Battle_Idle", 1.1, true},
                          {"Attack", 0.72, false}, {"Cast", 0.95, false},   {"Wave", 1.1, true}};
    EXPECT_EQ(lib->animation_names(),
              (std::vector<std::string>{"Idle", "Walking", "Battle_Idle", "Attack", "Cast", "Wave"}));
    for (const Case& c : cases) {
        auto clip = lib->animation(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_DOUBLE_EQ(clip->length(), c.length) << c.name;
        // Heavy figures play the same clips 1.35 times slower, so Idle grows from 2.2 to 2.97.
        EXPECT_DOUBLE_EQ(heavy->animation(c.name)->length(), c.length * 1.35) << c.name;
        EXPECT_EQ(clip->loop_mode(), c.loops ? Animation::LoopMode::LINEAR : Animation::LoopMode::NONE) << c.name;
        for (int t = 0; t < clip->track_count(); ++t)
            EXPECT_EQ(clip->track(t).interpolation, Animation::Interpolation::CUBIC);
    }
    EXPECT_NEAR(heavy->animation("Idle")->length(), 2.97, 1e-9);
}

TEST(VinylClips, TheIdleBobsAboveTheHipsHigherWhenFloating) {
    Standing d;
    Floating f;
    float h = d.hip_height;
    // The clip returned by idle lives until the end of the whole statement, so passing a reference
    // to it is fine here.
    expect_vec(at(*VinylClips::idle(d), Type::POSITION, VinylClips::BODY, 0.25), {0, h + 0.03f, 0});
    expect_vec(at(*VinylClips::idle(f), Type::POSITION, VinylClips::BODY, 0.75), {0, h + 0.07f, 0});
    expect_vec(at(*VinylClips::idle(d), Type::EULER, VinylClips::HEAD, 0.5), {0.07f, -0.14f, -0.05f});
    expect_vec(at(*VinylClips::idle(d), Type::EULER, VinylClips::ARM_L, 0.0), {-0.12f, 0, 0.04f});
}

TEST(VinylClips, WalkingSwingsEachArmAgainstItsOwnLegOrGlidesWhenFloating) {
    Standing d;
    auto walk = VinylClips::walking(d);
    Vec3 leg_l = at(*walk, Type::EULER, VinylClips::LEG_L, 0), arm_l = at(*walk, Type::EULER, VinylClips::ARM_L, 0);
    EXPECT_FLOAT_EQ(leg_l.x, 0.62f);
    // The opposite sign makes the arm swing back while the leg on its side swings forward, at 0.85
    // of the leg's angle: -0.527 against 0.62.
    EXPECT_FLOAT_EQ(arm_l.x, -0.85f * 0.62f);
    // The right leg reaches the same angle half a cycle after the left.
    EXPECT_FLOAT_EQ(at(*walk, Type::EULER, VinylClips::LEG_R, 0.5).x, 0.62f);
    Floating f;
    auto glide = VinylClips::walking(f);
    // A floating figure has no leg meshes, so its clip must not carry leg tracks either.
    EXPECT_EQ(glide->find_track(Type::EULER, VinylClips::LEG_L), -1);
    expect_vec(at(*glide, Type::EULER, VinylClips::BODY, 0.3), {0.12f, 0, 0});
    expect_vec(at(*glide, Type::POSITION, VinylClips::BODY, 0.5), {0, f.hip_height + 0.06f, 0});
}

TEST(VinylClips, TheBattleStanceCrouchesOrHovers) {
    Standing d;
    Floating f;
    expect_vec(at(*VinylClips::battle_idle(d), Type::POSITION, VinylClips::BODY, 0), {0, d.hip_height - 0.03f, 0});
    expect_vec(at(*VinylClips::battle_idle(f), Type::POSITION, VinylClips::BODY, 0), {0, f.hip_height + 0.04f, 0});
    expect_vec(at(*VinylClips::battle_idle(d), Type::EULER, VinylClips::ARM_R, 0.5), {-1.15f, -0.15f, -0.26f});
}

TEST(VinylClips, TheAttackSwingsTheRightArmFromTheStanceOfTheLeft) {
    Standing d;
    auto attack = VinylClips::attack(d);
    // The lunge starts from the crouched height of the battle stance, 0.03 below the hips, so at
    // half time the body is at hip height minus 0.01 and 0.2 forward.
    Vec3 start{0, d.hip_height - 0.03f, 0};
    expect_vec(at(*attack, Type::POSITION, VinylClips::BODY, 0.5), start + Vec3{0, 0.02f, 0.2f});
    // At the start the right arm mirrors the left: X is equal while Y and Z change sign. By 0.3 it
    // has gone to -2.7, and the left arm still ends at -1.05.
    expect_vec(at(*attack, Type::EULER, VinylClips::ARM_R, 0), {-1.05f, 0.15f, 0.22f});
    expect_vec(at(*attack, Type::EULER, VinylClips::ARM_R, 0.3), {-2.7f, 0.2f, 0.35f});
    expect_vec(at(*attack, Type::EULER, VinylClips::ARM_L, 1.0), {-1.05f, -0.15f, -0.22f});
    EXPECT_EQ(attack->find_track(Type::EULER, VinylClips::HEAD), -1);
    EXPECT_EQ(attack->find_track(Type::EULER, VinylClips::LEG_L), -1);
}

TEST(VinylClips, CastRaisesBothArmsAndWaveRaisesTheRight) {
    Standing d;
    auto cast = VinylClips::cast(d);
    expect_vec(at(*cast, Type::EULER, VinylClips::ARM_L, 0.45), {-0.55f, 0, -1.85f});
    expect_vec(at(*cast, Type::EULER, VinylClips::HEAD, 0.45), {-0.18f, 0, 0});
    // Casting leaves the body's turn without a track, so the pose comes from the arms and head
    // checked above.
    EXPECT_EQ(cast->find_track(Type::EULER, VinylClips::BODY), -1);
    auto wave = VinylClips::wave(d);
    expect_vec(at(*wave, Type::EULER, VinylClips::ARM_R, 0.25), {-0.6f, 0, 2.25f});
    expect_vec(at(*wave, Type::EULER, VinylClips::ARM_L, 0.5), {-0.05f, 0, 0.1f});
}

}  // namespace
}  // namespace varendali
