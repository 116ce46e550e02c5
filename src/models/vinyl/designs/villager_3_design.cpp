/*
 * Combines the kit's long hair, skirt and batik pattern with a few small accents, and leaves the
 * remaining parts to ToyDesign.
 */
#include "models/vinyl/designs/villager_3_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

Villager3Design::Villager3Design() {
    set_colours("e2ae87", "2a1d1c", "c88d8c", "c88d8c", "70543e", "73503b");
    figure_scale = 1.0f;
}

void Villager3Design::build_hair(MeshBuilder& b) const {
    ToyParts::long_hair(b, *this, 0.66f);
    ToyParts::bead(b, {-0.28f, 0.14f, 0.24f}, {0.04f, 0.04f, 0.025f}, ToyParts::IVORY);
}

void Villager3Design::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    ToyParts::batik(b, -0.06f, 0.18f, Color::hex("d5b98c"));
    // With the torso's front at z 0.13, the strip's span from 0.1275 to 0.1525 anchors it there
    // and leaves most of its depth showing.
    ToyParts::block(b, {0, 0.17f, 0.14f}, {0.024f, 0.23f, 0.025f}, ToyParts::GOLD, 0.01f);
}

}  // namespace varendali
