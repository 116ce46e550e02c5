#pragma once
// SuanggiDesign: the figure of "monster_suanggi", the night witch: pointed hair, heavy side locks
// and a skirt of dark feathers.

#include "models/vinyl/toy_design.h"

namespace varendali {

class SuanggiDesign : public ToyDesign {
public:
    SuanggiDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
