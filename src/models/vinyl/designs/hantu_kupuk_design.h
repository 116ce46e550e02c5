#pragma once
// HantuKupukDesign: the figure of "monster_hantu_kupuk", the leaf spirit: a crown of leaves for
// hair, fangs and a skirt of leaves.

#include "models/vinyl/toy_design.h"

namespace varendali {

class HantuKupukDesign : public ToyDesign {
public:
    HantuKupukDesign();

    void build_head(MeshBuilder& b) const override;
    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
