/*
 * Adds gold accents to the kit's hair, torso and arms, while ToyDesign supplies the head, eyes and
 * legs unchanged.
 */
#include "models/vinyl/designs/timun_mas_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

TimunMasDesign::TimunMasDesign() { set_colours("e5b68d", "19151a", "97bb6a", "97bb6a", "684b31", "6a492f"); }

void TimunMasDesign::build_hair(MeshBuilder& b) const {
    ToyParts::braid(b, *this);
    ToyParts::bead(b, {0.29f, 0.16f, 0.25f}, {0.035f, 0.08f, 0.025f}, ToyParts::GOLD);
}

void TimunMasDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    // At 0.37 by 0.28 the belt is slightly larger than the 0.36 by 0.26 torso, and its span from
    // 0.01 to 0.06 covers the skirt's top edge at 0.05.
    ToyParts::band(b, 0.035f, 0.37f, 0.28f);
    ToyParts::skirt(b, *this, trousers);
    ToyParts::batik(b, -0.06f, 0.18f);
    ToyParts::block(b, {0, 0.2f, 0.14f}, {0.025f, 0.22f, 0.025f}, ToyParts::GOLD, 0.01f);
}

void TimunMasDesign::build_arm(MeshBuilder& b, int) const {
    ToyParts::arm(b, *this);
    ToyParts::bangle(b, *this);
}

}  // namespace varendali
