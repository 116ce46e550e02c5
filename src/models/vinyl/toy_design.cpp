/*
 * Forwards each part of a figure to the shared kit, so a design overrides just what differs. The
 * kit's head calls build_hair and build_eyes back through the design, so those overrides take
 * effect even under the default head.
 */
#include "models/vinyl/toy_design.h"

#include "models/vinyl/toy_parts.h"

namespace varendali {

// Runs before a derived constructor's body, so values set there replace these defaults.
ToyDesign::ToyDesign() { ToyParts::proportions(*this); }

void ToyDesign::build_head(MeshBuilder& b) const { ToyParts::head(b, *this); }
void ToyDesign::build_hair(MeshBuilder& b) const { ToyParts::hair(b, *this); }
void ToyDesign::build_eyes(MeshBuilder& b) const { ToyParts::eyes(b, *this); }
void ToyDesign::build_torso(MeshBuilder& b) const { ToyParts::torso(b, *this); }
void ToyDesign::build_arm(MeshBuilder& b, int) const { ToyParts::arm(b, *this); }
void ToyDesign::build_leg(MeshBuilder& b, int) const { ToyParts::leg(b, *this); }

}  // namespace varendali
