#pragma once
// NyiRoroKidulModernDesign: the figure of "skin_nyi_roro_kidul_modern", the queen's modern skin: a
// sea-green top and skirt, standing on her own feet.

#include "models/vinyl/toy_design.h"

namespace varendali {

class NyiRoroKidulModernDesign : public ToyDesign {
public:
    NyiRoroKidulModernDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
