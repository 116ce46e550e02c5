#pragma once
// GatotkacaModernDesign: the figure of "skin_gatotkaca_modern", the knight's modern skin:
// moustache, dark jacket over a white shirt, a wing pin.

#include "models/vinyl/toy_design.h"

namespace varendali {

class GatotkacaModernDesign : public ToyDesign {
public:
    GatotkacaModernDesign();

    void build_head(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
