/*
 * Reuses the tufts of CharBoyDesign over the shared hair, so a change to their shape there changes
 * this figure too. The rest is the shared torso and legs in other colours, plus a backpack.
 */
#include "models/vinyl/designs/char_boy_modern_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/designs/char_boy_design.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

CharBoyModernDesign::CharBoyModernDesign() { set_colours("e2ac80", "16110f", "f6cf37", "f6cf37", "263b69", "d4433a"); }

void CharBoyModernDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    CharBoyDesign::tufts(b, *this);
}

void CharBoyModernDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    // The backpack is centred at negative z, the back of the figure; faces and chest details lie
    // at positive z.
    ToyParts::block(b, {0, 0.17f, -0.17f}, {0.25f, 0.26f, 0.12f}, Color::hex("437ab2"), 0.05f);
}

void CharBoyModernDesign::build_leg(MeshBuilder& b, int) const { ToyParts::leg(b, *this, true); }

}  // namespace varendali
