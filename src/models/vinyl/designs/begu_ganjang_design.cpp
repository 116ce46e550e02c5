/*
 * Builds a narrow figure by swapping the shared torso for one turned robe and adding a swept lock
 * over the shared hair. The proportions set in the constructor are read back by the ToyParts calls
 * through *this.
 */
#include "models/vinyl/designs/begu_ganjang_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Vec2;
using engine::Vec3;

BeguGanjangDesign::BeguGanjangDesign() {
    set_colours("7f899e", "252735", "343947", "343947", "292d3b", "232633");
    heavy = true;
    figure_scale = 1.7f;
    hip_height = 0.46f;
    torso_size = {0.29f, 0.36f, 0.23f};
    arm_length = 0.58f;
    limb_radius = 0.048f;
}

void BeguGanjangDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    ToyParts::strand(
        b, {Vec3{-0.15f, 0.25f, 0.03f}, Vec3{-0.1f, 0.34f, 0.03f}, Vec3{0, 0.4f, 0}, Vec3{0.06f, 0.42f, -0.05f}}, 0.12f,
        0.08f, hair);
}

// The profile's x is 0 at both ends, which closes the robe at y -0.44 and 0.36. The 0.72 z scale
// flattens it, so the widest radius of 0.2 is 0.144 deep.
void BeguGanjangDesign::build_torso(MeshBuilder& b) const {
    const Vec2 robe[] = {{0, -0.44f}, {0.19f, -0.44f}, {0.2f, -0.39f}, {0.15f, 0.1f}, {0.14f, 0.32f}, {0, 0.36f}};
    b.lathe(MeshBuilder::at({}, {}, {1, 1, 0.72f}), robe, shirt, 20);
}

}  // namespace varendali
