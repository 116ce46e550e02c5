#pragma once
// CharBoyModernDesign: the figure of "skin_char_boy_modern", the hero's modern skin: the same boy
// in a yellow tee and blue shorts, with a backpack.

#include "models/vinyl/toy_design.h"

namespace varendali {

class CharBoyModernDesign : public ToyDesign {
public:
    CharBoyModernDesign();

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_leg(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
