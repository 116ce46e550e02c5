#pragma once
// BeguGanjangDesign: the figure of "monster_begu_ganjang", the tall ghost: long thin arms and a
// dark robe to the ground.

#include "models/vinyl/toy_design.h"

namespace varendali {

class BeguGanjangDesign : public ToyDesign {
public:
    BeguGanjangDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
