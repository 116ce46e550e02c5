#pragma once
// NyiRoroKidulDesign: the figure of "nyi_roro_kidul", the queen of the southern sea: crowned long
// hair and a floating sea-green gown.

#include "models/vinyl/toy_design.h"

namespace varendali {

class NyiRoroKidulDesign : public ToyDesign {
public:
    NyiRoroKidulDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
