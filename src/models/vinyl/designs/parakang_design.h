#pragma once
// ParakangDesign: the figure of "monster_parakang", the boss: a crowned, horned, tusked giant in a
// gold-trimmed skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class ParakangDesign : public ToyDesign {
public:
    ParakangDesign();

    void build_head(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
