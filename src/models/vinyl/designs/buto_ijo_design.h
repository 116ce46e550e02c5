#pragma once
// ButoIjoDesign: the figure of "monster_buto_ijo", the green giant: tusks, a round belly, a gold
// belt and a brown skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class ButoIjoDesign : public ToyDesign {
public:
    ButoIjoDesign();

    void build_head(MeshBuilder& b) const override;
    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
