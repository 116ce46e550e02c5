/*
 * Builds small clips by hand and checks what Animation stores and what it gives back between, on
 * and beyond its keys. Tests add a track, insert keys through the index that add_track returns,
 * then either read the stored arrays or sample the track at a time. The looping cases depend on
 * both the clip length given to the constructor and the loop mode.
 */
#include "engine/three/animation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Interp = Animation::Interpolation;
using Type = Animation::TrackType;

// The height runs 0, 1, 0, 1, 0 at half-second steps over a 2 second clip. The first and last keys
// are equal, so the clip can loop without a jump. Its only track has index 0, which is why callers
// sample track 0 directly.
Animation bob(Interp interpolation, Animation::LoopMode loop = Animation::LoopMode::LINEAR) {
    Animation a(2.0);
    a.set_loop_mode(loop);
    int t = a.add_track(Type::POSITION, "Rig/Body", interpolation);
    a.insert_key(t, 0.0, Vec3{0, 0, 0});
    a.insert_key(t, 0.5, Vec3{0, 1, 0});
    a.insert_key(t, 1.0, Vec3{0, 0, 0});
    a.insert_key(t, 1.5, Vec3{0, 1, 0});
    a.insert_key(t, 2.0, Vec3{0, 0, 0});
    return a;
}

TEST(Animation, TracksNameANodeOrABoneOfASkeleton) {
    Animation a;
    int node = a.add_track(Type::EULER, "Rig/Body/ArmL");
    int bone = a.add_track(Type::ROTATION, "Armature/Skeleton3D:Hips");
    EXPECT_EQ(a.track(node).path, "Rig/Body/ArmL");
    EXPECT_EQ(a.track(node).bone, "");
    EXPECT_EQ(a.track(bone).path, "Armature/Skeleton3D");
    EXPECT_EQ(a.track(bone).bone, "Hips");
    EXPECT_EQ(a.find_track(Type::ROTATION, "Armature/Skeleton3D:Hips"), bone);
    // The type is part of the match: the path names an existing track, but that one holds
    // rotations, so the answer is -1.
    EXPECT_EQ(a.find_track(Type::POSITION, "Armature/Skeleton3D:Hips"), -1);
}

TEST(Animation, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheOld) {
    Animation a;
    int t = a.add_track(Type::POSITION, "A");
    a.insert_key(t, 0.5, Vec3{5, 0, 0});
    a.insert_key(t, 0.0, Vec3{1, 0, 0});
    // This repeats the time 0.5, so {2, 0, 0} takes the place of {5, 0, 0} and the count stays at
    // 2. The key at 0.0 came in later but sorts first, which leaves the replaced one at index 1.
    a.insert_key(t, 0.5, Vec3{2, 0, 0});
    ASSERT_EQ(a.track(t).key_count(), 2u);
    EXPECT_EQ(a.track(t).times[0], 0.0);
    EXPECT_EQ(a.track(t).vectors[1], (Vec3{2, 0, 0}));
}

TEST(Animation, EveryInterpolationPassesThroughItsKeysAndHoldsTheEnds) {
    for (Interp interp : {Interp::NEAREST, Interp::LINEAR, Interp::CUBIC}) {
        Animation a = bob(interp, Animation::LoopMode::NONE);
        EXPECT_FLOAT_EQ(a.sample_vector(0, 0.5).y, 1.0f);
        EXPECT_FLOAT_EQ(a.sample_vector(0, 1.0).y, 0.0f);
        // Both times lie outside the keys, which run from 0.0 to 2.0.
        EXPECT_FLOAT_EQ(a.sample_vector(0, -1.0).y, 0.0f);
        EXPECT_FLOAT_EQ(a.sample_vector(0, 9.0).y, 0.0f);
    }
}

TEST(Animation, NearestHoldsLinearLerpsAndCubicCurvesBetweenKeys) {
    // 0.45 is closer to the key at 0.5, yet the result is still 0: NEAREST keeps the earlier key's
    // value until the next key's time is reached.
    EXPECT_FLOAT_EQ(bob(Interp::NEAREST).sample_vector(0, 0.45).y, 0.0f);
    EXPECT_FLOAT_EQ(bob(Interp::LINEAR).sample_vector(0, 0.25).y, 0.5f);
    // Symmetric neighbours put the curve's middle on the chord...
    EXPECT_NEAR(bob(Interp::CUBIC).sample_vector(0, 0.25).y, 0.5f, 1e-6f);
    // ...but near a peak the curve rounds over it instead of a sharp corner.
    float linear = bob(Interp::LINEAR).sample_vector(0, 0.45).y;
    // The straight line gives 0.45 / 0.5 = 0.9 here, so the curve has to land between 0.9 and the
    // peak of 1.
    float cubic = bob(Interp::CUBIC).sample_vector(0, 0.45).y;
    EXPECT_GT(cubic, linear);
    EXPECT_LT(cubic, 1.0f);
}

TEST(Animation, ALoopingCubicCurveWrapsSmoothlyOverItsSeam) {
    // A climb that drops back to the start: round the loop the curve heads
    // down through the seam, with the same slope on both sides of it; a clip
    // that does not loop starts by heading towards its next key instead.
    auto climb = [](Animation::LoopMode loop) {
        Animation a(2.0);
        a.set_loop_mode(loop);
        int t = a.add_track(Type::POSITION, "Rig/Body", Interp::CUBIC);
        a.insert_key(t, 0.0, Vec3{0, 0, 0});
        a.insert_key(t, 0.5, Vec3{0, 1, 0});
        a.insert_key(t, 1.5, Vec3{0, 2, 0});
        a.insert_key(t, 2.0, Vec3{0, 0, 0});
        return a;
    };
    const double h = 1e-4;
    Animation loop = climb(Animation::LoopMode::LINEAR);
    // One-sided differences keep each measurement on its own side of the seam. The keys at 0.0 and
    // 2.0 hold the same value, so sampling exactly on the seam adds no jump to either slope.
    float end_slope = (loop.sample_vector(0, 2.0).y - loop.sample_vector(0, 2.0 - h).y) / static_cast<float>(h);
    float start_slope = (loop.sample_vector(0, h).y - loop.sample_vector(0, 0.0).y) / static_cast<float>(h);
    EXPECT_NEAR(end_slope, start_slope, 0.01f);
    // The seam's neighbours are height 2 half a second before it and height 1 half a second after
    // it, a fall of 1 per second across it.
    EXPECT_LT(start_slope, -0.5f);
    Animation once = climb(Animation::LoopMode::NONE);
    EXPECT_GT(once.sample_vector(0, h).y - once.sample_vector(0, 0.0).y, 0.0f);
}

TEST(Animation, RotationTracksSlerpBetweenQuaternions) {
    Animation a(1.0);
    int t = a.add_track(Type::ROTATION, "S:Head");
    a.insert_key(t, 0.0, Quat{});
    a.insert_key(t, 1.0, Quat::from_axis_angle({1, 0, 0}, 1.0f));
    EXPECT_TRUE(a.sample_rotation(t, 0.5).is_equal_approx(Quat::from_axis_angle({1, 0, 0}, 0.5f)));
    // Past the last key the rotation holds at 1 radian instead of turning further.
    EXPECT_TRUE(a.sample_rotation(t, 3.0).is_equal_approx(Quat::from_axis_angle({1, 0, 0}, 1.0f)));
}

}  // namespace
}  // namespace engine
