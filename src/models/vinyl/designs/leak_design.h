#pragma once
// LeakDesign: the figure of "monster_leak", the fiery witch: wild pale hair, tusks, glaring red
// eyes and ivory claws.

#include "models/vinyl/toy_design.h"

namespace varendali {

class LeakDesign : public ToyDesign {
public:
    LeakDesign();

    void build_head(MeshBuilder& b) const override;
    void build_hair(MeshBuilder& b) const override;
    void build_eyes(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
