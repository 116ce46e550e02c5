/*
 * Dresses the shared figure in its own colours and adds hair tufts, a belt band and a batik strip.
 * The tufts are a static helper, so a second design can draw the same ones without deriving from
 * this class.
 */
#include "models/vinyl/designs/char_boy_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec3;

CharBoyDesign::CharBoyDesign() { set_colours("e2ac80", "16110f", "3d7a56", "3d7a56", "a88a5c", "6b4428"); }

// The hair colour comes from the design passed in, so a caller gets the tufts in its own colour.
void CharBoyDesign::tufts(MeshBuilder& b, const VinylDesign& d) {
    // Each tuft leans the same way rather than mirroring: the one rooted at x 0.19 ends at 0.11,
    // the one at -0.19 ends at -0.27.
    for (float x : {-0.19f, 0.0f, 0.19f})
        ToyParts::strand(b,
                         {Vec3{x, 0.26f, 0.06f}, Vec3{x, 0.32f, 0.07f}, Vec3{x - 0.04f, 0.4f, 0.02f},
                          Vec3{x - 0.08f, 0.46f, -0.06f}},
                         0.09f, 0.06f, d.hair);
}

void CharBoyDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    tufts(b, *this);
}

void CharBoyDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::band(b, 0.035f, 0.37f, 0.27f, Color::hex("5a3a24"));
    ToyParts::batik(b, 0.21f, 0.14f, Color::hex("78aa83"));
}

void CharBoyDesign::build_leg(MeshBuilder& b, int) const { ToyParts::leg(b, *this, true); }

}  // namespace varendali
