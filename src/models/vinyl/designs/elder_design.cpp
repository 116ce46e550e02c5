/*
 * Adds a cap, a beard, a skirt and a stick to the shared figure. The hair is not overridden here,
 * so the cap block is simply laid over whatever the inherited hair draws.
 */
#include "models/vinyl/designs/elder_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

ElderDesign::ElderDesign() {
    set_colours("c99471", "dddcd4", "71533f", "71533f", "423b39", "49392d");
    figure_scale = 1.0f;
}

void ElderDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::block(b, {0, 0.33f, -0.01f}, {0.65f, 0.19f, 0.53f}, Color::hex("25232a"), 0.06f);
    // The beard uses the hair colour, so the two stay matched when the palette changes.
    ToyParts::bead(b, {0, -0.245f, 0.245f}, {0.21f, 0.14f, 0.085f}, hair);
}

void ElderDesign::build_arm(MeshBuilder& b, int side) const {
    ToyParts::arm(b, *this);
    // The arm is built per side, and the stick belongs to the positive side alone. Its points drop
    // from y -0.28 at the hand to -0.66, in the arm's own space.
    if (side > 0)
        ToyParts::strand(
            b, {Vec3{0, -0.28f, 0.04f}, Vec3{0, -0.32f, 0.08f}, Vec3{0, -0.61f, 0.08f}, Vec3{0, -0.66f, 0.08f}}, 0.026f,
            0.026f, Color::hex("795332"));
}

void ElderDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    ToyParts::batik(b, 0.18f, 0.14f, Color::hex("c5a777"));
    ToyParts::band(b, 0.025f, 0.37f, 0.27f, Color::hex("9f8460"));
}

}  // namespace varendali
