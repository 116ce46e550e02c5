/*
 * Builds a broad, heavy figure by adding crown, tusks, horns and gold trim to the shared parts.
 * The crown is part of build_head here, and the hair is left to the base class. The wide
 * torso_size.x goes with the band widths written out in build_torso, so change them together.
 */
#include "models/vinyl/designs/parakang_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

ParakangDesign::ParakangDesign() {
    set_colours("635047", "2a2530", "3d303b", "635047", "352e37", "312934");
    heavy = true;
    figure_scale = 2.18f;
    torso_size.x = 0.5f;
    limb_radius = 0.078f;
}

void ParakangDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::crown(b, *this);
    ToyParts::tusks(b, *this, 0.14f);
    // Each horn bows outward and then curls in: from x 0.25 to 0.39 and back to 0.31, while it
    // climbs from y 0.26 to 0.65. The sign s mirrors it.
    for (float s : {-1.0f, 1.0f})
        ToyParts::strand(b,
                         {Vec3{0.25f * s, 0.26f, -0.07f}, Vec3{0.36f * s, 0.35f, -0.05f}, Vec3{0.39f * s, 0.53f, -0.1f},
                          Vec3{0.31f * s, 0.65f, -0.15f}},
                         0.08f, 0.07f, Color::hex("b49351"));
}

void ParakangDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::band(b, 0.27f, 0.49f, 0.29f);
    ToyParts::block(b, {0, 0.16f, 0.15f}, {0.16f, 0.2f, 0.045f}, Color::hex("ac8849"), 0.04f);
    ToyParts::skirt(b, *this, Color::hex("5a3840"));
    ToyParts::band(b, 0.02f, 0.51f, 0.3f);
    ToyParts::batik(b, -0.07f, 0.18f);
}

void ParakangDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
    ToyParts::band(b, -0.05f, 0.21f, 0.2f);
}

}  // namespace varendali
