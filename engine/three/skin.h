#pragma once
// Skin: how a skinned mesh's joint indices map to a skeleton's bones, each
// joint with its inverse bind placement (skeleton space to the joint's
// rest space). Shared by every instance of an imported model.

#include <vector>

#include "engine/three/transform3d.h"

namespace engine {

struct Skin {
    struct Joint {
        int bone = -1;
        Transform3D inverse_bind;
    };
    std::vector<Joint> joints;
};

}  // namespace engine
