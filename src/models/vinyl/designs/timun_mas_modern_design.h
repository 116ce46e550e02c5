#pragma once
// TimunMasModernDesign: the figure of "skin_timun_mas_modern", the golden cucumber girl's modern
// skin: her braid, a green top and a blue skirt.

#include "models/vinyl/toy_design.h"

namespace varendali {

class TimunMasModernDesign : public ToyDesign {
public:
    TimunMasModernDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
};

}  // namespace varendali
