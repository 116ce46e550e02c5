/*
 * Makes hair and skirt trim from fans of leaves, each placed by a loop that spreads the tips wider
 * than the roots. The leaf hair stands alone, without the shared ToyParts::hair under it.
 */
#include "models/vinyl/designs/hantu_kupuk_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

HantuKupukDesign::HantuKupukDesign() {
    set_colours("dcd9bd", "657b46", "8a744d", "8a744d", "53613c", "5a4a35");
    heavy = true;
    figure_scale = 1.48f;
}

void HantuKupukDesign::build_head(MeshBuilder& b) const {
    ToyParts::head(b, *this);
    for (float s : {-1.0f, 1.0f})
        ToyParts::block(b, {0.28f * s, -0.14f, 0.245f}, {0.025f, 0.17f, 0.024f}, Color::hex("a79772"), 0.01f);
}

void HantuKupukDesign::build_hair(MeshBuilder& b) const {
    for (int i = 0; i < 5; ++i) {
        // x runs from -0.26 to 0.26. The middle leaf rises to y 0.45 and the outer two to 0.411,
        // so the crown is rounded.
        float x = static_cast<float>(i - 2) * 0.13f;
        ToyParts::leaf(b, {0.7f * x, 0.25f, -0.07f}, {1.3f * x, 0.45f - 0.15f * std::fabs(x), -0.1f}, 0.075f, hair);
    }
}

void HantuKupukDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, Color::hex("687447"));
    for (int i = 0; i < 7; ++i) {
        // x runs from -0.18 to 0.18, and the tips reach 0.207. Odd leaves take the lighter green,
        // so neighbours stay distinct.
        float x = static_cast<float>(i - 3) * 0.06f;
        ToyParts::leaf(b, {x, 0.06f, 0.14f}, {1.15f * x, -0.19f, 0.16f}, 0.045f,
                       Color::hex(i % 2 ? "9ca465" : "7b8a4d"));
    }
    // The band sits at y 0.055, level with the leaf roots at 0.06.
    ToyParts::band(b, 0.055f, 0.39f, 0.29f, Color::hex("b9a56c"));
}

}  // namespace varendali
