#pragma once
// ElderDesign: the figure of "npc_elder", the town keeper: a grey-bearded elder in a dark cap,
// leaning on a stick in his right hand.

#include "models/vinyl/toy_design.h"

namespace varendali {

class ElderDesign : public ToyDesign {
public:
    ElderDesign();

    void build_head(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
