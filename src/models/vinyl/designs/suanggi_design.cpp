/*
 * Frames the shared hair with a pointed leaf and a hanging side block on each side, and hangs a
 * cape of five leaves behind the shared torso and skirt.
 */
#include "models/vinyl/designs/suanggi_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

SuanggiDesign::SuanggiDesign() {
    set_colours("a58ba8", "40334f", "5d3a7a", "5d3a7a", "3b304e", "3b304e");
    heavy = true;
    figure_scale = 1.52f;
}

void SuanggiDesign::build_hair(MeshBuilder& b) const {
    ToyParts::hair(b, *this);
    for (float s : {-1.0f, 1.0f}) {
        ToyParts::leaf(b, {0.21f * s, 0.24f, -0.03f}, {0.37f * s, 0.47f, -0.05f}, 0.105f, hair);
        ToyParts::block(b, {0.3f * s, -0.05f, -0.06f}, {0.15f, 0.48f, 0.38f}, hair, 0.075f);
    }
}

void SuanggiDesign::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, shirt);
    for (int i = 0; i < 5; ++i) {
        // x runs from -0.19 to 0.19. An outer leaf starts at 0.133 and ends at 0.285, so the cape
        // widens downward. Negative z keeps it at the back, and alternate leaves change shade.
        float x = static_cast<float>(i - 2) * 0.095f;
        ToyParts::leaf(b, {0.7f * x, 0.29f, -0.08f}, {1.5f * x, -0.23f, -0.11f}, 0.11f,
                       Color::hex(i % 2 ? "493359" : "756084"));
    }
    ToyParts::wing_pin(b, {0, 0.25f, 0.15f});
}

}  // namespace varendali
