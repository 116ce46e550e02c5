#pragma once
// Villager1Design: the figure of "npc_villager_1", a forest traveller: a farmer under a wide
// conical hat, in shorts.

#include "models/vinyl/toy_design.h"

namespace varendali {

class Villager1Design : public ToyDesign {
public:
    Villager1Design();

    void build_head(MeshBuilder& b) const override;
    void build_leg(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
