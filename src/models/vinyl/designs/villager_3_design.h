#pragma once
// Villager3Design: the figure of "npc_villager_3", a forest traveller: a girl with long hair, a
// flower in it, and a batik skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class Villager3Design : public ToyDesign {
public:
    Villager3Design();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
