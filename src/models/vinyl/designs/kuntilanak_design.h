#pragma once
// KuntilanakDesign: the figure of "kuntilanak", the pale ghost: long black hair and a floor-length
// white gown, floating.

#include "models/vinyl/toy_design.h"

namespace varendali {

class KuntilanakDesign : public ToyDesign {
public:
    KuntilanakDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
