#pragma once
// ToyDesign is the common ground of the game's figure designs: a
// VinylDesign that starts from the part kit's proportions and builds every
// part with the kit (head, hair, eyes, torso, arms, trousered legs). A
// design derives from it, sets its colours and proportion changes in its
// constructor and overrides only the parts it adds to or shapes otherwise,
// usually calling the kit part first and adding its accents after.

#include "models/vinyl/vinyl_design.h"

namespace varendali {

class ToyDesign : public VinylDesign {
public:
    ToyDesign();

    void build_head(MeshBuilder& b) const override;
    void build_hair(MeshBuilder& b) const override;
    void build_eyes(MeshBuilder& b) const override;
    void build_torso(MeshBuilder& b) const override;
    void build_arm(MeshBuilder& b, int side) const override;
    void build_leg(MeshBuilder& b, int side) const override;
};

}  // namespace varendali
