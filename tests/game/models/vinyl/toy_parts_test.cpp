/*
 * Calls the ToyParts builders on a design with default settings and judges the result by the
 * colours present, the triangle counts and the outermost vertices. No exact shapes are compared,
 * so parts may be remodelled as long as these traits hold.
 */
#include "models/vinyl/toy_parts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_design.h"

namespace varendali {
namespace {

using engine::Color;
using engine::Vec3;

struct Kit : ToyDesign {};

// Colours are matched exactly, so this finds a part only if its colour reaches the vertices
// unchanged.
bool has_colour(const MeshBuilder& b, Color c) {
    return std::find(b.colors().begin(), b.colors().end(), c) != b.colors().end();
}

// Measures one four-point strand instead of fixing a number, so the crown test survives a change
// in how finely strands are divided. It does rely on the feathers using as many points as this
// strand.
std::size_t strand_triangles() {
    MeshBuilder b;
    ToyParts::strand(b, {Vec3{0, 0, 0}, Vec3{0, 0.05f, 0}, Vec3{0, 0.1f, 0}, Vec3{0, 0.15f, 0}}, 0.05f, 0.03f,
                     ToyParts::GOLD);
    return b.triangle_count();
}

TEST(ToyParts, ACrownCarriesAGreenJewelAndThreeSpikesOrARedOneWithFeathers) {
    Kit d;
    MeshBuilder plain, winged;
    ToyParts::crown(plain, d);
    ToyParts::crown(winged, d, true);
    EXPECT_TRUE(has_colour(plain, Color::hex("248a79")));
    EXPECT_FALSE(has_colour(plain, Color::hex("a52f39")));
    EXPECT_TRUE(has_colour(winged, Color::hex("a52f39")));
    // Three feathers on each side on top of the same band, spikes and jewel.
    EXPECT_EQ(winged.triangle_count() - plain.triangle_count(), 6 * strand_triangles());
}

TEST(ToyParts, LegsWithShortsShowSkinBelowTheTrousers) {
    Kit d;
    MeshBuilder shorts, trousers;
    ToyParts::leg(shorts, d, true);
    ToyParts::leg(trousers, d);
    EXPECT_TRUE(has_colour(shorts, d.skin));
    EXPECT_TRUE(has_colour(shorts, d.trousers));
    EXPECT_FALSE(has_colour(trousers, d.skin));
    // The leg reaches above the hip pivot into the body, and down to the ground.
    float top = -1, bottom = 1;
    for (Vec3 p : trousers.positions()) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
    // The hip pivot is at height 0, so 0.15 is the part hidden in the body.
    EXPECT_NEAR(top, 0.15f, 1e-5f);
    EXPECT_NEAR(bottom, -d.hip_height, 1e-5f);
}

TEST(ToyParts, TheKitHeadBuildsTheDesignsOwnHairAndEyes) {
    // An empty override removes the hair only if the head calls the design's own build_hair; the
    // eyes must still appear.
    struct Bald : ToyDesign {
        void build_hair(MeshBuilder&) const override {}
    };
    Kit full;
    Bald bald;
    MeshBuilder a, b;
    ToyParts::head(a, full);
    ToyParts::head(b, bald);
    EXPECT_TRUE(has_colour(a, full.hair));
    EXPECT_FALSE(has_colour(b, bald.hair));
    EXPECT_TRUE(has_colour(b, VinylDesign::EYE));
}

TEST(ToyParts, LongHairHangsDownTheBackAndFramesTheFace) {
    Kit d;
    MeshBuilder b;
    ToyParts::long_hair(b, d, 1.0f);
    float lowest = 1, deepest = 1;
    for (Vec3 p : b.positions()) lowest = std::min(lowest, p.y), deepest = std::min(deepest, p.z);
    EXPECT_LT(lowest, -0.7f);
    EXPECT_LT(deepest, -0.45f * d.head_size.z);
}

}  // namespace
}  // namespace varendali
