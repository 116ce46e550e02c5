#pragma once
// TraderDesign: the figure of "npc_trader", the shop keeper: a woman with long hair carrying a
// basket of goods on her left arm.

#include "models/vinyl/toy_design.h"

namespace varendali {

class TraderDesign : public ToyDesign {
public:
    TraderDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
