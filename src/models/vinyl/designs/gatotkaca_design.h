#pragma once
// GatotkacaDesign: the figure of "gatotkaca", the flying knight: moustache, winged crown, topknot,
// bare gold-banded chest and a red skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class GatotkacaDesign : public ToyDesign {
public:
    GatotkacaDesign();

    void build_head(MeshBuilder& b) const override;
    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
