/*
 * Layers extra parts over the shared ones: each build method first draws the ToyParts base, then
 * adds its own pieces in the same mesh builder. Sizes not set in the constructor keep their
 * inherited values.
 */
#include "models/vinyl/designs/buto_ijo_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

ButoIjoDesign::ButoIjoDesign() {
    set_colours("529348", "263d2c", "529348", "529348", "604533", "365e35");
    heavy = true;
    figure_scale = 1.72f;
    torso_size.x = 0.49f;
    limb_radius = 0.075f;
}

void ButoIjoDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    ToyParts::tusks(b, *this, 0.13f);
}

void ButoIjoDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    // Five lumps run from x -0.28 to 0.28 in steps of 0.14. Even ones sit at y 0.3 and odd ones at
    // 0.34, which gives an uneven outline.
    for (int i = 0; i < 5; ++i)
        ToyParts::bead(b, {-0.28f + 0.14f * static_cast<float>(i), i % 2 == 0 ? 0.3f : 0.34f, 0.04f},
                       {0.11f, 0.12f, 0.13f}, hair);
}

void ButoIjoDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    // The belly bead takes the skin colour so that it blends with the bare torso behind it.
    ToyParts::bead(b, {0, 0.13f, 0.09f}, {0.25f, 0.22f, 0.17f}, skin);
    ToyParts::band(b, 0.28f, 0.43f, 0.29f);
    ToyParts::skirt(b, *this, trousers);
    ToyParts::band(b, 0.02f, 0.49f, 0.33f);
}

void ButoIjoDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
}

}  // namespace varendali
