/*
 * Gives the toy figure a plain braid, a skirt and three raised pieces on the chest, and leaves its
 * other parts to ToyDesign.
 */
#include "models/vinyl/designs/timun_mas_modern_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

TimunMasModernDesign::TimunMasModernDesign() {
    set_colours("e5b68d", "19151a", "a4bf82", "a4bf82", "476582", "e6dccc");
}

void TimunMasModernDesign::build_hair(MeshBuilder& b) const { ToyParts::braid(b, *this); }

void TimunMasModernDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    // The torso's front face is at z 0.13, so this block, from 0.1225 to 0.1575, is rooted in it
    // and still stands out.
    ToyParts::block(b, {0, 0.13f, 0.14f}, {0.22f, 0.08f, 0.035f}, Color::hex("86a766"), 0.03f);
    for (float s : {-1.0f, 1.0f})
        ToyParts::block(b, {0.05f * s, 0.25f, 0.145f}, {0.018f, 0.1f, 0.018f}, ToyParts::IVORY, 0.008f);
}

}  // namespace varendali
