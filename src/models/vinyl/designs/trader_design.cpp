/*
 * Builds the trader from kit parts, with extra hair below the head, and models a basket in the
 * frame of one arm.
 */
#include "models/vinyl/designs/trader_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

TraderDesign::TraderDesign() {
    set_colours("d5a17d", "854c68", "b37882", "b37882", "594562", "5c3d36");
    // The base constructor has already set 1.03, so this assignment has to come after it, as it
    // does here.
    figure_scale = 1.0f;
}

void TraderDesign::build_hair(MeshBuilder& b) const {
    ToyParts::long_hair(b, *this, 0.6f);
    ToyParts::block(b, {0, -0.38f, 0.05f}, {0.38f, 0.25f, 0.15f}, hair, 0.07f);
}

void TraderDesign::build_arm(MeshBuilder& b, int side) const {
    ToyParts::arm(b, *this);
    // Both arms get the kit shape, but a positive side stops here, so the basket goes to the other
    // arm alone.
    if (side > 0) return;
    ToyParts::block(b, {-0.035f, -0.39f, 0.09f}, {0.25f, 0.2f, 0.22f}, Color::hex("bf9257"), 0.045f);
    // The handle's ends are at -0.34, below the basket's top at -0.29, so it grows out of the
    // basket without a gap.
    const Vec3 handle[] = {
        {-0.14f, -0.34f, 0.09f}, {-0.14f, -0.22f, 0.09f}, {0.07f, -0.22f, 0.09f}, {0.07f, -0.34f, 0.09f}};
    const Vec2 radii[] = {{0.018f, 0.018f}, {0.018f, 0.018f}, {0.018f, 0.018f}, {0.018f, 0.018f}};
    b.tube(MeshBuilder::at({}), handle, radii, Color::hex("8c663d"), 8, {0, 0, -1}, 3);
    // The slats reach from z 0.1975 to 0.2125 across the basket's front at 0.2: sunk a little, yet
    // visible.
    for (int i = 0; i < 3; ++i)
        ToyParts::block(b, {-0.12f + 0.08f * static_cast<float>(i), -0.39f, 0.205f}, {0.018f, 0.15f, 0.015f},
                        Color::hex("e1b57a"), 0.007f);
}

void TraderDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    ToyParts::block(b, {0, 0.17f, 0.14f}, {0.035f, 0.24f, 0.025f}, ToyParts::GOLD, 0.014f);
}

}  // namespace varendali
