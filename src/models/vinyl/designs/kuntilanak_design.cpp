/*
 * Draws long hair and a belted gown in place of the shared hair and torso, and marks the figure as
 * floating. The gown takes the shirt colour, so the palette alone recolours it.
 */
#include "models/vinyl/designs/kuntilanak_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

KuntilanakDesign::KuntilanakDesign() {
    set_colours("e7e5ed", "17151d", "f1eee9", "f1eee9", "f1eee9", "eee9e4");
    floats = true;
    figure_scale = 1.01f;
}

void KuntilanakDesign::build_hair(MeshBuilder& b) const { ToyParts::long_hair(b, *this, 1.03f); }

void KuntilanakDesign::build_torso(MeshBuilder& b) const {
    ToyParts::gown(b, *this, shirt);
    ToyParts::band(b, 0.04f, 0.37f, 0.28f, Color::hex("d4d1dc"));
}

}  // namespace varendali
