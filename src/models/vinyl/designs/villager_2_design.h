#pragma once
// Villager2Design: the figure of "npc_villager_2", a forest traveller: a villager in an orange top
// with a green skirt and a pouch.

#include "models/vinyl/toy_design.h"

namespace varendali {

class Villager2Design : public ToyDesign {
public:
    Villager2Design();

    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
