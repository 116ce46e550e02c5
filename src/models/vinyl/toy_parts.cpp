/*
 * Turns a design's sizes and colours into mesh pieces, adding them to the builder passed in and
 * keeping no state of its own. Larger parts are composed from a few primitives: block, bead and
 * strand wrap builder calls with fixed detail levels, and the limbs, hair and accents reuse them.
 * Pieces overlap on purpose, which hides seams and open-looking ends. Some measures follow the
 * design's proportions and others are fixed numbers that suit the default ones, so a design with
 * unusual sizes needs its accents checked.
 */
#include "models/vinyl/toy_parts.h"

#include "models/mesh_builder.h"
#include "models/vinyl/vinyl_design.h"

namespace varendali {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Overwrites these fields outright, so it must run before a design makes its own changes.
void ToyParts::proportions(VinylDesign& d) {
    d.head_size = {0.72f, 0.66f, 0.58f};
    d.head_radius = 0.17f;
    d.hip_height = 0.38f;
    d.torso_size = {0.36f, 0.32f, 0.26f};
    d.neck = 0.015f;
    d.arm_length = 0.32f;
    d.figure_scale = 1.03f;
}

void ToyParts::block(MeshBuilder& b, Vec3 position, Vec3 size, Color color, float radius, Vec3 turn) {
    b.rounded_box(MeshBuilder::at(position, turn), size, radius, color, 4);
}

void ToyParts::bead(MeshBuilder& b, Vec3 position, Vec3 radii, Color color) {
    b.smooth_ball(MeshBuilder::at(position), radii, color, 10, 6);
}

void ToyParts::strand(MeshBuilder& b, const std::array<Vec3, 4>& path, float width, float depth, Color color) {
    // Zero radii close both tips. The strand is fullest at the second point and thins to three
    // quarters at the third: a width of 0.08 becomes 0.06 there.
    const Vec2 radii[] = {{0, 0}, {width, depth}, {0.75f * width, 0.75f * depth}, {0, 0}};
    b.tube(MeshBuilder::at({}), path, radii, color, 8, {1, 0, 0}, 2);
}

void ToyParts::leaf(MeshBuilder& b, Vec3 base, Vec3 tip, float width, Color color) {
    // The two inner points are pushed forward by 0.025 and 0.04, so the leaf bows instead of lying
    // flat between base and tip.
    strand(b, {base, base.lerp(tip, 0.28f) + Vec3{0, 0, 0.025f}, base.lerp(tip, 0.65f) + Vec3{0, 0, 0.04f}, tip}, width,
           0.025f, color);
}

void ToyParts::head(MeshBuilder& b, const VinylDesign& d) {
    b.rounded_box(MeshBuilder::at({}), d.head_size, d.head_radius, d.skin, 8);
    // These are virtual calls back into the design. A build_hair or build_eyes override must
    // therefore not call head, or the two would call each other without end.
    d.build_hair(b);
    d.build_eyes(b);
}

void ToyParts::eyes(MeshBuilder& b, const VinylDesign& d) { d.eye_balls(b, 7); }

void ToyParts::hair(MeshBuilder& b, const VinylDesign& d) {
    // The shell is 0.034 larger than the head along each axis, 0.754 by 0.694 by 0.614 by default,
    // which keeps its faces off the skin.
    b.hair_shell(d.head_size + Vec3{0.034f, 0.034f, 0.034f}, d.head_radius + 0.005f, d.hair, 8);
}

void ToyParts::long_hair(MeshBuilder& b, const VinylDesign& d, float length) {
    hair(b, d);
    const Vec3& h = d.head_size;
    // The back panel runs from 0.26 to -0.74 times the length, so a longer value also raises its
    // top. At 0.72 that is about 0.19 down to -0.53, well below the default chin at -0.33.
    block(b, {0, -0.24f * length, -0.45f * h.z}, {0.98f * h.x, length, 0.21f}, d.hair, 0.1f);
    for (float s : {-1.0f, 1.0f})
        strand(b,
               {Vec3{0.29f * s, 0.23f, 0.02f}, Vec3{0.34f * s, 0.02f, 0.07f}, Vec3{0.34f * s, -0.52f * length, 0.03f},
                Vec3{0.26f * s, -0.78f * length, 0.01f}},
               0.085f, 0.07f, d.hair);
}

void ToyParts::braid(MeshBuilder& b, const VinylDesign& d) {
    hair(b, d);
    for (int i = 0; i < 4; ++i) {
        // Even beads shift out to 0.338 and odd ones in to 0.302, which gives the plaited zigzag.
        float x = 0.32f + (i % 2 == 0 ? 0.018f : -0.018f);
        // Beads are 0.2 tall but only 0.12 apart, so neighbours overlap and the braid has no gaps.
        bead(b, {x, -0.14f - 0.12f * static_cast<float>(i), -0.1f}, {0.086f, 0.1f, 0.075f}, d.hair);
    }
    block(b, {0.32f, -0.55f, -0.1f}, {0.105f, 0.055f, 0.1f}, GOLD, 0.02f);
}

void ToyParts::torso(MeshBuilder& b, const VinylDesign& d) {
    const Vec3& t = d.torso_size;
    // The part's origin is at the hips: the box is raised by half its height to stand on y 0.
    block(b, {0, t.y / 2, 0}, t, d.shirt, 0.075f);
    // The neck ball is centred just above the torso's top and sinks into it, bridging the gap to
    // the head.
    b.smooth_ball(MeshBuilder::at({0, t.y + d.neck / 2, 0}), {0.07f, 0.05f, 0.07f}, d.skin, 8, 4);
}

void ToyParts::arm(MeshBuilder& b, const VinylDesign& d) {
    float n = d.arm_length, l = d.limb_radius;
    block(b, {0, -0.25f * n, 0}, {2.6f * l, 0.55f * n, 2.4f * l}, d.sleeve, l);
    // The skin tube starts inside the sleeve and reaches full thickness at -0.52 n, just above the
    // sleeve's hem at -0.525 n, so its tapered end stays hidden.
    const Vec3 path[] = {{0, -0.36f * n, 0}, {0, -0.52f * n, 0}, {0, -0.95f * n, 0}, {0, -1.06f * n, 0}};
    const Vec2 radii[] = {{0, 0}, {l, l}, {l, l}, {0, 0}};
    b.tube(MeshBuilder::at({}), path, radii, d.skin, 10);
    bead(b, {0, -n - 0.3f * l, 0.004f}, Vec3{1.25f, 1.32f, 1.12f} * l, d.skin);
}

void ToyParts::leg(MeshBuilder& b, const VinylDesign& d, bool shorts) {
    // The shoe takes 0.3 of the hip height and the leg the rest: 0.114 and 0.266 for the default
    // 0.38.
    float l = d.limb_radius, sh = 0.3f * d.hip_height, length = d.hip_height - sh;
    // Whatever the length, the block's top is at 0.15, inside the torso, and its bottom is 0.01
    // below the shoe's top.
    block(b, {0, (0.14f - length) / 2, 0}, {2.5f * l, length + 0.16f, 2.6f * l}, shorts ? d.skin : d.trousers, l);
    if (shorts) block(b, {0, 0.03f, 0}, {2.8f * l, 0.57f * length + 0.2f, 2.9f * l}, d.trousers, 0.05f);
    // The sole ends exactly at minus the hip height, which is ground level when the body rests at
    // that height.
    block(b, {0, -d.hip_height + sh / 2, 0.55f * l}, {3.1f * l, sh, 4.2f * l}, d.shoes, 0.45f * sh);
}

void ToyParts::band(MeshBuilder& b, float y, float width, float depth, Color color) {
    b.rounded_box(MeshBuilder::at({0, y, 0}), {width, 0.05f, depth}, 0.02f, color, 3);
}

void ToyParts::bangle(MeshBuilder& b, const VinylDesign& d, Color color) {
    float l = d.limb_radius;
    block(b, {0, -0.83f * d.arm_length, 0}, {2.3f * l, 0.05f, 2.3f * l}, color, 0.022f);
}

void ToyParts::gown(MeshBuilder& b, const VinylDesign& d, Color color) {
    float hip = d.hip_height, top = d.torso_size.y;
    // The hem stays 0.015 above the sole level and follows the hip height, while the radii are
    // fixed.
    const Vec2 profile[] = {{0, -hip + 0.015f},
                            {0.26f, -hip + 0.015f},
                            {0.29f, -hip + 0.06f},
                            {0.23f, -0.12f},
                            {0.18f, 0.1f},
                            {0.17f, top - 0.035f},
                            {0, top}};
    b.lathe(MeshBuilder::at({}, {}, {1, 1, 0.72f}), profile, color, 20);
}

void ToyParts::skirt(MeshBuilder& b, const VinylDesign&, Color color) {
    const Vec2 profile[] = {{0, 0}, {0.23f, 0}, {0.24f, 0.035f}, {0.19f, 0.19f}, {0, 0.2f}};
    // The skirt spans -0.15 to 0.05 and is flattened front to back; its size ignores the design,
    // hence the unnamed parameter.
    b.lathe(MeshBuilder::at({0, -0.15f, 0}, {}, {1, 1, 0.74f}), profile, color, 18);
}

void ToyParts::batik(MeshBuilder& b, float y, float z, Color color) {
    for (float x : {-0.12f, 0.0f, 0.12f})
        b.rounded_box(MeshBuilder::at({x, y, z}, {0, 0, 35}), {0.05f, 0.065f, 0.018f}, 0.015f, color, 3);
}

void ToyParts::moustache(MeshBuilder& b, const VinylDesign& d) {
    // Keeps the strands just in front of the face, at 0.305 for the default head depth of 0.58.
    float z = d.head_size.z / 2 + 0.015f;
    Color dark = Color::hex("171416");
    for (float s : {-1.0f, 1.0f})
        strand(b,
               {Vec3{0.015f * s, -0.15f, z}, Vec3{0.075f * s, -0.17f, z + 0.02f}, Vec3{0.18f * s, -0.17f, z},
                Vec3{0.23f * s, -0.1f, z - 0.01f}},
               0.047f, 0.035f, dark);
}

void ToyParts::crown(MeshBuilder& b, const VinylDesign& d, bool winged) {
    float y = d.head_size.y / 2;
    block(b, {0, y - 0.025f, 0.03f}, {0.64f, 0.1f, 0.48f}, GOLD, 0.045f);
    for (int i = 0; i < 3; ++i) {
        float x = static_cast<float>(i - 1) * 0.18f;
        // The middle point rises to y + 0.19 and its neighbours to y + 0.14.
        bool middle = i == 1;
        strand(b,
               {Vec3{x, y - 0.02f, 0.23f}, Vec3{x, y + 0.04f, 0.23f}, Vec3{x, y + (middle ? 0.13f : 0.08f), 0.22f},
                Vec3{x, y + (middle ? 0.19f : 0.14f), 0.2f}},
               0.065f, 0.035f, GOLD);
    }
    bead(b, {0, y + 0.06f, 0.275f}, {0.045f, 0.065f, 0.025f}, Color::hex(winged ? "a52f39" : "248a79"));
    if (!winged) return;
    for (float s : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            // The three feathers on a side share one root and fan out with k: their tips lie at x
            // 0.43, 0.48 and 0.53, each higher than the last.
            float k = static_cast<float>(i);
            strand(b,
                   {Vec3{0.26f * s, y - 0.05f, 0.03f}, Vec3{(0.34f + 0.025f * k) * s, y + 0.01f, 0.04f},
                    Vec3{(0.4f + 0.045f * k) * s, y + 0.1f + 0.045f * k, 0.01f},
                    Vec3{(0.43f + 0.05f * k) * s, y + 0.15f + 0.06f * k, -0.01f}},
                   0.055f, 0.028f, GOLD);
        }
}

void ToyParts::wing_pin(MeshBuilder& b, Vec3 p) {
    bead(b, p, {0.025f, 0.035f, 0.018f}, GOLD);
    // The turn changes sign with the side, which keeps the two wings mirror images.
    for (float s : {-1.0f, 1.0f})
        block(b, p + Vec3{0.045f * s, 0.01f, 0}, {0.075f, 0.03f, 0.02f}, GOLD, 0.014f, {0, 0, 25 * s});
}

void ToyParts::tusks(MeshBuilder& b, const VinylDesign& d, float length) {
    float hd = d.head_size.z;
    for (float s : {-1.0f, 1.0f})
        strand(
            b,
            {Vec3{0.27f * s, -0.29f, 0.45f * hd}, Vec3{0.28f * s, -0.25f, 0.53f * hd},
             Vec3{0.28f * s, -0.25f + 0.5f * length, 0.58f * hd}, Vec3{0.26f * s, -0.25f + 0.7f * length, 0.59f * hd}},
            0.038f, 0.036f, IVORY);
}

}  // namespace varendali
