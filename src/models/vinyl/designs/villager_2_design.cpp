/*
 * Layers a skirt, a belt and a pouch over the kit torso; every other part is ToyDesign's.
 */
#include "models/vinyl/designs/villager_2_design.h"

#include <cmath>

#include "models/mesh_builder.h"
#include "models/vinyl/toy_parts.h"

namespace varendali {

using engine::Color;

Villager2Design::Villager2Design() {
    set_colours("d7a17a", "29201b", "b16c4c", "b16c4c", "385d59", "634833");
    figure_scale = 1.02f;
}

void Villager2Design::build_torso(MeshBuilder& b) const {
    ToyParts::torso(b, *this);
    ToyParts::skirt(b, *this, trousers);
    // The belt hides the skirt's top edge at 0.05, and passing a colour replaces the kit's default
    // gold.
    ToyParts::band(b, 0.035f, 0.37f, 0.28f, Color::hex("8ba29a"));
    ToyParts::block(b, {-0.1f, 0.2f, 0.14f}, {0.09f, 0.075f, 0.025f}, Color::hex("cc8964"), 0.02f);
}

}  // namespace varendali
