#pragma once
// MalinKundangDesign: the figure of "malin_kundang", the sailor son: wavy hair, a cream shirt with
// grey lapels and a red sash.

#include "models/vinyl/toy_design.h"

namespace varendali {

class MalinKundangDesign : public ToyDesign {
public:
    MalinKundangDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
