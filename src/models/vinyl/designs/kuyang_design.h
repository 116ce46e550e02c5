#pragma once
// KuyangDesign: the figure of "monster_kuyang", the flying head: a big head with long hair over a
// tiny body, three glowing lanterns dangling below.

#include "models/vinyl/toy_design.h"

namespace varendali {

class KuyangDesign : public ToyDesign {
public:
    KuyangDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
    void build_extras(VinylFigure& figure) const override;
};

}  // namespace varendali
