/*
 * Puts a lathed hat on the kit head and bands on bare legs in shorts; the other parts come from
 * ToyDesign.
 */
#include "models/vinyl/designs/villager_1_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec2;

Villager1Design::Villager1Design() {
    set_colours("c48c66", "28211b", "5f7f89", "5f7f89", "6c604d", "684931");
    figure_scale = 0.99f;
}

void Villager1Design::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    // Points are radius and height, from the centre of the underside out to the brim and up to the
    // tip; a zero radius at both ends closes the shape.
    const Vec2 hat[] = {{0, 0}, {0.51f, 0}, {0.53f, 0.025f}, {0.34f, 0.12f}, {0.07f, 0.28f}, {0, 0.29f}};
    b.lathe(MeshBuilder::at({0, 0.3f, 0}), hat, Color::hex("c8a568"), 28);
}

void Villager1Design::build_leg(MeshBuilder& b, int) const {
    ToyParts::leg(b, *this, true);
    // The shorts end near -0.146, so a band from -0.175 to -0.125 covers their hem.
    ToyParts::band(b, -0.15f, 0.18f, 0.18f, Color::hex("958774"));
}

}  // namespace varendali
