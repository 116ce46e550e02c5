/*
 * Adds mossy lumps and a sprout to the shared hair, and two large leaves to the shared torso. The
 * lumps reuse the hair colour and merge with it, while the sprout has its own lighter green.
 */
#include "models/vinyl/designs/makhluk_rimba_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

MakhlukRimbaDesign::MakhlukRimbaDesign() {
    set_colours("8b6a45", "57734a", "71844e", "71844e", "695135", "51432e");
    heavy = true;
    figure_scale = 1.55f;
    torso_size.x = 0.44f;
}

void MakhlukRimbaDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    for (int i = 0; i < 3; ++i)
        ToyParts::bead(b, {static_cast<float>(i - 1) * 0.2f, 0.3f, 0.03f}, {0.15f, 0.1f, 0.15f}, hair);
    // The sprout is off centre, leaning from x 0.1 to 0.25.
    ToyParts::leaf(b, {0.1f, 0.3f, 0.02f}, {0.25f, 0.51f, -0.08f}, 0.085f, Color::hex("91ad62"));
}

void MakhlukRimbaDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    // One leaf per shoulder, mirrored by s, falls outward from the neck at y 0.29 to 0.06.
    for (float s : {-1.0f, 1.0f})
        ToyParts::leaf(b, {0.05f * s, 0.29f, 0.12f}, {0.31f * s, 0.06f, 0.15f}, 0.095f, Color::hex("466a46"));
    ToyParts::band(b, 0.03f, 0.44f, 0.28f, Color::hex("8c7047"));
}

}  // namespace varendali
