#pragma once
// CharBoyDesign: the figure of "char_boy", the player's own hero: a boy with spiky tufts, a green
// batik shirt and shorts.

#include "models/vinyl/toy_design.h"

namespace varendali {

class CharBoyDesign : public ToyDesign {
public:
    CharBoyDesign();
    // The three tufts swept back over the cap (shared with the hero's modern skin).
    static void tufts(MeshBuilder& b, const VinylDesign& d);

    void build_hair(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_leg(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
