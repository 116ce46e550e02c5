/*
 * Wears a separate top and skirt over the shared torso, both in the shirt colour, with a pin in
 * the long hair. Unlike the gowned design, it does not set floats.
 */
#include "models/vinyl/designs/nyi_roro_kidul_modern_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

NyiRoroKidulModernDesign::NyiRoroKidulModernDesign() {
    // The first and fifth colours are equal, so parts drawn in trousers match the skin.
    set_colours("e7bd9c", "17191e", "238c7b", "238c7b", "e7bd9c", "c7a45a");
}

void NyiRoroKidulModernDesign::build_hair(MeshBuilder& b) const {
    ToyParts::long_hair(b, *this, 0.68f);
    ToyParts::wing_pin(b, {-0.25f, 0.18f, 0.26f});
}

void NyiRoroKidulModernDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, shirt);
    ToyParts::band(b, 0.03f, 0.37f, 0.28f);
    ToyParts::block(b, {0.12f, -0.06f, 0.17f}, {0.04f, 0.14f, 0.025f}, Color::hex("66b7a0"), 0.015f);
}

void NyiRoroKidulModernDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
}

}  // namespace varendali
