/*
 * Puts a jacket look on the shared torso with a pale shirt panel, two lapels and a pin, and adds a
 * moustache to the head. Hair and arms are left to the base class.
 */
#include "models/vinyl/designs/gatotkaca_modern_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

GatotkacaModernDesign::GatotkacaModernDesign() {
    set_colours("c58b5f", "161318", "302a2a", "302a2a", "3e5874", "29242a");
    torso_size.x = 0.45f;
    figure_scale = 1.06f;
}

void GatotkacaModernDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::moustache(b, *this);
}

void GatotkacaModernDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::block(b, {0, 0.16f, 0.14f}, {0.17f, 0.28f, 0.035f}, Color::hex("d5cbbb"), 0.015f);
    // The sign s mirrors both place and tilt: the lapels sit at x 0.11 and -0.11, turned -18 and
    // 18 degrees.
    for (float s : {-1.0f, 1.0f})
        ToyParts::block(b, {0.11f * s, 0.22f, 0.16f}, {0.07f, 0.16f, 0.025f}, Color::hex("4b4241"), 0.02f,
                        {0, 0, -18 * s});
    ToyParts::wing_pin(b, {-0.15f, 0.24f, 0.18f});
}

}  // namespace varendali
