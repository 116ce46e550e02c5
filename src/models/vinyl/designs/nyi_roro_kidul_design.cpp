/*
 * Uses long hair and a gown in place of the shared hair and torso, then adds a crown, belt,
 * necklace and bangles. The figure is marked as floating.
 */
#include "models/vinyl/designs/nyi_roro_kidul_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

NyiRoroKidulDesign::NyiRoroKidulDesign() {
    set_colours("e7bd9c", "17191e", "238c7b", "238c7b", "238c7b", "c7a45a");
    floats = true;
}

void NyiRoroKidulDesign::build_hair(MeshBuilder& b) const {
    ToyParts::long_hair(b, *this, 0.72f);
    // The crown is drawn along with the hair, so an override of build_hair must draw it again to
    // keep it.
    ToyParts::crown(b, *this);
}

void NyiRoroKidulDesign::build_torso(MeshBuilder& b) const {
    ToyParts::gown(b, *this, shirt);
    ToyParts::band(b, 0.04f, 0.37f, 0.28f);
    for (int i = 0; i < 3; ++i)
        ToyParts::bead(b, {static_cast<float>(i - 1) * 0.05f, 0.24f, 0.13f}, {0.032f, 0.045f, 0.022f}, ToyParts::IVORY);
    ToyParts::block(b, {0, -0.14f, 0.18f}, {0.07f, 0.36f, 0.035f}, Color::hex("62b9a0"), 0.03f);
}

void NyiRoroKidulDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
}

}  // namespace varendali
