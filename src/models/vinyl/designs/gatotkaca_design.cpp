/*
 * Stacks ornaments on the shared head, hair, torso and arms: each method draws the base part first
 * and then the pieces worn on it. Bands given no colour use the default of ToyParts::band, while
 * the skirt and the batik name theirs.
 */
#include "models/vinyl/designs/gatotkaca_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

GatotkacaDesign::GatotkacaDesign() {
    set_colours("c58b5f", "161318", "c58b5f", "c58b5f", "29232a", "705030");
    torso_size.x = 0.45f;
    figure_scale = 1.06f;
}

void GatotkacaDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::moustache(b, *this);
    ToyParts::crown(b, *this, true);
}

void GatotkacaDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    // The topknot sits behind the centre line, at z -0.14, and takes the hair colour.
    b.smooth_ball(MeshBuilder::at({0, 0.35f, -0.14f}), {0.14f, 0.14f, 0.13f}, hair, 8, 4);
}

void GatotkacaDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::band(b, 0.28f, 0.4f, 0.29f);
    ToyParts::bead(b, {0, 0.21f, 0.145f}, {0.07f, 0.07f, 0.025f}, ToyParts::GOLD);
    ToyParts::skirt(b, *this, Color::hex("a12f38"));
    ToyParts::band(b, 0.04f, 0.46f, 0.28f);
    ToyParts::batik(b, -0.07f, 0.18f, Color::hex("27212a"));
}

void GatotkacaDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
    // This second band lies higher on the arm, at y -0.08. The side is ignored, so both arms
    // match.
    ToyParts::band(b, -0.08f, 0.17f, 0.16f);
}

}  // namespace varendali
