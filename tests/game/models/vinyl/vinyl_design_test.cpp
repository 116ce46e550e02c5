#include "models/vinyl/vinyl_design.h"

#include <gtest/gtest.h>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {
namespace {

using engine::Vec3;

struct PlainDesign : VinylDesign {};

std::size_t triangles(void (*build)(MeshBuilder&, const VinylDesign&), const VinylDesign& d) {
    MeshBuilder b;
    build(b, d);
    return b.triangle_count();
}

TEST(VinylDesign, ADesignThatOverridesNothingBuildsTheBaseParts) {
    PlainDesign d;
    MeshBuilder head;
    d.build_head(head);
    // A head box of 10 steps, a 10-step hair cap, and two eyes of 14 segments and 8 rings.
    MeshBuilder expected;
    expected.rounded_box(MeshBuilder::at({}), d.head_size, d.head_radius, d.skin, 10);
    expected.hair_shell(d.head_size + Vec3{0.034f, 0.034f, 0.034f}, d.head_radius + 0.005f, d.hair, 10);
    d.eye_balls(expected, 8);
    EXPECT_EQ(head.triangle_count(), expected.triangle_count());
    EXPECT_EQ(head.triangle_count(), 6u * 100 * 2 + 5u * 100 * 2 + 2u * (14 * 8 * 2 - 2 * 14));

    MeshBuilder torso;
    d.build_torso(torso);
    EXPECT_EQ(torso.triangle_count(), 6u * 36 * 2);
    // Rounded by 0.3 of its depth: the front face's middle sits at the full half depth.
    float front = -1;
    for (Vec3 p : torso.positions()) front = std::max(front, p.z);
    EXPECT_NEAR(front, d.torso_size.z / 2, 1e-5f);

    // The arm ends in a separate hand ball in the skin colour, the leg in a shoe.
    MeshBuilder arm, leg;
    d.build_arm(arm, -1);
    d.build_leg(leg, 1);
    EXPECT_EQ(arm.colors().back(), d.skin);
    EXPECT_EQ(leg.colors().back(), d.shoes);
    float lowest = 0;
    for (Vec3 p : leg.positions()) lowest = std::min(lowest, p.y);
    EXPECT_NEAR(lowest, -d.hip_height, 1e-5f);
}

TEST(VinylDesign, MeasurementsPlaceThePivotsFromTheProportions) {
    PlainDesign d;
    ToyParts::proportions(d);
    EXPECT_NEAR(d.leg_spread(), 0.09f, 1e-6f);
    EXPECT_NEAR(d.head_centre_height(), 0.665f, 1e-6f);
    EXPECT_NEAR(d.shoulder().x, 0.18f + 1.1f * 0.062f, 1e-6f);
    EXPECT_NEAR(d.shoulder().y, 0.88f * 0.32f, 1e-6f);
    EXPECT_NEAR(d.standing_height(), 0.38f + 0.665f + 0.33f, 1e-6f);
    EXPECT_FLOAT_EQ(d.figure_scale, 1.03f);
    EXPECT_FLOAT_EQ(d.limb_radius, 0.062f);
    EXPECT_FLOAT_EQ(d.walk_swing, 0.62f);
    EXPECT_EQ(d.eye, VinylDesign::EYE);
    (void)triangles;
}

}  // namespace
}  // namespace varendali
