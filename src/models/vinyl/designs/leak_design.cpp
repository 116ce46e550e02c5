/*
 * Builds a wild figure from shared parts plus loops of strands for hair and claws. It also
 * replaces the eyes outright, drawing them as stacked discs instead of calling a shared eye
 * routine. The loops place their pieces symmetrically about x 0.
 */
#include "models/vinyl/designs/leak_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

LeakDesign::LeakDesign() {
    set_colours("a5483c", "ece6d8", "5b383a", "a5483c", "eee5d2", "733e37");
    heavy = true;
    figure_scale = 1.64f;
    limb_radius = 0.07f;
}

void LeakDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::tusks(b, *this, 0.2f);
}

void LeakDesign::build_hair(MeshBuilder& b) const {
    ToyParts::long_hair(b, *this, 0.65f);
    for (int i = 0; i < 5; ++i) {
        // x runs from -0.3 to 0.3. The factors grow along each strand, so an outer one rooted at
        // 0.3 flares to 0.435 at its tip.
        float x = static_cast<float>(i - 2) * 0.15f;
        ToyParts::strand(b,
                         {Vec3{x, 0.24f, -0.02f}, Vec3{1.12f * x, 0.33f, 0.01f}, Vec3{1.3f * x, 0.41f, 0},
                          Vec3{1.45f * x, 0.46f, -0.06f}},
                         0.09f, 0.07f, hair);
    }
}

void LeakDesign::build_eyes(MeshBuilder& b) const {
    for (float s : {-1.0f, 1.0f}) {
        // x and y follow head_size, so the eyes keep their place when the head is resized. The z
        // values below are fixed and do not follow a change in depth.
        float x = 0.265f * s * head_size.x, y = -0.09f * head_size.y;
        // The three layers step forward, z 0.285, 0.31 and 0.334, while their radii shrink from
        // 0.091 to 0.077 and 0.057. Each thus leaves a ring of the one behind it visible.
        ToyParts::bead(b, {x, y, 0.285f}, {0.091f, 0.091f, 0.03f}, Color::hex("e3b16e"));
        ToyParts::bead(b, {x, y, 0.31f}, {0.077f, 0.077f, 0.025f}, Color::hex("ce3a39"));
        b.smooth_ball(MeshBuilder::at({x, y, 0.334f}), {0.057f, 0.057f, 0.02f}, eye, 14, 7);
    }
}

void LeakDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    for (int i = 0; i < 2; ++i) {
        // k is -0.5 or 0.5, giving two claws per hand that start at x 0.0325 either side and end
        // 0.04 out, curving forward.
        float k = static_cast<float>(i) - 0.5f;
        ToyParts::strand(b,
                         {Vec3{0.065f * k, -0.31f, 0.02f}, Vec3{0.07f * k, -0.36f, 0.03f},
                          Vec3{0.08f * k, -0.43f, 0.05f}, Vec3{0.08f * k, -0.46f, 0.1f}},
                         0.019f, 0.019f, ToyParts::IVORY);
    }
}

void LeakDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    for (int i = 0; i < 3; ++i)
        ToyParts::block(b, {static_cast<float>(i - 1) * 0.12f, -0.055f, 0.17f}, {0.055f, 0.16f, 0.025f},
                        Color::hex("38303a"), 0.016f);
}

}  // namespace varendali
