#pragma once
// MakhlukRimbaDesign: the figure of "monster_makhluk_rimba", the forest creature: mossy lumps of
// hair with a sprout and a cape of leaves.

#include "models/vinyl/toy_design.h"

namespace varendali {

class MakhlukRimbaDesign : public ToyDesign {
public:
    MakhlukRimbaDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
