#pragma once
// TimunMasDesign: the figure of "timun_mas", the golden cucumber girl: a braid with a gold pin, a
// green top and a batik skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class TimunMasDesign : public ToyDesign {
public:
    TimunMasDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
