/*
 * Adds a wave of beads to the shared hair, and lapels and a sash to the shared torso. The
 * constructor sets colours alone, so the proportions are the inherited ones.
 */
#include "models/vinyl/designs/malin_kundang_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

MalinKundangDesign::MalinKundangDesign() { set_colours("e4b08a", "28201d", "eee1c3", "eee1c3", "35353c", "47372c"); }

void MalinKundangDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    for (int i = 0; i < 3; ++i) {
        // The beads climb to one side, from x -0.21, y 0.29 to x 0.11, y 0.33.
        float k = static_cast<float>(i);
        ToyParts::bead(b, {-0.21f + 0.16f * k, 0.29f + 0.02f * k, 0.18f}, {0.13f, 0.085f, 0.11f}, hair);
    }
}

void MalinKundangDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    Color red = Color::hex("b93d36");
    for (float s : {-1.0f, 1.0f})
        ToyParts::block(b, {0.125f * s, 0.19f, 0.115f}, {0.1f, 0.27f, 0.06f}, Color::hex("8f9290"), 0.035f);
    ToyParts::band(b, 0.045f, 0.38f, 0.28f, red);
    // The hanging sash end shares its red with the waist band so that they read as one cloth.
    ToyParts::block(b, {0.12f, -0.065f, 0.15f}, {0.08f, 0.2f, 0.035f}, red, 0.025f);
}

}  // namespace varendali
